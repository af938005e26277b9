#pragma once
// What a screen tells the keyboard: the places its focus ring may stop at, and how the keyboard's
// marks look on it.

#include "stage/geometry.h"
#include "stage/node.h"

#include <functional>
#include <memory>
#include <string>

// A button the focus ring may stop at, and what Enter on it does (what a tap on it does).
struct FocusStop {
    std::weak_ptr<stage::Node> node;
    std::function<void()> press;
};

// The piece set whose tool draws the ring and the cursor, and the design's colour they take.
struct KeyboardLook {
    std::string pieceSheet;
    stage::Color3B colour;
};

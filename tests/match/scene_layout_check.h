#pragma once
// What a player sees of a screen, checked for shape: every text, button and logo inside the
// window and on no other one, every caption on its button. A caption on its own button, and the
// parts of one button, are one thing.

#include "stage/geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace stage {
class Node;
}

namespace layout_check {

struct Piece {
    std::string name; // the node's name, else a text's first words
    stage::Rect box;  // in window pixels
    const stage::Node* node = nullptr;
    bool button = false;
};

// The visible texts and buttons under `root`, with the boxes their pictures and letters cover.
std::vector<Piece> visiblePieces(const stage::Node* root);

// Two pieces a screen's design lays one on the other.
using Overlap = std::function<bool(const Piece&, const Piece&)>;

// A line per fault: a piece reaching outside the window, a caption spilling over its button, or
// two pieces on one another.
std::vector<std::string> faults(const std::vector<Piece>& pieces, stage::Size window,
                                const Overlap& meant = {});

} // namespace layout_check

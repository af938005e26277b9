#pragma once

#include "packer.h"

#include <string>
#include <vector>

namespace art {

struct PlacedFrame {
    std::string name;
    Rect rect;
};

// The property-list text the game's frame cache reads: every frame unrotated and untrimmed.
std::string sheetPlist(const std::vector<PlacedFrame>& frames, int sheetWidth, int sheetHeight);

} // namespace art

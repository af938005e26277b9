#pragma once

#include <optional>
#include <vector>

namespace art {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Packing {
    int width = 0, height = 0;
    std::vector<Rect> rects; // in the order of the input sizes
};

// Shelf packing: frames go tallest first onto horizontal shelves, each frame `padding` pixels from
// its neighbours and from the sheet's edges. Tries every power-of-two width up to maxSide and keeps
// the packing with the smallest area. Empty when some frame cannot fit in maxSide x maxSide.
std::optional<Packing> packShelves(const std::vector<Rect>& sizes, int maxSide, int padding);

} // namespace art

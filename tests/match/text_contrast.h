#pragma once
// How well a screen's texts stand out from what is drawn under them, measured on the drawn
// pixels as a player sees them. Each visible text is drawn once with the screen and once without
// it: the pixels that change are its ink, the same pixels without it its background. Its
// contrast is the WCAG ratio between the background's (median) luminance and its ink's, taken
// at the ink that stands out least among the best quarter of it: a fill lost against the background
// counts even with a thin rim around it, a thick outline that carries the letters counts for
// them.

#include "stage/geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace stage {
class Node;
}

namespace contrast_check {

struct TextContrast {
    std::string text;
    float ratio = 0; // 1 (none) to 21 (black on white)
};

// The WCAG contrast ratio of two sRGB colours given as 0xRRGGBB.
float ratio(unsigned colourA, unsigned colourB);

// Every visible text under `root` that draws at least a few pixels, measured through `draw`,
// which draws the screen and gives its pixels (0xAARRGGBB, rows from the top) at `window`.
using DrawScreen = std::function<std::vector<unsigned>()>;
std::vector<TextContrast> measure(stage::Node* root, stage::Size window, DrawScreen draw);

} // namespace contrast_check

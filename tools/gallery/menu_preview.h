#pragma once

#include "frame_atlas.h"
#include "pages.h"

#include <string>

namespace gallery {

// Mock title, board-size, opponent and options screens on a 540x960 screen, placed as those
// screens place their logos and buttons, side by side on one page.
bool writeMenuPreviews(const FrameAtlas& atlas, const PageFonts& fonts, const std::string& pngPath,
                       std::string& error);

} // namespace gallery

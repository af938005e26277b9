#pragma once

#include "frame_atlas.h"
#include "pages.h"

#include <string>

namespace gallery {

// Mock match screens, one per board design of the given file, laid out as the match lays out its
// board, pieces, panel and avatars on a 540x960 screen; written side by side on one page at half
// size, and each at full size beside it (<page>-board-N.png).
bool writeDesignPreviews(const FrameAtlas& atlas, const std::string& designFile, bool gomoku,
                         const PageFonts& fonts, const std::string& pngPath, std::string& error);

} // namespace gallery

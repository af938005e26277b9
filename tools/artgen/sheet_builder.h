#pragma once

#include "fonts.h"
#include "manifest.h"
#include "painter_registry.h"

#include <string>
#include <vector>

namespace art {

constexpr int kMaxSheetSide = 2048;
constexpr int kFramePadding = 2;

struct SheetJob {
    std::string sheet;
    std::vector<FrameSpec> frames;
    int pixelScale = 1;    // 1 for "low", 2 for "high"
    std::string directory; // <content root>/<low|high>/<sheet>
};

struct SheetResult {
    bool ok = false;
    std::string error;
    long bytes = 0; // PNG plus plist
};

// Draws every frame of the job, packs them and writes sheet.png and sheet.plist.
SheetResult buildSheet(const SheetJob& job, const PainterRegistry& painters, const Fonts& fonts);

} // namespace art

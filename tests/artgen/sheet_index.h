#pragma once

#include <map>
#include <string>

// What the generated sheets of one resolution hold: every frame with its sheet and rectangle, read
// back from the plists by the reader of the game's frame cache.
struct IndexedFrame {
    std::string sheet;
    int x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
};

struct IndexedSheet {
    int width = 0, height = 0;       // from the plist's metadata
    int pngWidth = 0, pngHeight = 0; // from the PNG header
};

struct SheetIndex {
    std::map<std::string, IndexedFrame> frames;
    std::map<std::string, IndexedSheet> sheets;
    std::string error; // the first problem met, empty when every sheet read cleanly
};

SheetIndex indexSheets(const std::string& resolutionFolder);

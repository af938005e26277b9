#pragma once

#include <string>
#include <vector>

namespace gallery {

struct SheetFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0; // rectangle in the texture
    bool rotated = false;           // stored turned 90 degrees clockwise
};

struct Sheet {
    std::string texture; // full path of the PNG
    int width = 0, height = 0;
    std::vector<SheetFrame> frames;
};

// Reads <folder>/sheet.plist. False with a message for a missing or malformed sheet.
bool readSheet(const std::string& folder, Sheet& sheet, std::string& error);

} // namespace gallery

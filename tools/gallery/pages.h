#pragma once

#include "sheet_reader.h"

#include <cairo.h>
#include <string>

namespace gallery {

// The size of the phone screen the mock screens are drawn at.
inline constexpr double kW = 540, kH = 960;

struct PageFonts {
    cairo_font_face_t* label = nullptr; // for frame names and headings
    cairo_font_face_t* comic = nullptr;
    cairo_font_face_t* arial = nullptr;
};

// A contact sheet: every frame of the sheet on a checkerboard with its name under it.
bool writeContactSheet(const Sheet& sheet, const std::string& title, const PageFonts& fonts,
                       const std::string& pngPath);

// Sample labels in both fonts, Latin and Cyrillic, plain and outlined as the game draws them.
bool writeLabelPage(const PageFonts& fonts, const std::string& pngPath);

} // namespace gallery

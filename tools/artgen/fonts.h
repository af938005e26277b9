#pragma once

#include <cairo.h>
#include <string>

namespace art {

// Font faces for lettering in logos, loaded from font files by path through FreeType, so the
// letters never depend on which fonts a machine happens to have installed.
struct Fonts {
    cairo_font_face_t* rounded = nullptr; // Comic Neue Bold
    cairo_font_face_t* sans = nullptr;    // Liberation Sans Bold
};

bool loadFonts(const std::string& roundedPath, const std::string& sansPath, Fonts& fonts,
               std::string& error);
void releaseFonts(Fonts& fonts);

} // namespace art

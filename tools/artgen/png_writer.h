#pragma once

#include <cairo.h>
#include <string>

namespace art {

// Writes a cairo ARGB32 image as an 8-bit RGBA PNG. One fixed row filter and a moderate zlib level
// keep the big noisy backgrounds quick to encode; no time stamp is written, so the bytes depend on
// the pixels alone.
bool writePng(cairo_surface_t* image, const std::string& path);

} // namespace art

#pragma once

#include "noise.h"

#include <cairo.h>
#include <functional>
#include <string>

namespace art {

struct Fonts;

// What a painter draws on: a cairo context already scaled so that one unit is one low-resolution
// pixel, whatever the resolution of the sheet. `pixelScale` is 1 for "low" and 2 for "high".
struct Canvas {
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;
    double w = 0, h = 0;
    double pixelScale = 1;
    std::string name;
    uint64_t seed = 0; // from the frame name: the same picture at both resolutions
    const Fonts* fonts = nullptr;
};

using Painter = std::function<void(Canvas&)>;

} // namespace art

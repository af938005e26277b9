#pragma once

#include "stage/geometry.h"

#include <string>
#include <vector>

namespace stage::sdl {

// A plain coloured frame; a marked one has a white band over its top quarter, so that a turned
// picture shows which way it points.
struct Swatch {
    std::string name;
    int width = 0;
    int height = 0;
    Color4B color;
    bool marked = true;
};

// Writes `folder`/sheet.png and `folder`/sheet.plist holding the swatches side by side with a
// gap of 2 pixels, in the property-list sheet format the frame cache reads. For demos, tests
// and benchmarks that need pictures without the game's content. False when a file cannot be
// written.
bool writeSwatchSheet(const std::string& folder, const std::vector<Swatch>& swatches);

} // namespace stage::sdl

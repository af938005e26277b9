#pragma once
// The size a PNG picture declares in its header, read before anything decodes it: a picture
// too large for the screen's textures is refused without the memory its pixels would take.

#include <optional>
#include <string>

namespace stage {

struct PictureSize {
    unsigned width = 0;
    unsigned height = 0;
};

// The width and height of the PNG file at `fullPath`, or nothing when it is not a PNG file.
std::optional<PictureSize> pngSize(const std::string& fullPath);

} // namespace stage

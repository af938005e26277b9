#pragma once

#include "stage/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// One frame as a sheet describes it. `rect` is in texture pixels from the top-left corner; a
// rotated frame is stored turned 90 degrees clockwise, so it covers rect.height x rect.width
// texture pixels. `offset` moves the stored picture from the centre of `sourceSize`.
struct SheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

struct SheetDescription {
    std::vector<SheetFrame> frames;
    std::string textureFileName;
    Size textureSize;
};

// Reads a property-list sprite sheet ("frames" and "metadata" dictionaries). Nothing when the
// text is not well-formed UTF-8, the XML is broken or nested absurdly deep, a required key is
// missing (frame, offset, rotated and sourceSize of each frame; size and textureFileName of the
// metadata), a rectangle or size is malformed, empty, or reaches outside the texture size, or a
// frame name repeats.
std::optional<SheetDescription> parseSpriteSheet(std::string_view bytes);

} // namespace stage

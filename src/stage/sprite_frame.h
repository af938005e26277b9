#pragma once

#include "stage/backend.h"
#include "stage/geometry.h"

#include <memory>
#include <string>

namespace stage {

// A named picture inside a texture (see SheetFrame for the meaning of the fields). The rect
// and the offset are in the texture's pixels, the original size in points: the pixels of the
// sheets loaded first. Sheets of another resolution put in their place later draw
// `texelsPerPoint` pixels to a point, so that every picture keeps its size.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    float texelsPerPoint = 1;
};

} // namespace stage

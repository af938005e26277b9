#pragma once

#include "stage/backend.h"
#include "stage/geometry.h"

#include <memory>
#include <string>

namespace stage {

// A named picture inside a texture (see SheetFrame for the meaning of the fields).
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

} // namespace stage

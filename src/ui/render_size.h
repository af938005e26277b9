#pragma once
// The render size of the platform services as the floats the layout works in. The halves are
// the services' whole-pixel halves.

#include "app/globals.h"
#include "app/system.h"

namespace render {
inline float width() {
    return static_cast<float>(g_system->renderWidth());
}
inline float height() {
    return static_cast<float>(g_system->renderHeight());
}
inline float halfWidth() {
    return static_cast<float>(g_system->renderHalfWidth());
}
inline float halfHeight() {
    return static_cast<float>(g_system->renderHalfHeight());
}
} // namespace render

#pragma once
// The render size of the platform services as the floats the layout works in. The halves are
// the services' whole-pixel halves.

#include "app/globals.h"
#include "app/system.h"

namespace render {
inline float W() {
    return static_cast<float>(g_system->renderWidth());
}
inline float H() {
    return static_cast<float>(g_system->renderHeight());
}
inline float halfW() {
    return static_cast<float>(g_system->renderHalfWidth());
}
inline float halfH() {
    return static_cast<float>(g_system->renderHalfHeight());
}
} // namespace render

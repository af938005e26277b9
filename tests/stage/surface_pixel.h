#pragma once
// Reading back what the offscreen renderer drew, for tests that look at screenshots.

#include <SDL.h>

#include <cstring>

namespace stagetest {

struct Pixel {
    int r, g, b;
};

// The colour at column x, counted up from the bottom row as the layer places nodes.
inline Pixel pixelAt(SDL_Surface* surface, int x, int yFromBottom) {
    const int y = surface->h - 1 - yFromBottom;
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

} // namespace stagetest

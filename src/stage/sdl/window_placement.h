#pragma once
// Where a desktop window goes: a first window that fits the screen, and a remembered place
// that is used again only while a display still shows it.

#include "stage/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage::sdl {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// The wanted size when it fits 90 % of the usable area (the rest is the window's frame and the
// desktop's panels); else the largest size of the same shape that does.
Size fitToArea(Size wanted, Rect usable);

// Whether some display shows a 32-point square of the window's top middle, where its title
// bar can be grabbed.
bool onSomeDisplay(const WindowPlacement& placement, const std::vector<Rect>& displays);

// A remembered place on the display that shows it: as it was when it fits that display's usable
// area, else the size fitted to it as a first window's is (keeping the shape), moved in so that
// the whole window is on the display.
WindowPlacement fitToDisplay(const WindowPlacement& placement, const std::vector<Rect>& displays);

// "x y width height fullscreen(0|1)"; nothing for any other text or a size of nothing.
std::optional<WindowPlacement> parsePlacement(std::string_view text);
std::string formatPlacement(const WindowPlacement& placement);

} // namespace stage::sdl

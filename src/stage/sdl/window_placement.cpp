/*
 * Works out where a window goes by arithmetic on rectangles, and turns a placement into one line
 * of text and back; it keeps no state. `fitToDisplay` builds on the other two size helpers:
 * `onSomeDisplay`, given one display at a time, picks the display, and `fitToArea` gives the
 * smaller size. `parsePlacement` reads the field order that `formatPlacement` writes, so the two
 * must change together.
 */
#include "stage/sdl/window_placement.h"

#include <algorithm>
#include <sstream>

namespace stage::sdl {

Size fitToArea(Size wanted, Rect usable) {
    const float roomWidth = 0.9f * usable.size.width;
    const float roomHeight = 0.9f * usable.size.height;
    // Sizes of nothing come back unchanged, which also keeps zero out of the divisions below.
    if (wanted.width <= 0 || wanted.height <= 0 || roomWidth <= 0 || roomHeight <= 0) return wanted;
    // One scale for both sides keeps the shape, and the 1 stops a small window from growing. For
    // 1800x800 in a 1000x1000 area the room is 900x900, so the scale is min(1, 0.5, 1.125) = 0.5
    // and the result 900x400.
    const float scale = std::min({1.0f, roomWidth / wanted.width, roomHeight / wanted.height});
    return {static_cast<float>(static_cast<int>(wanted.width * scale)),
            static_cast<float>(static_cast<int>(wanted.height * scale))};
}

bool onSomeDisplay(const WindowPlacement& placement, const std::vector<Rect>& displays) {
    constexpr float kGrip = 32;
    // At x 100 and width 800 the square runs from 484 to 516. It must lie wholly on one display:
    // split between two, it counts for neither.
    const Rect grip{
        {static_cast<float>(placement.x) + static_cast<float>(placement.width) / 2 - kGrip / 2,
         static_cast<float>(placement.y)},
        {kGrip, kGrip}};
    for (const Rect& display : displays)
        if (grip.minX() >= display.minX() && grip.maxX() <= display.maxX() &&
            grip.minY() >= display.minY() && grip.maxY() <= display.maxY())
            return true;
    return false;
}

WindowPlacement fitToDisplay(const WindowPlacement& placement, const std::vector<Rect>& displays) {
    const auto shows = [&](const Rect& display) { return onSomeDisplay(placement, {display}); };
    const auto display = std::find_if(displays.begin(), displays.end(), shows);
    if (display == displays.end()) return placement;
    const float width = static_cast<float>(placement.width);
    const float height = static_cast<float>(placement.height);
    // Only the sizes are compared, so a window that would fit but hangs over an edge stays where
    // it was.
    if (width <= display->size.width && height <= display->size.height) return placement;
    const Size fitted = fitToArea({width, height}, *display);
    WindowPlacement moved = placement;
    moved.width = static_cast<int>(fitted.width);
    moved.height = static_cast<int>(fitted.height);
    const auto within = [](int at, int length, float from, float room) {
        const int last = static_cast<int>(from + room) - length;
        // The inner max keeps the upper bound from falling below the lower one, which `std::clamp`
        // requires. On a display from 0 to 1000, a window 900 long at 300 has its last possible
        // start at 100 and moves there.
        return std::clamp(at, static_cast<int>(from), std::max(static_cast<int>(from), last));
    };
    moved.x = within(moved.x, moved.width, display->minX(), display->size.width);
    moved.y = within(moved.y, moved.height, display->minY(), display->size.height);
    return moved;
}

std::optional<WindowPlacement> parsePlacement(std::string_view text) {
    std::istringstream in{std::string(text)};
    WindowPlacement placement;
    int fullscreen = 0;
    std::string rest;
    // A missing field, a word that is no number or a value too large for an int makes the
    // extraction fail.
    if (!(in >> placement.x >> placement.y >> placement.width >> placement.height >> fullscreen))
        return std::nullopt;
    // Extraction skips white space, so the final newline is accepted and only a further word is
    // refused.
    if (in >> rest) return std::nullopt;
    if (placement.width <= 0 || placement.height <= 0 || placement.width > 16384 ||
        placement.height > 16384 || (fullscreen != 0 && fullscreen != 1))
        return std::nullopt;
    placement.fullscreen = fullscreen == 1;
    return placement;
}

std::string formatPlacement(const WindowPlacement& placement) {
    return std::to_string(placement.x) + " " + std::to_string(placement.y) + " " +
           std::to_string(placement.width) + " " + std::to_string(placement.height) + " " +
           (placement.fullscreen ? "1" : "0") + "\n";
}

} // namespace stage::sdl

#pragma once

#include "base/command_line.h"
#include "stage/geometry.h"
#include "stage/sdl/window_placement.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage::sdl {

// "WxH" with two positive whole numbers, such as "540x960"; nothing otherwise.
std::optional<Size> parseWindowSize(std::string_view text);

// The command-line switches of a desktop host.
struct HostOptions {
    Size size{540, 960};
    bool sizeGiven = false; // --size was given: it wins over a remembered place
    bool offscreen = false; // no window: a software renderer on a picture in memory
    // Where the window was last time; used while a display still shows it.
    std::optional<WindowPlacement> placement;
    std::string appId;      // the window's class / app id, as the desktop entry is named
    std::string appName;    // the name the sound mixer and the desktop show
    std::string iconFile;   // a PNG the window carries as its icon
    int frames = 0;         // how many frames to run (0: until the game ends)
    std::string screenshot; // PNG written after the last frame
};

// The switches of every desktop host: --size WxH, --frames N, --screenshot FILE (which implies
// --offscreen unless a window was asked for with --window), --offscreen and --window.
inline constexpr std::array<std::string_view, 3> kHostValueOptions{"size", "frames", "screenshot"};
inline constexpr std::array<std::string_view, 2> kHostFlags{"offscreen", "window"};

// Reads them from a command line that knows them; throws base::UsageError for a bad value.
HostOptions readHostOptions(const base::CommandLine& line);

} // namespace stage::sdl

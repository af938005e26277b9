#pragma once
// Where the desktop host finds the game's content (sheets, fonts, sounds, XML).

#include "app/desktop/desktop_options.h"

#include <string>

// Where an installed game keeps its content: the path from the folder of its program (a whole
// installed tree moved elsewhere still finds it) and the absolute folder the build was
// configured to install it into.
struct ContentInstall {
    std::string fromProgramFolder;
    std::string configured;
};

// The layout this build installs with (CMake's bin and data folders).
ContentInstall configuredContentInstall();

// The running program's own file, absolute (from /proc/self/exe), or empty where the system
// does not say. Never derived from argv[0] or the working folder: a program started by name
// through PATH, through a symlink or from a desktop entry knows no more than its name.
std::string runningProgramPath();

// --content when given; else the "content" folder beside the program (a build tree); else the
// installed content found from the program's folder; else the configured install folder. The
// first that exists is taken, made absolute; with none, the configured folder (whose absence
// start-up then reports).
std::string contentRoot(const DesktopOptions& options, const std::string& programPath,
                        const ContentInstall& install = configuredContentInstall());

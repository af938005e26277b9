#pragma once
// Where the desktop host keeps the game's files and finds its content.

#include "app/desktop/desktop_options.h"

#include <optional>
#include <string>

// The folders the desktop host keeps its files in.
struct DesktopFolders {
    std::string internal;  // the store and the saved match, ending in '/'
    std::string documents; // under which the external copy's folder is made
};

using Environment = std::optional<std::string> (*)(const char* name);
// The process environment.
std::optional<std::string> processEnvironment(const char* name);

// $XDG_DATA_HOME/vavirazav/ (default ~/.local/share/vavirazav/) and $XDG_DOCUMENTS_DIR
// (default ~/Documents); with --data-dir, DIR/ and DIR/Documents.
DesktopFolders desktopFolders(const DesktopOptions& options, Environment environment);

// --content when given, else the "content" folder next to the executable.
std::string contentRoot(const DesktopOptions& options, const std::string& executablePath);

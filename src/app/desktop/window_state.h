#pragma once
// The desktop window's size, position and fullscreen, remembered between runs in
// $XDG_STATE_HOME/vavirazav/window (default ~/.local/state/vavirazav/window).

#include "app/desktop/desktop_folders.h"

#include <optional>
#include <string>

// The file, or nothing without a home folder. A relative XDG_STATE_HOME is ignored.
std::optional<std::string> windowStateFile(Environment environment,
                                           HomeLookup home = passwordDatabaseHome);
// The file's text, or nothing when it is absent or unreadable.
std::optional<std::string> readWindowState(const std::string& file);
// Writes the text, making the folder; false when that fails.
bool writeWindowState(const std::string& file, const std::string& text);

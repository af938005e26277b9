#pragma once
// Where the desktop host keeps the game's files.

#include "app/desktop/desktop_options.h"

#include <optional>
#include <string>

// The folders the desktop host keeps its files in, every one an absolute path.
struct DesktopFolders {
    std::string internal;  // the store and the saved match, ending in '/'
    std::string documents; // under which the external copy's folder is made
    std::string error;     // set, with the folders empty, when no folder could be found
};

using Environment = std::optional<std::string> (*)(const char* name);
// The process environment.
std::optional<std::string> processEnvironment(const char* name);
// The home folder of the user running the game, from the password database.
std::optional<std::string> passwordDatabaseHome();
using HomeLookup = std::optional<std::string> (*)();
// A small text file's contents, or nothing when it cannot be read.
using TextFileReader = std::optional<std::string> (*)(const std::string& path);
std::optional<std::string> readSmallTextFile(const std::string& path);

// The documents folder named in the text of a user-dirs.dirs file
// (XDG_DOCUMENTS_DIR="$HOME/..." or an absolute path, shell-escaped), or nothing.
std::optional<std::string> documentsFromUserDirs(const std::string& text, const std::string& home);

// $XDG_DATA_HOME/vavirazav/ (default ~/.local/share/vavirazav/) and the documents folder:
// $XDG_DOCUMENTS_DIR, else the one the desktop names in $XDG_CONFIG_HOME/user-dirs.dirs
// (default ~/.config/user-dirs.dirs; "~/Документы" on a Russian desktop), else ~/Documents.
// With --data-dir, DIR/ and DIR/Documents, DIR taken from the working folder when it is
// relative. A relative XDG value is ignored, as the base-directory rules say; without an
// absolute HOME the password database's home folder serves, and without that there is no
// folder (an error).
DesktopFolders desktopFolders(const DesktopOptions& options, Environment environment,
                              HomeLookup home = passwordDatabaseHome,
                              TextFileReader readFile = readSmallTextFile);

#pragma once
// The desktop host's own command-line switches.

#include <optional>
#include <string>
#include <vector>

struct DesktopOptions {
    bool ads = false;    // --host-ads: behave as a host with adverts
    bool eu = false;     // --host-eu: the consent rules apply
    std::string dataDir; // --data-dir DIR: every writable folder under DIR (tests)
    std::string content; // --content DIR: the content root
    int dpi = 160;       // --host-dpi N: the density the screen reports
    std::string error;   // set when a switch is malformed
};

// Reads the switches above from the arguments the window host left over; others are ignored.
DesktopOptions parseDesktopOptions(const std::vector<std::string>& arguments);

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

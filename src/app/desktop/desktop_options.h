#pragma once
// The desktop host's own command-line switches.

#include "base/command_line.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct DesktopOptions {
    bool ads = false;    // --host-ads: behave as a host with adverts
    bool eu = false;     // --host-eu: the consent rules apply
    std::string dataDir; // --data-dir DIR: every writable folder under DIR (tests)
    std::string content; // --content DIR: the content root
    int dpi = 160;       // --host-dpi N: the density the screen reports
    // --date YYYY-MM-DDTHH:MM:SS: the local time the game's calendar starts at (records dated
    // the same every run); the wall clock unless given.
    std::optional<long long> date;
    // --verbose: the game's log on standard output; silent otherwise, as a desktop program
    // started from a menu has nobody reading it.
    bool verbose = false;
};

inline constexpr std::array<std::string_view, 4> kDesktopValueOptions{"data-dir", "content",
                                                                      "host-dpi", "date"};
inline constexpr std::array<std::string_view, 3> kDesktopFlags{"host-ads", "host-eu", "verbose"};

// Reads the switches above from a command line that knows them; throws base::UsageError for a
// bad value.
DesktopOptions readDesktopOptions(const base::CommandLine& line);
// The seconds since the epoch of a local date and time written YYYY-MM-DDTHH:MM:SS; nullopt for
// anything else.
std::optional<long long> parseLocalDateTime(std::string_view text);

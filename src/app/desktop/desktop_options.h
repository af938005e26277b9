#pragma once
// The desktop host's own command-line switches.

#include "base/command_line.h"

#include <array>
#include <string>
#include <string_view>

struct DesktopOptions {
    bool ads = false;    // --host-ads: behave as a host with adverts
    bool eu = false;     // --host-eu: the consent rules apply
    std::string dataDir; // --data-dir DIR: every writable folder under DIR (tests)
    std::string content; // --content DIR: the content root
    int dpi = 160;       // --host-dpi N: the density the screen reports
};

inline constexpr std::array<std::string_view, 3> kDesktopValueOptions{"data-dir", "content",
                                                                      "host-dpi"};
inline constexpr std::array<std::string_view, 2> kDesktopFlags{"host-ads", "host-eu"};

// Reads the switches above from a command line that knows them; throws base::UsageError for a
// bad value.
DesktopOptions readDesktopOptions(const base::CommandLine& line);

#pragma once
// The desktop host's own command-line switches.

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

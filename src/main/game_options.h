#pragma once
// The desktop program's own switches: a shortcut straight into a match, the language, and a
// script to run the game from.

#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    std::optional<int> board;    // --board 3|4|5|6|15
    std::optional<int> opponent; // --opponent 1..12
    bool twoPlayers = false;     // --two-players
    std::optional<int> language; // --lang en|ru: 0 or 5
    std::string script;          // --script FILE (with --offscreen)
    std::string record;          // --record FILE: what the player does, as a script
    std::string error;           // set when a switch is malformed or unknown
};

// Reads the switches above from what the window host left over; the desktop host's own
// switches (--data-dir, --content, --host-*) are passed over.
GameOptions parseGameOptions(const std::vector<std::string>& arguments);

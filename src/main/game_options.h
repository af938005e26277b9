#pragma once
// The desktop program's own switches: a shortcut straight into a match, the language, and a
// script to run the game from.

#include "base/command_line.h"
#include "data/game_records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct GameOptions {
    std::optional<int> board;         // --board 3|4|5|6|15
    std::optional<int> opponent;      // --opponent 1..12
    bool twoPlayers = false;          // --two-players
    std::optional<int> language;      // --lang en|ru: 0 or 5
    std::string script;               // --script FILE (with --offscreen)
    std::string record;               // --record FILE: what the player does, as a script
    std::optional<GameRecord> review; // --review RECORD: a records line, or a file of them
};

inline constexpr std::array<std::string_view, 6> kGameValueOptions{"board",  "opponent", "lang",
                                                                   "script", "record",   "review"};
inline constexpr std::array<std::string_view, 1> kGameFlags{"two-players"};

// Reads the switches above from a command line that knows them; throws base::UsageError for a
// bad value or for switches that cannot go together. --review reads its file here: the newest
// record in it is the game looked back at.
GameOptions readGameOptions(const base::CommandLine& line);

#pragma once
// A position for analysis: a new game on a board, moves played as real moves, and the
// engine's random generator seeded afterwards, in the order the game itself calls them.

#include <cstdint>
#include <vector>

#include "base/command_line.h"
#include "engine/tic_tac_engine.h"

namespace cli {

struct Position {
    int boardCode = 3;
    std::vector<int> moves; // cells, or push numbers on the push variant
    std::uint32_t randomSeed = 1;
    std::uint32_t gameSeed = 1;
    std::int32_t ruleFlags = kRuleDoubleThreeBan; // the game's own rules unless given
};

// Reads --board, --moves, --seed and --game-seed.
Position positionOptions(const base::CommandLine& args);

// Starts the game and plays the moves. Returns the index of the first move that cannot be
// played (taken cell, or the game already over), or -1 when all were played; the random
// generator is seeded only after a complete set-up.
int setUpPosition(CTicTacEngine& engine, const Position& position);

} // namespace cli

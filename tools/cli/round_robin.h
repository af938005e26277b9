#pragma once
// The table of a round robin: every pair of the twelve characters, the score of the row
// character against the column character, each character's total and the ranking.

#include <iosfwd>

#include "engine/characters.h"
#include "match_runner.h"

namespace cli {

struct RoundRobin {
    int boardCode = 0;
    int gamesPerPair = 0;
    Tally pairs[kOpponentCount][kOpponentCount]; // [row][column]: row's games against column
};

void printRoundRobin(const RoundRobin& table, std::ostream& out);

} // namespace cli

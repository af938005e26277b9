#pragma once
// Plays a list of computer games on several threads, one engine per thread. Every game's
// seeds come from the match seed and the game's index, so the outcomes do not depend on the
// number of threads or on which thread plays which game.

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "computer_game.h"

namespace cli {

struct ScheduledGame {
    int opponents[2]; // opponent ids of side 0 (moves first) and side 1
};

// Outcome i belongs to games[i]. Progress ("\r<done>/<total> games") goes to progress.
std::vector<GameOutcome> runGames(int boardCode, const std::vector<ScheduledGame>& games,
                                  std::uint32_t matchSeed, int jobs, std::ostream& progress);

struct Tally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    double milliseconds = 0;
    int moves = 0;

    int games() const { return wins + draws + losses; }
    double score() const { return wins + draws / 2.0; }
    double meanMilliseconds() const { return moves > 0 ? milliseconds / moves : 0.0; }
};

// Counts one game for the characters that played side 0 and side 1.
void addOutcome(const GameOutcome& outcome, Tally& sideZero, Tally& sideOne);

} // namespace cli

#pragma once
// How long the thinking player may search for one move, from what the manager said of the
// clock: the turn limit, the match limit and the time left, all in milliseconds.

#include <cstdint>

struct ClockLimits {
    std::int64_t turn = 5000;   // INFO timeout_turn; 0: answer at once
    std::int64_t match = 0;     // INFO timeout_match; 0: no limit on the match
    std::int64_t timeLeft = -1; // INFO time_left; -1 until the manager says
};

// The moves of the player's own still to come that the rest of the match time is shared by.
int expectedMovesLeft(int stonesOnBoard);

// A share of the time allowed: min(turn, time left / expectedMovesLeft) less a margin for
// setting up the position and answering, never below 0.
std::int64_t thinkMilliseconds(const ClockLimits& limits, int stonesOnBoard);

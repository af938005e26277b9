#pragma once
// A whole game in the terminal against a computer character or between two people at one
// keyboard, game after game until "quit" or the end of input.

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace cli {

struct PlayOptions {
    int boardCode = 3;
    int opponentId = 6;
    bool twoPlayers = false;
    bool humanFirst = true;
    // With a seed the computer's moves repeat exactly for the same typed moves.
    std::optional<std::uint32_t> seed;
};

// Runs the session; returns the exit status (0 after "quit" or the end of input).
int runPlay(const PlayOptions& options, std::istream& in, std::ostream& out);

} // namespace cli

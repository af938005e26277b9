#pragma once
// One game between two computer characters, as the match runner plays it.

#include <cstdint>

#include "engine/characters.h"
#include "engine/tic_tac_engine.h"

namespace cli {

struct GameSeeds {
    std::uint32_t random; // m_random, before the first move
    std::uint32_t game;   // the new game's seed, never 0
};

// The seeds of game index of a match seeded with matchSeed: the same whatever thread plays it.
GameSeeds seedsForGame(std::uint32_t matchSeed, int gameIndex);

struct GameOutcome {
    int winner = -1; // side 0 or 1, or -1 for a draw
    double milliseconds[2] = {0, 0};
    int moves[2] = {0, 0};
};

// Plays a new game to its end; sides[0] moves first. A game that can no longer be won is a
// draw at once, as the game declares it.
GameOutcome playComputerGame(CTicTacEngine& engine, int boardCode, const SCharacter (&sides)[2],
                             GameSeeds seeds);

} // namespace cli

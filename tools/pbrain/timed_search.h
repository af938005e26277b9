#pragma once
// A calculation that searches against a clock: the character's calculation, but with a search
// that goes on until the time is up.

#include <chrono>

#include "engine/characters.h"
#include "engine/tic_tac_engine.h"
#include "engine_driver.h"

// Runs on a worker thread and stops the search at its next safe point once `budget` is over;
// the engine is the caller's again on return. A budget of 0 is the character's plain move.
cli::ComputedMove thinkFor(CTicTacEngine& engine, const SCharacter& character,
                           std::chrono::milliseconds budget);

#pragma once
// Helpers for engine tests: a fresh engine with fixed seeds, moves by name, and positions
// drawn as ASCII boards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tic_tac_engine.h"

namespace enginetest {

inline constexpr int kFixedSeed = 12345;

// Board code of the game -> engine board type.
int boardTypeFor(int boardCode);

// A new engine with a new game of boardType (rule flags as given) and m_random seeded.
std::unique_ptr<CTicTacEngine> newEngine(int boardType, int ruleFlags = 1,
                                         int randomSeed = kFixedSeed);

// "h8" -> cell index (column letter, 1-based row from the top).
int cellOf(std::string_view name);

// Plays real moves in turn; fails the test if one is refused.
void play(CTicTacEngine& engine, std::initializer_list<int> cells);
void play(CTicTacEngine& engine, const std::vector<int>& cells);

// Plays the position drawn in rows ('X' side 0, 'O' side 1, '.' empty), alternating X and O
// in reading order, so the drawing must not hold a finished line. X may have one stone more.
void playBoard(CTicTacEngine& engine, std::string_view rows);

// Cells of the plausible-move list for the side to move.
std::vector<int> plausibleCells(CTicTacEngine& engine);

// The state record as bytes, for before/after comparisons.
std::vector<unsigned char> stateBytes(const CGameState& s);

} // namespace enginetest

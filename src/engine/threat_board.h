#pragma once
// The board the threat searches and the review play on: the stones, the line to make, and the
// rules that decide which stones may be played and which lines win.

#include <cstdint>

#include "engine_types.h"

struct CGameState;

// The steps along a line on the engine's grid: across, down, and the two diagonals.
inline constexpr int kLineSteps[4] = {1, kGridWidth, kGridWidth + 1, kGridWidth - 1};

// A board of at most 15 cells a side on the engine's grid.
struct ThreatBoard {
    int size = 15;
    int winLength = 5;
    // Only a line of exactly winLength wins; a longer one does not. The strict reading of the
    // double-three ban goes with it, as in the game's own rules.
    bool exactLength = true;
    // By side (index side - 1): a stone making two open threes is no move for that side unless
    // it completes a line.
    bool banDoubleThree[2] = {false, false};
    // By cell (row * kGridWidth + column): 0 empty, 1 or 2 a side's stone.
    std::uint8_t owner[kGridCells]{};

    bool onBoard(int cell) const {
        return cell >= 0 && cell < kGridCells && cell % kGridWidth < size &&
               cell / kGridWidth < size;
    }
    bool empty(int cell) const { return onBoard(cell) && owner[cell] == 0; }
    // Whether a stone of `side` at the empty cell completes a winning line.
    bool completes(int cell, int side) const;
    // Whether a stone of `side` at the empty cell makes open threes along two lines.
    bool makesDoubleThree(int cell, int side) const;
    // Whether `side` may play the cell: it is empty, and not a double three the rules forbid.
    bool allows(int cell, int side) const;
    // The cells that complete a line of `side` on the lines through `cell` within a line's
    // length of it: up to two are listed; the number found (at most 2).
    int completingNear(int cell, int side, int (&cells)[2]) const;
    // The cells anywhere that complete a line of `side`: up to two are listed; the number found
    // (at most 2).
    int completingCells(int side, int (&cells)[2]) const;
};

// An empty board of an engine board type, with the rules its rule flags give it there.
ThreatBoard emptyThreatBoard(int boardType, int ruleFlags);
// The engine's position as a threat board, with the rules its state plays by; side 0's stones
// are 1, side 1's are 2.
ThreatBoard threatBoardOf(const CGameState& state);

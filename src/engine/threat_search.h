#pragma once
// A bounded search for a win by continuous fours (a VCF): the attacker makes a four with every
// move, so that the defender must block its one completing cell, until a move leaves two
// completing cells or completes the line. A defender who can complete a line of its own first
// breaks the chain. Only exact lines win when the rules say so (a longer line does not).
//
// The search counts the positions it visits and gives up past its budget: "no win found" is
// not a proof that none exists, and the answer says which it is.

#include <cstdint>
#include <vector>

#include "engine_types.h"

// The steps along a line on the engine's grid: across, down, and the two diagonals.
inline constexpr int kLineSteps[4] = {1, kGridWidth, kGridWidth + 1, kGridWidth - 1};

// A board of at most 15 cells a side on the engine's grid.
struct ThreatBoard {
    int size = 15;
    int winLength = 5;
    bool exactLength = true;
    // By cell (row * kGridWidth + column): 0 empty, 1 or 2 a side's stone.
    std::uint8_t owner[kGridCells]{};

    bool onBoard(int cell) const {
        return cell >= 0 && cell < kGridCells && cell % kGridWidth < size &&
               cell / kGridWidth < size;
    }
    // Whether a stone of `side` at the empty cell completes a winning line.
    bool completes(int cell, int side) const;
    // The cells that complete a line of `side` on the lines through `cell` within a line's
    // length of it: up to two are listed; the number found (at most 2).
    int completingNear(int cell, int side, int (&cells)[2]) const;
    // The cells anywhere that complete a line of `side`: up to two are listed; the number found
    // (at most 2).
    int completingCells(int side, int (&cells)[2]) const;
};

struct ThreatResult {
    bool win = false;       // a forced win was found
    bool exhausted = false; // the budget ran out before the search was complete
    std::vector<int> line;  // the attacker's moves and the defender's forced replies, in turn
    int positions = 0;      // positions visited
};

// Searches for a win by continuous fours for `side` to move, up to `maxFours` of its moves and
// `budget` positions.
ThreatResult findContinuousFourWin(const ThreatBoard& board, int side, int maxFours = 12,
                                   int budget = 20000);

#pragma once
// The selection that puts the most plausible moves first: pass i swaps into place i the move
// with the highest score among places i.. , scanning in order and letting each tie with the
// best so far replace it when a fresh random number is odd. The random draws are part of the
// engine's behaviour, so this makes exactly the draws of that scan, without walking over the
// moves that cannot take part.
//
// The moves are kept as positions in bit rows instead of a list: bit c of row r is position
// r * kGridWidth + c, and the list is the positions in increasing order (board cells in row
// order, or push numbers in row 0). Most moves score exactly the level (a cell no line passes
// through), so those are only counted when the scan passes over them.

#include <cstdint>

#include "engine_types.h"
#include "k_random.h"

struct SScoredMoves {
    int level = 0;
    int rowCount = 0;
    int moveCount = 0; // the legal positions
    std::uint32_t legal[kGridWidth];
    std::uint32_t above[kGridWidth];   // positions scoring above the level
    std::uint32_t atLevel[kGridWidth]; // positions scoring exactly the level
    int rowMax[kGridWidth];            // at least the largest score above the level in each row
    const int* score = nullptr;        // by position, for every legal position

    // Starts an empty set of rows whose scores will be written to scores.
    void clear(int rows, int levelScore, int* scores);
    // Adds a position after every one added so far, writing its score.
    void add(int position, int value);
    bool has(int position) const {
        return (legal[position / kGridWidth] >> (position % kGridWidth) & 1u) != 0;
    }
    int count() const { return moveCount; }
    int firstPosition() const;
    int lastPosition() const;

private:
    int* m_written = nullptr;
};

// Runs the first `passes` passes of the selection, drawing from random, and writes the
// positions now at places 0 .. n-1 and their scores, n being the smaller of passes and the
// number of moves; returns n.
int selectBestFirst(const SScoredMoves& moves, int passes, CKRandom& random, int* places,
                    int* placeScores);

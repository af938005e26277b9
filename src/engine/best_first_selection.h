#pragma once
// The selection that puts the most plausible moves first: pass i swaps into place i the move
// with the highest score among places i.. , scanning in order and letting each tie with the
// best so far replace it when a fresh random number is odd. The random draws are part of the
// engine's behaviour, so this makes exactly the draws of that scan, without walking over the
// moves that cannot take part.

#include "engine_types.h"
#include "k_random.h"

// The scores of a move list split at a level (the score of a cell no line passes through):
// the places above it in order with their scores, and per place how many earlier places hold
// exactly the level.
struct SScoreIndex {
    int level = 0;
    int above[kGridCells];
    int aboveScore[kGridCells];
    int aboveCount = 0;
    int atLevelBefore[kGridCells + 1];
};

// Fills index for scores[0..count-1].
void indexScores(const int* scores, int count, int level, SScoreIndex& index);

// Runs the first `passes` passes of the selection on moves and scores (index describing the
// scores as they are), drawing from random.
void selectBestFirst(CGameSpecificMove* moves, int* scores, int count, int passes, CKRandom& random,
                     SScoreIndex& index);

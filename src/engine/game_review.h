#pragma once
// Where a lost game was lost: the first move of the loser that turned a position that could
// still be held into one the winner could force, the line that forced it, and a move that would
// have held instead.
//
// On 3x3 and 4x4 every position is solved exactly. On the larger boards the proof of a forced
// win is a win by threats (fours and threes, every reply answered), and "could still be held"
// means that no such win was found within the search, unless on 5x5 and 6x6 a search of every
// move to the game's end proved it within its budget: the finding says which of its claims are
// proved, and claims no more.

#include <vector>

struct ReviewFinding {
    enum class Kind {
        NotLost,      // a draw, or a game still going: nothing to find
        TurningPoint, // the loser's move at `ply` let the winner force the win
        LostEarlier,  // the winner could force the win before the loser's first move
        NotFound,     // no move of the loser was shown to give the game away
    };
    Kind kind = Kind::NotLost;
    int winner = -1;         // 0 for X, 1 for O
    int ply = -1;            // index in the moves of the turning move
    std::vector<int> line;   // the winner's forcing line after it, both sides' moves
    int heldBy = -1;         // a move that would have held instead, or -1
    bool heldProved = false; // heldBy is proved to hold, not only found to within a search
    bool exact = false;      // solved exactly (3x3 and 4x4), not bounded by a search
    int positions = 0;       // positions the threat searches visited (5x5 and larger)
};

ReviewFinding findTurningPoint(int boardCode, const std::vector<int>& moves);

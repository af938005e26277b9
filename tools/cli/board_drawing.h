#pragma once
// The board as text: column letters across the top, row numbers down the side (row 1 at the
// top), X for side 0 and O for side 1. The last move is shown in parentheses, the stones of
// a winning line in brackets.

#include <string>
#include <vector>

#include "engine/tic_tac_engine.h"

namespace cli {

struct BoardMarks {
    int lastMove = -1;
    std::vector<int> winningLine;
};

std::string drawBoard(const CGameState& state, const BoardMarks& marks);

// The cells of the winning line from its first to its last cell; empty when nobody has won.
std::vector<int> winningLineCells(const CGameState& state);

// "X" for side 0, "O" for side 1.
char sideSymbol(int side);

} // namespace cli

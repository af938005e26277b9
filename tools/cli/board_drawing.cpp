/*
 * Turns a game state into text, one three-character field per cell under a header of column
 * letters. winningLineCells works out the stones of a finished line from its two ends, and a
 * caller can pass them to drawBoard in BoardMarks together with the last move.
 */
#include "board_drawing.h"

#include <algorithm>
#include <string>

#include "engine/engine_types.h"

namespace cli {

// Any value but 0 gives O, so an empty cell must be ruled out before the call, as drawBoard does.
char sideSymbol(int side) {
    return side == 0 ? 'X' : 'O';
}

std::vector<int> winningLineCells(const CGameState& state) {
    const int first = state.winLineFirst;
    const int last = state.winLineLast;
    // Refusing lengths below 2 also keeps steps from being zero in the remainder below.
    if (first < 0 || last < 0 || state.winLength < 2) return {};
    const int span = last - first;
    const int steps = state.winLength - 1;
    // When the ends are not a whole number of strides apart, just the two ends are returned.
    if (span % steps != 0) return {first, last};
    std::vector<int> cells;
    // With winLength 5, first 10 and last 14 the stride is 4 / 4 = 1, giving cells 10 to 14. A
    // line stored from its higher end gets a negative stride and works the same way.
    for (int k = 0; k <= steps; ++k) cells.push_back(first + k * (span / steps));
    return cells;
}

std::string drawBoard(const CGameState& state, const BoardMarks& marks) {
    const int size = state.boardSize;
    std::string out = "    ";
    for (int column = 0; column < size; ++column) {
        out += ' ';
        out += static_cast<char>('a' + column);
        out += ' ';
    }
    out += '\n';
    for (int row = 0; row < size; ++row) {
        // The row number right-aligned in three places, as the column letters are spaced.
        const std::string number = std::to_string(row + 1);
        // Row 1 becomes two spaces, the digit and a space: four characters, matching the header's
        // indent.
        out += std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + ' ';
        for (int column = 0; column < size; ++column) {
            // Cells are numbered by the fixed grid width and not by the board's size, so a smaller
            // board fills the grid's top left corner.
            const int cell = row * kGridWidth + column;
            const int content = state.cells[cell];
            const char symbol = content == kEmptyCell ? '.' : sideSymbol(content);
            const bool inLine = std::find(marks.winningLine.begin(), marks.winningLine.end(),
                                          cell) != marks.winningLine.end();
            // The line is tested before the last move, so a winning last move appears in brackets.
            if (inLine) {
                out += '[';
                out += symbol;
                out += ']';
            } else if (cell == marks.lastMove) {
                out += '(';
                out += symbol;
                out += ')';
            } else {
                out += ' ';
                out += symbol;
                out += ' ';
            }
        }
        out += '\n';
    }
    return out;
}

} // namespace cli

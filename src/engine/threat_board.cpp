#include "threat_board.h"

#include <initializer_list>

#include "board_tables.h"
#include "game_state.h"
#include "open_three.h"

namespace {

// Lines are walked by plain steps on the grid: the board is at most 15 wide in a grid 20 wide,
// so the columns past its edge, which never hold a stone, end every line before it could wrap
// round to the next row.
bool onGrid(int cell) {
    return cell >= 0 && cell < kGridCells;
}

bool hasNeighbour(const ThreatBoard& board, int cell, int side) {
    for (const int step : kLineSteps)
        for (const int c : {cell + step, cell - step})
            if (onGrid(c) && board.owner[c] == side) return true;
    return false;
}

} // namespace

bool ThreatBoard::completes(int cell, int side) const {
    if (!onBoard(cell) || owner[cell] != 0 || !hasNeighbour(*this, cell, side)) return false;
    for (const int step : kLineSteps) {
        int run = 1;
        for (const int direction : {1, -1})
            for (int c = cell + direction * step; onGrid(c) && owner[c] == side;
                 c += direction * step)
                ++run;
        if (exactLength ? run == winLength : run >= winLength) return true;
    }
    return false;
}

bool ThreatBoard::makesDoubleThree(int cell, int side) const {
    const auto kindAt = [&](int i) {
        if (!onBoard(i)) return LineCell::Blocked;
        return owner[i] == side ? LineCell::Own
                                : (owner[i] == 0 ? LineCell::Empty : LineCell::Blocked);
    };
    // The directions and their senses as the engine reads them, so that both read alike.
    constexpr int kBanSteps[4] = {kGridWidth + 1, -(kGridWidth - 1), kGridWidth, 1};
    int threes = 0;
    for (const int step : kBanSteps)
        if (makesOpenThree(cell, step, winLength, exactLength, kindAt) && ++threes == 2)
            return true;
    return false;
}

bool ThreatBoard::allows(int cell, int side) const {
    if (!empty(cell)) return false;
    if (!banDoubleThree[side - 1]) return true;
    return !makesDoubleThree(cell, side) || completes(cell, side);
}

int ThreatBoard::completingNear(int cell, int side, int (&cells)[2]) const {
    int found = 0;
    for (const int step : kLineSteps)
        for (int k = -(winLength - 1); k < winLength; ++k) {
            const int c = cell + k * step;
            if (k == 0 || !onBoard(c) || owner[c] != 0 || !completes(c, side)) continue;
            if (found == 1 && cells[0] == c) continue;
            cells[found++] = c;
            if (found == 2) return found;
        }
    return found;
}

int ThreatBoard::completingCells(int side, int (&cells)[2]) const {
    int found = 0;
    for (int cell = 0; cell < kGridCells && found < 2; ++cell)
        if (onBoard(cell) && owner[cell] == 0 && completes(cell, side)) cells[found++] = cell;
    return found;
}

ThreatBoard emptyThreatBoard(int boardType, int ruleFlags) {
    ThreatBoard board;
    const BoardGeometry geometry = boardGeometry(boardType);
    board.size = geometry.boardSize;
    board.winLength = geometry.winLength;
    // The rule flags hold on the boards of five in a row only.
    const bool large = isLargeBoard(boardType);
    board.exactLength = large && (ruleFlags & kRuleOverlinesWin) == 0;
    board.banDoubleThree[0] = board.banDoubleThree[1] =
        large && (ruleFlags & kRuleDoubleThreeBan) != 0;
    return board;
}

ThreatBoard threatBoardOf(const CGameState& state) {
    ThreatBoard board = emptyThreatBoard(state.boardType, state.ruleFlags);
    for (int cell = 0; cell < kGridCells; ++cell)
        if (board.onBoard(cell) && state.cells[cell] != kEmptyCell)
            board.owner[cell] = static_cast<std::uint8_t>(state.cells[cell] + 1);
    return board;
}

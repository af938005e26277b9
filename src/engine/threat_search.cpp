#include "threat_search.h"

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

class ContinuousFours {
public:
    ContinuousFours(const ThreatBoard& board, int side, int budget)
        : m_board(board), m_side(side), m_other(3 - side), m_budget(budget) {}

    ThreatResult run(int maxFours) {
        m_result.win = search(maxFours);
        if (!m_result.win) m_result.line.clear();
        return m_result;
    }

private:
    bool search(int foursLeft) {
        if (++m_result.positions > m_budget) {
            m_result.exhausted = true;
            return false;
        }
        // A completing move wins at once; against two completing cells of the defender's a
        // four is too slow, against one only a four on it goes on.
        int mustBlock = -1;
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (!empty(cell)) continue;
            if (m_board.completes(cell, m_side)) {
                m_result.line.push_back(cell);
                return true;
            }
            if (m_board.completes(cell, m_other)) {
                if (mustBlock >= 0) return false;
                mustBlock = cell;
            }
        }
        if (foursLeft == 0) return false;
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (!empty(cell) || (mustBlock >= 0 && cell != mustBlock) || !couldMakeFour(cell))
                continue;
            if (tryFour(cell, foursLeft)) return true;
            if (m_result.exhausted) return false;
        }
        return false;
    }

    // The attacker's stone at `cell`: a four (one completing cell) forces the block and the
    // search goes on; two completing cells win.
    bool tryFour(int cell, int foursLeft) {
        m_board.owner[cell] = static_cast<std::uint8_t>(m_side);
        int completing[2];
        const int count = m_board.completingNear(cell, m_side, completing);
        bool won = false;
        if (count >= 2) {
            won = true;
            m_result.line.insert(m_result.line.end(), {cell, completing[0], completing[1]});
        } else if (count == 1) {
            m_board.owner[completing[0]] = static_cast<std::uint8_t>(m_other);
            const std::size_t mark = m_result.line.size();
            m_result.line.insert(m_result.line.end(), {cell, completing[0]});
            won = search(foursLeft - 1);
            if (!won) m_result.line.resize(mark);
            m_board.owner[completing[0]] = 0;
        }
        m_board.owner[cell] = 0;
        return won;
    }

    bool empty(int cell) const { return m_board.onBoard(cell) && m_board.owner[cell] == 0; }

    // A four needs, on one of the cell's lines, the attacker's stones in all but two of the
    // cells within a line's length of it: a cheap test before the real one.
    bool couldMakeFour(int cell) const {
        const int reach = m_board.winLength - 1;
        for (const int step : kLineSteps) {
            int own = 0;
            for (int k = -reach; k <= reach; ++k) {
                const int c = cell + k * step;
                if (k != 0 && onGrid(c) && m_board.owner[c] == m_side) ++own;
            }
            if (own >= m_board.winLength - 2) return true;
        }
        return false;
    }

    ThreatBoard m_board;
    int m_side;
    int m_other;
    int m_budget;
    ThreatResult m_result;
};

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

ThreatResult findContinuousFourWin(const ThreatBoard& board, int side, int maxFours, int budget) {
    return ContinuousFours(board, side, budget).run(maxFours);
}

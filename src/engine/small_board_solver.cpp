#include "small_board_solver.h"

#include <algorithm>

namespace {

// One ply further from the end: a win further off is worth less, a loss further off less bad.
int fartherOff(int value) {
    return value > 0 ? value - 1 : value < 0 ? value + 1 : 0;
}

} // namespace

SmallBoardSolver::SmallBoardSolver(int size) : m_size(size), m_full((1u << (size * size)) - 1) {
    // Every line is the whole width: rows, columns and the two diagonals.
    std::uint32_t diagonal = 0, antiDiagonal = 0;
    for (int i = 0; i < size; ++i) {
        std::uint32_t row = 0, column = 0;
        for (int j = 0; j < size; ++j) {
            row |= 1u << (i * size + j);
            column |= 1u << (j * size + i);
        }
        m_lines.push_back(row);
        m_lines.push_back(column);
        diagonal |= 1u << (i * size + i);
        antiDiagonal |= 1u << (i * size + size - 1 - i);
    }
    m_lines.push_back(diagonal);
    m_lines.push_back(antiDiagonal);
    for (int turn = 0; turn < 4; ++turn)
        for (const bool mirrored : {false, true}) {
            std::vector<int> to(static_cast<std::size_t>(size * size));
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c) {
                    int rr = r, cc = mirrored ? size - 1 - c : c;
                    for (int k = 0; k < turn; ++k) {
                        const int t = rr;
                        rr = cc;
                        cc = size - 1 - t;
                    }
                    to[static_cast<std::size_t>(r * size + c)] = rr * size + cc;
                }
            m_symmetries.push_back(std::move(to));
        }
}

bool SmallBoardSolver::completes(std::uint32_t own, int bit) const {
    const std::uint32_t with = own | (1u << bit);
    for (const std::uint32_t line : m_lines)
        if ((line >> bit & 1u) && (with & line) == line) return true;
    return false;
}

std::uint32_t SmallBoardSolver::canonicalKey(Stones s) const {
    // The side to move follows from the counts; the key needs only the two sets of stones.
    std::uint32_t best = ~0u;
    for (const std::vector<int>& to : m_symmetries) {
        std::uint32_t mover = 0, other = 0;
        for (int bit = 0; bit < m_size * m_size; ++bit) {
            mover |= (s.mover >> bit & 1u) << to[static_cast<std::size_t>(bit)];
            other |= (s.other >> bit & 1u) << to[static_cast<std::size_t>(bit)];
        }
        best = std::min(best, mover | other << 16);
    }
    return best;
}

int SmallBoardSolver::search(Stones s) {
    const std::uint32_t empty = m_full & ~(s.mover | s.other);
    if (empty == 0) return 0;
    const std::uint32_t key = canonicalKey(s);
    if (const auto it = m_values.find(key); it != m_values.end()) return it->second;
    // A completing cell wins at once; two of the other side's cannot both be blocked; one must.
    int threats = 0;
    int block = -1;
    for (int bit = 0; bit < m_size * m_size; ++bit) {
        if (!(empty >> bit & 1u)) continue;
        if (completes(s.mover, bit)) return m_values[key] = kWinNow;
        if (completes(s.other, bit)) {
            ++threats;
            block = bit;
        }
    }
    int best = -kWinNow - 1;
    if (threats >= 2) {
        best = -(kWinNow - 1);
    } else {
        for (int bit = 0; bit < m_size * m_size && best < kWinNow - 2; ++bit) {
            if (!(empty >> bit & 1u) || (threats == 1 && bit != block)) continue;
            const int after = -search({s.other, s.mover | 1u << bit});
            best = std::max(best, fartherOff(after));
        }
    }
    return m_values[key] = static_cast<std::int8_t>(best);
}

SmallBoardSolver::Stones SmallBoardSolver::stonesOf(const ThreatBoard& board, int side) const {
    Stones s;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (!board.onBoard(cell) || board.owner[cell] == 0) continue;
        (board.owner[cell] == side ? s.mover : s.other) |= 1u << bitOf(cell);
    }
    return s;
}

int SmallBoardSolver::value(const ThreatBoard& board, int side) {
    return search(stonesOf(board, side));
}

int SmallBoardSolver::moveValue(const ThreatBoard& board, int side, int cell) {
    const Stones s = stonesOf(board, side);
    const int bit = bitOf(cell);
    if (completes(s.mover, bit)) return kWinNow;
    return fartherOff(-search({s.other, s.mover | 1u << bit}));
}

std::vector<int> SmallBoardSolver::line(const ThreatBoard& start, int side) {
    ThreatBoard board = start;
    std::vector<int> moves;
    for (;;) {
        const int target = value(board, side);
        int chosen = -1;
        for (int cell = 0; cell < kGridCells; ++cell) {
            if (!board.onBoard(cell) || board.owner[cell] != 0 ||
                moveValue(board, side, cell) != target)
                continue;
            const bool blocks = board.completes(cell, 3 - side);
            if (chosen < 0 || blocks) chosen = cell;
            if (blocks) break;
        }
        if (chosen < 0) return moves;
        moves.push_back(chosen);
        if (board.completes(chosen, side)) return moves;
        board.owner[chosen] = static_cast<std::uint8_t>(side);
        side = 3 - side;
    }
}

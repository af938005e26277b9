/*
 * Solves positions exactly by depth-first search on bit sets and caches the values. The public
 * calls turn the grid board into two masks, with the asked side as mover; search then swaps the
 * masks and negates the value at each ply. The cache, keyed by the smallest of eight symmetric
 * images, outlives a call, so later questions reuse earlier work. The board passed in must not
 * already hold a completed line, since search looks just for cells that would complete one.
 */
#include "small_board_solver.h"

#include <algorithm>

namespace {

// No position has this key: the two sides' stones never share a cell.
constexpr std::uint32_t kNoKey = ~0u;

// The product wraps at 32 bits, and its lowest bits, which depend on just the key's lowest, are
// dropped.
std::size_t hashOf(std::uint32_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B1u) >> 7);
}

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
    int symmetry = 0;
    for (int turn = 0; turn < 4; ++turn)
        for (const bool mirrored : {false, true}) {
            for (int r = 0; r < size; ++r)
                for (int bits = 0; bits < (1 << size); ++bits) {
                    std::uint16_t to = 0;
                    for (int c = 0; c < size; ++c) {
                        if (!(bits >> c & 1)) continue;
                        // The mirroring comes first, then each quarter turn sends (row, column) to
                        // (column, size - 1 - row). On a 3x3 board one turn takes the corner (0,
                        // 0) to (0, 2), so bit 0 becomes bit 2.
                        int rr = r, cc = mirrored ? size - 1 - c : c;
                        for (int k = 0; k < turn; ++k) {
                            const int t = rr;
                            rr = cc;
                            cc = size - 1 - t;
                        }
                        to = static_cast<std::uint16_t>(to | 1u << (rr * size + cc));
                    }
                    m_turnedRows[static_cast<std::size_t>(symmetry)][static_cast<std::size_t>(r)]
                                [static_cast<std::size_t>(bits)] = to;
                }
            ++symmetry;
        }
    m_keys.assign(std::size_t{1} << 12, kNoKey);
    m_values.assign(m_keys.size(), 0);
}

bool SmallBoardSolver::completes(std::uint32_t own, int bit) const {
    const std::uint32_t with = own | (1u << bit);
    for (const std::uint32_t line : m_lines)
        if ((line >> bit & 1u) && (with & line) == line) return true;
    return false;
}

std::uint32_t SmallBoardSolver::turned(int symmetry, std::uint32_t stones) const {
    const auto& rows = m_turnedRows[static_cast<std::size_t>(symmetry)];
    const std::uint32_t rowMask = (1u << m_size) - 1;
    std::uint32_t to = 0;
    for (int r = 0; r < m_size; ++r)
        to |= rows[static_cast<std::size_t>(r)][stones >> (r * m_size) & rowMask];
    return to;
}

// The mover's stones take the low 16 bits, so the same position with colours swapped shares the
// key. A lone stone of the other side in whichever corner gives 1 << 16 = 65536.
std::uint32_t SmallBoardSolver::canonicalKey(Stones s) const {
    // The side to move follows from the counts; the key needs only the two sets of stones.
    std::uint32_t best = ~0u;
    for (int symmetry = 0; symmetry < 8; ++symmetry)
        best = std::min(best, turned(symmetry, s.mover) | turned(symmetry, s.other) << 16);
    return best;
}

// Probing ends at an empty slot, which exists because remember keeps at least half the table free.
// The pointer holds until the next remember, which may replace the vectors.
const std::int8_t* SmallBoardSolver::find(std::uint32_t key) const {
    const std::size_t mask = m_keys.size() - 1;
    for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        if (m_keys[i] == key) return &m_values[i];
        if (m_keys[i] == kNoKey) return nullptr;
    }
}

void SmallBoardSolver::remember(std::uint32_t key, int value) {
    // With 4096 slots and 2048 keys stored, 2 * 2049 exceeds 4096 and the table doubles, staying a
    // power of two as the masks need. Slots depend on the length, so the old entries are hashed
    // again and counted anew.
    if (2 * (m_stored + 1) > m_keys.size()) {
        std::vector<std::uint32_t> keys(m_keys.size() * 2, kNoKey);
        std::vector<std::int8_t> values(keys.size(), 0);
        std::swap(keys, m_keys);
        std::swap(values, m_values);
        m_stored = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kNoKey) remember(keys[i], values[i]);
    }
    const std::size_t mask = m_keys.size() - 1;
    std::size_t i = hashOf(key) & mask;
    while (m_keys[i] != kNoKey && m_keys[i] != key) i = (i + 1) & mask;
    if (m_keys[i] == kNoKey) ++m_stored;
    m_keys[i] = key;
    m_values[i] = static_cast<std::int8_t>(value);
}

int SmallBoardSolver::search(Stones s) {
    const std::uint32_t empty = m_full & ~(s.mover | s.other);
    if (empty == 0) return 0;
    const std::uint32_t key = canonicalKey(s);
    if (const std::int8_t* known = find(key)) return *known;
    // A completing cell wins at once; two of the other side's cannot both be blocked; one must.
    int threats = 0;
    int block = -1;
    for (int bit = 0; bit < m_size * m_size; ++bit) {
        if (!(empty >> bit & 1u)) continue;
        if (completes(s.mover, bit)) {
            remember(key, kWinNow);
            return kWinNow;
        }
        if (completes(s.other, bit)) {
            ++threats;
            block = bit;
        }
    }
    int best = -kWinNow - 1;
    // Decided only after the whole scan, as an own completing cell found later still wins.
    // Otherwise the other side completes next: -100 for the mover, and one ply further off, -99.
    if (threats >= 2) {
        best = -(kWinNow - 1);
    } else {
        // 98 is the most this loop can reach: the other side, facing two threats, scores -99,
        // which becomes 99 and then 98. Cells that ignore a single threat give -99, the lowest
        // value, so skipping them loses nothing.
        for (int bit = 0; bit < m_size * m_size && best < kWinNow - 2; ++bit) {
            if (!(empty >> bit & 1u) || (threats == 1 && bit != block)) continue;
            const int after = -search({s.other, s.mover | 1u << bit});
            best = std::max(best, fartherOff(after));
        }
    }
    remember(key, best);
    return best;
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
    // Tested before the recursion, because search would not notice a line already made.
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
        // The position's value is the best of its moves' values, so some empty cell matches it;
        // none is chosen just when the board is full, a draw.
        if (chosen < 0) return moves;
        moves.push_back(chosen);
        // Asked before the stone is placed, since ThreatBoard::completes is false for an occupied
        // cell.
        if (board.completes(chosen, side)) return moves;
        board.owner[chosen] = static_cast<std::uint8_t>(side);
        side = 3 - side;
    }
}

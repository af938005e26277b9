#include "double_three_cache.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// The directions as row and column steps, in the order of the row masks' test: along the
// row, down the column, and the two diagonals.
constexpr int kRowStep[4] = {0, 1, 1, -1};
constexpr int kColumnStep[4] = {1, 0, 1, 1};
constexpr int kReach = 4;

constexpr int ownBit(int k) {
    return k < 0 ? k + 3 : k + 2; // k = -3..-1, 1..3
}

constexpr int emptyBit(int k) {
    return k < 0 ? k + 4 : k + 3; // k = -4..-1, 1..4
}

// Whether a stone on the cell makes an open three along one direction, from the own stones
// and empty cells around it: the cell, two own stones and an empty cell fill a window of four,
// and the cells just before and after the window are empty.
constexpr bool opensThree(unsigned own, unsigned empty) {
    const auto o = [&](int k) { return (own >> ownBit(k) & 1u) != 0; };
    const auto e = [&](int k) { return (empty >> emptyBit(k) & 1u) != 0; };
    const auto window = [&](int a, int b, int c, int before, int after) {
        const bool stones =
            (o(a) && o(b) && e(c)) || (o(a) && e(b) && o(c)) || (e(a) && o(b) && o(c));
        return stones && e(before) && e(after);
    };
    return window(-3, -2, -1, -4, 1) || window(-2, -1, 1, -3, 2) || window(-1, 1, 2, -2, 3) ||
           window(1, 2, 3, -1, 4);
}

// Indexed by the six own-stone bits and the eight empty-cell bits above them.
const std::array<bool, 1u << 14> kOpensThree = [] {
    std::array<bool, 1u << 14> table{};
    for (unsigned i = 0; i < (1u << 14); ++i) table[i] = opensThree(i & 0x3Fu, i >> 6);
    return table;
}();

bool threeAlong(unsigned own, unsigned emptyShifted) {
    return kOpensThree[own | emptyShifted];
}

// A cell's pattern along a direction: side 0's stones (6 bits), side 1's (6 bits) and the
// empty cells (8 bits) around it.
struct SOffset {
    std::uint32_t mask;
    std::uint32_t content[3]; // what a stone of side 0, of side 1, or nothing sets
};

constexpr SOffset offsetAt(int k) {
    if (k == 0) return {};
    const bool near = k >= -3 && k <= 3;
    const std::uint32_t own0 = near ? 1u << ownBit(k) : 0u;
    const std::uint32_t own1 = own0 << 6;
    const std::uint32_t empty = 1u << (12 + emptyBit(k));
    return {own0 | own1 | empty, {own0, own1, empty}};
}

constexpr SOffset kOffsets[2 * kReach + 1] = {offsetAt(-4), offsetAt(-3), offsetAt(-2),
                                              offsetAt(-1), offsetAt(0),  offsetAt(1),
                                              offsetAt(2),  offsetAt(3),  offsetAt(4)};

// Bit 0 for an open three of side 0, bit 4 for one of side 1.
unsigned threesOf(std::uint32_t pattern) {
    const std::uint32_t empty = pattern >> 12 << 6;
    return static_cast<unsigned>(threeAlong(pattern & 0x3Fu, empty)) |
           static_cast<unsigned>(threeAlong(pattern >> 6 & 0x3Fu, empty)) << 4;
}

} // namespace

void CDoubleThreeCache::update(const CLineScanCache& scan, int boardSize) {
    if (!m_valid || boardSize != m_boardSize) {
        rebuild(scan, boardSize);
        return;
    }
    for (int row = 0; row < boardSize; ++row) {
        const std::uint32_t was0 = m_stones[0][row];
        const std::uint32_t was1 = m_stones[1][row];
        const std::uint32_t now0 = scan.stones(0, row);
        const std::uint32_t now1 = scan.stones(1, row);
        for (std::uint32_t bits = (was0 ^ now0) | (was1 ^ now1); bits != 0; bits &= bits - 1) {
            const int column = std::countr_zero(bits);
            const std::uint32_t bit = 1u << column;
            setContent(row, column, (now0 & bit) != 0 ? 0 : ((now1 & bit) != 0 ? 1 : kNothing));
        }
    }
}

// Starts from a board of cells that see nothing around them and puts every cell in place.
void CDoubleThreeCache::rebuild(const CLineScanCache& scan, int boardSize) {
    *this = CDoubleThreeCache{};
    m_boardSize = boardSize;
    for (int row = 0; row < boardSize; ++row) {
        m_stones[0][row] = scan.stones(0, row);
        m_stones[1][row] = scan.stones(1, row);
    }
    for (int row = 0; row < boardSize; ++row)
        for (int column = 0; column < boardSize; ++column) {
            const std::uint32_t bit = 1u << column;
            const bool zero = (m_stones[0][row] & bit) != 0;
            const bool one = (m_stones[1][row] & bit) != 0;
            setContent(row, column, zero ? 0 : (one ? 1 : kNothing));
        }
    m_valid = true;
}

// The cell now holds content: every cell that sees it along a direction learns of it, and an
// empty one decides its open threes along that direction again (a stone's wait until it is
// taken back); a cell whose threes changed, and the cell itself, decide whether they are
// candidates.
void CDoubleThreeCache::setContent(int row, int column, int content) {
    const std::uint32_t bit = 1u << column;
    m_stones[0][row] = content == 0 ? m_stones[0][row] | bit : m_stones[0][row] & ~bit;
    m_stones[1][row] = content == 1 ? m_stones[1][row] | bit : m_stones[1][row] & ~bit;
    const int cell = row * kGridWidth + column;
    const int last = m_boardSize - 1;
    for (int d = 0; d < 4; ++d) {
        // The k for which the seer, cell - k * step, lies on the board.
        const int dr = kRowStep[d];
        const int dc = kColumnStep[d];
        int low = -kReach;
        int high = kReach;
        if (dr > 0) low = std::max(low, row - last), high = std::min(high, row);
        if (dr < 0) low = std::max(low, -row), high = std::min(high, last - row);
        if (dc > 0) low = std::max(low, column - last), high = std::min(high, column);
        const int step = dr * kGridWidth + dc;
        const unsigned keep = ~(0x11u << d);
        std::uint32_t* patterns = m_pattern[d];
        const SOffset* at = kOffsets + (low + kReach);
        for (int k = low, seer = cell - low * step; k <= high; ++k, seer -= step, ++at) {
            if (k == 0) continue;
            const std::uint32_t now = (patterns[seer] & ~at->mask) | at->content[content];
            patterns[seer] = now;
            if (m_occupied[seer] != 0) continue;
            const auto found =
                static_cast<std::uint8_t>((m_threes[seer] & keep) | threesOf(now) << d);
            if (found == m_threes[seer]) continue;
            m_threes[seer] = found;
            decide(seer);
        }
    }
    m_occupied[cell] = content != kNothing ? 1 : 0;
    if (content == kNothing) {
        unsigned threes = 0;
        for (int d = 0; d < 4; ++d) threes |= threesOf(m_pattern[d][cell]) << d;
        m_threes[cell] = static_cast<std::uint8_t>(threes);
    }
    decide(cell);
}

// An empty cell with open threes along two directions or more is a candidate.
void CDoubleThreeCache::decide(int cell) {
    const int row = cell / kGridWidth;
    const std::uint32_t bit = 1u << (cell % kGridWidth);
    const bool empty = ((m_stones[0][row] | m_stones[1][row]) & bit) == 0;
    for (int side = 0; side < 2; ++side) {
        const unsigned threes = m_threes[cell] >> (4 * side) & 0xFu;
        std::uint32_t& candidates = m_candidates[side][row];
        candidates = empty && (threes & (threes - 1)) != 0 ? candidates | bit : candidates & ~bit;
    }
}

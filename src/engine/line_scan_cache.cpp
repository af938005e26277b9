#include "line_scan_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// The same cap as the full scan: past it every score means "must play here".
constexpr std::int64_t kLineScoreCap = 10'000'000;

int capScore(std::int64_t v) {
    return static_cast<int>(std::min(v, kLineScoreCap));
}

constexpr int kDirBits[4] = {1, 2, 4, 8};

// Bit counts of the six-cell histories and the direction masks; a table, since a portable
// build has no population-count instruction.
constexpr std::array<std::uint8_t, 64> kBitCount = [] {
    std::array<std::uint8_t, 64> table{};
    for (unsigned v = 0; v < 64; ++v) table[v] = static_cast<std::uint8_t>(std::popcount(v));
    return table;
}();

// How far back from the current cell the open three of each stone pattern is completed
// (stones among the last five cells, bit 0 the current cell); 0 for no pattern.
constexpr int threeBack(unsigned stones) {
    switch (stones) {
    case 0b01110u:
        return 4;
    case 0b10110u:
        return 3;
    case 0b11010u:
        return 2;
    case 0b11100u:
        return 1;
    default:
        return 0;
    }
}

bool isStone(int content) {
    return content == 0 || content == 1;
}

} // namespace

CLineScanCache::CLineScanCache() {
    layOutLines(0, 0);
}

bool CLineScanCache::hasThree(int side) const {
    return (m_withThree[side][0] | m_withThree[side][1]) != 0;
}

int CLineScanCache::lastThreeCell(int side) const {
    const std::uint64_t* set = m_withThree[side];
    int id = -1;
    if (set[1] != 0)
        id = 64 + 63 - std::countl_zero(set[1]);
    else if (set[0] != 0)
        id = 63 - std::countl_zero(set[0]);
    return id < 0 ? -99 : m_three[id][side];
}

int CLineScanCache::collectFours(int side, int* out, int capacity) const {
    int count = 0;
    for (int word = 0; word < 2; ++word) {
        for (std::uint64_t set = m_withFours[side][word]; set != 0; set &= set - 1) {
            const int id = word * 64 + std::countr_zero(set);
            for (int i = 0; i < m_fourCount[id][side]; ++i) {
                if (count == capacity) return count;
                out[count++] = m_fours[id][side][i];
            }
        }
    }
    return count;
}

void CLineScanCache::layOutLines(int boardSize, int winLength) {
    m_boardSize = boardSize;
    m_winLength = winLength;
    m_lineCount = 0;
    std::memset(m_lineOf, -1, sizeof(m_lineOf));
    std::memset(m_stoneRows, 0, sizeof(m_stoneRows));
    std::memset(m_emptyRows, 0, sizeof(m_emptyRows));
    std::memset(m_withThree, 0, sizeof(m_withThree));
    std::memset(m_withFours, 0, sizeof(m_withFours));
    std::memset(m_stale, 0, sizeof(m_stale));
    std::memset(m_contribution, 0, sizeof(m_contribution));
    std::memset(m_raw, 0, sizeof(m_raw));
    std::memset(m_capped, 0, sizeof(m_capped));
    std::memset(m_scaled, 0, sizeof(m_scaled));
    std::memset(m_strong, 0, sizeof(m_strong));
    std::memset(m_weak, 0, sizeof(m_weak));
    std::memset(m_three, 0, sizeof(m_three));
    std::memset(m_fours, 0, sizeof(m_fours));
    std::memset(m_fourCount, 0, sizeof(m_fourCount));
    // No live board holds this, so the first update rescans every line.
    for (std::int32_t& c : m_cells) c = -1;
    const int t = boardSize;
    const int g = winLength;
    if (t == 0) return;
    for (int row = 0; row < t; ++row) addLine(row * kGridWidth, 1, 0);
    for (int column = 0; column < t; ++column) addLine(column, 20, 1);
    for (int row = t - g; row >= 1; --row) addLine(row * kGridWidth, 21, 2);
    for (int column = 0; column <= t - g; ++column) addLine(column, 21, 2);
    for (int column = g - 1; column <= t - 1; ++column) addLine(column, 19, 3);
    for (int row = 1; row <= t - g; ++row) addLine(row * kGridWidth + t - 1, 19, 3);
}

void CLineScanCache::addLine(int start, int step, int dir) {
    const auto onBoard = [&](int cell) {
        return cell >= 0 && cell < kGridCells && cell % kGridWidth < m_boardSize &&
               cell / kGridWidth < m_boardSize;
    };
    if (!onBoard(start)) return;
    const int id = m_lineCount++;
    int length = 0;
    for (int cell = start; onBoard(cell); cell += step, ++length)
        m_lineOf[dir][cell] = static_cast<std::int16_t>(id);
    m_lines[id] = {start, step, length, dir};
}

void CLineScanCache::updateCells(const std::int32_t* cells, int boardSize, int winLength) {
    if (boardSize != m_boardSize || winLength != m_winLength) layOutLines(boardSize, winLength);
    const int t = m_boardSize;
    const auto rowBytes = sizeof(std::int32_t) * static_cast<std::size_t>(t);
    for (int row = 0; row < t; ++row) {
        const int first = row * kGridWidth;
        if (std::memcmp(m_cells + first, cells + first, rowBytes) == 0) continue;
        for (int column = 0; column < t; ++column) {
            const int cell = first + column;
            if (m_cells[cell] == cells[cell]) continue;
            m_cells[cell] = cells[cell];
            const std::uint32_t bit = 1u << column;
            const int content = cells[cell];
            m_stoneRows[0][row] = (m_stoneRows[0][row] & ~bit) | (content == 0 ? bit : 0u);
            m_stoneRows[1][row] = (m_stoneRows[1][row] & ~bit) | (content == 1 ? bit : 0u);
            m_emptyRows[row] = (m_emptyRows[row] & ~bit) | (content == kEmptyCell ? bit : 0u);
            markLinesThrough(cell);
        }
    }
}

void CLineScanCache::markLinesThrough(int cell) {
    for (int dir = 0; dir < 4; ++dir) {
        const int id = m_lineOf[dir][cell];
        if (id >= 0) setBit(m_stale, id, true);
    }
}

void CLineScanCache::setBit(std::uint64_t (&set)[2], int id, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (id & 63);
    if (on)
        set[id >> 6] |= bit;
    else
        set[id >> 6] &= ~bit;
}

void CLineScanCache::updateLines() {
    for (int word = 0; word < 2; ++word) {
        for (std::uint64_t set = m_stale[word]; set != 0; set &= set - 1) {
            const int id = word * 64 + std::countr_zero(set);
            LineResult r;
            scanLine(m_lines[id], r);
            storeLine(id, r);
        }
        m_stale[word] = 0;
    }
}

// The full scan's walk along one line, per side keeping the stones among the latest cells
// (bit 0 the current cell) and the most recent empty cell.
void CLineScanCache::scanLine(const Line& line, LineResult& r) const {
    const int g = m_winLength;
    const unsigned keep = g == 4 ? 0b1110u : 0b111110u;
    const unsigned window = (1u << g) - 1u;
    const bool threesCount = m_boardSize >= 11;
    std::memset(r.score, 0, sizeof(r.score));
    r.strong[0] = r.strong[1] = r.weak[0] = r.weak[1] = 0;
    r.three[0] = r.three[1] = -1;
    r.fourCount[0] = r.fourCount[1] = 0;
    unsigned stones[2] = {0, 0};
    int latestEmpty = -1;
    for (int k = 0, cell = line.start; k < line.length; ++k, cell += line.step) {
        const int content = m_cells[cell];
        if (isStone(content)) stones[content] |= 1u;
        if (content == kEmptyCell) latestEmpty = cell;
        for (int side = 0; side < 2; ++side) {
            const unsigned own = stones[side];
            const unsigned opp = stones[1 - side];
            if (threesCount && k >= 5 && opp == 0) {
                const int back = threeBack(own & 0b11111u);
                if (back != 0) r.three[side] = line.start + (k - back) * line.step;
            }
            if ((opp & window) == 0 && latestEmpty >= 0 && kBitCount[own & window] == g - 1)
                r.fours[side][r.fourCount[side]++] = latestEmpty;
            if (opp != 0 || own == 0) continue;
            const int seen = kBitCount[own];
            const int s = seen * seen * seen;
            const int n = std::max(std::min(k, 5), 1);
            for (int back = 0; back < n; ++back) {
                r.score[side][k - back] += s;
                if (s > 1)
                    r.strong[side] |= 1u << (k - back);
                else if (back < 3)
                    r.weak[side] |= 1u << (k - back);
            }
        }
        stones[0] = (stones[0] << 1) & keep;
        stones[1] = (stones[1] << 1) & keep;
    }
}

void CLineScanCache::storeLine(int id, const LineResult& r) {
    const Line& line = m_lines[id];
    const int dirBit = kDirBits[line.dir];
    for (int side = 0; side < 2; ++side) {
        int* contribution = m_contribution[line.dir][side];
        for (int k = 0, cell = line.start; k < line.length; ++k, cell += line.step) {
            const int score = r.score[side][k];
            const unsigned bit = 1u << k;
            const int strong =
                (m_strong[side][cell] & ~dirBit) | ((r.strong[side] & bit) != 0 ? dirBit : 0);
            const int weak =
                (m_weak[side][cell] & ~dirBit) | ((r.weak[side] & bit) != 0 ? dirBit : 0);
            if (score == contribution[cell] && strong == m_strong[side][cell] &&
                weak == m_weak[side][cell])
                continue;
            m_raw[side][cell] += score - contribution[cell];
            contribution[cell] = score;
            m_strong[side][cell] = strong;
            m_weak[side][cell] = weak;
            rescale(side, cell);
        }
        m_three[id][side] = static_cast<std::int16_t>(r.three[side]);
        setBit(m_withThree[side], id, r.three[side] >= 0);
        m_fourCount[id][side] = static_cast<std::int8_t>(r.fourCount[side]);
        for (int i = 0; i < r.fourCount[side]; ++i)
            m_fours[id][side][i] = static_cast<std::int16_t>(r.fours[side][i]);
        setBit(m_withFours[side], id, r.fourCount[side] > 0);
    }
}

// The full scan's scaling by directions, for a cell that is not a four cell.
void CLineScanCache::rescale(int side, int cell) {
    const int capped = capScore(m_raw[side][cell]);
    m_capped[side][cell] = capped;
    const int strong = m_strong[side][cell];
    const int weak = m_weak[side][cell];
    if (strong == 0 && weak == 0) {
        m_scaled[side][cell] = capped;
        return;
    }
    const int factor = kBitCount[weak & ~strong] + 2 * kBitCount[strong] + 1;
    m_scaled[side][cell] = capScore(std::int64_t{capped} * factor / 3);
}

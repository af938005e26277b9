#include "line_scan_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// The scan's cap on line scores, which scaling by directions can reach.
constexpr std::int64_t kLineScoreCap = 10'000'000;

// A window of six cells scores at most 6^3 and a cell lies in five windows of each of its four
// lines, far below the cap.
static_assert(4 * 5 * 216 < kLineScoreCap);

constexpr int kCubes[7] = {0, 1, 8, 27, 64, 125, 216};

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

// What the window of the latest cells tells one side, by its own stones and the other side's
// stones among them (six bits each): the cube it adds to the cells it covers (bits 0-7),
// whether it is a four of a line of winLength (bit 8), and how far back an open three is
// completed (bits 9-11). The table holds side 0's facts in the low half of each entry and
// side 1's in the high half, indexed by side 0's stones and side 1's stones.
constexpr std::uint32_t kFourBit = 1u << 8;
constexpr int kThreeShift = 9;

constexpr std::uint32_t windowFacts(unsigned own, unsigned opp, int winLength) {
    const unsigned window = (1u << winLength) - 1u;
    std::uint32_t f = opp == 0 && own != 0 ? static_cast<std::uint32_t>(kCubes[kBitCount[own]]) : 0;
    if ((opp & window) == 0 && kBitCount[own & window] == static_cast<unsigned>(winLength - 1))
        f |= kFourBit;
    if (opp == 0) f |= static_cast<std::uint32_t>(threeBack(own & 0b11111u)) << kThreeShift;
    return f;
}

using WindowTable = std::array<std::uint32_t, 64 * 64>;

constexpr WindowTable windowTable(int winLength) {
    WindowTable table{};
    for (unsigned zero = 0; zero < 64; ++zero)
        for (unsigned one = 0; one < 64; ++one)
            table[zero | one << 6] =
                windowFacts(zero, one, winLength) | windowFacts(one, zero, winLength) << 16;
    return table;
}

constexpr WindowTable kWindowsOfFour = windowTable(4);
constexpr WindowTable kWindowsOfFive = windowTable(5);

} // namespace

CLineScanCache::CLineScanCache() {
    layOutLines(0, 0);
}

bool CLineScanCache::hasThree(int side) const {
    return (m.withThree[side][0] | m.withThree[side][1]) != 0;
}

int CLineScanCache::lastThreeCell(int side) const {
    const std::uint64_t* set = m.withThree[side];
    int id = -1;
    if (set[1] != 0)
        id = 64 + 63 - std::countl_zero(set[1]);
    else if (set[0] != 0)
        id = 63 - std::countl_zero(set[0]);
    return id < 0 ? -99 : m.three[id][side];
}

int CLineScanCache::collectFours(int side, int* out, int capacity) const {
    int count = 0;
    for (int word = 0; word < 2; ++word) {
        for (std::uint64_t set = m.withFours[side][word]; set != 0; set &= set - 1) {
            const int id = word * 64 + std::countr_zero(set);
            for (int i = 0; i < m.fourCount[id][side]; ++i) {
                if (count == capacity) return count;
                out[count++] = m.fours[id][side][i];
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
    std::memset(&m, 0, sizeof(m));
    // No live board holds this, so the first update rescans every line.
    for (std::int32_t& c : m.cells) c = -1;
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
        if (std::memcmp(m.cells + first, cells + first, rowBytes) == 0) continue;
        for (int column = 0; column < t; ++column) {
            const int cell = first + column;
            if (m.cells[cell] == cells[cell]) continue;
            m.cells[cell] = cells[cell];
            const std::uint32_t bit = 1u << column;
            const int content = cells[cell];
            m.stoneRows[0][row] = (m.stoneRows[0][row] & ~bit) | (content == 0 ? bit : 0u);
            m.stoneRows[1][row] = (m.stoneRows[1][row] & ~bit) | (content == 1 ? bit : 0u);
            m.emptyRows[row] = (m.emptyRows[row] & ~bit) | (content == kEmptyCell ? bit : 0u);
            markLinesThrough(cell);
        }
    }
}

// Copies the cells of the board's rows and the records of its lines only; everything else is
// zero in both.
void CLineScanCache::restoreFrom(const CLineScanCache& other) {
    const Contents& from = other.m;
    const auto cells = static_cast<std::size_t>(m_boardSize * kGridWidth);
    const auto lines = static_cast<std::size_t>(m_lineCount);
    const auto copy = [&](auto* to, const auto* source, std::size_t n) {
        std::memcpy(to, source, n * sizeof(*source));
    };
    copy(m.cells, from.cells, cells);
    std::memcpy(m.stoneRows, from.stoneRows, sizeof(m.stoneRows));
    std::memcpy(m.emptyRows, from.emptyRows, sizeof(m.emptyRows));
    std::memcpy(m.stale, from.stale, sizeof(m.stale));
    std::memcpy(m.withThree, from.withThree, sizeof(m.withThree));
    std::memcpy(m.withFours, from.withFours, sizeof(m.withFours));
    for (int side = 0; side < 2; ++side) {
        for (int dir = 0; dir < 4; ++dir)
            copy(m.contribution[dir][side], from.contribution[dir][side], cells);
        copy(m.sum[side], from.sum[side], cells);
        copy(m.scaled[side], from.scaled[side], cells);
        copy(m.strong[side], from.strong[side], cells);
        copy(m.weak[side], from.weak[side], cells);
    }
    copy(m.lineStrong, from.lineStrong, lines);
    copy(m.lineWeak, from.lineWeak, lines);
    copy(m.three, from.three, lines);
    copy(m.fours, from.fours, lines);
    copy(m.fourCount, from.fourCount, lines);
}

void CLineScanCache::markLinesThrough(int cell) {
    for (int dir = 0; dir < 4; ++dir) {
        const int id = m_lineOf[dir][cell];
        if (id >= 0) setBit(m.stale, id, true);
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
        for (std::uint64_t set = m.stale[word]; set != 0; set &= set - 1) {
            const int id = word * 64 + std::countr_zero(set);
            LineResult r;
            scanLine(m_lines[id], r);
            storeLine(id, r);
        }
        m.stale[word] = 0;
    }
}

// The full scan's walk along one line, per side keeping the stones among the latest cells
// (bit 0 the current cell) and the most recent empty cell. The window of six cells ending at
// cell k, when it holds own stones and no others, adds the cube of their number to cells
// k-4..k (to cells 1..k while k < 5, to cell 0 only from k = 0); a cube above 1 makes the
// direction strong there, a single stone weak on the window's last three cells.
void CLineScanCache::scanLine(const Line& line, LineResult& r) const {
    const int length = line.length;
    const unsigned keep = m_winLength == 4 ? 0b1110u : 0b111110u;
    const WindowTable& facts = m_winLength == 4 ? kWindowsOfFour : kWindowsOfFive;
    const bool threesCount = m_boardSize >= 11;
    // Five zeros after the line end the sliding sums below.
    int cube[2][kMaxLineCells + 5];
    for (int side = 0; side < 2; ++side)
        for (int k = length; k < length + 5; ++k) cube[side][k] = 0;
    unsigned big[2] = {0, 0};
    unsigned single[2] = {0, 0};
    int fourCount[2] = {0, 0};
    int three[2] = {-1, -1};
    int latestEmpty = -1;
    const auto look = [&](int side, std::uint32_t f, int k) {
        const int cubeValue = static_cast<int>(f & 0xffu);
        cube[side][k] = cubeValue;
        if (f == 0) return;
        const int back = static_cast<int>(f >> kThreeShift);
        if (back != 0 && threesCount && k >= 5) three[side] = k - back;
        if ((f & kFourBit) != 0 && latestEmpty >= 0) r.fours[side][fourCount[side]++] = latestEmpty;
        if (cubeValue > 1)
            big[side] |= 1u << k;
        else if (cubeValue == 1)
            single[side] |= 1u << k;
    };
    unsigned stones0 = 0;
    unsigned stones1 = 0;
    for (int k = 0, cell = line.start; k < length; ++k, cell += line.step) {
        const int content = m.cells[cell];
        stones0 |= content == 0 ? 1u : 0u;
        stones1 |= content == 1 ? 1u : 0u;
        if (content == kEmptyCell) latestEmpty = cell;
        const std::uint32_t both = facts[stones0 | stones1 << 6];
        look(0, both & 0xffffu, k);
        look(1, both >> 16, k);
        stones0 = (stones0 << 1) & keep;
        stones1 = (stones1 << 1) & keep;
    }
    for (int side = 0; side < 2; ++side) {
        r.fourCount[side] = fourCount[side];
        r.three[side] = three[side] < 0 ? -1 : line.start + three[side] * line.step;
    }
    for (int side = 0; side < 2; ++side) {
        const int* c = cube[side];
        int* score = r.score[side];
        score[0] = c[0];
        int sum = 0;
        for (int k = length - 1; k >= 1; --k) {
            sum += c[k] - c[k + 5];
            score[k] = sum;
        }
        const unsigned b = big[side];
        const unsigned w = single[side];
        const unsigned fromLater = ~1u; // windows from k >= 1 never reach cell 0
        r.strong[side] = (b & 1u) | ((b | b >> 1 | b >> 2 | b >> 3 | b >> 4) & fromLater);
        r.weak[side] = (w & 1u) | ((w | w >> 1 | w >> 2) & fromLater);
    }
}

void CLineScanCache::storeLine(int id, const LineResult& r) {
    const Line& line = m_lines[id];
    const int dirBit = kDirBits[line.dir];
    for (int side = 0; side < 2; ++side) {
        std::int16_t* contribution = m.contribution[line.dir][side];
        const unsigned strongBits = r.strong[side];
        const unsigned weakBits = r.weak[side];
        const unsigned changedBits =
            (strongBits ^ m.lineStrong[id][side]) | (weakBits ^ m.lineWeak[id][side]);
        m.lineStrong[id][side] = static_cast<std::uint16_t>(strongBits);
        m.lineWeak[id][side] = static_cast<std::uint16_t>(weakBits);
        for (int k = 0, cell = line.start; k < line.length; ++k, cell += line.step) {
            const int score = r.score[side][k];
            const unsigned bit = 1u << k;
            if (score == contribution[cell] && (changedBits & bit) == 0) continue;
            m.sum[side][cell] += score - contribution[cell];
            contribution[cell] = static_cast<std::int16_t>(score);
            m.strong[side][cell] =
                (m.strong[side][cell] & ~dirBit) | ((strongBits & bit) != 0 ? dirBit : 0);
            m.weak[side][cell] =
                (m.weak[side][cell] & ~dirBit) | ((weakBits & bit) != 0 ? dirBit : 0);
            rescale(side, cell);
        }
        m.three[id][side] = static_cast<std::int16_t>(r.three[side]);
        setBit(m.withThree[side], id, r.three[side] >= 0);
        m.fourCount[id][side] = static_cast<std::int8_t>(r.fourCount[side]);
        for (int i = 0; i < r.fourCount[side]; ++i)
            m.fours[id][side][i] = static_cast<std::int16_t>(r.fours[side][i]);
        setBit(m.withFours[side], id, r.fourCount[side] > 0);
    }
}

// The full scan's scaling by directions, for a cell that is not a four cell.
void CLineScanCache::rescale(int side, int cell) {
    const int sum = m.sum[side][cell];
    const int strong = m.strong[side][cell];
    const int weak = m.weak[side][cell];
    if (strong == 0 && weak == 0) {
        m.scaled[side][cell] = sum;
        return;
    }
    const int factor = kBitCount[weak & ~strong] + 2 * kBitCount[strong] + 1;
    m.scaled[side][cell] =
        static_cast<int>(std::min(std::int64_t{sum} * factor / 3, kLineScoreCap));
}

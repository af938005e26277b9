#include "line_scan_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// The full scan's cap on line scores, which the sums and scaled sums here never reach.
constexpr std::int64_t kLineScoreCap = 10'000'000;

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

// What the window of the latest cells tells one side, by its own stones among them (six bits,
// bit 0 the current cell) and whether the other side has none there, or none among the last
// winLength cells. Each fact that masks of windows keep is bit 0 of its own 16-bit lane, so
// that shifting by a window's place puts them all in place at once: the cube makes the
// direction strong (lane 0) or, being 1, weak (lane 1); the window is a four of a line of
// winLength (lane 2) or holds an open three (lane 3). The spare bits of the lanes hold the
// cube (bits 8-15) and how far back the open three is completed (bits 24-26).
constexpr int kLaneBits = 16;
constexpr std::uint64_t kLaneOnes = 0x0001'0001'0001'0001u;
constexpr std::uint64_t kBigLane = std::uint64_t{1} << (0 * kLaneBits);
constexpr std::uint64_t kSingleLane = std::uint64_t{1} << (1 * kLaneBits);
constexpr std::uint64_t kFourLane = std::uint64_t{1} << (2 * kLaneBits);
constexpr std::uint64_t kThreeLane = std::uint64_t{1} << (3 * kLaneBits);
constexpr std::uint64_t kThreeAndFourLanes = std::uint64_t{0xffff'ffffu} << (2 * kLaneBits);
constexpr std::uint64_t kThreeLanes = std::uint64_t{0xffffu} << (3 * kLaneBits);
constexpr int kCubeShift = 8;
constexpr int kThreeShift = 24;

constexpr unsigned lane(std::uint64_t masks, int index) {
    return static_cast<unsigned>(masks >> (index * kLaneBits)) & 0xffffu;
}

// The lanes of a line's cell masks.
constexpr int kEmptyLane = 2;
constexpr int kChangedLane = 3;

constexpr std::uint64_t cellLanes(std::int32_t content) {
    const int stoneOrEmpty = content == 0 ? 0 : content == 1 ? 1 : content == kEmptyCell ? 2 : -1;
    const std::uint64_t changed = std::uint64_t{1} << (kChangedLane * kLaneBits);
    return stoneOrEmpty < 0 ? changed : changed | std::uint64_t{1} << (stoneOrEmpty * kLaneBits);
}

constexpr std::uint64_t windowFacts(unsigned own, bool oppAbsent, bool oppOutOfFour,
                                    int winLength) {
    const unsigned window = (1u << winLength) - 1u;
    const int cube = oppAbsent && own != 0 ? kCubes[kBitCount[own]] : 0;
    std::uint64_t f = static_cast<std::uint64_t>(cube) << kCubeShift;
    if (oppOutOfFour && kBitCount[own & window] == static_cast<unsigned>(winLength - 1))
        f |= kFourLane;
    const int back = oppAbsent ? threeBack(own & 0b11111u) : 0;
    f |= static_cast<std::uint64_t>(back) << kThreeShift;
    if (back != 0) f |= kThreeLane;
    if (cube > 1) f |= kBigLane;
    if (cube == 1) f |= kSingleLane;
    return f;
}

constexpr unsigned reversedSix(unsigned bits) {
    unsigned reversed = 0;
    for (int i = 0; i < 6; ++i) reversed |= ((bits >> i) & 1u) << (5 - i);
    return reversed;
}

// A line of winLength 4 looks at the last four cells of each window, one of 5 at all six; the
// four test takes the last winLength cells.
constexpr unsigned windowSlice(int winLength) {
    return winLength == 4 ? 0b111100u : 0b111111u;
}

constexpr unsigned fourSlice(int winLength) {
    return winLength == 4 ? 0b111100u : 0b111110u;
}

// The table is indexed in the line's own cell order, so that a window is a plain slice of the
// line's stone masks: bits 0-5 the own stones, bits 6-11 the other side's, bit 5 and bit 11
// the window's last cell.
constexpr int kWindowIndexBits = 12;
using WindowTable = std::array<std::uint64_t, 1u << kWindowIndexBits>;

constexpr WindowTable windowTable(int winLength) {
    WindowTable table{};
    const unsigned slice = windowSlice(winLength);
    for (unsigned index = 0; index < table.size(); ++index) {
        const unsigned opp = index >> 6;
        table[index] = windowFacts(reversedSix(index & slice), (opp & slice) == 0,
                                   (opp & fourSlice(winLength)) == 0, winLength);
    }
    return table;
}

constexpr WindowTable kWindowsOfFour = windowTable(4);
constexpr WindowTable kWindowsOfFive = windowTable(5);

// The table index of one side's window ending at cell k of a line: own and opp are the sides'
// stone masks of the line, shifted up by five so that the windows near the start read empty
// cells before it.
inline unsigned windowIndex(std::uint32_t own, std::uint32_t opp, int k) {
    return ((own >> k) & 63u) | ((opp >> k) & 63u) << 6;
}

// The windows k reach the cells k-4..k, and none of them before cell 1 except window 0,
// which reaches cell 0 only.
constexpr unsigned cellsReachedByFive(unsigned windows) {
    const unsigned two = windows | windows >> 1;
    return (windows & 1u) | ((two | two >> 2 | windows >> 4) & ~1u);
}

constexpr unsigned cellsReachedByThree(unsigned windows) {
    return (windows & 1u) | ((windows | windows >> 1 | windows >> 2) & ~1u);
}

// Four cells at a time, as one vector register of every common target.
using CellPiece = std::int32_t __attribute__((vector_size(16)));

template <int Width> bool sameCells(const std::int32_t* a, const std::int32_t* b) {
    static_assert(Width % 4 == 0);
    CellPiece difference{};
#pragma GCC unroll 4
    for (int i = 0; i < Width; i += 4) {
        CellPiece x;
        CellPiece y;
        std::memcpy(&x, a + i, sizeof(x));
        std::memcpy(&y, b + i, sizeof(y));
        difference |= x ^ y;
    }
    std::uint64_t halves[2];
    std::memcpy(halves, &difference, sizeof(halves));
    return (halves[0] | halves[1]) == 0;
}

// What one side's rescanned windows of a line hold: the lanes of their facts, and a mask of
// the windows whose cube differs from the last scan's.
struct WindowsFound {
    std::uint64_t lanes = 0;
    unsigned changed = 0;

    void take(std::uint64_t f, int k, std::uint8_t& cube) {
        const auto c = static_cast<std::uint8_t>(f >> kCubeShift);
        changed |= (c != cube ? 1u : 0u) << k;
        cube = c;
        lanes |= (f & kLaneOnes) << k;
    }
};

// The full scan's scaling by directions, for a cell that is not a four cell. The scan's cap
// is never reached: a window of six cells scores at most 6^3, a cell lies in five windows of
// each of its four lines, and scaling multiplies by at most nine thirds.
static_assert(4 * 5 * 216 * 9 < kLineScoreCap);

// The factor of each pair of direction masks, strong ones in the high half of the index; a cell
// without direction bits keeps its sum, which a factor of three thirds gives too.
constexpr std::array<std::uint8_t, 256> kScaleFactors = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned strong = 0; strong < 16; ++strong)
        for (unsigned weak = 0; weak < 16; ++weak)
            table[strong << 4 | weak] = static_cast<std::uint8_t>(
                strong == 0 && weak == 0 ? 3
                                         : kBitCount[weak & ~strong] + 2 * kBitCount[strong] + 1);
    return table;
}();

inline int scaledSum(int sum, int strong, int weak) {
    const unsigned factor = kScaleFactors[static_cast<unsigned>(strong << 4 | weak)];
    return static_cast<int>(static_cast<unsigned>(sum) * factor / 3u); // sums are never negative
}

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
    return id < 0 ? -99 : m.lines[id].three[side];
}

// A four window names the line's latest empty cell up to its end, if there is one.
int CLineScanCache::collectFours(int side, int* out, int capacity) const {
    int count = 0;
    for (int word = 0; word < 2; ++word) {
        for (std::uint64_t set = m.withFours[side][word]; set != 0; set &= set - 1) {
            const int id = word * 64 + std::countr_zero(set);
            const LineRecord& record = m.lines[id];
            const Line& line = m_lines[id];
            for (unsigned ends = lane(record.windows[side], 2); ends != 0; ends &= ends - 1) {
                const int k = std::countr_zero(ends);
                const unsigned emptyUpToEnd = record.emptyAtScan & ((2u << k) - 1u);
                if (emptyUpToEnd == 0) continue;
                if (count == capacity) return count;
                const int place = 31 - std::countl_zero(emptyUpToEnd);
                out[count++] = line.start + place * line.step;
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
    std::memset(m_placeInLine, -1, sizeof(m_placeInLine));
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
    for (int cell = start; onBoard(cell); cell += step, ++length) {
        m_lineOf[dir][cell] = static_cast<std::int16_t>(id);
        m_placeInLine[dir][cell] = static_cast<std::int8_t>(length);
    }
    m_lines[id] = {start, step, length, dir};
}

// Each row is compared as far as the board goes, rounded up to eight cells, in one piece that
// the compiler compares as vectors; the cells past the edge in it are copied so they match.
void CLineScanCache::updateCells(const std::int32_t* cells, int boardSize, int winLength) {
    if (boardSize != m_boardSize || winLength != m_winLength) layOutLines(boardSize, winLength);
    if (m_boardSize <= 8)
        updateRows<8>(cells);
    else
        updateRows<16>(cells);
}

template <int Width> void CLineScanCache::updateRows(const std::int32_t* cells) {
    static_assert(Width <= kGridWidth);
    const int t = m_boardSize;
    for (int first = 0; first < t * kGridWidth; first += kGridWidth) {
        const std::int32_t* live = cells + first;
        std::int32_t* kept = m.cells + first;
        if (sameCells<Width>(kept, live)) continue;
        for (int column = 0; column < t; ++column)
            if (kept[column] != live[column]) changeCell(first + column, live[column]);
        std::memcpy(kept, live, sizeof(std::int32_t) * Width);
    }
}

void CLineScanCache::changeCell(int cell, std::int32_t content) {
    m.cells[cell] = content;
    const int row = cell / kGridWidth;
    const std::uint32_t columnBit = 1u << (cell % kGridWidth);
    m.stoneRows[0][row] = (m.stoneRows[0][row] & ~columnBit) | (content == 0 ? columnBit : 0u);
    m.stoneRows[1][row] = (m.stoneRows[1][row] & ~columnBit) | (content == 1 ? columnBit : 0u);
    m.emptyRows[row] = (m.emptyRows[row] & ~columnBit) | (content == kEmptyCell ? columnBit : 0u);
    const std::uint64_t lanes = cellLanes(content);
    for (int dir = 0; dir < 4; ++dir) {
        const int id = m_lineOf[dir][cell];
        if (id < 0) continue;
        const int place = m_placeInLine[dir][cell];
        std::uint64_t& lineCells = m.lines[id].cells;
        lineCells = (lineCells & ~(kLaneOnes << place)) | (lanes << place);
        setBit(m.stale, id, true);
    }
}

// Copies the cells of the board's rows and the records of its lines only; everything else is
// as laying out the lines left it, in both.
void CLineScanCache::restoreFrom(const CLineScanCache& other) {
    const Contents& from = other.m;
    const auto cells = static_cast<std::size_t>(m_boardSize * kGridWidth);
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
        copy(m.sum[side], from.sum[side], cells);
        copy(m.scaled[side], from.scaled[side], cells);
        copy(m.strong[side], from.strong[side], cells);
        copy(m.weak[side], from.weak[side], cells);
    }
    copy(m.lines, from.lines, static_cast<std::size_t>(m_lineCount));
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
        for (std::uint64_t set = m.stale[word]; set != 0; set &= set - 1)
            rescanLine(word * 64 + std::countr_zero(set));
        m.stale[word] = 0;
    }
}

// The full scan's walk along one line, as windows: the window of six cells ending at cell k
// (of four on a line of winLength 4) means the same wherever it lies, so a rescan looks again
// only at the windows through the cells changed since the last one and keeps what the others
// found. The cubes' changes then give the changes of the cells' sums.
void CLineScanCache::rescanLine(int id) {
    if (m_winLength == 4)
        rescanWindows<4>(id);
    else
        rescanWindows<5>(id);
}

// The windows through the changed cells, and any between them, are looked at in one run.
template <int WinLength> void CLineScanCache::rescanWindows(int id) {
    LineRecord& record = m.lines[id];
    const WindowTable& facts = WinLength == 4 ? kWindowsOfFour : kWindowsOfFive;
    const int length = m_lines[id].length;
    const unsigned c = lane(record.cells, kChangedLane);
    if (c == 0) return;
    const int first = std::countr_zero(c);
    constexpr int reach = WinLength == 4 ? 3 : 5; // windows after a cell that still hold it
    const int last = std::min(31 - std::countl_zero(c) + reach, length - 1);
    const unsigned windows = ((2u << last) - 1u) & ~((1u << first) - 1u);
    const std::uint32_t stones0 = lane(record.cells, 0) << 5;
    const std::uint32_t stones1 = lane(record.cells, 1) << 5;
    std::uint8_t before[2][kCubeSlots];
    std::memcpy(before, record.cube, sizeof(before));
    WindowsFound found[2];
    for (int k = first; k <= last; ++k) {
        found[0].take(facts[windowIndex(stones0, stones1, k)], k, record.cube[0][k]);
        found[1].take(facts[windowIndex(stones1, stones0, k)], k, record.cube[1][k]);
    }
    record.cells &= ~(std::uint64_t{0xffffu} << (kChangedLane * kLaneBits));
    record.emptyAtScan = static_cast<std::uint16_t>(lane(record.cells, kEmptyLane));
    // Open threes count on boards of 11 and more, in windows of six whole cells.
    const std::uint64_t threesAllowed =
        m_boardSize >= 11 ? ~(0b11111u * kThreeLane) : ~(0xffffu * kThreeLane);
    const std::uint64_t rescanned = windows * kLaneOnes;
    // A side whose rescanned windows kept their cubes keeps its cells, the direction bits
    // following from the cubes; it keeps its three and fours while their windows stay the same,
    // unless a rescanned window holds a three, which may now be completed on another cell.
    for (int side = 0; side < 2; ++side) {
        const std::uint64_t kept = record.windows[side];
        const std::uint64_t now = (kept & ~rescanned) | (found[side].lanes & threesAllowed);
        record.windows[side] = now;
        if (found[side].changed != 0) storeCells(id, side, found[side].changed, before[side]);
        if (((kept ^ now) & kThreeAndFourLanes) != 0 || (now & rescanned & kThreeLanes) != 0)
            storeThreeAndFours(id, side);
    }
}

// Brings the cells of one side on the line up to date: the sums of those whose windows
// changed, the direction bits, and the scaled sums of the cells where either changed.
void CLineScanCache::storeCells(int id, int side, unsigned changedWindows,
                                const std::uint8_t* before) {
    LineRecord& record = m.lines[id];
    const Line& line = m_lines[id];
    const unsigned strongBits = cellsReachedByFive(lane(record.windows[side], 0));
    const unsigned weakBits = cellsReachedByThree(lane(record.windows[side], 1));
    const unsigned dirChanged = (strongBits ^ record.strong[side]) | (weakBits ^ record.weak[side]);
    record.strong[side] = static_cast<std::uint16_t>(strongBits);
    record.weak[side] = static_cast<std::uint16_t>(weakBits);
    const int dirBit = kDirBits[line.dir];
    // A cell whose sum and direction bits stay is written as it was.
    const auto update = [&](int k, int cell, int d) {
        const unsigned bit = 1u << k;
        const int sum = m.sum[side][cell] + d;
        const int strong =
            (m.strong[side][cell] & ~dirBit) | ((strongBits & bit) != 0 ? dirBit : 0);
        const int weak = (m.weak[side][cell] & ~dirBit) | ((weakBits & bit) != 0 ? dirBit : 0);
        m.sum[side][cell] = sum;
        m.strong[side][cell] = strong;
        m.weak[side][cell] = weak;
        m.scaled[side][cell] = scaledSum(sum, strong, weak);
    };
    // The change of a cell's sum is that of the cubes of the windows reaching it, which slides
    // along the line from cell to cell.
    const unsigned todo = cellsReachedByFive(changedWindows) | dirChanged;
    if (todo == 0) return;
    const std::uint8_t* now = record.cube[side];
    const auto change = [&](int k) { return now[k] - before[k]; };
    int k = std::countr_zero(todo);
    const int last = 31 - std::countl_zero(todo);
    int cell = line.start + k * line.step;
    if (k == 0) {
        update(0, cell, change(0));
        k = 1;
        cell += line.step;
    }
    if (k <= last) {
        int d = change(k) + change(k + 1) + change(k + 2) + change(k + 3) + change(k + 4);
        for (;; ++k, cell += line.step) {
            if ((todo >> k & 1u) != 0) update(k, cell, d);
            if (k == last) break;
            d += change(k + 5) - change(k);
        }
    }
}

// The line's last open three for one side and whether it has fours. The last three window may
// lie outside the windows just rescanned, so its pattern is read again from the stones.
void CLineScanCache::storeThreeAndFours(int id, int side) {
    LineRecord& record = m.lines[id];
    const unsigned threes = lane(record.windows[side], 3);
    record.three[side] = -1;
    if (threes != 0) {
        const Line& line = m_lines[id];
        const int end = 31 - std::countl_zero(threes);
        const WindowTable& facts = m_winLength == 4 ? kWindowsOfFour : kWindowsOfFive;
        const std::uint32_t own = lane(record.cells, side) << 5;
        const std::uint32_t opp = lane(record.cells, 1 - side) << 5;
        const int back = static_cast<int>(facts[windowIndex(own, opp, end)] >> kThreeShift & 7u);
        record.three[side] = static_cast<std::int16_t>(line.start + (end - back) * line.step);
    }
    setBit(m.withThree[side], id, threes != 0);
    setBit(m.withFours[side], id, lane(record.windows[side], 2) != 0);
}

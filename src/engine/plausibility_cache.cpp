/*
 * Compares the scanned stones with those of the last update, marks the cells whose scores may have
 * changed and keeps per-row masks, maxima and a count of empty cells. Changes have to be marked
 * before keepStones overwrites the old stones they are measured against. The masks and maxima are
 * relative to m_level, and view narrows the masks to the legal cells.
 */
#include "plausibility_cache.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

// How far along a line a stone changes the line scores: a window of up to six cells ending
// after it scores up to five cells back.
constexpr int kReach = 5;

// The stone's own row gets an 11-bit span: column 7 marks 2 to 12, column 2 marks 0 to 7. Bits
// past the board's edge may be set; update masks them off when it scores.
void markAround(std::uint32_t* dirty, int boardSize, int row, int column) {
    constexpr std::uint32_t kSpan = (1u << (2 * kReach + 1)) - 1u;
    dirty[row] |= column >= kReach ? kSpan << (column - kReach) : kSpan >> (kReach - column);
    for (int k = 1; k <= kReach; ++k) {
        // The stone's column and one diagonal; the other diagonal is added only where it stays on
        // the grid.
        std::uint32_t bits = 1u << column | 1u << (column + k);
        if (column >= k) bits |= 1u << (column - k);
        if (row - k >= 0) dirty[row - k] |= bits;
        if (row + k < boardSize) dirty[row + k] |= bits;
    }
}

} // namespace

// Also keeps the count of empty cells up to date.
void CPlausibilityCache::markChangedStones(const CLineScanCache& scan, std::uint32_t* dirty) {
    for (int row = 0; row < m_boardSize; ++row) {
        const std::uint32_t was = m_stones[0][row] | m_stones[1][row];
        const std::uint32_t now = scan.stones(0, row) | scan.stones(1, row);
        const std::uint32_t changed =
            (scan.stones(0, row) ^ m_stones[0][row]) | (scan.stones(1, row) ^ m_stones[1][row]);
        // Cells emptied minus cells filled. A stone that only changes colour leaves the count
        // alone.
        if (changed != 0) m_emptyCells += countBits(was & ~now) - countBits(now & ~was);
        for (std::uint32_t bits = changed; bits != 0; bits &= bits - 1)
            markAround(dirty, m_boardSize, row, std::countr_zero(bits));
    }
}

void CPlausibilityCache::markSpecial(const int* special, int specialCount,
                                     std::uint32_t* dirty) const {
    for (int i = 0; i < specialCount; ++i) {
        const int cell = special[i];
        // The range test drops the entries that stand for a missing cell.
        if (cell >= 0 && cell < kGridCells) dirty[cell / kGridWidth] |= 1u << (cell % kGridWidth);
    }
}

void CPlausibilityCache::keepStones(const CLineScanCache& scan, const int* special,
                                    int specialCount) {
    for (int row = 0; row < m_boardSize; ++row) {
        m_stones[0][row] = scan.stones(0, row);
        m_stones[1][row] = scan.stones(1, row);
    }
    m_specialCount = std::min(specialCount, kMaxSpecialCells);
    std::copy(special, special + m_specialCount, m_special);
}

void CPlausibilityCache::countEmptyCells() {
    const std::uint32_t boardMask = (1u << m_boardSize) - 1u;
    m_emptyCells = 0;
    for (int row = 0; row < m_boardSize; ++row)
        m_emptyCells += countBits(~(m_stones[0][row] | m_stones[1][row]) & boardMask);
}

// Covers only cells above the level; a row without any gets INT_MIN.
void CPlausibilityCache::refreshRowMax(int row) {
    int largest = INT_MIN;
    for (std::uint32_t bits = m_above[row]; bits != 0; bits &= bits - 1)
        largest = std::max(largest, m_score[row * kGridWidth + std::countr_zero(bits)]);
    m_rowMax[row] = largest;
}

bool CPlausibilityCache::holdsNothing(int cell) const {
    // The column test matters because grid rows are wider than the board, so a cell number can be
    // in range and still lie off it.
    if (cell < 0 || cell >= kGridCells || cell % kGridWidth >= m_boardSize) return false;
    const int row = cell / kGridWidth;
    const std::uint32_t bit = 1u << (cell % kGridWidth);
    return row < m_boardSize && ((m_stones[0][row] | m_stones[1][row]) & bit) == 0;
}

void CPlausibilityCache::setScore(int cell, int value) {
    const int row = cell / kGridWidth;
    const std::uint32_t bit = 1u << (cell % kGridWidth);
    // Must be decided before the score is overwritten. If the row's largest score of 90 drops to
    // 40, the row has to be searched again; otherwise the maximum can only rise.
    const bool largestLost = (m_above[row] & bit) != 0 && m_score[cell] == m_rowMax[row];
    m_score[cell] = value;
    m_above[row] = value > m_level ? m_above[row] | bit : m_above[row] & ~bit;
    m_atLevel[row] = value == m_level ? m_atLevel[row] | bit : m_atLevel[row] & ~bit;
    if (largestLost)
        refreshRowMax(row);
    else if (value > m_level)
        m_rowMax[row] = std::max(m_rowMax[row], value);
}

void CPlausibilityCache::view(const std::uint32_t* legal, SScoredMoves& moves) const {
    moves.level = m_level;
    moves.rowCount = m_boardSize;
    // Refers to the cache's own scores, so a later update changes what the view shows.
    moves.score = m_score;
    // The empty cells that are not legal (double threes) are few.
    const std::uint32_t boardMask = (1u << m_boardSize) - 1u;
    moves.moveCount = m_emptyCells;
    for (int row = 0; row < m_boardSize; ++row) {
        const std::uint32_t barred =
            ~(m_stones[0][row] | m_stones[1][row]) & boardMask & ~legal[row];
        if (barred != 0) moves.moveCount -= countBits(barred);
        moves.legal[row] = legal[row];
        moves.above[row] = m_above[row] & legal[row];
        moves.atLevel[row] = m_atLevel[row] & legal[row];
        // Not narrowed to legal cells: it may belong to a barred one, and so is only an upper
        // bound for the legal cells above the level.
        moves.rowMax[row] = m_rowMax[row];
    }
}

#pragma once
// CPlausibilityCache: the plausibility of every empty cell, kept up to date from what changed
// since it last looked. A stone changes the line scores only of the cells within five cells of
// it along its four lines, so only those are scored again, together with the cells whose
// scores depend on more than their lines: the four cells, boosted by the side to move and the
// depth, and the open threes' cells. Anything else the scores depend on (the live cells, the
// character's scaling) comes as a key, and a new key scores the whole board.

#include <bit>
#include <cstdint>

#include "best_first_selection.h"
#include "engine_types.h"
#include "line_scan_cache.h"

// Both sides' open-three cells and both four lists (80 cells each at most).
inline constexpr int kMaxSpecialCells = 2 + 2 * 80;

class CPlausibilityCache {
public:
    // Brings the scores up to date for the board of scan (boardSize wide, stones as scan holds
    // them); special lists the cells scored for more than their lines, at most
    // kMaxSpecialCells. lineScoreOf(cell) gives the plausibility of a cell by its lines alone,
    // scoreOf(cell) that of any cell.
    template <class LineScore, class Score>
    void update(const CLineScanCache& scan, int boardSize, std::uint64_t key, int level,
                const int* special, int specialCount, LineScore lineScoreOf, Score scoreOf);
    // The next update scores the whole board.
    void invalidate() { m_valid = false; }
    // The legal cells among the empty ones, with their scores.
    void view(const std::uint32_t* legal, SScoredMoves& moves) const;

private:
    void markChangedStones(const CLineScanCache& scan, std::uint32_t* dirty);
    void markSpecial(const int* special, int specialCount, std::uint32_t* dirty) const;
    void keepStones(const CLineScanCache& scan, const int* special, int specialCount);
    void refreshRowMax(int row);
    void countEmptyCells();
    // Whether cell is an empty cell of the board (the lists mark a missing cell as -99).
    bool holdsNothing(int cell) const;
    void setScore(int cell, int value);

    bool m_valid = false;
    int m_boardSize = 0;
    std::uint64_t m_key = 0;
    int m_level = 0;
    std::uint32_t m_stones[2][kGridWidth]{};
    std::uint32_t m_above[kGridWidth]{};   // empty cells above the level
    std::uint32_t m_atLevel[kGridWidth]{}; // empty cells at the level
    int m_rowMax[kGridWidth]{};
    int m_score[kGridCells]{};
    int m_special[kMaxSpecialCells]{};
    int m_specialCount = 0;
    int m_emptyCells = 0;
};

template <class LineScore, class Score>
void CPlausibilityCache::update(const CLineScanCache& scan, int boardSize, std::uint64_t key,
                                int level, const int* special, int specialCount,
                                LineScore lineScoreOf, Score scoreOf) {
    const std::uint32_t boardMask = (1u << boardSize) - 1u;
    std::uint32_t dirty[kGridWidth]{};
    const bool follows = m_valid && boardSize == m_boardSize && key == m_key && level == m_level;
    if (follows) {
        markChangedStones(scan, dirty);
        markSpecial(m_special, m_specialCount, dirty);
        markSpecial(special, specialCount, dirty);
    } else {
        for (int row = 0; row < boardSize; ++row) dirty[row] = boardMask;
        m_boardSize = boardSize;
        m_key = key;
        m_level = level;
    }
    keepStones(scan, special, specialCount);
    if (!follows) countEmptyCells();
    for (int row = 0; row < boardSize; ++row) {
        if (dirty[row] == 0) continue;
        const std::uint32_t empty = ~(m_stones[0][row] | m_stones[1][row]) & boardMask;
        // The row's largest score holds unless a cell that had it changes.
        bool largestLost = false;
        for (std::uint32_t bits = m_above[row] & dirty[row]; bits != 0 && !largestLost;
             bits &= bits - 1)
            largestLost = m_score[row * kGridWidth + std::countr_zero(bits)] == m_rowMax[row];
        std::uint32_t above = m_above[row] & ~dirty[row];
        std::uint32_t atLevel = m_atLevel[row] & ~dirty[row];
        int largest = m_rowMax[row];
        for (std::uint32_t bits = dirty[row] & empty; bits != 0; bits &= bits - 1) {
            const int column = std::countr_zero(bits);
            const int cell = row * kGridWidth + column;
            const int value = lineScoreOf(cell);
            m_score[cell] = value;
            above |= static_cast<std::uint32_t>(value > level) << column;
            atLevel |= static_cast<std::uint32_t>(value == level) << column;
            largest = value > level && value > largest ? value : largest;
        }
        m_above[row] = above;
        m_atLevel[row] = atLevel;
        if (largestLost)
            refreshRowMax(row);
        else
            m_rowMax[row] = largest;
    }
    for (int i = 0; i < m_specialCount; ++i)
        if (holdsNothing(m_special[i])) setScore(m_special[i], scoreOf(m_special[i]));
    m_valid = true;
}

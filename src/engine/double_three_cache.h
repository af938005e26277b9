#pragma once
// CDoubleThreeCache: the cells where a stone may make two open threes (the strict rule's
// doubleThreeCandidates), for both sides, kept up to date from the stones that changed since
// it last looked. Each cell keeps, per direction, which of its neighbours up to four cells
// away hold own stones or nothing, so a changed stone updates only the cells that see it and
// looks their open threes up in a table.

#include <cstdint>

#include "engine_types.h"
#include "line_scan_cache.h"

class CDoubleThreeCache {
public:
    // Brings the candidates up to date with the stones scan holds on a board boardSize wide.
    void update(const CLineScanCache& scan, int boardSize);
    // The empty cells of the row where side may make two open threes.
    std::uint32_t candidates(int side, int row) const { return m_candidates[side][row]; }

private:
    // What a cell holds: a stone of side 0 or 1, or nothing.
    static constexpr int kNothing = 2;

    void rebuild(const CLineScanCache& scan, int boardSize);
    void setContent(int row, int column, int content);
    void decide(int cell);

    bool m_valid = false;
    int m_boardSize = 0;
    std::uint32_t m_stones[2][kGridWidth]{};
    // Per direction and cell: each side's stones one to three cells away and the empty cells
    // one to four cells away.
    std::uint32_t m_pattern[4][kGridCells]{};
    std::uint8_t m_threes[kGridCells]{}; // bit d: side 0's open three along d, bit 4 + d: side 1's
    std::uint8_t m_occupied[kGridCells]{}; // a stone's threes are left as they were
    std::uint32_t m_candidates[2][kGridWidth]{};
};

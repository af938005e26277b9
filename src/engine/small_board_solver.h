#pragma once
// Exact values of positions on the boards small enough to solve: 3x3 (three in a row) and 4x4
// (four in a row). A position's value for the side to move is above 0 when it wins, 0 for a
// draw and below 0 when it loses; the sooner the win, the larger the value, and the later the
// loss, the smaller its size, so that the best line wins fastest against the longest defence.
//
// Positions are kept on 16-bit boards, remembered once for all eight turns and mirrorings of
// the square, and searched with the moves that are forced (a completing cell, a block) first.

#include "threat_board.h"

#include <array>
#include <cstdint>
#include <vector>

class SmallBoardSolver {
public:
    static constexpr int kWinNow = 100;

    // For a board of 3 (three in a row) or 4 (four in a row) cells a side.
    explicit SmallBoardSolver(int size);

    // The value for `side` (1 or 2) to move.
    int value(const ThreatBoard& board, int side);
    // The value for `side` of its stone at the empty cell.
    int moveValue(const ThreatBoard& board, int side, int cell);
    // The best moves in turn from the position, `side` first, until the end; among equally good
    // moves one that blocks a line the other side would complete, as a player defends.
    std::vector<int> line(const ThreatBoard& board, int side);
    // Positions remembered so far.
    std::size_t positions() const { return m_stored; }

private:
    struct Stones {
        std::uint32_t mover = 0, other = 0;
    };
    Stones stonesOf(const ThreatBoard& board, int side) const;
    int search(Stones s);
    bool completes(std::uint32_t own, int bit) const;
    std::uint32_t canonicalKey(Stones s) const;
    std::uint32_t turned(int symmetry, std::uint32_t stones) const;
    // The remembered values: open addressing on the canonical keys, grown before half full.
    const std::int8_t* find(std::uint32_t key) const;
    void remember(std::uint32_t key, int value);
    int bitOf(int cell) const { return cell / kGridWidth * m_size + cell % kGridWidth; }

    int m_size;
    std::uint32_t m_full;
    std::vector<std::uint32_t> m_lines;
    // For each of the eight symmetries and each row, where the row's stones go, by the row's
    // stones.
    std::array<std::array<std::array<std::uint16_t, 16>, 4>, 8> m_turnedRows{};
    std::vector<std::uint32_t> m_keys;
    std::vector<std::int8_t> m_values;
    std::size_t m_stored = 0;
};

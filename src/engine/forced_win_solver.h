#pragma once
// Whether a side can force a win on the boards of four in a row (5x5 and 6x6): every move of
// both sides tried to the end of the game, each position remembered once for all eight turns
// and mirrorings of the square. Wins are lines of the board's length or more; these boards
// ban nothing. The answer is exact, or unknown once the search has visited its budget.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "threat_board.h"

class ForcedWinSolver {
public:
    enum class Answer { Win, NoWin, Unknown };

    // For a board of at most 6 cells a side.
    ForcedWinSolver(int size, int winLength);

    // Whether `attacker` (1 or 2) can force a win, `toMove` (1 or 2) moving next, within
    // `budget` positions.
    Answer canForceWin(const ThreatBoard& board, int attacker, int toMove, int budget);

private:
    struct Key {
        std::uint64_t attacker, defender;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return static_cast<std::size_t>((key.attacker * 0x9E3779B97F4A7C15u) ^
                                            (key.defender + 0x632BE59BD9B4E019u));
        }
    };

    bool attackerWins(std::uint64_t attacker, std::uint64_t defender, bool attackerMoves);
    bool completes(std::uint64_t own, int bit) const;
    bool canStillWin(std::uint64_t defender) const;
    // The empty cells in the order worth trying: those in the most promising lines first.
    int orderedMoves(std::uint64_t attacker, std::uint64_t defender, int (&moves)[64]) const;
    Key canonicalKey(std::uint64_t attacker, std::uint64_t defender, bool attackerMoves) const;
    std::uint64_t turned(int symmetry, std::uint64_t stones) const;

    int m_size;
    int m_cells;
    std::uint64_t m_full;
    std::vector<std::uint64_t> m_lines;
    std::vector<std::vector<std::uint64_t>> m_linesThrough; // by bit
    std::vector<std::vector<int>> m_turnedBit;              // by symmetry, by bit
    std::unordered_map<Key, bool, KeyHash> m_known;
    int m_left = 0;
    bool m_outOfBudget = false;
};

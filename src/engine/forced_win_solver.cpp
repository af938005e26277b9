/*
 * Decides by depth-first search whether the attacker can complete a line against any defence, a
 * full board counting as a failure. The constructor works out the board's lines and symmetries
 * once as 64-bit masks, one bit per cell. canForceWin then packs the board into two such masks and
 * hands them to attackerWins, which calls itself with the mover switched after each stone. Settled
 * positions stay in m_known from one call to the next, which is sound because a key names attacker
 * and defender, not side 1 or 2.
 */
#include "forced_win_solver.h"

#include <algorithm>
#include <bit>

namespace {

// Set on the attacker's half of a key when the attacker is to move.
constexpr std::uint64_t kAttackerMoves = std::uint64_t{1} << 63;

// The one must be 64 bits wide: a 6x6 board uses bits 0 to 35, beyond the reach of an int shift.
std::uint64_t bitMask(int bit) {
    return std::uint64_t{1} << bit;
}

} // namespace

ForcedWinSolver::ForcedWinSolver(int size, int winLength)
    : m_size(size), m_cells(size * size), m_full(bitMask(size * size) - 1),
      m_linesThrough(static_cast<std::size_t>(size * size)) {
    // Four directions suffice, since each line is generated from one end only. The last one runs
    // down and to the left, hence the test for a negative column. A 5x5 board with four to win
    // gives 10 + 10 + 4 + 4 = 28 lines.
    const int steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            for (const auto& step : steps) {
                const int lastRow = row + step[0] * (winLength - 1);
                const int lastColumn = column + step[1] * (winLength - 1);
                if (lastRow >= size || lastColumn < 0 || lastColumn >= size) continue;
                std::uint64_t line = 0;
                for (int k = 0; k < winLength; ++k)
                    line |= bitMask((row + step[0] * k) * size + column + step[1] * k);
                m_lines.push_back(line);
            }
    for (const std::uint64_t line : m_lines)
        for (int bit = 0; bit < m_cells; ++bit)
            if (line >> bit & 1u) m_linesThrough[static_cast<std::size_t>(bit)].push_back(line);
    // Builds eight cell maps: four quarter turns, each with and without a mirroring done first. On
    // a 5x5 board one unmirrored turn takes bit 1 (row 0, column 1) to row 1, column 4, which is
    // bit 9.
    for (int turn = 0; turn < 4; ++turn)
        for (const bool mirrored : {false, true}) {
            std::vector<int> to(static_cast<std::size_t>(m_cells));
            for (int bit = 0; bit < m_cells; ++bit) {
                int r = bit / size, c = mirrored ? size - 1 - bit % size : bit % size;
                for (int k = 0; k < turn; ++k) {
                    const int t = r;
                    r = c;
                    c = size - 1 - t;
                }
                to[static_cast<std::size_t>(bit)] = r * size + c;
            }
            m_turnedBit.push_back(std::move(to));
        }
}

ForcedWinSolver::Answer ForcedWinSolver::canForceWin(const ThreatBoard& board, int attacker,
                                                     int toMove, int budget) {
    std::uint64_t own = 0, other = 0;
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (!board.onBoard(cell) || board.owner[cell] == 0) continue;
        // Repacks the 20-wide grid without gaps: on a 5x5 board cell 42 is row 2, column 2, so bit
        // 12.
        const std::uint64_t bit = bitMask(cell / kGridWidth * m_size + cell % kGridWidth);
        (board.owner[cell] == attacker ? own : other) |= bit;
    }
    m_left = budget;
    m_outOfBudget = false;
    const bool wins = attackerWins(own, other, toMove == attacker);
    // Once the budget has run out, a false from the search may only mean it was cut short, so the
    // result is discarded.
    if (m_outOfBudget) return Answer::Unknown;
    return wins ? Answer::Win : Answer::NoWin;
}

bool ForcedWinSolver::completes(std::uint64_t own, int bit) const {
    const std::uint64_t with = own | bitMask(bit);
    for (const std::uint64_t line : m_linesThrough[static_cast<std::size_t>(bit)])
        if ((with & line) == line) return true;
    return false;
}

// With a defender's stone in every line the attacker can no longer win, and the branch ends early.
bool ForcedWinSolver::canStillWin(std::uint64_t defender) const {
    for (const std::uint64_t line : m_lines)
        if ((line & defender) == 0) return true;
    return false;
}

int ForcedWinSolver::orderedMoves(std::uint64_t attacker, std::uint64_t defender,
                                  int (&moves)[64]) const {
    int scores[64];
    int count = 0;
    const std::uint64_t empty = m_full & ~(attacker | defender);
    for (int bit = 0; bit < m_cells; ++bit) {
        if (!(empty >> bit & 1u)) continue;
        int score = 0;
        for (const std::uint64_t line : m_linesThrough[static_cast<std::size_t>(bit)]) {
            const int a = std::popcount(line & attacker), d = std::popcount(line & defender);
            if (d == 0) score += (a + 1) * (a + 1);
            if (a == 0) score += (d + 1) * (d + 1);
        }
        moves[count] = bit;
        // Scores are indexed by cell, not by list position, because the sort looks them up by the
        // cells it moves around.
        scores[bit] = score;
        ++count;
    }
    std::stable_sort(moves, moves + count, [&](int a, int b) { return scores[a] > scores[b]; });
    return count;
}

std::uint64_t ForcedWinSolver::turned(int symmetry, std::uint64_t stones) const {
    const std::vector<int>& to = m_turnedBit[static_cast<std::size_t>(symmetry)];
    std::uint64_t out = 0;
    for (; stones != 0; stones &= stones - 1)
        out |= bitMask(to[static_cast<std::size_t>(std::countr_zero(stones))]);
    return out;
}

ForcedWinSolver::Key ForcedWinSolver::canonicalKey(std::uint64_t attacker, std::uint64_t defender,
                                                   bool attackerMoves) const {
    Key best{~std::uint64_t{0}, ~std::uint64_t{0}};
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        const Key key{turned(symmetry, attacker), turned(symmetry, defender)};
        if (key.attacker < best.attacker ||
            (key.attacker == best.attacker && key.defender < best.defender))
            best = key;
    }
    // The flag goes in after the smallest form is chosen; bit 63 is free because the cells end at
    // bit 35.
    if (attackerMoves) best.attacker |= kAttackerMoves;
    return best;
}

bool ForcedWinSolver::attackerWins(std::uint64_t attacker, std::uint64_t defender,
                                   bool attackerMoves) {
    const std::uint64_t empty = m_full & ~(attacker | defender);
    if (empty == 0 || !canStillWin(defender)) return false;
    // Positions answered above cost no budget, while those found in m_known below do.
    if (--m_left < 0) {
        m_outOfBudget = true;
        return false;
    }
    const Key key = canonicalKey(attacker, defender, attackerMoves);
    if (const auto known = m_known.find(key); known != m_known.end()) return known->second;
    const std::uint64_t mover = attackerMoves ? attacker : defender;
    const std::uint64_t other = attackerMoves ? defender : attacker;
    // A completing cell ends the game; two of the other side's cannot both be blocked; one must.
    int threats = 0, block = -1;
    bool result = !attackerMoves;
    bool settled = false;
    for (int bit = 0; bit < m_cells && !settled; ++bit) {
        if (!(empty >> bit & 1u)) continue;
        if (completes(mover, bit)) {
            result = attackerMoves;
            settled = true;
        } else if (completes(other, bit)) {
            ++threats;
            block = bit;
        }
    }
    // Tested only after the full scan, because a completing cell of the mover's own, found later,
    // outranks any number of threats.
    if (!settled && threats >= 2) {
        result = !attackerMoves;
        settled = true;
    }
    if (!settled) {
        int moves[64];
        const int count = threats == 1 ? 1 : orderedMoves(attacker, defender, moves);
        if (threats == 1) moves[0] = block;
        // The attacker needs one move that wins, the defender one that does not lose.
        result = !attackerMoves;
        // Stops at the first move that settles the matter for the mover, so good ordering saves
        // budget without changing an exact answer.
        for (int i = 0; i < count && result != attackerMoves && !m_outOfBudget; ++i) {
            const std::uint64_t stone = bitMask(moves[i]);
            const bool wins = attackerMoves ? attackerWins(attacker | stone, defender, false)
                                            : attackerWins(attacker, defender | stone, true);
            if (wins == attackerMoves) result = attackerMoves;
        }
    }
    // A result reached after the budget ran out may be wrong, and storing it would spoil later
    // calls.
    if (!m_outOfBudget) m_known.emplace(key, result);
    return result;
}

#include "threat_space_search.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// What deciding whether a move is a three may spend on the win by fours a pass would allow.
constexpr int kPassBudget = 40;

// A random key for each side's stone on each cell; a position's key is theirs combined.
constexpr std::array<std::uint64_t, 2 * kGridCells> makeStoneKeys() {
    std::array<std::uint64_t, 2 * kGridCells> keys{};
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (std::uint64_t& key : keys) {
        state += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        key = z ^ (z >> 31);
    }
    return keys;
}
constexpr std::array<std::uint64_t, 2 * kGridCells> kStoneKeys = makeStoneKeys();

// The positions in which the attacker was shown to have no win with a number of threes, so
// that a position reached again by the same threats in another order is not searched again.
// One table serves the searches of a thread in turn; a new search forgets the last one's.
class Disproofs {
public:
    void startSearch() {
        if (++m_search == 0) {
            std::fill(m_table.begin(), m_table.end(), Entry{});
            m_search = 1;
        }
    }
    bool holds(std::uint64_t key, int threes) const {
        const Entry& entry = m_table[slot(key)];
        return entry.search == m_search && entry.key == key && entry.threes >= threes;
    }
    void add(std::uint64_t key, int threes) {
        Entry& entry = m_table[slot(key)];
        if (entry.search == m_search && entry.key == key && entry.threes >= threes) return;
        entry = {key, m_search, threes};
    }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t search = 0;
        int threes = -1;
    };
    static constexpr std::size_t kSlots = std::size_t{1} << 15;
    static std::size_t slot(std::uint64_t key) {
        return static_cast<std::size_t>(key) & (kSlots - 1);
    }

    std::vector<Entry> m_table = std::vector<Entry>(kSlots);
    std::uint32_t m_search = 0;
};

thread_local Disproofs t_disproofs;

class ThreatSpace {
public:
    ThreatSpace(const ThreatBoard& board, int side, int budget)
        : m_board(board), m_side(side), m_other(3 - side), m_budget(budget), m_limit(budget) {
        for (int cell = 0; cell < kGridCells; ++cell)
            if (m_board.owner[cell] != 0) m_key ^= stoneKey(cell, m_board.owner[cell]);
    }

    ThreatResult run(int maxThrees) {
        t_disproofs.startSearch();
        for (int threes = 0; threes <= maxThrees; ++threes) {
            m_deeperMayHelp = false;
            std::vector<int> line;
            if (attack(threes, line)) {
                m_result.win = true;
                m_result.line = std::move(line);
                break;
            }
            if (m_result.exhausted) break;
            m_result.threesSearched = threes;
            // Deeper only helps where the search stopped short of a three it could play.
            if (!m_deeperMayHelp) {
                m_result.threesSearched = maxThrees;
                break;
            }
        }
        return m_result;
    }

private:
    enum class Outcome { NotAThreat, Won, Held };

    static std::uint64_t stoneKey(int cell, int side) {
        return kStoneKeys[static_cast<std::size_t>(2 * cell + side - 1)];
    }
    void place(int cell, int side) {
        m_board.owner[cell] = static_cast<std::uint8_t>(side);
        m_key ^= stoneKey(cell, side);
    }
    void lift(int cell) {
        m_key ^= stoneKey(cell, m_board.owner[cell]);
        m_board.owner[cell] = 0;
    }

    // Whether the budget in force is spent; a search cut short says so.
    bool spent() {
        if (m_result.positions < m_limit) return false;
        ++m_cuts;
        if (m_result.positions >= m_budget) m_result.exhausted = true;
        return true;
    }
    // Counts a position; false once the budget in force is spent.
    bool visit() {
        if (spent()) return false;
        ++m_result.positions;
        return true;
    }

    // What the windows of a line's length show at a position: the cells that complete a line
    // for either side (up to two each), and where the attacker might make a four or a three.
    struct Survey {
        int own[2];
        int ownCount = 0;
        int theirs[2];
        int theirCount = 0;
        // By cell: 2 where a stone may make a four, 1 where it may make a three, else 0.
        std::array<std::uint8_t, kGridCells> reach{};
    };

    static void note(int cell, int (&cells)[2], int& count) {
        if (count == 2 || (count == 1 && cells[0] == cell)) return;
        cells[count++] = cell;
    }

    Survey survey() const {
        Survey found;
        const int length = m_board.winLength;
        const int fourFrom = length - 2;
        const int threeFrom = std::max(1, length - 3);
        for (int start = 0; start < kGridCells; ++start) {
            if (!m_board.onBoard(start)) continue;
            for (const int step : kLineSteps) {
                if (!m_board.onBoard(start + (length - 1) * step)) continue;
                int own = 0, other = 0, gap = -1;
                for (int k = 0; k < length; ++k) {
                    const int owner = m_board.owner[start + k * step];
                    if (owner == m_side)
                        ++own;
                    else if (owner == m_other)
                        ++other;
                    else
                        gap = start + k * step;
                }
                if (other == 0 && own == length - 1 && m_board.completes(gap, m_side))
                    note(gap, found.own, found.ownCount);
                if (own == 0 && other == length - 1 && m_board.completes(gap, m_other))
                    note(gap, found.theirs, found.theirCount);
                if (other != 0 || own < threeFrom) continue;
                const std::uint8_t mark = own >= fourFrom ? 2 : 1;
                for (int k = 0; k < length; ++k) {
                    std::uint8_t& at = found.reach[static_cast<std::size_t>(start + k * step)];
                    if (m_board.owner[start + k * step] == 0 && at < mark) at = mark;
                }
            }
        }
        return found;
    }

    // The attacker to move.
    bool attack(int threes, std::vector<int>& line) {
        if (!visit()) return false;
        // A position shown to hold no win is never one with a line to complete: it is looked up
        // before the board is surveyed.
        if (t_disproofs.holds(m_key, threes)) return false;
        const Survey now = survey();
        if (now.ownCount > 0) {
            line.assign(1, now.own[0]);
            return true;
        }
        // A line the defender would complete must be blocked first, by a threat of its own.
        if (now.theirCount >= 2) return false;
        const int cuts = m_cuts;
        bool won = false;
        bool threeLeft = false; // a cell that may make a three, not played for want of depth
        for (const bool fours : {true, false}) {
            for (int cell = 0; cell < kGridCells && !won && !spent(); ++cell) {
                const std::uint8_t reach = now.reach[static_cast<std::size_t>(cell)];
                if (reach < (fours ? 2 : 1) || (now.theirCount == 1 && cell != now.theirs[0]) ||
                    !m_board.allows(cell, m_side))
                    continue;
                if (!fours && threes == 0) {
                    threeLeft = true;
                    break;
                }
                won = (fours ? tryFour(cell, threes, line) : tryThree(cell, threes, line)) ==
                      Outcome::Won;
            }
            if (won) break;
        }
        if (threeLeft && !m_inPass) m_deeperMayHelp = true;
        if (!won && cuts == m_cuts) t_disproofs.add(m_key, threes);
        return won;
    }

    // The attacker's stone at `cell`: a four forces the block at its completing cell, two
    // completing cells, or one the defender may not play, win.
    Outcome tryFour(int cell, int threes, std::vector<int>& line) {
        place(cell, m_side);
        int completing[2];
        const int count = m_board.completingNear(cell, m_side, completing);
        Outcome outcome = count == 0 ? Outcome::NotAThreat : Outcome::Held;
        if (count == 2 || (count == 1 && !m_board.allows(completing[0], m_other))) {
            if (unstoppable(m_board, cell, completing, count, line)) outcome = Outcome::Won;
        } else if (count == 1) {
            place(completing[0], m_other);
            std::vector<int> rest;
            if (attack(threes, rest)) {
                line = {cell, completing[0]};
                line.insert(line.end(), rest.begin(), rest.end());
                outcome = Outcome::Won;
            }
            lift(completing[0]);
        }
        lift(cell);
        return outcome;
    }

    // The line after a four the defender cannot stop: its reply (a block where it may play one,
    // else any move it may play), then the completion. False when it has no move at all.
    bool unstoppable(const ThreatBoard& board, int four, const int (&completing)[2], int count,
                     std::vector<int>& line) const {
        int reply = -1;
        int completion = completing[0];
        for (int k = 0; k < count && reply < 0; ++k)
            if (board.allows(completing[k], m_other)) {
                reply = completing[k];
                completion = completing[1 - k];
            }
        for (int cell = 0; cell < kGridCells && reply < 0; ++cell)
            if (cell != completion && board.allows(cell, m_other)) reply = cell;
        if (reply < 0) return false;
        line = {four, reply, completion};
        return true;
    }

    // The attacker's stone at `cell`: a three when a pass would let it win by fours; then every
    // move the defender may play must lose.
    Outcome tryThree(int cell, int threes, std::vector<int>& line) {
        place(cell, m_side);
        int completing[2];
        std::vector<int> pass;
        if (m_board.completingNear(cell, m_side, completing) > 0 || !passWins(cell, pass)) {
            lift(cell);
            return Outcome::NotAThreat;
        }
        std::vector<int> longest;
        bool won = false;
        for (const int reply : repliesTo(pass)) {
            std::vector<int> after;
            won = replyLoses(reply, pass, threes, after);
            if (!won) break;
            if (after.size() + 1 > longest.size()) {
                longest = {reply};
                longest.insert(longest.end(), after.begin(), after.end());
            }
        }
        lift(cell);
        if (!won) return Outcome::Held;
        line = {cell};
        line.insert(line.end(), longest.begin(), longest.end());
        return Outcome::Won;
    }

    // Whether the attacker, moving again after the stone at `cell`, would win by fours: at once
    // by a stone near it that leaves two completing cells (an open four, or two fours), else,
    // where a four near it is there to be made, by a longer line of fours found within a small
    // budget of its own.
    bool passWins(int cell, std::vector<int>& line) {
        const int length = m_board.winLength;
        bool fourNear = false;
        for (const int step : kLineSteps)
            for (int k = -(length - 1); k < length; ++k) {
                const int c = cell + k * step;
                if (k == 0 || !m_board.allows(c, m_side) || !inFourWindow(c, step)) continue;
                int completing[2];
                place(c, m_side);
                const int count = m_board.completingNear(c, m_side, completing);
                lift(c);
                if (count == 2) {
                    line = {c, completing[0], completing[1]};
                    return true;
                }
                fourNear = fourNear || count == 1;
            }
        if (!fourNear) return false;
        const int limit = m_limit;
        const bool inPass = m_inPass;
        m_limit = std::min(m_limit, m_result.positions + kPassBudget);
        m_inPass = true;
        const bool won = attack(0, line);
        m_limit = limit;
        m_inPass = inPass;
        return won;
    }

    // Whether the empty cell lies, along `step`, in a window of a line's length free of the
    // defender's stones with all but two of its cells the attacker's.
    bool inFourWindow(int cell, int step) const {
        const int length = m_board.winLength;
        for (int start = -(length - 1); start <= 0; ++start) {
            int own = 0;
            bool open = true;
            for (int k = start; k < start + length && open; ++k) {
                const int c = cell + k * step;
                if (!m_board.onBoard(c) || m_board.owner[c] == m_other)
                    open = false;
                else if (m_board.owner[c] == m_side)
                    ++own;
            }
            if (open && own >= length - 2) return true;
        }
        return false;
    }

    // The defender's moves against a three: the cells of the win the pass allowed first, where
    // the three is most likely to be stopped, then all the others.
    std::vector<int> repliesTo(const std::vector<int>& pass) const {
        std::vector<int> replies;
        std::array<bool, kGridCells> listed{};
        for (const int c : pass)
            if (!listed[static_cast<std::size_t>(c)] && m_board.allows(c, m_other)) {
                listed[static_cast<std::size_t>(c)] = true;
                replies.push_back(c);
            }
        for (int c = 0; c < kGridCells; ++c)
            if (!listed[static_cast<std::size_t>(c)] && m_board.allows(c, m_other))
                replies.push_back(c);
        return replies;
    }

    bool replyLoses(int reply, const std::vector<int>& pass, int threes, std::vector<int>& line) {
        if (std::find(pass.begin(), pass.end(), reply) == pass.end()) {
            if (outOfReach(reply, pass)) {
                line = pass;
                return true;
            }
            if (replayWins(pass, reply, line)) return true;
        }
        place(reply, m_other);
        line.clear();
        const bool loses = attack(threes - 1, line);
        lift(reply);
        return loses;
    }

    // A stone of the defender's with none of its stones and no cell of the win within the
    // reach of the rules on any line: it can neither stand in the win's way, nor become part of
    // a line of the defender's, nor change which stones the rules allow.
    bool outOfReach(int reply, const std::vector<int>& pass) const {
        for (const int step : kLineSteps)
            for (int k = -m_board.winLength; k <= m_board.winLength; ++k) {
                const int c = reply + k * step;
                if (k == 0 || !m_board.onBoard(c)) continue;
                if (m_board.owner[c] == m_other ||
                    std::find(pass.begin(), pass.end(), c) != pass.end())
                    return false;
            }
        return true;
    }

    // Plays the attacker's moves of the win the pass allowed again after the defender's reply,
    // each block the one the new position forces; true, with the line played, when it still
    // wins.
    bool replayWins(const std::vector<int>& pass, int reply, std::vector<int>& line) {
        ThreatBoard board = m_board;
        board.owner[reply] = static_cast<std::uint8_t>(m_other);
        // The defender had no line to complete before the reply: any it has now runs through
        // its stones played since.
        std::vector<int> defenderStones = {reply};
        line.clear();
        for (std::size_t i = 0; i < pass.size(); i += 2) {
            ++m_result.positions;
            const int move = pass[i];
            int threat = -1;
            const int threats = defenderThreats(board, defenderStones, threat);
            if (threats >= 2 || (threats == 1 && threat != move)) return false;
            if (!board.allows(move, m_side)) return false;
            line.push_back(move);
            if (board.completes(move, m_side)) return true;
            board.owner[move] = static_cast<std::uint8_t>(m_side);
            int completing[2];
            const int count = board.completingNear(move, m_side, completing);
            if (count == 0 || defenderThreats(board, defenderStones, threat) > 0) return false;
            if (count == 2 || !board.allows(completing[0], m_other)) {
                std::vector<int> end;
                if (!unstoppable(board, move, completing, count, end)) return false;
                line.insert(line.end(), end.begin() + 1, end.end());
                return true;
            }
            board.owner[completing[0]] = static_cast<std::uint8_t>(m_other);
            defenderStones.push_back(completing[0]);
            line.push_back(completing[0]);
        }
        return false;
    }

    // The cells that complete a line of the defender's through the given stones of its: how
    // many (at most 2), and one of them.
    int defenderThreats(const ThreatBoard& board, const std::vector<int>& stones, int& one) const {
        int found = 0;
        for (const int stone : stones) {
            int cells[2];
            const int count = board.completingNear(stone, m_other, cells);
            for (int k = 0; k < count; ++k) {
                if (found == 1 && cells[k] == one) continue;
                if (found == 0) one = cells[k];
                if (++found == 2) return found;
            }
        }
        return found;
    }

    ThreatBoard m_board;
    int m_side;
    int m_other;
    int m_budget;
    int m_limit; // the budget in force: the whole one, or a pass's
    int m_cuts = 0;
    bool m_inPass = false;        // deciding whether a move is a three
    bool m_deeperMayHelp = false; // a three was left unplayed for want of depth
    std::uint64_t m_key = 0;
    ThreatResult m_result;
};

} // namespace

ThreatResult findThreatWin(const ThreatBoard& board, int side, ThreatLimits limits) {
    return ThreatSpace(board, side, limits.budget).run(limits.threes);
}

ThreatResult findThreatWinAfter(const ThreatBoard& board, int mover, int cell,
                                ThreatLimits limits) {
    ThreatBoard after = board;
    after.owner[cell] = static_cast<std::uint8_t>(mover);
    return findThreatWin(after, 3 - mover, limits);
}

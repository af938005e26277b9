#include "threat_space_search.h"

#include <algorithm>

namespace {

// What the test of a three may spend on its win by fours.
constexpr int kPassBudget = 400;

class ThreatSpace {
public:
    ThreatSpace(const ThreatBoard& board, int side, int budget)
        : m_board(board), m_side(side), m_other(3 - side), m_budget(budget) {}

    ThreatResult run(int maxThrees) {
        std::vector<int> line;
        m_result.win = attack(maxThrees, line);
        if (m_result.win) m_result.line = std::move(line);
        return m_result;
    }

private:
    bool spent() const { return m_result.positions >= m_budget; }

    ThreatResult fours(int budget) {
        const ThreatResult found = findContinuousFourWin(m_board, m_side, 12, budget);
        m_result.positions += found.positions;
        return found;
    }

    // The attacker to move.
    bool attack(int threesLeft, std::vector<int>& line) {
        if (spent()) {
            m_result.exhausted = true;
            return false;
        }
        ++m_result.positions;
        const ThreatResult byFours = fours(std::max(1, m_budget - m_result.positions));
        if (byFours.win) {
            line = byFours.line;
            return true;
        }
        if (byFours.exhausted) m_result.exhausted = true;
        if (threesLeft == 0 || spent()) return false;
        // A line the defender would complete must be blocked first: a three elsewhere is too
        // slow.
        int defenderWins[2];
        const int mustBlock = m_board.completingCells(m_other, defenderWins);
        if (mustBlock >= 2) return false;
        for (int cell = 0; cell < kGridCells && !spent(); ++cell) {
            if (!empty(cell) || (mustBlock == 1 && cell != defenderWins[0]) ||
                !couldMakeThree(cell))
                continue;
            if (tryThree(cell, threesLeft, line)) return true;
        }
        if (spent()) m_result.exhausted = true;
        return false;
    }

    // The attacker's stone at `cell`: a three when a pass would let it win by fours; then every
    // reply must lose.
    bool tryThree(int cell, int threesLeft, std::vector<int>& line) {
        m_board.owner[cell] = static_cast<std::uint8_t>(m_side);
        const ThreatResult pass = fours(std::min(kPassBudget, m_budget - m_result.positions));
        if (!pass.win) {
            m_board.owner[cell] = 0;
            return false;
        }
        std::vector<int> longest;
        bool won = true;
        // The cells of the win the pass allowed first: the replies that may stop it are among
        // them, and a three that fails fails soonest so.
        std::vector<int> replies;
        for (const int c : pass.line)
            if (empty(c) && std::find(replies.begin(), replies.end(), c) == replies.end())
                replies.push_back(c);
        for (int c = 0; c < kGridCells; ++c)
            if (empty(c) && std::find(pass.line.begin(), pass.line.end(), c) == pass.line.end())
                replies.push_back(c);
        for (std::size_t k = 0; won && k < replies.size(); ++k) {
            std::vector<int> after;
            won = replyLoses(replies[k], pass.line, threesLeft, after);
            if (won && after.size() + 1 > longest.size()) {
                longest = {replies[k]};
                longest.insert(longest.end(), after.begin(), after.end());
            }
        }
        m_board.owner[cell] = 0;
        if (!won) return false;
        line = {cell};
        line.insert(line.end(), longest.begin(), longest.end());
        return true;
    }

    bool replyLoses(int reply, const std::vector<int>& passLine, int threesLeft,
                    std::vector<int>& line) {
        if (m_board.completes(reply, m_other)) return false;
        m_board.owner[reply] = static_cast<std::uint8_t>(m_other);
        bool loses = false;
        if (std::find(passLine.begin(), passLine.end(), reply) == passLine.end() &&
            (outOfReach(reply, passLine) || foursStillWin(passLine))) {
            loses = true;
            line = passLine;
        } else {
            loses = attack(threesLeft - 1, line);
        }
        m_board.owner[reply] = 0;
        return loses;
    }

    // A stone of the defender's with none of its stones and no cell of the win within a line's
    // length of it on any line: it can neither stand in the win's way nor become part of a line
    // of the defender's before the win is complete.
    bool outOfReach(int reply, const std::vector<int>& passLine) const {
        for (const int step : kLineSteps)
            for (int k = -(m_board.winLength - 1); k < m_board.winLength; ++k) {
                const int c = reply + k * step;
                if (k == 0 || !m_board.onBoard(c)) continue;
                if (m_board.owner[c] == m_other ||
                    std::find(passLine.begin(), passLine.end(), c) != passLine.end())
                    return false;
            }
        return true;
    }

    // Plays the attacker's moves of a win by fours again on the board as it now is, each
    // defender's reply the forced one; true when it still wins.
    bool foursStillWin(const std::vector<int>& passLine) {
        ThreatBoard board = m_board;
        for (std::size_t i = 0; i < passLine.size(); i += 2) {
            ++m_result.positions;
            int completing[2];
            if (board.completingCells(m_side, completing) > 0) return true;
            const int move = passLine[i];
            int defenderWins[2];
            const int threats = board.completingCells(m_other, defenderWins);
            if (threats >= 2 || (threats == 1 && defenderWins[0] != move)) return false;
            if (!board.onBoard(move) || board.owner[move] != 0) return false;
            board.owner[move] = static_cast<std::uint8_t>(m_side);
            const int made = board.completingNear(move, m_side, completing);
            if (made == 0) return false;
            if (board.completingCells(m_other, defenderWins) > 0) return false;
            if (made >= 2) return true;
            board.owner[completing[0]] = static_cast<std::uint8_t>(m_other);
        }
        return false;
    }

    bool empty(int cell) const { return m_board.onBoard(cell) && m_board.owner[cell] == 0; }

    // A three needs, in a window of a line's length through the cell free of the defender's
    // stones, all but three of the window's cells the attacker's already.
    bool couldMakeThree(int cell) const {
        const int length = m_board.winLength;
        for (const int step : kLineSteps)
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
                if (open && own >= length - 3 && own > 0) return true;
            }
        return false;
    }

    ThreatBoard m_board;
    int m_side;
    int m_other;
    int m_budget;
    ThreatResult m_result;
};

} // namespace

ThreatResult findThreatWin(const ThreatBoard& board, int side, int maxThrees, int budget) {
    return ThreatSpace(board, side, budget).run(maxThrees);
}

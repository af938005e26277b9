#include "game_review.h"

#include "board_tables.h"
#include "forced_win_solver.h"
#include "small_board_solver.h"
#include "threat_space_search.h"

#include <optional>

namespace {

// The rules the match plays by: on Gomoku exactly five wins, and neither side may make a
// double three.
ThreatBoard emptyBoard(int boardCode) {
    return emptyThreatBoard(boardTypeForCode(boardCode), kRuleDoubleThreeBan);
}

// Who won, from the moves: the side whose move completed a line; -1 for none.
int winnerOf(const ThreatBoard& start, const std::vector<int>& moves) {
    ThreatBoard board = start;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int side = static_cast<int>(i % 2) + 1;
        // Tested before the stone is stored, so the question is about a move not yet on the board.
        if (board.completes(moves[i], side)) return side - 1;
        board.owner[moves[i]] = static_cast<std::uint8_t>(side);
    }
    return -1;
}

// The board after the first `count` moves.
ThreatBoard after(const ThreatBoard& start, const std::vector<int>& moves, std::size_t count) {
    // Works on a copy, so start stays empty for the next call; count must not exceed moves.size().
    // With count 3, plies 0 and 2 are stored as 1 and ply 1 as 2.
    ThreatBoard board = start;
    for (std::size_t i = 0; i < count; ++i)
        board.owner[moves[i]] = static_cast<std::uint8_t>(i % 2 + 1);
    return board;
}

constexpr int kReviewPositions = 3000;
// A move is said to hold, within the search, when no win was found with this many threes on a
// line searched to the end.
constexpr int kHeldThrees = 2;
// What proving a move held by searching every move to the game's end may visit (5x5 and 6x6).
constexpr int kProofPositions = 200000;
constexpr int kReviewBudget = 30000;

ReviewFinding exactReview(const ThreatBoard& start, const std::vector<int>& moves, int winner,
                          int size) {
    ReviewFinding finding;
    finding.winner = winner;
    finding.exact = true;
    SmallBoardSolver solver(size);
    const int loser = 1 - winner;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (static_cast<int>(i % 2) != loser) continue;
        ThreatBoard before = after(start, moves, i);
        if (solver.value(before, loser + 1) < 0) {
            finding.kind = ReviewFinding::Kind::LostEarlier;
            finding.ply = static_cast<int>(i);
            return finding;
        }
        if (solver.moveValue(before, loser + 1, moves[i]) >= 0) continue;
        ThreatBoard next = before;
        next.owner[moves[i]] = static_cast<std::uint8_t>(loser + 1);
        finding.kind = ReviewFinding::Kind::TurningPoint;
        finding.ply = static_cast<int>(i);
        finding.line = solver.line(next, winner + 1);
        for (int cell = 0; cell < kGridCells && finding.heldBy < 0; ++cell) {
            if (!before.onBoard(cell) || before.owner[cell] != 0) continue;
            if (solver.moveValue(before, loser + 1, cell) >= 0) finding.heldBy = cell;
        }
        finding.heldProved = finding.heldBy >= 0;
        return finding;
    }
    finding.kind = ReviewFinding::Kind::NotFound;
    return finding;
}

// What a search of every move says of a move found to hold within the threat search.
enum class Held { Proved, Refuted, WithinTheSearch };

// The searches of one review share a budget of positions, so that a long game is looked
// through in a bounded time; once it is spent, nothing more is claimed. On the boards of four
// in a row, the only ones small enough, one search of every move proves held moves, and the
// positions it solved serve every move it is asked of.
class ThreatReviewer {
public:
    ThreatReviewer(int winner, const ThreatBoard& start) : m_winner(winner) {
        if (start.winLength == 4) m_solver.emplace(start.size, start.winLength);
    }

    ThreatResult search(const ThreatBoard& board) {
        ThreatResult result =
            findThreatWin(board, m_winner + 1, {kAnyThrees, std::min(kReviewPositions, m_left)});
        m_left -= result.positions;
        m_searched += result.positions;
        return result;
    }
    Held heldAfter(const ThreatBoard& instead) {
        if (!m_solver) return Held::WithinTheSearch;
        switch (m_solver->canForceWin(instead, m_winner + 1, m_winner + 1, kProofPositions)) {
        case ForcedWinSolver::Answer::Win:
            return Held::Refuted;
        case ForcedWinSolver::Answer::NoWin:
            return Held::Proved;
        case ForcedWinSolver::Answer::Unknown:
            break;
        }
        return Held::WithinTheSearch;
    }
    bool spent() const { return m_left <= 0; }
    int searched() const { return m_searched; }

private:
    int m_winner;
    std::optional<ForcedWinSolver> m_solver;
    int m_left = kReviewBudget;
    int m_searched = 0;
};

// The plies of the loser's moves after which the winner's win by threats is found, from the
// last one back until a search ends without one: a late position's win is short and found
// fast, so the search goes back only as far as the wins reach. A search that ran out of budget
// tells nothing either way and is passed over.
std::vector<std::size_t> forcedStretch(const ThreatBoard& start, const std::vector<int>& moves,
                                       int loser, ThreatReviewer& reviewer,
                                       std::vector<ThreatResult>& wins) {
    std::vector<std::size_t> plies;
    for (std::size_t i = moves.size(); i-- > 0 && !reviewer.spent();) {
        if (static_cast<int>(i % 2) != loser) continue;
        const ThreatResult forced = reviewer.search(after(start, moves, i + 1));
        if (!forced.win && !forced.exhausted) break;
        if (!forced.win) continue;
        plies.insert(plies.begin(), i);
        wins.insert(wins.begin(), forced);
    }
    return plies;
}

ReviewFinding threatReview(const ThreatBoard& start, const std::vector<int>& moves, int winner) {
    ReviewFinding finding;
    finding.winner = winner;
    const int loser = 1 - winner;
    ThreatReviewer reviewer(winner, start);
    std::vector<ThreatResult> wins;
    const std::vector<std::size_t> plies = forcedStretch(start, moves, loser, reviewer, wins);
    for (std::size_t k = 0; k < plies.size() && !reviewer.spent(); ++k) {
        const std::size_t i = plies[k];
        const ThreatBoard before = after(start, moves, i);
        // The loser's other moves that leave no win by threats, as far as the search can tell:
        // those on the forcing line.
        int heldBy = -1;
        bool proved = false;
        for (const int cell : wins[k].line) {
            if (before.owner[cell] != 0 || cell == moves[i] || !before.allows(cell, loser + 1))
                continue;
            ThreatBoard instead = before;
            instead.owner[cell] = static_cast<std::uint8_t>(loser + 1);
            const ThreatResult threats = reviewer.search(instead);
            if (threats.win || threats.threesSearched < kHeldThrees) continue;
            // Where a win needs more than threats, the move did not hold.
            const Held held = reviewer.heldAfter(instead);
            if (held == Held::Refuted) continue;
            heldBy = cell;
            proved = held == Held::Proved;
            break;
        }
        // Every move on the line still lost: the game may have been lost before; look on.
        if (heldBy < 0) continue;
        finding.kind = ReviewFinding::Kind::TurningPoint;
        finding.ply = static_cast<int>(i);
        finding.line = wins[k].line;
        finding.heldBy = heldBy;
        finding.heldProved = proved;
        finding.positions = reviewer.searched();
        return finding;
    }
    finding.kind = plies.empty() ? ReviewFinding::Kind::NotFound : ReviewFinding::Kind::LostEarlier;
    finding.positions = reviewer.searched();
    return finding;
}

} // namespace

ReviewFinding findTurningPoint(int boardCode, const std::vector<int>& moves) {
    ReviewFinding finding;
    if (boardCodeIndex(boardCode) < 0) return finding;
    const ThreatBoard start = emptyBoard(boardCode);
    const int winner = winnerOf(start, moves);
    if (winner >= 0)
        finding = boardCode <= 4 ? exactReview(start, moves, winner, boardCode)
                                 : threatReview(start, moves, winner);
    return finding;
}

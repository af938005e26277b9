/*
 * Tests claimed wins on a real engine by playing and undoing moves on its live state. Playout
 * follows the threat search's choice for the attacker against the legal replies, while FullWidth
 * tries the legal moves of both sides to a given depth. Both walk moves through overLegalMoves and
 * undo what they play, so the engine stands at its starting position again when a verdict comes
 * back. greedyGame and engineAfter produce games and positions.
 */
#include "rules_referee.h"

#include "engine_fixture.h"

#include "engine/threat_space_search.h"

#include <cstdlib>

namespace enginetest {

namespace {

std::vector<CGameSpecificMove> legalMoves(CTicTacEngine& engine) {
    CGameSpecificMove moves[kGridCells];
    CGameSpecificMove* list = moves;
    const int count = engine.Kv_GenerateMoves(kLiveState, &list);
    return {list, list + count};
}

bool isLegal(CTicTacEngine& engine, int cell) {
    for (const CGameSpecificMove& m : legalMoves(engine))
        if (m.cell == cell) return true;
    return false;
}

// Plays each legal move of the side to move in turn, asks `verdictAfter` what follows and takes
// the move back: the first `decisive` verdict ends the walk; otherwise TooBig if any was,
// else `otherwise`.
template <class VerdictAfter>
Verdict overLegalMoves(CTicTacEngine& engine, Verdict decisive, Verdict otherwise,
                       VerdictAfter verdictAfter) {
    Verdict verdict = otherwise;
    for (CGameSpecificMove move : legalMoves(engine)) {
        engine.Kv_PlayMove(kLiveState, move, kRealMove);
        const Verdict after = verdictAfter();
        // Undoing before the verdict is looked at restores the position on the early return too.
        // TooBig does not end the walk, because a later move may still decide: Holds, TooBig,
        // Refuted gives Refuted when that is the decisive verdict.
        engine.Kv_UndoMove(move);
        if (after == decisive) return after;
        if (after == Verdict::TooBig) verdict = after;
    }
    return verdict;
}

class Playout {
public:
    Playout(CTicTacEngine& engine, int nodes) : m_engine(engine), m_nodes(nodes) {}

    // The side to move is the attacker.
    Verdict attack() {
        // The budget is shared by the whole tree, one unit for each attacker turn: with 1, the
        // first turn is searched and the next gives TooBig.
        if (--m_nodes < 0) return Verdict::TooBig;
        const int attacker = m_engine.state().sideToMove;
        // The engine numbers the sides 0 and 1, the threat board 1 and 2.
        const ThreatResult found = findThreatWin(threatBoardOf(m_engine.state()), attacker + 1);
        if (!found.win) return found.exhausted ? Verdict::TooBig : Verdict::Refuted;
        // Only the first move of the line is used; after each reply the search runs afresh.
        CGameSpecificMove move{found.line.front(), attacker};
        if (!isLegal(m_engine, move.cell)) return Verdict::Refuted;
        m_engine.Kv_PlayMove(kLiveState, move, kRealMove);
        Verdict verdict = Verdict::Holds;
        const int status = m_engine.state().gameStatus;
        if (status == kStatusInProgress)
            verdict = defend();
        else if (status != wonStatus(attacker))
            verdict = Verdict::Refuted;
        m_engine.Kv_UndoMove(move);
        return verdict;
    }

private:
    // One reply that ends the game or leaves no threat win is enough to refute. With no legal
    // reply the result is Holds.
    Verdict defend() {
        return overLegalMoves(m_engine, Verdict::Refuted, Verdict::Holds, [this] {
            return m_engine.state().gameStatus == kStatusInProgress ? attack() : Verdict::Refuted;
        });
    }

    CTicTacEngine& m_engine;
    int m_nodes;
};

class FullWidth {
public:
    FullWidth(CTicTacEngine& engine, int nodes) : m_engine(engine), m_nodes(nodes) {}

    // Holds when the side to move wins within `plies`.
    Verdict wins(int plies) {
        const int mover = m_engine.state().sideToMove;
        return overLegalMoves(m_engine, Verdict::Holds, Verdict::Refuted, [this, mover, plies] {
            if (--m_nodes < 0) return Verdict::TooBig;
            const int status = m_engine.state().gameStatus;
            if (status == wonStatus(mover)) return Verdict::Holds;
            // Another try needs the move just played, a reply and a further own move, hence three
            // plies. wins(3) goes on to everyReplyLoses(2) and wins(1), which sees immediate wins
            // only.
            if (status == kStatusInProgress && plies >= 3) return everyReplyLoses(plies - 1);
            return Verdict::Refuted;
        });
    }

private:
    Verdict everyReplyLoses(int plies) {
        return overLegalMoves(m_engine, Verdict::Refuted, Verdict::Holds, [this, plies] {
            if (--m_nodes < 0) return Verdict::TooBig;
            return m_engine.state().gameStatus == kStatusInProgress ? wins(plies - 1)
                                                                    : Verdict::Refuted;
        });
    }

    CTicTacEngine& m_engine;
    int m_nodes;
};

} // namespace

std::unique_ptr<CTicTacEngine> engineAfter(int boardCode, const std::vector<int>& moves) {
    auto engine = newEngine(boardTypeFor(boardCode), kRuleDoubleThreeBan);
    play(*engine, moves);
    return engine;
}

std::vector<int> greedyGame(int board, std::mt19937& random) {
    std::vector<int> moves;
    auto engine = engineAfter(board, moves);
    while (engine->state().gameStatus == kStatusInProgress) {
        const ThreatBoard position = threatBoardOf(engine->state());
        const int side = engine->state().sideToMove + 1;
        CGameSpecificMove legal[kGridCells];
        CGameSpecificMove* list = legal;
        const int count = engine->Kv_GenerateMoves(kLiveState, &list);
        if (count == 0) break;
        int own[2], theirs[2];
        // Stays -1 until a cell is chosen. Completing its own line comes before blocking, and a
        // block the rules forbid to this side falls through to the random pick.
        int cell = -1;
        if (position.completingCells(side, own) > 0)
            cell = own[0];
        else if (position.completingCells(3 - side, theirs) > 0 && position.allows(theirs[0], side))
            cell = theirs[0];
        // Draws legal cells until one lies within the spread, which grows by one every six moves:
        // on a 15 board rows and columns 5 to 9 at first, 4 to 10 after six moves.
        while (cell < 0) {
            const int pick = list[random() % static_cast<unsigned>(count)].cell;
            const int centre = position.size / 2;
            const int spread = 2 + static_cast<int>(moves.size()) / 6;
            if (std::abs(pick / kGridWidth - centre) <= spread &&
                std::abs(pick % kGridWidth - centre) <= spread)
                cell = pick;
        }
        CGameSpecificMove move{cell, engine->state().sideToMove};
        engine->Kv_PlayMove(kLiveState, move, kRealMove);
        moves.push_back(cell);
    }
    return moves;
}

Verdict checkThreatWin(CTicTacEngine& engine, int nodes) {
    return Playout(engine, nodes).attack();
}

// Moves of both sides count against `nodes` here, while checkThreatWin counts attacker turns.
Verdict forcedWinWithin(CTicTacEngine& engine, int plies, int nodes) {
    return FullWidth(engine, nodes).wins(plies);
}

} // namespace enginetest

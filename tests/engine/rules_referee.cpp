#include "rules_referee.h"

#include "board_tables.h"
#include "engine_fixture.h"
#include "threat_space_search.h"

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

class Playout {
public:
    Playout(CTicTacEngine& engine, int nodes) : m_engine(engine), m_nodes(nodes) {}

    // The side to move is the attacker.
    Verdict attack() {
        if (--m_nodes < 0) return Verdict::TooBig;
        const int attacker = m_engine.state().sideToMove;
        const ThreatResult found = findThreatWin(threatBoardOf(m_engine), attacker + 1);
        if (!found.win) return found.exhausted ? Verdict::TooBig : Verdict::Refuted;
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
    Verdict defend() {
        Verdict verdict = Verdict::Holds;
        for (CGameSpecificMove reply : legalMoves(m_engine)) {
            m_engine.Kv_PlayMove(kLiveState, reply, kRealMove);
            const Verdict after =
                m_engine.state().gameStatus == kStatusInProgress ? attack() : Verdict::Refuted;
            m_engine.Kv_UndoMove(reply);
            if (after == Verdict::Refuted) return after;
            if (after == Verdict::TooBig) verdict = after;
        }
        return verdict;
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
        Verdict verdict = Verdict::Refuted;
        for (CGameSpecificMove move : legalMoves(m_engine)) {
            if (--m_nodes < 0) return Verdict::TooBig;
            m_engine.Kv_PlayMove(kLiveState, move, kRealMove);
            const int status = m_engine.state().gameStatus;
            Verdict after = Verdict::Refuted;
            if (status == wonStatus(mover))
                after = Verdict::Holds;
            else if (status == kStatusInProgress && plies >= 3)
                after = everyReplyLoses(plies - 1);
            m_engine.Kv_UndoMove(move);
            if (after == Verdict::Holds) return after;
            if (after == Verdict::TooBig) verdict = after;
        }
        return verdict;
    }

private:
    Verdict everyReplyLoses(int plies) {
        Verdict verdict = Verdict::Holds;
        for (CGameSpecificMove reply : legalMoves(m_engine)) {
            if (--m_nodes < 0) return Verdict::TooBig;
            m_engine.Kv_PlayMove(kLiveState, reply, kRealMove);
            const int status = m_engine.state().gameStatus;
            Verdict after = Verdict::Refuted;
            if (status == kStatusInProgress) after = wins(plies - 1);
            m_engine.Kv_UndoMove(reply);
            if (after == Verdict::Refuted) return after;
            if (after == Verdict::TooBig) verdict = after;
        }
        return verdict;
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

ThreatBoard threatBoardOf(const CTicTacEngine& engine) {
    const CGameState& state = engine.state();
    ThreatBoard board;
    board.size = state.boardSize;
    board.winLength = state.winLength;
    const bool large = isLargeBoard(state.boardType);
    board.exactLength = large && (state.ruleFlags & kRuleOverlinesWin) == 0;
    board.banDoubleThree[0] = board.banDoubleThree[1] =
        large && (state.ruleFlags & kRuleDoubleThreeBan) != 0;
    for (int cell = 0; cell < kGridCells; ++cell)
        if (board.onBoard(cell) && state.cells[cell] != kEmptyCell)
            board.owner[cell] = static_cast<std::uint8_t>(state.cells[cell] + 1);
    return board;
}

Verdict checkThreatWin(CTicTacEngine& engine, int nodes) {
    return Playout(engine, nodes).attack();
}

Verdict forcedWinWithin(CTicTacEngine& engine, int plies, int nodes) {
    return FullWidth(engine, nodes).wins(plies);
}

} // namespace enginetest

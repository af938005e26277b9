// The hint: the move the hint character's search chooses, unless it lets the game slip in one
// move, or lets the opponent force a win by threats where another move would not. A player
// asks for a hint to be told what to do; a hint that misses a win in one, or that leaves the
// opponent a win in one where a block exists, would be plainly wrong. The computer
// characters never come here: a weak character that misses a block keeps its character.

#include "board_tables.h"
#include "characters.h"
#include "hint_guard.h"
#include "tic_tac_engine.h"

#include <algorithm>
#include <vector>

namespace {

bool contains(const CGameSpecificMove* moves, int count, int cell) {
    for (int i = 0; i < count; ++i)
        if (moves[i].cell == cell) return true;
    return false;
}

} // namespace

bool CTicTacEngine::winsForMover(const CGameSpecificMove& move) {
    const int mover = m_state.sideToMove;
    CGameSpecificMove trial = move;
    Kv_PlayMove(kLiveState, trial, kReplayedMove);
    return m_state.gameStatus == wonStatus(mover);
}

int CTicTacEngine::hintCandidates(CGameSpecificMove* out) {
    CGameSpecificMove legal[kGridCells];
    CGameSpecificMove* list = legal;
    const int legalCount = Kv_GenerateMoves(kLiveState, &list);
    const CGameState saved = m_state;
    const int mover = saved.sideToMove;

    // 1. The mover's own wins in one.
    int count = 0;
    for (int i = 0; i < legalCount; ++i) {
        if (winsForMover(legal[i])) out[count++] = legal[i];
        Eu_FastCopyState(m_state, saved);
    }
    if (count > 0) return count;

    // 2. Moves that keep the opponent from winning next move.
    if (m_state.boardType == kPushBoardType) {
        // A push changes three cells and which pushes may follow: each push is tried with every
        // reply. Only when some pushes lose at once are the others the candidates.
        for (int i = 0; i < legalCount; ++i) {
            CGameSpecificMove push = legal[i];
            Kv_PlayMove(kLiveState, push, kReplayedMove);
            const CGameState afterPush = m_state;
            CGameSpecificMove replies[kPushCount + 1];
            CGameSpecificMove* replyList = replies;
            const int replyCount = Kv_GenerateMoves(kLiveState, &replyList);
            // A push that completes a line for both sides has already lost.
            bool safe = m_state.gameStatus == kStatusInProgress;
            for (int r = 0; r < replyCount && safe; ++r) {
                safe = !winsForMover(replies[r]);
                Eu_FastCopyState(m_state, afterPush);
            }
            if (safe) out[count++] = legal[i];
            Eu_FastCopyState(m_state, saved);
        }
        return count < legalCount ? count : 0;
    }
    // The cells where a stone of the opponent completes a line, where the mover may play.
    const int opponent = 1 - mover;
    for (int row = 0; row < saved.boardSize; ++row) {
        for (int column = 0; column < saved.boardSize; ++column) {
            const int cell = row * kGridWidth + column;
            if (saved.cells[cell] != kEmptyCell || !contains(legal, legalCount, cell)) continue;
            m_state.sideToMove = opponent;
            if (winsForMover({cell, opponent})) out[count++] = {cell, mover};
            Eu_FastCopyState(m_state, saved);
        }
    }
    return count;
}

int CTicTacEngine::preferredCandidate(const CGameSpecificMove* candidates, int count) const {
    int preferred = 0;
    int mostVisits = -1;
    // A move chosen without a search leaves an older tree behind, which says nothing of this one.
    if (m_root == nullptr || m_state.pickedWithoutSearch != 0) return preferred;
    for (const CMCTSNode* child = m_root->firstChild; child; child = child->nextSibling) {
        for (int i = 0; i < count; ++i) {
            if (child->move.cell == candidates[i].cell && child->visits > mostVisits) {
                mostVisits = child->visits;
                preferred = i;
            }
        }
    }
    return preferred;
}

void CTicTacEngine::calculateHint() {
    Kv_ReadyForCalculateMove(kHintCharacter.level, kHintCharacter.code, nullptr, kCalculationFlags);
    Kv_CalculateMove();
    CGameSpecificMove chosen;
    if (m_state.gameStatus != kStatusInProgress || Kv_GetChosenMove(chosen) == 0) return;
    CGameSpecificMove candidates[kGridCells];
    const int count = hintCandidates(candidates);
    if (count > 0 && !contains(candidates, count, chosen.cell))
        m_chosenMove = candidates[preferredCandidate(candidates, count)];
    guardHintAgainstThreats(candidates, count);
}

// On the boards of four and five in a row the hint keeps clear of a win by threats for the
// opponent. The moves weighed instead are the blocks where the position calls for one, else
// the search's moves, the most visited first.
void CTicTacEngine::guardHintAgainstThreats(const CGameSpecificMove* blocks, int blockCount) {
    if (m_state.boardType == kPushBoardType || m_state.winLength < 4) return;
    std::vector<int> others;
    for (int i = 0; i < blockCount; ++i) others.push_back(blocks[i].cell);
    if (blockCount == 0) others = searchedMovesByVisits();
    const int cell =
        guardedHint(threatBoardOf(m_state), m_state.sideToMove + 1, m_chosenMove.cell, others);
    m_chosenMove = {cell, m_state.sideToMove};
}

std::vector<int> CTicTacEngine::searchedMovesByVisits() const {
    std::vector<const CMCTSNode*> children;
    if (m_root != nullptr && m_state.pickedWithoutSearch == 0)
        for (const CMCTSNode* child = m_root->firstChild; child; child = child->nextSibling)
            children.push_back(child);
    std::stable_sort(children.begin(), children.end(),
                     [](const CMCTSNode* a, const CMCTSNode* b) { return a->visits > b->visits; });
    std::vector<int> cells;
    for (const CMCTSNode* child : children) cells.push_back(child->move.cell);
    return cells;
}

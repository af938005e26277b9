// What a search keeps of the positions it comes back to in every iteration: the root, whose
// scan and caches each iteration starts from, and the root's children, the first position of
// every iteration after the root. Their legal moves and scores are the same every time; only
// the selection, with its random draws, runs again.

#include <algorithm>

#include "tic_tac_engine.h"

void CTicTacEngine::keepSearchRoot() {
    m_rootScanKept = !m_referenceComputation;
    m_rootMoves.kept = false;
    std::fill(std::begin(m_childSlot), std::end(m_childSlot), std::int8_t{-1});
    m_childrenKept = 0;
    if (!fastLegalMovesApply()) return;
    m_scanCache.updateCells(m_state.cells, m_state.boardSize, m_state.winLength);
    m_scanCache.updateLines();
    m_rootScanCache = m_scanCache;
    m_rootPlausibility = m_plausibility;
    m_rootDoubleThrees = m_doubleThrees;
}

void CTicTacEngine::leaveSearchRoot() {
    m_rootScanKept = false;
    m_rootMoves.kept = false;
    m_childrenKept = 0;
    m_rootCachesPending = false;
}

// The caches go back to the root only when something needs them there: an iteration that
// goes on to a kept child takes the child's instead.
void CTicTacEngine::returnToSearchRoot() {
    m_rootCachesPending =
        m_rootScanKept && fastLegalMovesApply() && m_scanCache.laidOutLike(m_rootScanCache);
}

void CTicTacEngine::restoreRootCaches() {
    if (!m_rootCachesPending) return;
    m_rootCachesPending = false;
    m_scanCache.restoreFrom(m_rootScanCache);
    m_plausibility = m_rootPlausibility;
    m_doubleThrees = m_rootDoubleThrees;
}

int CTicTacEngine::rootPlausibleMoves(CGameSpecificMove* moves) {
    if (!m_rootScanKept) {
        CGameSpecificMove* list = moves;
        return Kv_GeneratePlausibleMoves(&list);
    }
    SRootMoves& root = m_rootMoves;
    if (!root.kept) {
        root.count = scoredLegalMoves(moves, root.scored, root.scores);
        if (root.count <= 1) return root.count;
        if (root.scored.score != root.scores) {
            std::copy(root.scored.score, root.scored.score + kGridCells, root.scores);
            root.scored.score = root.scores;
        }
        root.width = plausibleWidth(m_state.sideToMove);
        root.kept = true;
    }
    return selectPlausible(root.scored, root.width, moves);
}

// A child of the root, reached by the move to childCell: the first visit works its list out
// and keeps everything that leaves behind (the caches and the facts of the scan); later
// visits take that back instead. On the small boards a list costs less than taking back what
// it left, so they, boards without the caches and children beyond the kept ones work their
// lists out every time.
int CTicTacEngine::childPlausibleMoves(CGameSpecificMove* moves, int childCell) {
    constexpr int kSmallestKeptBoard = 11;
    CGameSpecificMove* list = moves;
    if (!m_rootScanKept || !fastLegalMovesApply() || m_state.boardSize < kSmallestKeptBoard ||
        childCell < 0 || childCell >= kGridCells)
        return Kv_GeneratePlausibleMoves(&list);
    int slot = m_childSlot[childCell];
    if (slot < 0) {
        if (m_childrenKept == kKeptChildren) return Kv_GeneratePlausibleMoves(&list);
        slot = m_childrenKept++;
        m_childSlot[childCell] = static_cast<std::int8_t>(slot);
        SKeptChild& child = m_children[slot];
        restoreRootCaches();
        child.count = scoredLegalMoves(moves, child.scored, nullptr);
        child.only = moves[0];
        child.onlyScore = m_moveScore[0];
        if (child.count > 1) child.width = plausibleWidth(m_state.sideToMove);
        keepChild(child);
    } else {
        m_rootCachesPending = false;
        returnToChild(m_children[slot]);
    }
    const SKeptChild& child = m_children[slot];
    if (child.count <= 1) {
        if (child.count == 1) {
            moves[0] = child.only;
            m_moveScore[0] = child.onlyScore;
        }
        return child.count;
    }
    return selectPlausible(child.scored, child.width, moves);
}

void CTicTacEngine::keepChild(SKeptChild& child) const {
    child.scan = m_scanCache;
    child.doubleThrees = m_doubleThrees;
    child.plausibility = m_plausibility;
    std::copy(std::begin(m_threeFlag), std::end(m_threeFlag), child.threeFlag);
    std::copy(std::begin(m_threeCell), std::end(m_threeCell), child.threeCell);
    std::copy(std::begin(m_fourCount), std::end(m_fourCount), child.fourCount);
    std::copy(&m_fourList[0][0], &m_fourList[0][0] + 2 * kFourListSize, &child.fourList[0][0]);
    child.tablesInCache = m_tablesInCache;
    child.scaledInCache = m_scaledInCache;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < m_fourCount[side]; ++i)
            child.fourValue[side][i] = m_fourValue[side][m_fourList[side][i]];
    std::copy(&m_fourRows[0][0], &m_fourRows[0][0] + 2 * kGridWidth, &child.fourRows[0][0]);
}

void CTicTacEngine::returnToChild(const SKeptChild& child) {
    m_scanCache.restoreFrom(child.scan);
    m_doubleThrees = child.doubleThrees;
    m_plausibility = child.plausibility;
    std::copy(std::begin(child.threeFlag), std::end(child.threeFlag), m_threeFlag);
    std::copy(std::begin(child.threeCell), std::end(child.threeCell), m_threeCell);
    std::copy(std::begin(child.fourCount), std::end(child.fourCount), m_fourCount);
    std::copy(&child.fourList[0][0], &child.fourList[0][0] + 2 * kFourListSize, &m_fourList[0][0]);
    m_tablesInCache = child.tablesInCache;
    m_scaledInCache = child.scaledInCache;
    // Only the four cells' values are read.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < m_fourCount[side]; ++i)
            m_fourValue[side][m_fourList[side][i]] = child.fourValue[side][i];
    std::copy(&child.fourRows[0][0], &child.fourRows[0][0] + 2 * kGridWidth, &m_fourRows[0][0]);
}

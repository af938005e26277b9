// The legal moves, the scan and the plausible moves as the search needs them thousands of times
// per move: the same results as the straightforward computations, found from the line scan
// cache, bit masks of the rows and a few trial moves instead of one per empty cell.

#include <algorithm>
#include <bit>
#include <cstring>

#include "best_first_selection.h"
#include "board_tables.h"
#include "double_three_masks.h"
#include "tic_tac_engine.h"

bool CTicTacEngine::fastLegalMovesApply() const {
    const int g = m_state.winLength;
    return !m_referenceComputation && m_state.boardType != kPushBoardType &&
           m_state.boardSize >= 4 && (g == 4 || g == 5);
}

int CTicTacEngine::fastLegalMoves(CGameSpecificMove* out) {
    SScoredMoves rows;
    rows.rowCount = m_state.boardSize;
    fastLegalRows(rows.legal);
    return writeMoves(rows, out);
}

// The empty cells of each row that are not double threes, as masks; the full test runs only on
// the cells whose surroundings allow one.
void CTicTacEngine::fastLegalRows(std::uint32_t* legal) {
    restoreRootCaches();
    m_scanCache.updateCells(m_state.cells, m_state.boardSize, m_state.winLength);
    const int side = m_state.sideToMove;
    const int size = m_state.boardSize;
    if (!doubleThreesBanned()) {
        for (int row = 0; row < size; ++row) legal[row] = m_scanCache.empties(row);
        return;
    }
    const bool strict = m_state.ruleFlags != (kRuleDoubleThreeBan | kRuleOverlinesWin);
    if (strict) m_doubleThrees.update(m_scanCache, size);
    std::uint32_t own[kGridWidth + 2 * kMaskPadding]{};
    std::uint32_t empty[kGridWidth + 2 * kMaskPadding]{};
    if (!strict)
        for (int row = 0; row < size; ++row) {
            own[kMaskPadding + row] = m_scanCache.stones(side, row);
            empty[kMaskPadding + row] = m_scanCache.empties(row);
        }
    for (int row = 0; row < size; ++row) {
        const int at = kMaskPadding + row;
        std::uint32_t free = m_scanCache.empties(row);
        const std::uint32_t candidates = strict ? m_doubleThrees.candidates(side, row)
                                                : looseDoubleThreeCandidates(own + at, empty + at);
        for (std::uint32_t c = candidates & free; c != 0; c &= c - 1) {
            const int column = std::countr_zero(c);
            if (isDoubleThree(row * kGridWidth + column)) free &= ~(1u << column);
        }
        legal[row] = free;
    }
}

bool CTicTacEngine::fastScanApplies() const {
    const int g = m_state.winLength;
    return !m_referenceComputation && m_state.boardType != kPushBoardType &&
           m_state.boardSize >= 4 && (g == 4 || g == 5) && m_state.currentPly != 0;
}

// Boards smaller than 4x4 have no scan: every table is cleared, as far as it was written.
void CTicTacEngine::clearWrittenScanRows() {
    m_tablesInCache = false;
    const auto rows = static_cast<std::size_t>(m_scanRowsWritten * kGridWidth) * sizeof(int);
    for (int side = 0; side < 2; ++side) {
        m_threeFlag[side] = 0;
        m_threeCell[side] = -99;
        m_fourCount[side] = 0;
        std::memset(m_lineScore[side], 0, rows);
        std::memset(m_strongDirs[side], 0, rows);
        std::memset(m_weakDirs[side], 0, rows);
    }
    m_scanRowsWritten = 0;
}

// The scan is left in the cache: only the four cells, which the side to move and the depth
// boost, are worked out here. The tables are copied when something reads them whole.
void CTicTacEngine::fastScanTables(bool cellsCurrent) {
    restoreRootCaches();
    if (!cellsCurrent) m_scanCache.updateCells(m_state.cells, m_state.boardSize, m_state.winLength);
    m_scanCache.updateLines();
    for (int side = 0; side < 2; ++side) {
        m_threeFlag[side] = m_scanCache.hasThree(side) ? 1 : 0;
        m_threeCell[side] = m_scanCache.lastThreeCell(side);
        m_fourCount[side] = m_scanCache.collectFours(side, m_fourList[side], kFourListSize);
    }
    m_tablesInCache = true;
    m_scaledInCache = (m_internalPlayer.profileFlags & kProfileScaleByDirections) != 0;
    boostAndScaleFours();
}

// The four cells are boosted before the scaling, once per entry of the list.
void CTicTacEngine::boostAndScaleFours() {
    for (int side = 0; side < 2; ++side) {
        const int* fours = m_fourList[side];
        const int count = m_fourCount[side];
        int* values = m_fourValue[side];
        std::uint32_t* rows = m_fourRows[side];
        std::fill(rows, rows + kGridWidth, 0u);
        for (int i = 0; i < count; ++i) {
            values[fours[i]] = m_scanCache.lineSum(side, fours[i]);
            rows[fours[i] / kGridWidth] |= 1u << (fours[i] % kGridWidth);
        }
        boostFourList(side, values);
        if (!m_scaledInCache) continue;
        for (int i = 0; i < count; ++i) {
            bool repeated = false;
            for (int j = 0; j < i && !repeated; ++j) repeated = fours[j] == fours[i];
            if (!repeated)
                scaleCell(fours[i], values, m_scanCache.strongDirs(side),
                          m_scanCache.weakDirs(side));
        }
    }
}

int CTicTacEngine::lineValue(int side, int cell) const {
    if (!m_tablesInCache) return m_lineScore[side][cell];
    if ((m_fourRows[side][cell / kGridWidth] >> (cell % kGridWidth) & 1u) != 0)
        return m_fourValue[side][cell];
    return (m_scaledInCache ? m_scanCache.scaledScores(side) : m_scanCache.lineSums(side))[cell];
}

// The tables as the last scan left them, for the board's rows; rows below them that an earlier
// scan may have written are cleared, as the full scan clears everything.
void CTicTacEngine::materializeScanTables() {
    if (!m_tablesInCache) return;
    const auto used = static_cast<std::size_t>(m_state.boardSize * kGridWidth);
    const auto stale = static_cast<std::size_t>(m_scanRowsWritten * kGridWidth);
    const auto copy = [&](int* to, const int* from) {
        std::memcpy(to, from, used * sizeof(int));
        if (stale > used) std::memset(to + used, 0, (stale - used) * sizeof(int));
    };
    for (int side = 0; side < 2; ++side) {
        copy(m_strongDirs[side], m_scanCache.strongDirs(side));
        copy(m_weakDirs[side], m_scanCache.weakDirs(side));
        copy(m_lineScore[side],
             m_scaledInCache ? m_scanCache.scaledScores(side) : m_scanCache.lineSums(side));
        for (int i = 0; i < m_fourCount[side]; ++i)
            m_lineScore[side][m_fourList[side][i]] = m_fourValue[side][m_fourList[side][i]];
    }
    m_scanRowsWritten = m_state.boardSize;
    m_tablesInCache = false;
}

// A move that wins at once completes a window of the side's four list, so only those cells are
// tested (on boards with a scan); a move that fills the board ends the game whatever it is. Outside
// a search the last trial of the straightforward computation is played again, so the state keeps
// the last-move fields it would have left; inside one every move overwrites them and the search
// restores them, so nothing reads what a trial left.
bool CTicTacEngine::fastImmediateEnd(CGameSpecificMove* moves, int count, int& ending) {
    const int side = m_state.sideToMove;
    if (m_state.boardType == kPushBoardType) return fastPushEnd(moves, count, ending);
    if (m_state.boardSize >= 4 && m_fourCount[side] >= kFourListSize)
        return immediateEnd(moves, count, ending);
    ending = -1;
    if (m_state.stonesPlaced + 1 == m_state.cellCount) {
        ending = 0;
    } else if (m_state.boardSize < 4) {
        // No scan, no four list: the few moves are tested in turn.
        for (int i = 0; i < count && ending < 0; ++i)
            if (winsByPlacing(moves[i].cell, side)) ending = i;
    } else {
        const int winner = winningFourCell(side);
        for (int i = 0; i < count && winner < kGridCells && ending < 0; ++i)
            if (moves[i].cell == winner) ending = i;
    }
    replayLastTrial(moves[ending >= 0 ? ending : count - 1].cell);
    return ending >= 0;
}

// The same for legal moves given as row masks: the cell of the move that ends the game, or -1.
int CTicTacEngine::endingCell(const SScoredMoves& scored, CGameSpecificMove* moves) {
    const int side = m_state.sideToMove;
    if (m_fourCount[side] >= kFourListSize) {
        const int count = writeMoves(scored, moves);
        int ending = -1;
        return immediateEnd(moves, count, ending) ? moves[ending].cell : -1;
    }
    int ending = -1;
    if (m_state.stonesPlaced + 1 == m_state.cellCount) {
        ending = scored.firstPosition();
    } else {
        const int winner = winningFourCell(side);
        if (winner < kGridCells && scored.has(winner)) ending = winner;
    }
    replayLastTrial(ending >= 0 ? ending : scored.lastPosition());
    return ending;
}

// The smallest cell of the side's four list that wins at once, or kGridCells.
int CTicTacEngine::winningFourCell(int side) const {
    int winner = kGridCells;
    for (int i = 0; i < m_fourCount[side]; ++i) {
        const int cell = m_fourList[side][i];
        if (cell < winner && winsByPlacing(cell, side)) winner = cell;
    }
    return winner;
}

void CTicTacEngine::replayLastTrial(int cell) {
    if (m_rootScanKept) return;
    CGameSpecificMove last{cell, m_state.sideToMove};
    Kv_PlayMove(kLiveState, last, kRealMove);
    Kv_UndoMove(last);
}

// What scanForWin decides for a stone of side on an empty cell: along some direction the run
// through it is exactly winLength on the large boards unless longer lines win, at least
// winLength otherwise.
bool CTicTacEngine::winsByPlacing(int cell, int side) const {
    constexpr int kSteps[4] = {21, -19, 20, 1};
    const int g = m_state.winLength;
    const bool large = m_state.boardType >= 4 && m_state.boardType <= 6;
    const bool exactly = large && (m_state.ruleFlags & kRuleOverlinesWin) == 0;
    const auto own = [&](int i) { return isOnBoard(i) && m_state.cells[i] == side; };
    for (const int step : kSteps) {
        int run = 1;
        for (int i = cell + step; own(i); i += step) ++run;
        for (int i = cell - step; own(i); i -= step) ++run;
        if (exactly ? run == g : run >= g) return true;
    }
    return false;
}

// The straightforward trials of every push in turn, keeping only the nine cells a push can
// change instead of the whole board; the board copy for taking a push back ends as the last
// trial leaves it.
bool CTicTacEngine::fastPushEnd(CGameSpecificMove* moves, int count, int& ending) {
    constexpr int kPushCells[9] = {0, 1, 2, 20, 21, 22, 40, 41, 42};
    const int side = m_state.sideToMove;
    const CGameState& s = m_state;
    const int lastPush = s.lastPush;
    const int stonesPlaced = s.stonesPlaced;
    const int ply = s.currentPly;
    int cells[9];
    for (int k = 0; k < 9; ++k) cells[k] = s.cells[kPushCells[k]];
    ending = -1;
    for (int i = 0; i < count && ending < 0; ++i) {
        CGameSpecificMove trial = moves[i];
        Kv_PlayMove(kLiveState, trial, kRealMove);
        const bool ended = m_state.gameStatus != kStatusInProgress;
        if (ended && (m_state.gameStatus == wonStatus(side) || count == 1)) ending = i;
        for (int k = 0; k < 9; ++k) m_state.cells[kPushCells[k]] = cells[k];
        m_state.gameStatus = kStatusInProgress;
        m_state.stonesPlaced = stonesPlaced;
        m_state.sideToMove = side;
        m_state.currentPly = ply;
        m_state.lastPush = lastPush;
    }
    std::memcpy(m_pushBackup, m_state.cells, sizeof(m_pushBackup));
    return ending >= 0;
}

int CTicTacEngine::fastPlausibleMoves(CGameSpecificMove* moves) {
    SScoredMoves scored;
    int scores[kGridCells];
    const int count = scoredLegalMoves(moves, scored, scores);
    if (count <= 1) return count;
    return selectPlausible(scored, plausibleWidth(m_state.sideToMove), moves);
}

// The legal moves with their scores, before the selection. A move that ends the game at once
// is the only one (scored 100), and a single move is written out at once; no move leaves the
// scan of the position.
int CTicTacEngine::scoredLegalMoves(CGameSpecificMove* moves, SScoredMoves& scored, int* scores) {
    const int side = m_state.sideToMove;
    int count = 0;
    if (!fastLegalMovesApply()) {
        CGameSpecificMove* generated = moves;
        count = Kv_GenerateMoves(kLiveState, &generated);
        scanTables();
        if (count == 0) return 0;
        int ending = -1;
        if (fastImmediateEnd(moves, count, ending)) {
            moves[0] = moves[ending];
            m_moveScore[0] = kNoLineScore;
            return 1;
        }
        // Board cells or push numbers, in increasing order.
        const int threeCell = m_threeCell[side];
        scored.clear(moves[count - 1].cell / kGridWidth + 1, kNoLineScore, scores);
        for (int i = 0; i < count; ++i)
            scored.add(moves[i].cell, plausibility(moves[i].cell, threeCell));
    } else {
        std::uint32_t legal[kGridWidth];
        const bool playing = m_state.gameStatus == kStatusInProgress;
        if (playing) fastLegalRows(legal);
        scanTables(playing);
        if (m_state.gameStatus != kStatusInProgress) return 0;
        updatePlausibility();
        m_plausibility.view(legal, scored);
        count = scored.count();
        if (count == 0) return 0;
        const int ending = endingCell(scored, moves);
        if (ending >= 0) {
            moves[0] = {ending, side};
            m_moveScore[0] = kNoLineScore;
            return 1;
        }
    }
    if (count == 1) {
        const int only = scored.firstPosition();
        moves[0] = {only, side};
        m_moveScore[0] = scored.score[only];
    }
    return count;
}

// The plausibility of every empty cell for the side to move. Scores that the full scan gave
// (the first move's) are not those of the lines, so the cache starts afresh before and after.
void CTicTacEngine::updatePlausibility() {
    restoreRootCaches();
    const bool fromLines = fastScanApplies();
    if (!fromLines) m_plausibility.invalidate();
    int special[kMaxSpecialCells];
    int count = 0;
    for (int side = 0; side < 2; ++side) {
        special[count++] = m_threeCell[side];
        for (int i = 0; i < m_fourCount[side]; ++i) special[count++] = m_fourList[side][i];
    }
    const std::uint64_t key = static_cast<std::uint64_t>(m_liveGeneration) << 8 |
                              static_cast<std::uint64_t>(m_state.winLength) << 1 |
                              (m_internalPlayer.profileFlags & kProfileScaleByDirections);
    const int threeCell = m_threeCell[m_state.sideToMove];
    const bool cached = m_tablesInCache;
    const auto lines = [&](int side) {
        if (!cached) return static_cast<const int*>(m_lineScore[side]);
        return m_scaledInCache ? m_scanCache.scaledScores(side) : m_scanCache.lineSums(side);
    };
    const int* own = lines(0);
    const int* other = lines(1);
    const int* live = m_liveCell;
    m_plausibility.update(
        m_scanCache, m_state.boardSize, key, kNoLineScore, special, count,
        [=](int cell) { return live[cell] == 0 ? 0 : plausibilityOf(own[cell] + other[cell]); },
        [&](int cell) { return plausibility(cell, threeCell); });
    if (!fromLines) m_plausibility.invalidate();
}

// rankAndCut's scores: 100 per point of both sides' line scores plus 100, capped, the cap for
// the open three's cell, 0 for a dead cell.
int CTicTacEngine::plausibility(int cell, int threeCell) const {
    if (m_liveCell[cell] == 0) return 0;
    if (cell == threeCell) return kMaxPlausibility;
    return plausibilityOf(lineValue(0, cell) + lineValue(1, cell));
}

// The list orderAndCut leaves: its cut drops the moves after the first width ones in rounds of
// a growing limit, and however the rounds go, exactly those moves go.
int CTicTacEngine::selectPlausible(const SScoredMoves& scored, int width,
                                   CGameSpecificMove* moves) {
    int places[kGridCells];
    int scores[kGridCells];
    const int count = selectBestFirst(scored, width, m_random, places, scores);
    const int side = m_state.sideToMove;
    for (int i = 0; i < count; ++i) {
        moves[i] = {places[i], side};
        m_moveScore[i] = scores[i];
    }
    return count;
}

// Every legal move in row order.
int CTicTacEngine::writeMoves(const SScoredMoves& scored, CGameSpecificMove* moves) const {
    const int side = m_state.sideToMove;
    int count = 0;
    for (int row = 0; row < scored.rowCount; ++row)
        for (std::uint32_t bits = scored.legal[row]; bits != 0; bits &= bits - 1)
            moves[count++] = {row * kGridWidth + std::countr_zero(bits), side};
    return count;
}

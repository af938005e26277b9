// The rules of the line games: laying out a board, playing and taking back moves, detecting
// wins and draws, legal moves with the double-three ban, and the still-winnable lines.

#include <cstring>

#include "board_tables.h"
#include "open_three.h"
#include "tic_tac_engine.h"

namespace {

// Line directions as index steps, always taken in this order.
constexpr int kDirections[4] = {21, -19, 20, 1};

// The eight lines of the 3x3 board.
constexpr int kPushLines[8][3] = {
    {0, 1, 2},   {20, 21, 22}, {40, 41, 42}, {0, 20, 40},
    {1, 21, 41}, {2, 22, 42},  {0, 21, 42},  {2, 21, 40},
};

// The board as the win scan sees it for the side that has just moved.
struct SWinLines {
    const int* shape;
    const int* cells;
    int side;
    int winLength;
    bool exactLength; // exactly winLength in a row wins, a longer line does not

    bool own(int i) const { return i >= 0 && i < kGridCells && cells[i] == side && shape[i] != 0; }
    // A run reaching winLength at last wins unless it goes on at either end.
    bool winsAt(int last, int step) const {
        return !exactLength || (!own(last + step) && !own(last - winLength * step));
    }
};

SWinLines winLinesOf(const CGameState& s, const int* shape, int side) {
    const bool exactLength = isLargeBoard(s.boardType) && (s.ruleFlags & kRuleOverlinesWin) == 0;
    return {shape, s.cells, side, s.winLength, exactLength};
}

// The winning-line fields the walk of the four lines leaves for a new stone.
struct SWinScan {
    bool won = false;
    bool longLine = false; // a run reached winLength without winning
    int first = -1;
    int last = -1;
};

// The walk of a line through the new stone looks at winLength - 1 cells each way, so any other
// run it meets is shorter than winLength: only the run through the stone can reach it. The walk
// of the last line also leaves the start of the last run it meets, which may follow that one.
SWinScan quickWinScan(const SWinLines& lines, int cell) {
    constexpr int kLastStep = kDirections[3];
    const int reach = lines.winLength - 1;
    SWinScan scan;
    int runEnd = cell;
#pragma GCC unroll 4
    for (const int step : kDirections) {
        int before = 0;
        int after = 0;
        while (before < reach && lines.own(cell - (before + 1) * step)) ++before;
        while (after < reach && lines.own(cell + (after + 1) * step)) ++after;
        const int first = cell - before * step;
        runEnd = cell + after * step;
        scan.first = first;
        if (before + after < reach) continue;
        scan.last = first + reach * step;
        if (lines.winsAt(scan.last, step)) {
            scan.won = true;
            return scan;
        }
        scan.longLine = true;
    }
    bool inRun = true;
    for (int i = runEnd + kLastStep; i <= cell + reach * kLastStep; i += kLastStep) {
        const bool own = lines.own(i);
        if (own && !inRun) scan.first = i;
        inRun = own;
    }
    return scan;
}

} // namespace

CTicTacEngine::CTicTacEngine() {
    CNewGameSettings defaults;
    Kv_InitialiseNewGame(kSecondState, &defaults);
    Kv_CopyGameState(kSecondState, kLiveState);
    m_state.lastPush = -1;
    for (int b = 0; b < 256; ++b) m_bitCount[b] = __builtin_popcount(static_cast<unsigned>(b));
}

bool CTicTacEngine::isOnBoard(int cell) const {
    return onBoard(m_shape, cell);
}

int CTicTacEngine::Kv_InitialiseNewGameSpecific(TEngOrUi t, const CNewGameSettings* s) {
    // A refused game leaves everything as it was, so the board keeps a consistent shape.
    if (s->newGameSeed == 0) return 0;
    m_state.boardType = s->boardType;
    m_state.ruleFlags = s->ruleFlags;
    m_state.gameStatus = kStatusInProgress;
    m_state.stonesPlaced = 0;
    m_state.newGameSeed = s->newGameSeed;
    m_state.engineSide = 0;
    m_state.sideToMove = 0;
    const BoardGeometry g = boardGeometry(m_state.boardType);
    m_state.boardSize = g.boardSize;
    m_state.winLength = g.winLength;
    m_state.cellCount = g.boardSize * g.boardSize;
    m_shape = boardShape(m_state.boardType);
    for (int& c : m_state.cells) c = kEmptyCell;
    m_state.gameRandom.Ra_SetRandomSeed(static_cast<int>(m_state.newGameSeed));
    Kv_RestoreGameState(t, nullptr, 1);
    return 1;
}

void CTicTacEngine::Kv_PlayMove(TEngOrUi, CGameSpecificMove& m, int mode) {
    const int side = m_state.sideToMove;
    if (m_state.boardType == kPushBoardType) {
        playPush(m.cell);
    } else {
        m_state.overlineMade = 0;
        m_state.cells[m.cell] = side;
        m_state.sideToMove = 1 - side;
        m_state.stonesPlaced += 1;
        scanForWin(m.cell, mode);
        if (m_state.gameStatus == kStatusInProgress && m_state.stonesPlaced == m_state.cellCount)
            m_state.gameStatus = kStatusDrawn;
    }
    m_state.currentPly += 1;
}

// Walks the four lines through the new stone; exactly winLength in a row wins on the large
// boards unless longer lines are allowed, and a longer line made by a real move is reported.
// The walk defines the result; by default it is found from the runs through the stone.
void CTicTacEngine::scanForWin(int cell, int mode) {
    const int side = 1 - m_state.sideToMove;
    const int g = m_state.winLength;
    const bool overlinesWin = (m_state.ruleFlags & kRuleOverlinesWin) != 0;
    if (!m_referenceComputation) {
        const SWinScan scan = quickWinScan(winLinesOf(m_state, m_shape, side), cell);
        m_state.winLineFirst = scan.first;
        m_state.winLineLast = scan.last;
        if (scan.won) m_state.gameStatus = wonStatus(side);
        if (scan.longLine && mode == kRealMove) m_state.overlineMade = 1;
        return;
    }
    m_state.winLineFirst = m_state.winLineLast = -1;
    for (const int step : kDirections) {
        int run = 0;
        for (int i = cell - (g - 1) * step, n = 0; n < 2 * g - 1; ++n, i += step) {
            if (!isOnBoard(i) || m_state.cells[i] != side) {
                run = 0;
                continue;
            }
            if (run == 0) m_state.winLineFirst = i;
            const bool longer = run >= g;
            run += 1;
            if (run == g) {
                m_state.winLineLast = i;
                if (winsAt(i, step, side)) {
                    m_state.gameStatus = wonStatus(side);
                    return;
                }
                if (mode == kRealMove) m_state.overlineMade = 1;
            } else if (longer && mode == kRealMove && !overlinesWin) {
                m_state.overlineMade = 1;
            }
        }
    }
}

bool CTicTacEngine::winsAt(int last, int step, int side) const {
    return winLinesOf(m_state, m_shape, side).winsAt(last, step);
}

void CTicTacEngine::playPush(int push) {
    const int side = m_state.sideToMove;
    if (push >= 1 && push <= kPushCount) {
        const PushCells& p = kPushes[push];
        m_state.cells[p.farEnd] = m_state.cells[p.middle];
        m_state.cells[p.middle] = m_state.cells[p.entry];
        m_state.cells[p.entry] = side;
    }
    m_state.lastPush = push;
    m_state.sideToMove = 1 - side;
    m_state.stonesPlaced += 1;
    // A push that completes a line for both sides is a win for the mover's opponent.
    if (isPushWinFor(1 - side))
        m_state.gameStatus = wonStatus(1 - side);
    else if (isPushWinFor(side))
        m_state.gameStatus = wonStatus(side);
}

bool CTicTacEngine::isPushWinFor(int side) const {
    for (const auto& line : kPushLines) {
        if (m_state.cells[line[0]] == side && m_state.cells[line[1]] == side &&
            m_state.cells[line[2]] == side)
            return true;
    }
    return false;
}

void CTicTacEngine::Kv_UndoMove(CGameSpecificMove& m) {
    if (m_state.boardType == kPushBoardType)
        std::memcpy(m_state.cells, m_pushBackup, sizeof(m_pushBackup));
    else
        m_state.cells[m.cell] = kEmptyCell;
    m_state.gameStatus = kStatusInProgress;
    m_state.stonesPlaced -= 1;
    m_state.sideToMove = 1 - m_state.sideToMove;
    m_state.currentPly -= 1;
}

int CTicTacEngine::Kv_TestGameState(TEngOrUi) {
    switch (m_state.gameStatus) {
    case kStatusSideZeroWon:
        return kResultSideZeroWon;
    case kStatusSideOneWon:
        return kResultSideOneWon;
    case kStatusDrawn:
        return kResultDrawn;
    default:
        return kResultNone;
    }
}

int CTicTacEngine::Kv_ValidateGameState(TEngOrUi t) {
    m_state.initialised = 1;
    return Kv_TestGameState(t);
}

int CTicTacEngine::Kv_GenerateMoves(TEngOrUi, CGameSpecificMove** list) {
    CGameSpecificMove* out = m_moveBuffer;
    if (list != nullptr) {
        if (*list == nullptr) *list = m_moveBuffer;
        out = *list;
    }
    if (m_state.gameStatus != kStatusInProgress) return 0;
    const int side = m_state.sideToMove;
    int count = 0;
    if (m_state.boardType == kPushBoardType) {
        for (int push = 1; push <= kPushCount; ++push)
            if (pushAllowedAfter(push, m_state.lastPush)) out[count++] = {push, side};
        return count;
    }
    if (fastLegalMovesApply()) return fastLegalMoves(out);
    const bool banDoubleThree = doubleThreesBanned();
    const int size = m_state.boardSize;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const int cell = row * kGridWidth + column;
            if (m_state.cells[cell] != kEmptyCell) continue;
            if (banDoubleThree && isDoubleThree(cell)) continue;
            out[count++] = {cell, side};
        }
    }
    return count;
}

bool CTicTacEngine::doubleThreesBanned() const {
    return isLargeBoard(m_state.boardType) &&
           (m_state.ruleFlags == kRuleDoubleThreeBan ||
            m_state.ruleFlags == (kRuleDoubleThreeBan | kRuleOverlinesWin));
}

// True when playing cell makes two open threes for the side to move and does not win at once.
bool CTicTacEngine::isDoubleThree(int cell) {
    const bool strict = m_state.ruleFlags != (kRuleDoubleThreeBan | kRuleOverlinesWin);
    int threes = 0;
    for (const int step : kDirections) {
        if (lineHasShape(cell, step, strict) && ++threes == 2) break;
    }
    if (threes < 2) return false;
    const int side = m_state.sideToMove;
    CGameSpecificMove trial{cell, side};
    Kv_PlayMove(kLiveState, trial, kRealMove);
    const bool won = m_state.gameStatus == wonStatus(side);
    takeBackTrial(cell, side);
    return !won;
}

void CTicTacEngine::takeBackTrial(int cell, int side) {
    m_state.cells[cell] = kEmptyCell;
    m_state.stonesPlaced -= 1;
    m_state.currentPly -= 1;
    m_state.gameStatus = kStatusInProgress;
    m_state.sideToMove = side;
}

// Looks for an open three through cell along one direction.
bool CTicTacEngine::lineHasShape(int cell, int step, bool strict) const {
    const int side = m_state.sideToMove;
    return makesOpenThree(cell, step, m_state.winLength, strict, [&](int i) {
        if (!isOnBoard(i)) return LineCell::Blocked;
        const int owner = m_state.cells[i];
        return owner == side ? LineCell::Own
                             : (owner == kEmptyCell ? LineCell::Empty : LineCell::Blocked);
    });
}

int CTicTacEngine::Kv_IsMoveLegal(TEngOrUi t, CGameSpecificMove& m) {
    CGameSpecificMove legal[kGridCells];
    CGameSpecificMove* list = legal;
    const int count = Kv_GenerateMoves(t, &list);
    for (int i = 0; i < count; ++i) {
        if (movesAreEqual(legal[i], m)) {
            m = legal[i];
            return 1;
        }
    }
    return 0;
}

// A window of winLength cells from start along step still counts when it lies on the board
// and does not hold stones of both sides.
bool CTicTacEngine::windowUsable(int start, int step) const {
    bool own[2] = {false, false};
    for (int n = 0, i = start; n < m_state.winLength; ++n, i += step) {
        if (!isOnBoard(i)) return false;
        const int c = m_state.cells[i];
        if (c == 0 || c == 1) own[c] = true;
    }
    return !(own[0] && own[1]);
}

void CTicTacEngine::Kv_MarkWins() {
    ++m_liveGeneration;
    std::memset(m_liveCell, 0, sizeof(m_liveCell));
    const int size = m_state.boardSize;
    for (int start = 0; start < kGridCells; ++start) {
        if (start % kGridWidth >= size || !isOnBoard(start)) continue;
        for (const int step : kDirections) {
            if (!windowUsable(start, step)) continue;
            for (int n = 0, i = start; n < m_state.winLength; ++n, i += step)
                if (m_state.cells[i] == kEmptyCell) m_liveCell[i] = 1;
        }
    }
}

int CTicTacEngine::Kv_WinIsPossible() {
    const int size = m_state.boardSize;
    for (int column = 0; column < size; ++column) {
        for (int row = 0; row < size; ++row) {
            const int start = row * kGridWidth + column;
            for (const int step : kDirections)
                if (windowUsable(start, step)) return 1;
        }
    }
    return 0;
}

void CTicTacEngine::Kv_PreCalcMoveSetup(const CEvaluationSettings*) {
    m_depth = 0;
    m_state.gameRandom.Ra_SetRandomSeed(static_cast<int>(m_state.newGameSeed));
    Kv_MarkWins();
}

void CTicTacEngine::Kv_ResetOnRestore(TEngOrUi) {
    m_state.lastPush = -1;
    m_state.gameStatus = kStatusInProgress;
    // Every restore may bring a new board type; the shape follows it.
    m_shape = boardShape(m_state.boardType);
}

int CTicTacEngine::movesAreEqual(const CGameSpecificMove& a, const CGameSpecificMove& b) {
    return a.cell == b.cell ? 1 : 0;
}

void CTicTacEngine::Eu_FastCopyState(CGameState& dst, const CGameState& src) {
    fastCopyGameState(dst, src);
}

// A saved match is the first bytes of the state record, captured with the board at the start
// of the game and the whole history; resuming replays that history. Anything read back is
// checked first, so a damaged or foreign file can never move the engine off its tables.

#include <cstring>

#include "board_tables.h"
#include "tic_tac_engine.h"

namespace {

bool isSide(int v) {
    return v == 0 || v == 1;
}

// The fields of a stored block that must hold for any game of this engine.
bool fieldsInRange(const CGameState& s) {
    if (s.boardType < 0 || s.boardType >= kBoardTypeCount) return false;
    const BoardGeometry g = boardGeometry(s.boardType);
    if (s.boardSize != g.boardSize || s.winLength != g.winLength ||
        s.cellCount != g.boardSize * g.boardSize)
        return false;
    if (!isSide(s.sideToMove) || !isSide(s.sideAtReady) || !isSide(s.engineSide)) return false;
    if (s.gameStatus < kStatusInProgress || s.gameStatus > kStatusSideOneWon || s.initialised != 1)
        return false;
    if (s.ruleFlags < 0 || s.ruleFlags > (kRuleDoubleThreeBan | kRuleOverlinesWin)) return false;
    if (s.historyCount < 0 || s.historyCount > kHistorySlots) return false;
    // A saved match holds the board at the start of the game and every move after it.
    if (s.currentPly != 0) return false;
    const int* shape = boardShape(s.boardType);
    int stones = 0;
    for (int i = 0; i < kGridCells; ++i) {
        const int c = s.cells[i];
        if (c == kEmptyCell) continue;
        if (!onBoard(shape, i) || !isSide(c)) return false;
        ++stones;
    }
    if (s.boardType == kPushBoardType) return s.stonesPlaced >= 0;
    return s.stonesPlaced == stones;
}

} // namespace

std::vector<unsigned char> CTicTacEngine::saveToBytes() {
    const int ply = m_state.currentPly;
    Kv_RestoreGameState(kLiveState, &m_startSnapshot, 0);
    std::vector<unsigned char> block(kSavedStateBytes);
    std::memcpy(block.data(), reinterpret_cast<const unsigned char*>(&m_state), kSavedStateBytes);
    Kv_RepositionGame(kLiveState, ply);
    // Moves taken back are not part of the game any more: the resumed game must not replay them.
    const std::int32_t played = ply;
    std::memcpy(block.data() + offsetof(CGameState, historyCount), &played, sizeof(played));
    // Object identities and the board-shape reference mean nothing outside this process.
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    std::memset(block.data(), 0, kWord);
    std::memset(block.data() + sizeof(CCharacterProfile), 0, kWord);
    std::memset(block.data() + offsetof(CGameState, shapeMask), 0, kWord);
    return block;
}

bool CTicTacEngine::resumeFromBytes(std::span<const unsigned char> block) {
    if (block.size() != kSavedStateBytes) return false;
    CGameState candidate = m_state;
    std::memcpy(reinterpret_cast<unsigned char*>(&candidate), block.data(), kSavedStateBytes);
    for (int side = 0; side < 2; ++side)
        candidate.playerProfile[side].identity = m_state.playerProfile[side].identity;
    candidate.shapeMask = m_state.shapeMask;
    if (!fieldsInRange(candidate)) return false;

    const CGameState liveState = m_state;
    const CGameState liveSnapshot = m_startSnapshot;
    const int* liveShape = m_shape;
    m_state = candidate;
    Kv_RefreshSavedGameStateSave(kLiveState);
    if (!historyReplays()) {
        m_state = liveState;
        m_startSnapshot = liveSnapshot;
        m_shape = liveShape;
        return false;
    }
    Kv_RepositionGame(kLiveState, 99999);
    return true;
}

// Plays the stored moves on a scratch copy of the position: each must be legal where it
// stands and none may follow the end of the game. The live state is left as it was.
bool CTicTacEngine::historyReplays() {
    const CGameState start = m_state;
    bool legal = true;
    const bool push = m_state.boardType == kPushBoardType;
    for (int i = 0; i < m_state.historyCount && legal; ++i) {
        CGameSpecificMove m = m_state.history[i];
        if (m_state.gameStatus != kStatusInProgress)
            legal = false;
        else if (push)
            legal = pushAllowedAfter(m.cell, m_state.lastPush);
        else
            legal = isOnBoard(m.cell) && m_state.cells[m.cell] == kEmptyCell;
        if (legal) Kv_PlayMove(kLiveState, m, kReplayedMove);
    }
    m_state = start;
    return legal;
}

/*
 * Keeps a two-player game's live state beside a snapshot of its start, so that stepping back means
 * restoring the snapshot and replaying recorded moves. Derived classes supply the rules through
 * virtual hooks, and Kv_PlayMove must advance currentPly for the history and replay code to work.
 * Kv_InitialiseNewGame comes first, since adding moves and repositioning are refused while
 * initialised is 0. Before a calculation, Kv_ReadyForCalculateMove loads m_internalPlayer and
 * clears the flag that Kv_GetChosenMove tests.
 */
#include "kelvane.h"

#include <cstring>

namespace {

constexpr int kProfileSettings[7] = {4, 0, 60000, 500, 5, 10, 30};

void initialiseProfile(CCharacterProfile& p, int level, unsigned code, int flags) {
    const int* s = kProfileSettings;
    p.Cp_Initialise(static_cast<unsigned>(level), code, s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
    p.profileFlags = flags;
}

bool isSide(TGameTurn side) {
    return side == 0 || side == 1;
}

unsigned char* bytes(CGameState& s) {
    return reinterpret_cast<unsigned char*>(&s);
}
const unsigned char* bytes(const CGameState& s) {
    return reinterpret_cast<const unsigned char*>(&s);
}

// Copies [from, to) of one state record over another.
void copyRange(CGameState& dst, const CGameState& src, std::size_t from, std::size_t to) {
    // The length is unsigned, so from must not exceed to.
    std::memcpy(bytes(dst) + from, bytes(src) + from, to - from);
}

} // namespace

CKelvane::CKelvane() = default;
CKelvane::~CKelvane() = default;

int CKelvane::Kv_InitialiseNewGame(TEngOrUi t, const CNewGameSettings* s) {
    m_state.initialised = 1;
    CNewGameSettings defaults;
    const int result = Kv_InitialiseNewGameSpecific(t, s != nullptr ? s : &defaults);
    // Taken after the game-specific setup, whatever its result, so that rewinding returns to the
    // position it left.
    takeStartSnapshot();
    return result;
}

void CKelvane::Kv_SetUpHumanPlayer(TEngOrUi, TGameTurn side) {
    Kv_SetUpAIPlayer(kLiveState, side, 0, 0, 0);
}

void CKelvane::Kv_SetUpAIPlayer(TEngOrUi, TGameTurn side, int level, unsigned code, int flags) {
    if (!isSide(side)) return;
    initialiseProfile(m_state.playerProfile[side], level, code, flags);
    // The snapshot's profile is kept in step, because Kv_RepositionGame copies the snapshot's
    // leading bytes over the live state.
    m_startSnapshot.playerProfile[side].copyProfileDataFrom(m_state.playerProfile[side]);
}

void CKelvane::Kv_SetUpInternalPlayer(TEngOrUi, int level, unsigned code, int flags) {
    initialiseProfile(m_internalPlayer, level, code, flags);
}

void CKelvane::Kv_GetCurrentAIPlayer(CKPlayer& p) const {
    p.copyProfileDataFrom(m_internalPlayer);
}

int CKelvane::Kv_AddMoveToHistory(TEngOrUi t, CGameSpecificMove& m, int mode) {
    if (m_state.initialised == 0 || m_state.currentPly > kHistorySlots - 1) return 0;
    Kv_PlayMove(t, m, mode);
    Kv_LogAchievements(t, m);
    // currentPly is read after the move was played, so the move lands in the slot before it.
    // Setting historyCount to it drops moves that were taken back: rewinding from ply 6 to 3 and
    // adding one leaves 4.
    if (m_state.currentPly > 0) {
        m_state.history[m_state.currentPly - 1] = m;
        m_state.historyCount = m_state.currentPly;
    }
    return 1;
}

int CKelvane::Kv_RepositionGame(TEngOrUi t, int target) {
    if (m_state.initialised == 0) return 0;
    // Out-of-range targets are clamped, not refused: rewinding 5 moves at ply 3 asks for -2 and
    // goes to 0.
    int b = target < 0 ? 0 : target;
    if (b > m_state.historyCount) b = m_state.historyCount;
    if (m_state.currentPly == b) return 1;

    if (m_state.currentPly < b) {
        while (m_state.currentPly < b) {
            m_internalPlayer.copyProfileDataFrom(m_state.playerProfile[m_state.sideToMove & 1]);
            // Kv_PlayMove takes a non-const reference, so it gets a copy and the recorded move
            // stays intact.
            CGameSpecificMove m = m_state.history[m_state.currentPly];
            // Only the last step counts as a real move: from ply 2 to 5, history[2] and history[3]
            // are replayed and history[4] is real.
            Kv_PlayMove(t, m, m_state.currentPly + 1 < b ? kReplayedMove : kRealMove);
        }
        return 1;
    }

    copyRange(m_state, m_startSnapshot, 0, kSnapshotBytes);
    m_state.currentPly = 0;
    Kv_ResetOnRestore(t);
    // The reset hook is virtual and may change the ply, so it is zeroed again before replaying
    // from history[0].
    m_state.currentPly = 0;
    for (int i = 0; i < b; ++i) {
        CGameSpecificMove m = m_state.history[i];
        Kv_PlayMove(t, m, i + 1 < b ? kReplayedMove : kRealMove);
    }
    return 1;
}

// A null save makes the current live position the new start of the game.
void CKelvane::Kv_RestoreGameState(TEngOrUi t, const CGameStateSave* save, int resetHistory) {
    if (save != nullptr) {
        for (int side = 0; side < 2; ++side)
            m_state.playerProfile[side].copyProfileDataFrom(save->playerProfile[side]);
        copyRange(m_state, *save, offsetof(CGameState, sideToMove), kGenericPartEnd);
        // The board shape always follows the board type, never a stored reference.
        copyRange(m_state, *save, kGenericPartEnd, offsetof(CGameState, shapeMask));
        copyRange(m_state, *save, offsetof(CGameState, stonesPlaced), kSnapshotBytes);
    }
    if (resetHistory != 0) m_state.historyCount = 0;
    m_state.currentPly = 0;
    Kv_RefreshSavedGameStateSave(t);
}

void CKelvane::Kv_RefreshSavedGameStateSave(TEngOrUi t) {
    takeStartSnapshot();
    Kv_ResetOnRestore(t);
}

void CKelvane::Kv_ReadyForCalculateMove(int level, unsigned code, const CEvaluationSettings* e,
                                        int flags) {
    // Until a new move is chosen, Kv_GetChosenMove returns 0 and leaves its argument untouched.
    m_moveChosen = 0;
    m_state.sideAtReady = m_state.sideToMove;
    initialiseProfile(m_internalPlayer, level, code, flags);
    finishReadyForCalculate(e);
}

void CKelvane::Kv_ReadyForCalculateMove(const CEvaluationSettings* e) {
    m_moveChosen = 0;
    m_state.sideAtReady = m_state.sideToMove;
    m_internalPlayer.copyProfileDataFrom(m_state.playerProfile[m_state.sideToMove & 1]);
    finishReadyForCalculate(e);
}

void CKelvane::finishReadyForCalculate(const CEvaluationSettings* e) {
    const CEvaluationSettings defaults;
    const CEvaluationSettings* settings = e != nullptr ? e : &defaults;
    m_state.evalMode = settings->evalMode;
    Kv_PreCalcMoveSetup(settings);
    m_readyToCalculate = 1;
}

int CKelvane::Kv_GetChosenMove(CGameSpecificMove& m, signed char*) const {
    if (m_moveChosen == 0) return 0;
    m = m_chosenMove;
    return 1;
}

void CKelvane::takeStartSnapshot() {
    copyRange(m_startSnapshot, m_state, 0, kSnapshotBytes);
}

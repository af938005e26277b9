#pragma once
// CKelvane: the framework for two-player board games that the tic-tac-toe engine builds on.
// It owns the live game state, the start-of-game snapshot and the move history, and hands a
// calculated move over to its caller. None of it is thread-safe: while a calculation runs on
// a worker, nothing else may touch the engine.

#include "character_profile.h"
#include "engine_types.h"
#include "game_settings.h"
#include "game_state.h"
#include "k_random.h"

class CKelvane {
public:
    CKelvane();
    CKelvane(const CKelvane&) = delete;
    CKelvane& operator=(const CKelvane&) = delete;

    // Virtual operations, in the framework's slot order.
    virtual ~CKelvane();
    virtual int Kv_ValidateGameState(TEngOrUi t) = 0;
    virtual void Kv_SetUpHumanPlayer(TEngOrUi t, TGameTurn side);
    virtual void Kv_SetUpAIPlayer(TEngOrUi t, TGameTurn side, int level, unsigned code, int flags);
    virtual int Kv_CalculateMove() = 0;
    virtual void Kv_StopThinking() {}
    virtual void Kv_LogAchievements(TEngOrUi, CGameSpecificMove&) {}
    virtual void Kv_PlayMove(TEngOrUi t, CGameSpecificMove& m, int mode) = 0;
    virtual int Kv_TestGameState(TEngOrUi t) = 0;
    virtual int Kv_IsMoveLegal(TEngOrUi t, CGameSpecificMove& m) = 0;
    virtual int Kv_GenerateMoves(TEngOrUi, CGameSpecificMove**) { return 0; }
    virtual void Kv_PostGameProcessing(TEngOrUi, TPostGameTask) {}
    virtual void Kv_PreMoveProcessing(TGameTurn) {}
    virtual void Kv_PostMoveProcessing(TGameTurn) {}
    virtual int Kv_InitialiseNewGameSpecific(TEngOrUi t, const CNewGameSettings* s) = 0;
    virtual void Kv_SetupGameDefaults(TEngOrUi) {}
    virtual void Kv_ResetOnRestore(TEngOrUi) {}
    virtual void Kv_PreCalcMoveSetup(const CEvaluationSettings*) {}

    // Game life cycle.
    int Kv_InitialiseNewGame(TEngOrUi t, const CNewGameSettings* s);
    void Kv_SetUpInternalPlayer(TEngOrUi t, int level, unsigned code, int flags);
    CKPlayer& Kv_GetInternalPlayer(TEngOrUi) { return m_internalPlayer; }
    void Kv_GetCurrentAIPlayer(CKPlayer& p) const;
    int Kv_AddMoveToHistory(TEngOrUi t, CGameSpecificMove& m, int mode);
    int Kv_RepositionGame(TEngOrUi t, int target);
    int Kv_RewindMoves(TEngOrUi t, int n) { return Kv_RepositionGame(t, m_state.currentPly - n); }
    int Kv_FastForwardMoves(TEngOrUi t, int n) {
        return Kv_RepositionGame(t, m_state.currentPly + n);
    }
    void Kv_RestoreGameState(TEngOrUi t, const CGameStateSave* save, int resetHistory);
    void Kv_RefreshSavedGameStateSave(TEngOrUi t);
    void Kv_CopyGameState(TEngOrUi, TEngOrUi) {}

    // Move calculation hand-over.
    void Kv_ReadyForCalculateMove(int level, unsigned code, const CEvaluationSettings* e,
                                  int flags);
    void Kv_ReadyForCalculateMove(const CEvaluationSettings* e);
    int Kv_GetChosenMove(CGameSpecificMove& m, signed char* unused = nullptr) const;

    const CGameState& state() const { return m_state; }
    const CGameState& startSnapshot() const { return m_startSnapshot; }
    CKRandom& random() { return m_random; }

protected:
    void takeStartSnapshot();
    void finishReadyForCalculate(const CEvaluationSettings* e);

    CGameSpecificMove m_moveBuffer[kGridCells];
    CKRandom m_random;
    CKPlayer m_internalPlayer;
    CGameState m_state;
    // Only the first kSnapshotBytes bytes are kept up to date: the board at the start of the game.
    CGameState m_startSnapshot;
    int m_moveChosen = 0;
    int m_readyToCalculate = 0;
    CGameSpecificMove m_chosenMove;
};

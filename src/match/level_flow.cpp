// Set-up of a game, the turn starts, the game end and the per-state steps of the frame.

#include "match/level.h"

#include "app/system.h"
#include "base/diagnostics.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "engine/board_tables.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "stage/actions.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/sprite.h"
#include "ui/board_look.h"
#include "ui/t_layer.h"

#include <cstdlib>

namespace keys = statistics_keys;

// Sets up a game for both the real match and the title's demo. The board size comes first, because
// the engine settings, the design set and the graphics depend on it. The engine is restarted only
// after the worker is quiet, and the screen is built from the new position.
void level::initNewGame() {
    ConfigManager& config = m_services.config;
    // 1. The opponent, as stored.
    m_services.renewPeople();
    // 2. The board.
    if (m_demo)
        m_boardSize = std::rand() % 3 + 3;
    else
        m_boardSize = config.exists(keys::kBoardSize) ? config.getInt(keys::kBoardSize) : 3;
    s_calcBoardSize = m_boardSize;
    // 4.-5. A new game on the engine, never under a running calculation.
    const int boardType = boardTypeForCode(m_boardSize);
    if (boardType < 0) halt("Illegal board size");
    quiesceWorker();
    // The engine refuses a game without a seed; the clock reads 0 only in the first millisecond.
    const std::uint32_t seed = now() != 0 ? now() : 1;
    CNewGameSettings settings(static_cast<int>(seed), boardType, kRuleDoubleThreeBan);
    m_services.engine.Kv_InitialiseNewGame(kLiveState, &settings);
    // 6. Per-game fields.
    m_touched = false;
    m_undoLive = false;
    m_ratePromptDone = false;
    m_weightUpdated = false;
    m_warnShown = false;
    m_drawOfferShown = false;
    m_drawAgreed = false;
    m_leaving = false;
    pushState(LS_NEW_GAME);
    // stepNewGame waits out this half second before the start graphics; the demo skips it.
    m_deadline = now() + 500;
    // 7.-8. Who plays, and who moves first.
    m_players = m_demo ? 0 : config.getInt(keys::kPlayers);
    if (!m_demo) {
        // A set kPlaying means the last match was cut short, so its opening player is restored and
        // the stored scores are left alone. Otherwise the scores held in memory are written out
        // for the new game.
        if (config.exists(keys::kPlaying) && config.getInt(keys::kPlaying) != 0) {
            config.set(keys::kWhoFirst, config.getString(keys::kResumeWhoFirst));
        } else {
            config.set(keys::kPlayer1Score, m_player1Score);
            config.set(keys::kPlayer2Score, m_player2Score);
        }
        m_whoFirst = config.getString(keys::kWhoFirst) == keys::kSecondPlayerFirst ? 2 : 1;
        // Stores the opposite opener for the next game and this game's opener for a resumption. If
        // player one opens now, kWhoFirst becomes second and kResumeWhoFirst first: an interrupted
        // match starts with player one again, a finished one is followed by a game that player two
        // opens.
        config.set(keys::kWhoFirst,
                   m_whoFirst == 2 ? keys::kFirstPlayerFirst : keys::kSecondPlayerFirst);
        config.set(keys::kResumeWhoFirst,
                   m_whoFirst == 2 ? keys::kSecondPlayerFirst : keys::kFirstPlayerFirst);
        config.set(keys::kPlaying, 1);
    }
    // 9. The indicators start afresh.
    m_blinkPhase = 0;
    m_thinkCycleDone = 0;
    m_lastWinner = 0;
    m_thinkMode = 0;
    m_p1CloudPhase = m_p2CloudPhase = m_hintCloudPhase = 0;
    m_undoLossAvailable = false;
    // 10. The screen.
    if (m_demo) {
        buildInitialDemoRenderList();
    } else {
        boardManager().initCurrentPlayBoard();
        buildInitialRenderList(true);
    }
    preparePlayPieceRenderList();
    // 11. The ranking before the game.
    if (!m_demo) calcChartPosition(&m_progressBefore, m_statsBefore.data(), m_chartBefore.data());
}

BoardManager& level::boardManager() {
    return designsFor(m_boardSize, m_services.ticTacBoards, m_services.gomokuBoards);
}

// More than a test: on a decided game it also clears the saved match and writes the settings. An
// agreed draw is not seen here, as the engine has no result for it.
bool level::gameComplete() {
    if (m_services.engine.Kv_TestGameState(kLiveState) == kResultNone) return false;
    // The demo on the title must not end a saved match the player may still resume.
    if (!m_demo) {
        m_services.config.clear(keys::kPlaying);
        m_services.config.saveToIni();
    }
    return true;
}

// Replaces the top state, so any state pushed over the turn must be popped first, as stepHintShown
// does.
void level::startPlayerOneMove() {
    m_touched = false;
    setState(LS_PLAYER_ONE);
    m_thinkMode = 1;
    if (m_demo) return;
    renderPeople();
    showOfferDrawIfDrawn();
}

// The offer-draw button, on boards of 4 and more, once neither side can complete a line; it
// goes again when an undo makes a win possible.
void level::showOfferDrawIfDrawn() {
    if (m_boardSize < 4 || !m_drawButton) return;
    const bool winnable = m_services.engine.Kv_WinIsPossible() != 0;
    // Acts only when the offer and the position disagree, so the bounce does not start again at
    // each turn. The position is set anew because an earlier withdrawal may have sent the button
    // out. The goal caption fades out while the offer stands and returns with the chance of a win.
    if (!m_drawOfferShown && !winnable) {
        m_drawButton->setPosition(m_drawPos);
        m_drawButton->setVisible(true);
        m_drawButton->setEnabled(true);
        m_drawOfferShown = true;
        m_layer->bounceIn(m_drawButton, BOUNCE_FROM_TOP, 0);
        if (m_toWinLabel) m_layer->fadeOut(m_toWinLabel, 0.5f);
    } else if (m_drawOfferShown && winnable) {
        m_drawOfferShown = false;
        m_drawButton->setEnabled(false);
        m_layer->bounceOut(m_drawButton, BOUNCE_TO_TOP, 0);
        if (m_toWinLabel) m_layer->fadeIn(m_toWinLabel, 0.5f);
    }
}

void level::startPlayerTwoMove() {
    m_touched = false;
    setState(LS_PLAYER_TWO);
    m_thinkMode = 3;
    if (!m_demo) renderPeople();
}

// Starts the search and returns at once; stepAiThinking polls for the move on later frames. The
// state is set first, so the person's turn is already closed when the worker begins to use the
// engine.
void level::startAiMove() {
    setState(LS_AI_THINKING);
    startAiMoveThread(m_services.engine, m_services.people().player2id(), m_demo);
    if (m_demo) {
        // Each demo move takes at least a second, however fast the search is.
        m_demoAiReady = now() + 1000;
        return;
    }
    m_thinkMode = 3;
    renderPeople();
}

void level::resetAfterSubMenu() {
    // Removes LS_SUB_MENU and uncovers LS_CLOSE_DIALOGS, which takes the dialog away on its own
    // step.
    popState();
    for (stage::MenuItemSprite* button : {m_restartButton, m_menuButton})
        if (button) button->setEnabled(true);
}

void level::startAnotherGame() {
    // Off the dialog's states to the game under them, which gives way to the next; the dialog
    // goes on the next frame.
    popState();
    popState();
    m_services.config.clear(keys::kPlaying);
    m_services.config.saveToIni();
    setState(LS_RESTART);
    pushState(LS_CLOSE_DIALOGS);
}

void level::cancelSubMenuLock() {
    m_warnLock = false;
    m_layer->removeChildByName("warnlayer");
}

void level::flyBannersOut(int directionA, int directionB) {
    if (m_bannerA) {
        m_layer->flyOut(m_bannerA, directionA, 0);
        m_layer->fadeOut(m_bannerA, 0.4f);
    }
    if (m_bannerB) {
        m_layer->flyOut(m_bannerB, directionB, 0);
        m_layer->fadeOut(m_bannerB, 0.4f);
    }
}

void level::stepNewGame() {
    if (m_demo) {
        startAiMove();
        return;
    }
    if (!reached(m_deadline)) return;
    initGameStartImagery();
    m_services.system.playSFX("new_game.mp3");
}

void level::stepStartShown() {
    if (!reached(m_deadline)) return;
    setState(LS_START_HOLD);
    m_deadline = now() + 1800;
    doInterstitialTest();
}

void level::stepStartHold() {
    // A touch cuts the 1.8 seconds short. The turn starts below clear m_touched for a person, so
    // the same touch is not also played as a move.
    if (!m_touched && !reached(m_deadline)) return;
    flyBannersOut(BOUNCE_TO_RIGHT, BOUNCE_TO_LEFT);
    if (m_boardSizeLabel) m_layer->flyOut(m_boardSizeLabel, BOUNCE_TO_BOTTOM, 0);
    if (m_boardSizeTail) m_layer->flyOut(m_boardSizeTail, BOUNCE_TO_BOTTOM, 0);
    if (m_whoFirst == 1)
        startPlayerOneMove();
    else if (m_players == 2)
        startPlayerTwoMove();
    else
        startAiMove();
}

// Returns true only when a move has just been placed, and the caller then chooses the next state.
// The result is tested before input, so a position that is already decided goes to the game end
// without accepting another move.
bool level::personMoved() {
    if (gameComplete()) {
        setState(LS_GAME_END);
        return false;
    }
    undoButtonLive();
    if (!m_touched || !checkTouchPositionAndPlay()) return false;
    preparePlayPieceRenderList();
    m_touched = false;
    return true;
}

void level::stepPlayerOne() {
    if (!personMoved()) return;
    if (gameComplete())
        setState(LS_GAME_END);
    else if (m_players == 2)
        startPlayerTwoMove();
    else
        startAiMove();
    // Comes after the turn has been set: setState replaces the top state, and would overwrite one
    // that the animation pushed.
    initNewPieceAnimation();
}

void level::stepPlayerTwo() {
    if (!personMoved()) return;
    undoButtonLive();
    // A winning move of player two ends the game at once, as one of player one does.
    if (gameComplete())
        setState(LS_GAME_END);
    else
        startPlayerOneMove();
    initNewPieceAnimation();
}

void level::stepAiThinking() {
    // The demo waits for its clock, a real game for one whole thinking cycle. Only then is the
    // worker asked, so a quick answer does not flash past.
    if (m_demo ? !reached(m_demoAiReady) : m_thinkCycleDone == 0) return;
    if (!isAIMoveThreadComplete()) return;
    preparePlayPieceRenderList();
    undoButtonLive();
    if (gameComplete()) {
        // No turn opens on a decided game: a hint or undo tapped now would act on it.
        setState(LS_GAME_END);
        initNewPieceAnimation();
        playPlaySFX();
        return;
    }
    if (m_demo)
        startAiMove();
    else
        startPlayerOneMove();
    initNewPieceAnimation();
    // The deadline has already passed, so stepSettle ends at once unless a touch is waiting; such
    // a touch is discarded instead of becoming the person's next move.
    m_deadline = now();
    pushState(LS_SETTLE);
    playPlaySFX();
}

// Runs once per game: it settles the winner, updates scores and statistics, and picks the state
// that follows. The order counts, because the ranking afterwards must be calculated from
// statistics that already include this game.
void level::stepGameEnd() {
    m_humanWon = false;
    m_drawn = false;
    m_ratePromptDone = false;
    m_weightUpdated = false;
    m_deadline = now() + 3000;
    const int status = m_services.engine.Kv_TestGameState(kLiveState);
    if (m_demo) {
        setState(LS_DEMO_RESULT);
        m_demoDeadline = now() + 2000;
        if (status != kResultDrawn) initWinLineImagery();
        return;
    }
    const bool againstComputer = m_players != 2;
    // Tested first, since after an agreed draw the engine's status is still undecided and would
    // fall through to a win for player two.
    if (status == kResultDrawn || m_drawAgreed) {
        if (againstComputer) updatePlayStats(2);
        m_result = 2;
        m_drawn = true;
    } else if ((status == kResultSideZeroWon && m_whoFirst == 1) ||
               (status == kResultSideOneWon && m_whoFirst == 2)) {
        m_player1Score += 1;
        m_lastWinner = 1;
        if (againstComputer) updatePlayStats(0);
        // Results 0, 1 and 2 are win, loss and draw against the computer. A game between two
        // people gives 3 or 4 for its winner and shares 2 for a draw.
        m_result = againstComputer ? 0 : 3;
    } else {
        m_player2Score += 1;
        m_lastWinner = 2;
        if (againstComputer) updatePlayStats(1);
        m_result = againstComputer ? 1 : 4;
    }
    recordFinishedGame(status);
    m_popupKind = 0;
    LevelState next = LS_GAME_OVER;
    if (againstComputer) {
        calcChartPosition(&m_progressAfter, m_statsAfter.data(), m_chartAfter.data());
        // Counts games in a row without a loss: win, draw, win makes 3, and a loss removes the
        // key.
        if (m_result == 1)
            m_services.config.clear(keys::kWinsAndDraws);
        else
            m_services.config.inc(keys::kWinsAndDraws);
        isPopup();
        // Kinds 1 to 5 build their splash on the next step. Kind 6 first waits 1.3 seconds with
        // replay and menu disabled, so the player cannot leave before the ranking chart appears.
        // Any other kind goes straight to the game-over state.
        if (m_popupKind >= 1 && m_popupKind <= 5) {
            next = LS_NORMAL_SPLASH;
        } else if (m_popupKind == 6) {
            for (stage::MenuItemSprite* button : {m_restartButton, m_menuButton})
                if (button) button->setEnabled(false);
            m_deadline = now() + 1300;
            next = LS_SWAP_SPLASH_WAIT;
        }
    }
    setState(next);
    initGameOverImagery();
    // Every finished game counts, also one left from a pop-up before the game-over state.
    addGameWeight();
}

void level::stepGameOver() {
    addGameWeight();
    stepRatePrompt();
}

// The demo's result stays for 2 seconds, then 0.8 seconds of fading lead to LS_DEMO_COMPLETE.
void level::stepDemoResult() {
    if (!reached(m_demoDeadline)) return;
    initFadeDemoOut();
    m_demoDeadline = now() + 800;
    setState(LS_DEMO_FADE);
}

void level::stepDemoFade() {
    if (reached(m_demoDeadline)) setState(LS_DEMO_COMPLETE);
}

void level::stepRestartWait() {
    if (reached(m_deadline)) popState();
}

void level::stepSwapSplashWait() {
    if (!reached(m_deadline)) return;
    buildSwapSplash();
    m_deadline = now() + 2000;
    setState(LS_SWAP_SPLASH);
}

void level::stepSwapSplash() {
    // Runs on every frame of the 2 seconds, the one on which the chart is swapped included.
    zoomSwapSplashText();
    if (!reached(m_deadline)) return;
    doSwapChartSplash();
    setState(LS_SPLASH_WAIT);
}

// A pop-up waits for a touch anywhere.
void level::stepSplashWait() {
    if (!m_touched) return;
    m_touched = false;
    setState(LS_GAME_OVER);
}

void level::stepNormalSplash() {
    buildNormalSplash();
    setState(LS_SPLASH_WAIT);
}

// Hides one more piece every 150 ms and pops itself when done. With three pieces the third tick
// hides the last one and the fourth ends the state, leaving the empty board in view for one tick.
void level::stepVanishPieces() {
    if (!reached(m_blinkDeadline)) return;
    m_blinkDeadline = now() + 150;
    // The first m_vanishCount + 1 pieces met reading the board row by row.
    std::vector<std::size_t> order(m_vanishOrder.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, not the cells, because m_pieceNodes is looked up by the same index. Pieces
    // stored at (row, column) 2,0 then 0,1 then 1,1 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const BoardCell& x = m_vanishOrder[a];
        const BoardCell& y = m_vanishOrder[b];
        return x.row != y.row ? x.row < y.row : x.column < y.column;
    });
    for (std::size_t k = 0; k < order.size() && static_cast<int>(k) <= m_vanishCount; ++k)
        if (order[k] < m_pieceNodes.size()) m_pieceNodes[order[k]]->setVisible(false);
    m_vanishCount += 1;
    if (m_vanishCount > static_cast<int>(m_pieceNodes.size())) popState();
}

void level::stepBlinkPiece() {
    if (!reached(m_blinkDeadline)) return;
    // Counted down before the toggle, so a count of 5 gives four toggles and the fifth tick only
    // pops. The piece then ends with the visibility that m_blinkOn held at the start.
    m_blinkCount -= 1;
    if (m_blinkCount <= 0) {
        popState();
        return;
    }
    if (!m_pieceNodes.empty()) m_pieceNodes.back()->setVisible(!m_blinkOn);
    m_blinkOn = !m_blinkOn;
    m_blinkDeadline = now() + 150;
}

void level::stepHintShown() {
    // The flag lets one fade run at a time; without it a new action would be added on every frame.
    if (!m_hintFadeRunning && m_hintPiece) {
        m_hintFadeRunning = true;
        m_hintPiece->runAction(
            stage::Sequence::create(stage::FadeTo::create(0.5f, m_hintFadeUp ? 105 : 50),
                                    stage::CallFunc::create([this] { flipHintFade(); })));
    }
    if (!m_touched || !checkTouchPositionAndPlay()) return;
    // Uncovers the turn beneath the hint, which the turn start below then replaces. Without the
    // pop, that turn would remain buried in the stack.
    popState();
    preparePlayPieceRenderList();
    m_touched = false;
    // With two players a winning move is not tested here; personMoved finds it at the start of the
    // next step.
    if (m_players == 2)
        startPlayerTwoMove();
    else if (gameComplete())
        setState(LS_GAME_END);
    else
        startAiMove();
    initNewPieceAnimation();
    if (m_hintButton) {
        m_hintButton->setEnabled(true);
        m_layer->fadeTo(m_hintButton, 255, 0.5f);
    }
}

void level::stepHintThinking() {
    if (m_thinkCycleDone == 0 || !isHintThreadComplete()) return;
    m_thinkMode = 1;
    CGameSpecificMove hint;
    if (m_services.engine.Kv_GetChosenMove(hint) == 0) {
        // No hint to show (a game that has ended): the turn goes on without one.
        popState();
        if (m_hintButton) {
            m_hintButton->setEnabled(true);
            m_layer->fadeTo(m_hintButton, 255, 0.5f);
        }
        return;
    }
    m_services.system.playSFX("hint.mp3");
    // Cells are numbered row by row: the remainder is the place along the row and the quotient is
    // the row, so cell 2 * kGridWidth + 3 becomes 3, 2.
    m_hintCell = {hint.cell % kGridWidth, hint.cell / kGridWidth};
    renderHintPiece();
    // Replaces the thinking state instead of pushing over it, so the single pop in stepHintShown
    // is enough to reach the turn.
    setState(LS_HINT_SHOWN);
    if (m_hintButton) m_layer->fadeTo(m_hintButton, 50, 0.5f);
}

void level::stepSettle() {
    if (!reached(m_deadline)) return;
    // Each touch found here is dropped and adds another 100 ms, so play resumes only once the
    // tapping has stopped.
    if (m_touched) {
        m_touched = false;
        m_deadline = now() + 100;
        return;
    }
    popState();
}

void level::stepCloseDialogs() {
    // The state does not record which dialog was open, so each name is tried. The warning is
    // absent from the list because cancelSubMenuLock removes it together with its lock.
    m_layer->removeChildByName("quitlayer");
    m_layer->removeChildByName("newgamelayer");
    m_layer->removeChildByName("ratelayer");
    popState();
}

// The match buttons: hint, undo (and taking back a lost game), quit, settings, change board,
// offer draw, restart and menu. Each acts only in the states its guard names; a refused press
// plays nothing.

#include "match/leave_match.h"
#include "match/level.h"

#include "app/globals.h"
#include "app/system.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "match/level_options_layer.h"
#include "review/review_layer.h"
#include "stage/actions.h"
#include "stage/director.h"
#include "stage/ease.h"
#include "stage/menu.h"
#include "stage/transition.h"
#include "ui/t_layer.h"

#include <cstdlib>

namespace keys = statistics_keys;

void level::undoButtonLive() {
    if (m_demo || !level_states::isPlay(topState())) return;
    const int ply = gameState().currentPly;
    // Against the computer, its opening move alone cannot be taken back.
    const bool computerOpened = m_players != 2 && m_whoFirst == 2;
    const bool live = ply > 0 && !(computerOpened && ply == 1);
    if (live == m_undoLive) return;
    m_undoLive = live;
    if (m_undoButton) m_layer->fadeTo(m_undoButton, live ? 255 : 50, 0.5f);
}

void level::hintCallback() {
    if (!buttonAllowed()) return;
    m_services.system.playSFX("select.mp3");
    m_thinkMode = 2;
    // A hint found in no time still waits for one whole thinking cycle.
    m_thinkCycleDone = 0;
    startHintThread(m_services.engine);
    pushState(LS_HINT_THINKING);
    if (m_hintButton) m_hintButton->setEnabled(false);
}

void level::undoCallback() {
    if (gameOver()) {
        if (m_undoLossAvailable) takeBackLoss();
        return;
    }
    if (!buttonAllowed()) return;
    if (gomokuAgainstComputer() && m_hintButton && !m_hintButton->isEnabled()) return;
    if (gameState().currentPly <= 0 || !m_undoLive) return;
    m_services.system.playSFX("select.mp3");
    takeBackMoves();
}

void level::takeBackMoves() {
    CTicTacEngine& engine = m_services.engine;
    if (m_players != 2) {
        engine.Kv_RewindMoves(kLiveState, 2);
        startPlayerOneMove();
    } else {
        const bool playerOneWasToMove = topState() == LS_PLAYER_ONE;
        engine.Kv_RewindMoves(kLiveState, 1);
        if (playerOneWasToMove)
            startPlayerTwoMove();
        else
            startPlayerOneMove();
    }
    preparePlayPieceRenderList();
    undoButtonLive();
}

void level::takeBackLoss() {
    ConfigManager& config = m_services.config;
    m_player2Score -= 1;
    for (const auto& [key, previous] : {std::pair{m_lossKeyOverall, m_lossPrevOverall},
                                        std::pair{m_lossKeyBoard, m_lossPrevBoard}}) {
        if (previous == 0)
            config.clear(key);
        else
            config.set(key, previous);
    }
    m_services.engine.Kv_RewindMoves(kLiveState, 2);
    startPlayerOneMove();
    m_layer->removeChildByName("endpieces");
    if (m_restartButton) {
        m_restartButton->setEnabled(false);
        m_layer->bounceOut(m_restartButton, BOUNCE_TO_RIGHT, 0);
    }
    if (m_menuButton) {
        m_menuButton->setEnabled(false);
        m_layer->bounceOut(m_menuButton, BOUNCE_TO_LEFT, 0);
    }
    flyBannersOut(BOUNCE_TO_TOP, BOUNCE_TO_BOTTOM);
    if (m_toWinLabel) m_layer->fadeIn(m_toWinLabel, 0.4f);
    clearSplashes();
    m_popupKind = 0;
    if (m_drawButton) m_drawButton->setOpacity(255);
    if (m_boardButton) {
        m_boardButton->setPosition(m_boardButtonPos);
        m_layer->bounceIn(m_boardButton, BOUNCE_FROM_LEFT, 0);
    }
    if (m_boardSize == 15 && m_undoButton) {
        m_undoButton->runAction(stage::EaseBackOut::create(stage::MoveTo::create(0.5f, m_undoPos)));
        if (m_hintButton) m_layer->fadeInFromZero(m_hintButton, 0.5f);
    }
    if (m_undoButton) {
        m_undoButton->setEnabled(false);
        stage::MenuItemSprite* undo = m_undoButton;
        m_undoButton->runAction(
            stage::Sequence::create(stage::DelayTime::create(0.5f),
                                    stage::CallFunc::create([undo] { undo->setEnabled(true); })));
    }
    preparePlayPieceRenderList();
    resetThinkGraphics();
    renderInfo();
    m_services.system.playSFX("select.mp3");
    m_undoLossAvailable = false;
    // The game goes on: it is a match in progress again, and is saved as one.
    config.set(keys::kPlaying, 1);
    config.saveToIni();
}

void level::quitMenuCallback() {
    if (!buttonAllowed() || !openQuitDialog()) return;
    m_services.system.playSFX("select.mp3");
    pushState(LS_CLOSE_DIALOGS);
    pushState(LS_SUB_MENU);
}

void level::optionsMenuCallback() {
    if (!level_states::isOptions(topState()) || !m_optionsButton || !m_optionsButton->isEnabled())
        return;
    m_optionsButton->setEnabled(false);
    stage::Director::getInstance()->pushScene(stage::TransitionSlideInR::create(
        0.25f, levelOptionsLayer::createScene(m_players == 2, gameOver())));
    if (m_services.system.hasAds()) m_services.system.endBannerAds();
}

void level::forgetLossTakeBack() {
    // The results were erased: taking the loss back would bring them back.
    if (!m_undoLossAvailable) return;
    m_undoLossAvailable = false;
    if (m_undoButton) {
        m_undoButton->setEnabled(false);
        m_undoButton->setOpacity(0);
    }
}

void level::changeBoardCallback() {
    if (!level_states::isBoardChange(topState())) return;
    m_services.system.playSFX("select.mp3");
    if (m_boardButton) m_boardButton->setEnabled(false);
    boardManager().incCurrentBoard();
    m_boardRandom = std::rand();
    rebuildScreen();
    m_services.config.saveToIni();
}

void level::rebuildScreen() {
    buildInitialRenderList(false);
    preparePlayPieceRenderList();
    m_p1CloudPhase = 2;
    if (m_players == 2) m_p2CloudPhase = 2;
    if (gomokuAgainstComputer() && m_hintButton) m_hintButton->setEnabled(true);
}

void level::drawCallback() {
    // Only a draw on offer, and only while a person is to move: a decided game cannot be drawn
    // again, and nothing may read the engine under a running calculation.
    if (!m_drawOfferShown || !buttonAllowed()) return;
    m_drawOfferShown = false;
    if (m_drawButton) m_drawButton->setEnabled(false);
    m_drawAgreed = true;
    setState(LS_GAME_END);
    m_services.config.clear(keys::kPlaying);
    m_services.config.saveToIni();
}

void level::restartCallback() {
    if (!m_restartButton || !m_restartButton->isEnabled() || m_leaving) return;
    m_services.system.playSFX("select.mp3");
    m_restartButton->setEnabled(false);
    setState(LS_RESTART);
}

void level::reviewCallback() {
    const bool afterTheGame = gameOver() || topState() == LS_SWAP_SPLASH;
    if (!m_reviewButton || !m_reviewButton->isEnabled() || !afterTheGame || m_leaving) return;
    // Whatever the game's end shows, the look back opens: the ranking chart goes as a touch
    // would end it, and a suggestion stays for the player's answer on the way back.
    if (topState() != LS_GAME_OVER) {
        if (m_popupKind == 6) clearSplashes();
        m_touched = false;
        setState(LS_GAME_OVER);
    }
    m_services.system.playSFX("select.mp3");
    stage::Director::getInstance()->pushScene(ReviewLayer::createScene(m_finishedGame));
}

void level::newGameKey() {
    if (gameOver()) {
        if (m_restartButton && m_restartButton->isVisibleInTree() && m_restartButton->isEnabled())
            restartCallback();
        return;
    }
    if (!buttonAllowed() || warnLock() || !openNewGameDialog()) return;
    m_services.system.playSFX("select.mp3");
    pushState(LS_CLOSE_DIALOGS);
    pushState(LS_SUB_MENU);
}

void level::returnToMenuCallback() {
    // A second tap or key during the slide would pop a second scene.
    if (m_leaving) return;
    m_leaving = true;
    m_services.system.playSFX("select.mp3");
    for (stage::MenuItemSprite* button : {m_restartButton, m_menuButton})
        if (button) button->setEnabled(false);
    if (m_services.system.hasAds()) m_services.system.endBannerAds();
    doInterstitialTest();
    m_services.config.clear(keys::kPlaying);
    m_services.config.saveToIni();
    leaveMatchScene();
}

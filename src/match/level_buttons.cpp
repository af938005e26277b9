// The match buttons: how they are made and laid out with the goal caption, and what they do:
// hint, undo (and taking back a lost game), quit, settings, change board, offer draw, restart
// and menu. Each acts only in the states its guard names; a refused press plays nothing.

#include "match/leave_match.h"
#include "match/level.h"

#include "app/catalogue_text.h"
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
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/transition.h"
#include "ui/board_look.h"
#include "ui/frame_sprite.h"
#include "ui/global_z_tree.h"
#include "ui/layout_frame.h"
#include "ui/t_layer.h"

#include <cstdlib>

namespace keys = statistics_keys;

// Compares the wanted look with m_undoLive and starts a fade only when they differ, so it can be
// called every frame, as personMoved does. The ply count decides: if the computer opened, ply 1
// holds nothing of the person's to take back, while at ply 3 a rewind of two leaves the computer's
// opening on the board.
void level::undoButtonLive() {
    if (m_demo || !level_states::isPlay(topState())) return;
    const int ply = gameState().currentPly;
    // Against the computer, its opening move alone cannot be taken back.
    const bool computerOpened = m_players != 2 && m_whoFirst == 2;
    const bool live = ply > 0 && !(computerOpened && ply == 1);
    if (live == m_undoLive) return;
    m_undoLive = live;
    // Only the opacity changes here. The button stays enabled, and undoCallback tests m_undoLive
    // itself to refuse the press.
    if (m_undoButton) m_layer->fadeTo(m_undoButton, live ? 255 : 50, 0.5f);
}

// Starts the hint search on a worker and pushes LS_HINT_THINKING over the turn's state, so that
// popping it later brings the same turn back. stepHintThinking polls for the result and
// stepHintShown waits for the move that ends the hint.
void level::hintCallback() {
    if (!buttonAllowed()) return;
    m_services.system.playSFX("select.mp3");
    m_thinkMode = 2;
    // A hint found in no time still waits for one whole thinking cycle.
    m_thinkCycleDone = 0;
    startHintThread(m_services.engine);
    pushState(LS_HINT_THINKING);
    // Stays disabled until the hint is used up, comes to nothing or the screen is rebuilt.
    // undoCallback also reads this flag as the sign that a hint is under way.
    if (m_hintButton) m_hintButton->setEnabled(false);
}

// After the game the same button has another meaning: it takes back a loss if one is on offer and
// otherwise does nothing. During play it rewinds moves, but only when the turn guard, the hint and
// m_undoLive all allow it.
void level::undoCallback() {
    if (gameOver()) {
        if (m_undoLossAvailable) takeBackLoss();
        return;
    }
    if (!buttonAllowed()) return;
    // A rewind under a pending or displayed hint would leave that hint pointing at a position that
    // is gone.
    if (gomokuAgainstComputer() && m_hintButton && !m_hintButton->isEnabled()) return;
    if (gameState().currentPly <= 0 || !m_undoLive) return;
    m_services.system.playSFX("select.mp3");
    takeBackMoves();
}

void level::takeBackMoves() {
    CTicTacEngine& engine = m_services.engine;
    if (m_players != 2) {
        // Two plies go, the computer's reply and the person's move before it, so the same person
        // is to move again. undoButtonLive keeps this from being asked for at ply 1 when the
        // computer opened.
        engine.Kv_RewindMoves(kLiveState, 2);
        startPlayerOneMove();
    } else {
        // Read before the rewind and the turn start, because startPlayerOneMove and
        // startPlayerTwoMove replace the top state. One ply back hands the turn to the other
        // player: if player one was to move, the move removed was player two's.
        const bool playerOneWasToMove = topState() == LS_PLAYER_ONE;
        engine.Kv_RewindMoves(kLiveState, 1);
        if (playerOneWasToMove)
            startPlayerTwoMove();
        else
            startPlayerOneMove();
    }
    // The pieces are rebuilt from the rewound position, and only then is the undo button judged
    // again, as the ply count may have dropped to one that cannot be undone.
    preparePlayPieceRenderList();
    undoButtonLive();
}

// Undoes what the end of a lost game changed: the score, the two stored loss counts, the board,
// the end graphics and the buttons. The game then goes on from player one's last turn, with the
// losing exchange removed.
void level::takeBackLoss() {
    ConfigManager& config = m_services.config;
    // Reverses the point that stepGameEnd gave to player two.
    m_player2Score -= 1;
    for (const auto& [key, previous] : {std::pair{m_lossKeyOverall, m_lossPrevOverall},
                                        std::pair{m_lossKeyBoard, m_lossPrevBoard}}) {
        // A previous count of 0 is restored by clearing the key rather than storing a zero. A
        // count that went from 4 to 5 is simply set back to 4.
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
    // On the 15 board the undo button slides back to m_undoPos, the place createButtons recorded
    // for it, and the hint button beside it fades in again.
    if (m_boardSize == 15 && m_undoButton) {
        m_undoButton->runAction(stage::EaseBackOut::create(stage::MoveTo::create(0.5f, m_undoPos)));
        if (m_hintButton) m_layer->fadeInFromZero(m_hintButton, 0.5f);
    }
    if (m_undoButton) {
        // Half a second without input keeps a quick second tap from going on to undo a further
        // pair of moves while the buttons are still moving. The action runs on the very button
        // whose pointer the lambda holds.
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
    // Cleared so that one loss is taken back once; the saved statistics would be stale for a later
    // one.
    m_undoLossAvailable = false;
    // The game goes on: it is a match in progress again, and is saved as one.
    config.set(keys::kPlaying, 1);
    config.saveToIni();
}

void level::quitMenuCallback() {
    // The dialog must open before any state is pushed. If openQuitDialog returns false, the press
    // ends here with no sound and the state stack untouched.
    if (!buttonAllowed() || !openQuitDialog()) return;
    m_services.system.playSFX("select.mp3");
    // The order matters: LS_SUB_MENU lies on top and holds the game while the dialog is open. When
    // it is popped, LS_CLOSE_DIALOGS comes up, and its step removes the dialog and pops back to
    // the interrupted turn.
    pushState(LS_CLOSE_DIALOGS);
    pushState(LS_SUB_MENU);
}

void level::optionsMenuCallback() {
    if (!level_states::isOptions(topState()) || !m_optionsButton || !m_optionsButton->isEnabled())
        return;
    // Disabled before the scene is pushed, so a second tap during the slide fails the guard above
    // and cannot push the settings twice.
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
    // The next design is chosen first, then a new random value is drawn, and only then is the
    // screen rebuilt, so the rebuild sees both.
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
    // The engine still reports no result for an agreed draw, so this flag is what leads
    // stepGameEnd into its draw branch.
    m_drawAgreed = true;
    setState(LS_GAME_END);
    // Normally gameComplete clears this key, but it does so only when the engine has a result,
    // which it lacks here. Left set, the next initNewGame would treat the match as an interrupted
    // one and repeat its opening player.
    m_services.config.clear(keys::kPlaying);
    m_services.config.saveToIni();
}

void level::restartCallback() {
    // m_leaving is tested too, since a restart during the slide to the menu would start a game on
    // a scene that is going away.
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
        // Drops a touch still waiting, so it is not taken for an answer when the match scene runs
        // again.
        m_touched = false;
        setState(LS_GAME_OVER);
    }
    m_services.system.playSFX("select.mp3");
    stage::Director::getInstance()->pushScene(ReviewLayer::createScene(m_finishedGame));
}

// During play this asks through a dialog, as a new game would discard the current one. After the
// game it stands in for the replay button and works only while that button is visible and enabled.
void level::newGameKey() {
    if (gameOver()) {
        if (m_restartButton && m_restartButton->isVisibleInTree() && m_restartButton->isEnabled())
            restartCallback();
        return;
    }
    // The tests run left to right, so the dialog is created only after both guards have passed.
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
    // Leaving this way gives the match up: with the key cleared and saved, the next game counts as
    // new and the opening player alternates.
    m_services.config.clear(keys::kPlaying);
    m_services.config.saveToIni();
    leaveMatchScene();
}

void level::createButtons(bool animate) {
    const float rw = m_hud.width;
    // The people's column in the root's own terms.
    const LayoutFrame column{0, 0, m_hud.width, m_hud.height};
    // Gives each match button the same scale and binds its member callback. m_buttonScale must
    // therefore be set before the first call.
    const auto add = [this](const MenuButton& button, void (level::*callback)(), float z) {
        stage::MenuItemSprite* item = m_layer->addMenuButton(
            *m_buttonMenu, button, [this, callback] { (this->*callback)(); });
        item->setScale(m_buttonScale);
        setGlobalZTree(item, z);
        return item;
    };
    const float settingsWidth = drawnFrameSize("button_settings").width;
    // Makes the settings button 8% of the column's width, and the other buttons share the scale.
    // With a column of 1000 and a frame 160 wide, the scale is 0.5 and w is 80: the settings
    // button ends at 980, the board button starts at 20 and the exit button at 120.
    m_buttonScale = rw * 0.08f / settingsWidth;
    const float w = settingsWidth * m_buttonScale;

    m_optionsButton =
        add({"button_settings", "", "settings", false}, &level::optionsMenuCallback, 30);
    m_optionsButton->setAnchorPoint({1, 0.5f});
    m_optionsButton->setPosition(rw - 0.25f * w, m_buttonRowY);

    m_boardButton = add({"button_board", "", "board", false}, &level::changeBoardCallback, 30);
    m_boardButton->setAnchorPoint({0, 0.5f});
    m_boardButton->setPosition(0.25f * w, m_buttonRowY);
    m_boardButtonPos = m_boardButton->getPosition();
    if (animate) m_layer->bounceIn(m_boardButton, BOUNCE_FROM_LEFT, 0);

    m_exitButton = add({"button_exit", "", "exit", false}, &level::quitMenuCallback, 30);
    m_exitButton->setAnchorPoint({0, 0.5f});
    m_exitButton->setPosition(1.5f * w, m_buttonRowY);

    m_drawButton =
        add({"button_1x4_yellow", "offer_draw", "offer_draw", false}, &level::drawCallback, 20);
    stage::MenuItemSprite* draw = m_drawButton;
    if (stage::Node* caption = draw->getChildByTag(0)) caption->setScale(0.8f);
    if (auto noWin = stage::Label::createWithTTF(catalogueText("offer_draw_no_win"), "comic.ttf",
                                                 rw * 0.1f)) {
        // White on the light designs is carried by its dark rim.
        noWin->enableOutline({0, 0, 0, 255}, 3);
        noWin->setHorizontalAlignment(stage::TextHAlignment::Center);
        noWin->setAnchorPoint({0.5f, 1});
        noWin->setPosition(0.5f * draw->getContentSize().width,
                           -0.2f * draw->getContentSize().height);
        draw->addChild(noWin);
        // The z order is applied again because the label was added after add() had set it for the
        // button's tree.
        setGlobalZTree(draw, 20);
    }
    const float drawHeight = draw->getContentSize().height * m_buttonScale;
    // With ads the button sits one button height above the row; without them it takes the middle
    // of the row itself. showOfferDrawIfDrawn puts it back here each time it is offered.
    m_drawPos = m_services.system.hasAds() ? stage::Vec2{rw / 2, m_buttonRowY - drawHeight}
                                           : stage::Vec2{rw / 2, m_exitButton->getPositionY()};
    m_drawButton->setPosition(m_drawPos);
    m_drawButton->setVisible(false);
    m_drawButton->setEnabled(false);

    m_undoButton = add({"button_undo", "", "undo", false}, &level::undoCallback, 30);
    m_undoButton->setPosition(rw / 2, m_panelTop + w);
    m_undoButton->setOpacity(m_undoLive ? 255 : 50);
    if (gomokuAgainstComputer()) {
        m_hintButton = add({"button_question", "", "hint", false}, &level::hintCallback, 30);
        m_hintButton->setPosition(m_undoButton->getPosition());
        m_layer->setRelativeToVerticalCentre(m_undoButton, LEFT_OF_CENTRE, 0.5f, column);
        m_layer->setRelativeToVerticalCentre(m_hintButton, RIGHT_OF_CENTRE, 0.5f, column);
        if (animate) m_hintButton->setOpacity(50);
    }
    // Recorded after the hint button may have pushed undo to the left. takeBackLoss returns the
    // button to this place, and the replay and menu buttons take it as their starting point.
    m_undoPos = m_undoButton->getPosition();

    m_restartButton = add({"button_small", "replay", "replay", false}, &level::restartCallback, 30);
    if (stage::Node* caption = m_restartButton->getChildByTag(0)) caption->setScale(0.6f);
    m_restartButton->setPosition(m_undoPos);
    m_layer->setRelativeToVerticalCentre(m_restartButton, RIGHT_OF_CENTRE, 0.3f, column);
    m_restartPos = m_restartButton->getPosition();

    m_menuButton = add({"button_small", "menu", "menu", false}, &level::returnToMenuCallback, 30);
    m_menuButton->setPosition(m_undoPos);
    m_layer->setRelativeToVerticalCentre(m_menuButton, LEFT_OF_CENTRE, 0.3f, column);
    m_menuPos = m_menuButton->getPosition();
    // Both exist from the start but stay hidden and disabled, so a tap cannot reach them before
    // the game has ended.
    for (stage::MenuItemSprite* hidden : {m_restartButton, m_menuButton}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
    // Elsewhere m_reviewButton keeps no button from here, which is why its users test the pointer
    // first.
    if (m_services.system.desktopEdition()) {
        m_reviewButton = add({"button_review", "", "review"}, &level::reviewCallback, 30);
        followRestartButton();
    }
}

// Places the review button to the right of the replay button and copies its visibility, enabled
// flag and opacity. The copy is taken once per call, so a later change to the replay button needs
// another call. At scale 0.5, with frames 300 and 100 wide and a replay height of 100, the centres
// lie 100 + 5 = 105 apart.
void level::followRestartButton() {
    if (!m_reviewButton || !m_restartButton) return;
    const float gap = 0.1f * m_buttonScale * m_restartButton->getContentSize().height;
    const float halfWidths =
        m_buttonScale *
        (m_restartButton->getContentSize().width + m_reviewButton->getContentSize().width) / 2;
    m_reviewButton->setPosition(m_restartButton->getPositionX() + halfWidths + gap,
                                m_restartButton->getPositionY());
    m_reviewButton->setVisible(m_restartButton->isVisible());
    m_reviewButton->setEnabled(m_restartButton->isEnabled());
    m_reviewButton->setOpacity(m_restartButton->getOpacity());
}

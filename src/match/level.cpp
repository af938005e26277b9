// Construction, the state stack and the frame step of the match controller.

#include "match/level.h"

#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "match/level_warn_layer.h"
#include "stage/director.h"

#include <cstdlib>

level::level(TLayer* layer, bool demo, MatchServices services)
    : m_layer(layer), m_demo(demo), m_services(services) {
    m_boardRandom = std::rand();
    initNewGame();
    if (!m_demo) m_services.system.startBannerAds();
    m_services.config.set(statistics_keys::kWinsAndDraws, 0);
}

level::~level() {
    // The worker may still be computing for this match; nothing may outlive it under it.
    quiesceWorker();
}

std::uint32_t level::now() const {
    return m_services.system.getMillis();
}

bool level::reached(std::uint32_t deadline) const {
    const std::uint32_t t = now();
    if (t >= deadline) return true;
    stage::Director::getInstance()->wakeWithin((deadline - t) / 1000.0);
    return false;
}

const CGameState& level::gameState() const {
    return m_services.engine.state();
}

void level::quiesceWorker() {
    requestCalcStop();
    waitForCalcSafePoint();
}

void level::setState(int state) {
    m_stateStack.back() = state;
}

void level::pushState(int state) {
    m_stateStack.push_back(state);
}

void level::popState() {
    // The stack is never empty while a match runs.
    if (m_stateStack.size() > 1) m_stateStack.pop_back();
}

bool level::gameOver() const {
    return level_states::isGameOver(topState());
}

bool level::buttonAllowed() const {
    return level_states::isPlay(topState());
}

bool level::isPaused() const {
    return topState() == LS_PAUSED;
}

bool level::demoComplete() const {
    return topState() == LS_DEMO_COMPLETE;
}

bool level::waitsForPerson() const {
    const int s = topState();
    return (s == LS_PLAYER_ONE || s == LS_PLAYER_TWO || s == LS_HINT_SHOWN) || gameOver();
}

void level::cycle() {
    if (m_layoutPending && !m_demo && calmForLayout()) layOutAgain();
    followRestartButton();
    // While the overline warning is open the match stands still; closing it releases the
    // turn through the settle and close-dialog states.
    if (m_warnLock && g_warnLayer && g_warnLayer->isClosed()) cancelSubMenuLock();
    if (m_warnLock) {
        if (topState() != LS_SETTLE) {
            pushState(LS_CLOSE_DIALOGS);
            pushState(LS_SETTLE);
        }
        return;
    }
    switch (topState()) {
    case LS_NEW_GAME:
        stepNewGame();
        break;
    case LS_START_SHOWN:
        stepStartShown();
        break;
    case LS_START_HOLD:
        stepStartHold();
        break;
    case LS_PLAYER_ONE:
        stepPlayerOne();
        break;
    case LS_PLAYER_TWO:
        stepPlayerTwo();
        break;
    case LS_AI_THINKING:
        stepAiThinking();
        break;
    case LS_GAME_END:
        stepGameEnd();
        break;
    case LS_GAME_OVER:
        stepGameOver();
        break;
    case LS_DEMO_RESULT:
        if (reached(m_demoDeadline)) {
            initFadeDemoOut();
            m_demoDeadline = now() + 800;
            setState(LS_DEMO_FADE);
        }
        break;
    case LS_DEMO_FADE:
        if (reached(m_demoDeadline)) setState(LS_DEMO_COMPLETE);
        break;
    case LS_RESTART:
        initRestartGameImagery();
        break;
    case LS_VANISH_PIECES:
        stepVanishPieces();
        break;
    case LS_BLINK_PIECE:
        stepBlinkPiece();
        break;
    case LS_NEXT_GAME:
        initNewGame();
        break;
    case LS_RESTART_WAIT:
        if (reached(m_deadline)) popState();
        break;
    case LS_HINT_SHOWN:
        stepHintShown();
        break;
    case LS_HINT_THINKING:
        stepHintThinking();
        break;
    case LS_SETTLE:
        stepSettle();
        break;
    case LS_CLOSE_DIALOGS:
        stepCloseDialogs();
        break;
    case LS_SWAP_SPLASH_WAIT:
        if (reached(m_deadline)) {
            buildSwapSplash();
            m_deadline = now() + 2000;
            setState(LS_SWAP_SPLASH);
        }
        break;
    case LS_SWAP_SPLASH:
        zoomSwapSplashText();
        if (reached(m_deadline)) {
            doSwapChartSplash();
            setState(LS_SPLASH_WAIT);
        }
        break;
    case LS_SPLASH_WAIT:
        if (m_touched) {
            m_touched = false;
            setState(LS_GAME_OVER);
        }
        break;
    case LS_NORMAL_SPLASH:
        buildNormalSplash();
        setState(LS_SPLASH_WAIT);
        break;
    default:
        break; // 9, 12 and 19: the title or a dialog owns the screen
    }
    if (m_demo) return;
    renderThinking();
    renderBlinking();
    renderBoredThinking();
    buttonAlphaControl();
    renderKeyboardCursor();
}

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
    // The state stack is still empty here, and reading its top would be undefined, so the set-up
    // has to supply the first state before `cycle` runs.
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
    // The request goes first; waiting alone would let the calculation run its full length.
    requestCalcStop();
    waitForCalcSafePoint();
}

void level::setState(LevelState state) {
    m_stateStack.back() = state;
}

void level::pushState(LevelState state) {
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

// The scripted runner's turn wait ends on this. Game over counts too, or a script would wait for a
// turn that cannot come; a hint still being computed does not.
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
    step(static_cast<LevelState>(topState()));
    presentFrame();
}

// One step of the state on top of the stack.
void level::step(LevelState state) {
    switch (state) {
    case LS_NEW_GAME:
        return stepNewGame();
    case LS_START_SHOWN:
        return stepStartShown();
    case LS_START_HOLD:
        return stepStartHold();
    case LS_PLAYER_ONE:
        return stepPlayerOne();
    case LS_PLAYER_TWO:
        return stepPlayerTwo();
    case LS_AI_THINKING:
        return stepAiThinking();
    case LS_GAME_END:
        return stepGameEnd();
    case LS_GAME_OVER:
        return stepGameOver();
    case LS_DEMO_RESULT:
        return stepDemoResult();
    case LS_DEMO_FADE:
        return stepDemoFade();
    case LS_RESTART:
        return initRestartGameImagery();
    case LS_VANISH_PIECES:
        return stepVanishPieces();
    case LS_BLINK_PIECE:
        return stepBlinkPiece();
    case LS_NEXT_GAME:
        return initNewGame();
    case LS_RESTART_WAIT:
        return stepRestartWait();
    case LS_HINT_SHOWN:
        return stepHintShown();
    case LS_HINT_THINKING:
        return stepHintThinking();
    case LS_SETTLE:
        return stepSettle();
    case LS_CLOSE_DIALOGS:
        return stepCloseDialogs();
    case LS_SWAP_SPLASH_WAIT:
        return stepSwapSplashWait();
    case LS_SWAP_SPLASH:
        return stepSwapSplash();
    case LS_SPLASH_WAIT:
        return stepSplashWait();
    case LS_NORMAL_SPLASH:
        return stepNormalSplash();
    case LS_DEMO_COMPLETE:
    case LS_PAUSED:
    case LS_SUB_MENU:
    case LS_UNUSED_GAME_OVER:
        return; // the title or a dialog owns the screen
    }
}

// What the match shows every frame besides the step, in drawing order: the thinking cloud,
// the opponent's blink, the bored opponent's bubbles, the buttons' dimming, and last the
// keyboard's cursor over them all. The demo shows none of it.
void level::presentFrame() {
    if (m_demo) return;
    renderThinking();       // whose turn it is, and the computer thinking
    renderBlinking();       // the opponent's eyes
    renderBoredThinking();  // the opponent's thoughts while the player ponders
    buttonAlphaControl();   // the buttons the state allows, lit; the others dimmed
    renderKeyboardCursor(); // the cell the keyboard is on
}

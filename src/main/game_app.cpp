#include "main/game_app.h"

#include "app/globals.h"
#include "app/start_up.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "data/zanty_text.h"
#include "engine/calc_service.h"
#include "main/script_recorder.h"
#include "match/level_layer.h"
#include "menus/char_menu.h"
#include "menus/hello_world.h"
#include "menus/pre_menu.h"
#include "review/review_layer.h"
#include "stage/director.h"
#include "stage/scene.h"
#include "ui/game_keys.h"
#include "ui/keyboard_focus.h"

namespace keys = statistics_keys;

GameApp::~GameApp() {
    if (!m_started) return;
    gameKeys().setQuit(nullptr);
    // Closing the window leaves a match as going to the background does: it can be resumed.
    // Nothing may free the engine under a running calculation.
    saveMatchInProgress();
    // The title's demo goes before the engine, its worker stopped: never in a static destructor.
    s_level.reset();
    closeRAV();
}

namespace {

// The store says a match is under way ("playing" set and not 0).
bool matchInProgress() {
    return g_confMan->exists(keys::kPlaying) && g_confMan->getInt(keys::kPlaying) != 0;
}

} // namespace

void GameApp::saveMatchInProgress() {
    // The computer's move ends with its best move so far, and the match is saved only once the
    // worker has played it: a snapshot taken under the worker would be torn.
    requestCalcStop();
    waitForCalcSafePoint();
    if (g_levelTLayer && matchInProgress()) g_levelTLayer->controller().saveLevelState();
}

bool GameApp::applicationDidFinishLaunching() {
    stage::Director* director = stage::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    director->setKeyboardNavigation(&gameKeys());
    // Ctrl+Q leaves as closing the window does: a match on the board is kept to be resumed.
    gameKeys().setQuit([this] {
        saveMatchInProgress();
        stage::Director::getInstance()->end();
    });
    initRAV();
    m_started = true;
    const bool shortcut = applyShortcuts();
    director->runWithScene(HelloWorld::createScene());
    if (shortcut) openMatch();
    // A game to look back at opens over the title, which back returns to.
    if (m_options.review) director->pushScene(ReviewLayer::createScene(*m_options.review));
    return true;
}

// Straight into a match (a saved one resumes), with the menus under it as if chosen by hand.
void GameApp::openMatch() {
    // The title's demo gives the engine up first.
    s_level.reset();
    const bool interrupted = matchInProgress();
    std::shared_ptr<stage::Scene> match = levelLayer::createScene();
    if (interrupted && !g_levelTLayer->controller().restoreLevelState()) {
        // No usable saved match: that scene was set up as a resume, so a fresh one replaces it.
        match.reset();
        match = levelLayer::createScene();
    }
    stage::Director* director = stage::Director::getInstance();
    director->pushScene(preMenu::createScene());
    director->pushScene(charMenu::createScene(false));
    director->pushScene(match);
}

bool GameApp::applyShortcuts() {
    ConfigManager& config = *g_confMan;
    const bool shortcut = m_options.board || m_options.twoPlayers || m_options.opponent;
    if (m_options.board) config.set(keys::kBoardSize, *m_options.board);
    if (m_options.twoPlayers) config.set(keys::kPlayers, 2);
    if (m_options.opponent) {
        config.set(keys::kPlayers, 1);
        People(config, *g_text).changeOpponent(*m_options.opponent);
    }
    if (m_options.language) {
        config.set(keys::kLanguage, *m_options.language);
        g_text->loadTextFile(*m_options.language);
    }
    if (!shortcut) return false;
    if (!config.exists(keys::kPlayers)) config.set(keys::kPlayers, 1);
    // A match against the computer always has its opponent stored, as the menu stores it.
    if (config.getInt(keys::kPlayers) != 2 && !config.exists(keys::kOpponentId))
        People(config, *g_text).changeOpponent(1);
    return true;
}

void GameApp::applicationDidEnterBackground() {
    if (m_recorder) m_recorder->background();
    stage::Director::getInstance()->stopAnimation();
    saveMatchInProgress();
}

void GameApp::applicationWillEnterForeground() {
    if (m_recorder) m_recorder->foreground();
    stage::Director::getInstance()->startAnimation();
}

#include "main/game_app.h"

#include "app/globals.h"
#include "app/start_up.h"
#include "calc_service.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "data/zanty_text.h"
#include "main/script_recorder.h"
#include "match/level_layer.h"
#include "stage/director.h"
#include "stage/scene.h"
#include "ui/button_scale.h"

namespace keys = statistics_keys;

GameApp::~GameApp() {
    if (!m_started) return;
    // Closing the window leaves a match as going to the background does: it can be resumed.
    // Nothing may free the engine under a running calculation.
    saveMatchInProgress();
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
    initRAV();
    // The title sets the buttons' scale; a match opened straight away needs it as well.
    fitButtonScaleToScreen();
    m_started = true;
    applyShortcuts();
    director->runWithScene(openMatch());
    return true;
}

std::shared_ptr<stage::Scene> GameApp::openMatch() {
    const bool interrupted = matchInProgress();
    std::shared_ptr<stage::Scene> scene = levelLayer::createScene();
    if (!interrupted || g_levelTLayer->controller().restoreLevelState()) return scene;
    // No usable saved match: that scene was set up as a resume, so a fresh one replaces it.
    scene.reset();
    return levelLayer::createScene();
}

void GameApp::applyShortcuts() {
    ConfigManager& config = *g_confMan;
    if (m_options.board) config.set(keys::kBoardSize, *m_options.board);
    if (m_options.twoPlayers) config.set(keys::kPlayers, 2);
    if (m_options.opponent) {
        config.set(keys::kPlayers, 1);
        People(config, *g_text).changeOpponent(*m_options.opponent);
    }
    if (!config.exists(keys::kPlayers)) config.set(keys::kPlayers, 1);
    // A match against the computer always has its opponent stored, as the menu stores it.
    if (config.getInt(keys::kPlayers) != 2 && !config.exists(keys::kOpponentId))
        People(config, *g_text).changeOpponent(1);
    if (m_options.language) {
        config.set(keys::kLanguage, *m_options.language);
        g_text->loadTextFile(*m_options.language);
    }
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

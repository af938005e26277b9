/*
 * Connects the match controller to the stage. Each update runs one cycle of the controller, a
 * touch is handed over as a location as soon as it begins, and window changes and focus questions
 * are passed on to it. The layer owns the controller, while g_levelTLayer is a plain pointer that
 * createScene sets and the destructor clears, so its users must test it for null.
 */
#include "match/level_layer.h"

#include "app/globals.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/zanty_text.h"
#include "engine/tic_tac_engine.h"
#include "stage/event_listener.h"
#include "stage/menu.h"
#include "stage/scene.h"

levelLayer* g_levelTLayer = nullptr;

MatchServices gameServices() {
    // Dereferences g_QorvTicTac, so that object must exist before a match is created.
    return MatchServices{gameScreenServices(), *g_QorvTicTac};
}

std::shared_ptr<stage::Scene> levelLayer::createScene() {
    auto scene = stage::Scene::create();
    auto layer = std::make_shared<levelLayer>(gameServices());
    g_levelTLayer = layer.get();
    scene->addChild(layer);
    return scene;
}

levelLayer::levelLayer(MatchServices services) {
    auto touches = stage::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](const stage::Touch& touch) {
        m_level->setTouched(touch.getLocation());
        return true;
    };
    addEventListener(std::move(touches));
    scheduleUpdate();
    m_level = std::make_unique<level>(this, false, services);
}

levelLayer::~levelLayer() {
    // A released layer must not be found by the background hook or the dialogs.
    if (g_levelTLayer == this) g_levelTLayer = nullptr;
}

void levelLayer::onEnter() {
    TLayer::onEnter();
    m_level->refreshReadingAids();
}

void levelLayer::update(float) {
    m_level->cycle();
}

void levelLayer::layoutScreen() {
    m_level->followWindow();
}

void levelLayer::onKeyReleased(stage::KeyCode key) {
    if (key != stage::KeyCode::Back) return;
    // After a game there is nothing to lose, so Back leaves without asking. During a game the
    // question opens only while buttons are allowed, no warning lock holds and the match is not
    // paused.
    if (m_level->gameOver()) {
        m_level->returnToMenuCallback();
        return;
    }
    if (m_level->buttonAllowed() && !m_level->warnLock() && !m_level->isPaused())
        m_level->quitMenuCallback();
}

bool levelLayer::hasOwnFocus() const {
    return m_level->keyboardCursorBelongs() || m_level->splashAwaitsAnyTouch();
}

stage::Node* levelLayer::preferredFocus() const {
    return m_level->keyboardFirstStop();
}

std::optional<KeyboardLook> levelLayer::keyboardLook() const {
    const Board board = m_level->boardManager().getBoardIndex();
    return KeyboardLook{board.pieceSheet, board.popColour};
}

void levelLayer::killQuitMenu() {
    m_level->resetAfterSubMenu();
}

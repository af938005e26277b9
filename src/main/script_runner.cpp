#include "main/script_runner.h"

#include "app/globals.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "stage/application.h"
#include "stage/director.h"
#include "stage/scene.h"
#include "stage/sdl/sdl_host.h"

#include <cstdio>

namespace {

constexpr std::int64_t kFrameMicros = 1'000'000 / 60;
constexpr std::int64_t kTurnLimitMicros = 120'000'000;

stage::Node* visibleNamed(stage::Node* node, const std::string& name) {
    if (!node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (const auto& child : node->getChildren())
        if (stage::Node* found = visibleNamed(child.get(), name)) return found;
    return nullptr;
}

void collectNames(stage::Node* node, std::string& names) {
    if (!node->isVisible()) return;
    if (!node->getName().empty()) names += (names.empty() ? "" : ", ") + node->getName();
    for (const auto& child : node->getChildren()) collectNames(child.get(), names);
}

stage::Node* runningScene() {
    return stage::Director::getInstance()->getRunningScene();
}

} // namespace

WallClock VirtualClock::wallClock() {
    return [this] {
        const std::int64_t micros = m_micros.load();
        return WallTime{micros / 1'000'000, micros % 1'000'000};
    };
}

int ScriptRunner::run(const ParsedScript& script) {
    if (!m_app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "vavirazav: the game could not start\n");
        return 1;
    }
    // The engine seeds its draws from the wall clock; a script's game draws from its virtual
    // one, so that the same script plays the same game.
    g_QorvTicTac->random().Ra_SetRandomSeed(
        static_cast<int>(m_clock.micros() / 1000 % 2147483646 + 1));
    frame();
    for (const ScriptStep& step : script.steps) {
        if (step.kind == ScriptStep::Kind::Quit) break;
        const std::string failure = runStep(step);
        if (!failure.empty()) {
            std::fprintf(stderr, "vavirazav: script line %d: %s\n", step.line, failure.c_str());
            return 2;
        }
        // The game ended itself (Ctrl+Q): the steps after it have no game to play.
        if (stage::Director::getInstance()->isEnded()) break;
    }
    waitForCalcSafePoint();
    return 0;
}

void ScriptRunner::frame() {
    waitForCalcSafePoint();
    m_clock.advanceMicros(kFrameMicros);
    stage::Director* director = stage::Director::getInstance();
    // In the background the clock runs on and the game stands still.
    if (director->isAnimating()) director->stepFrame(1.0f / 60);
}

void ScriptRunner::tap(float x, float y) {
    stage::Director* director = stage::Director::getInstance();
    director->touchBegan(0, {x, y});
    director->touchEnded(0, {x, y});
}

std::string ScriptRunner::waitTurn() {
    const std::int64_t limit = m_clock.micros() + kTurnLimitMicros;
    frame();
    while (!g_levelTLayer || !g_levelTLayer->controller().waitsForPerson()) {
        if (m_clock.micros() >= limit) return "no turn for a person came within 120 s";
        frame();
    }
    return {};
}

std::string ScriptRunner::runStep(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    stage::Director* director = stage::Director::getInstance();
    const stage::Size size = director->getVisibleSize();
    switch (step.kind) {
    case Kind::Wait: {
        const std::int64_t until = m_clock.micros() + std::int64_t{step.milliseconds} * 1000;
        while (m_clock.micros() < until) frame();
        return {};
    }
    case Kind::WaitTurn:
        return waitTurn();
    case Kind::Tap:
        tap(step.x * size.width, (1 - step.y) * size.height);
        return {};
    case Kind::TapCell: {
        if (!g_levelTLayer) return "no match runs";
        level& match = g_levelTLayer->controller();
        const BoardCell cell{step.text[0] - 'a', std::stoi(step.text.substr(1)) - 1};
        if (cell.column >= match.boardSize() || cell.row < 0 || cell.row >= match.boardSize())
            return step.text + " is not on the " + std::to_string(match.boardSize()) + "x" +
                   std::to_string(match.boardSize()) + " board";
        const stage::Vec2 at = match.cellOnScreen(cell);
        tap(at.x, at.y);
        return {};
    }
    case Kind::TapNode: {
        stage::Node* scene = runningScene();
        stage::Node* node = scene ? visibleNamed(scene, step.text) : nullptr;
        if (!node) {
            std::string names;
            if (scene) collectNames(scene, names);
            return "no visible node " + step.text + "; visible: " + names;
        }
        const stage::Vec2 at = node->convertToWorldSpace(
            {node->getContentSize().width / 2, node->getContentSize().height / 2});
        tap(at.x, at.y);
        return {};
    }
    case Kind::Resize:
        if (!m_host.resize({static_cast<float>(step.width), static_cast<float>(step.height)}))
            return "the window could not take the size " + std::to_string(step.width) + "x" +
                   std::to_string(step.height);
        return {};
    case Kind::Key: {
        const stage::KeyCode key = stage::keyByName(step.text);
        director->keyPressed(key);
        director->keyReleased(key);
        return {};
    }
    case Kind::Background:
        m_app.applicationDidEnterBackground();
        return {};
    case Kind::Foreground:
        m_app.applicationWillEnterForeground();
        return {};
    case Kind::Screenshot:
        director->drawScene();
        if (!m_host.saveScreenshot(step.text)) return "could not write " + step.text;
        return {};
    case Kind::Quit:
        return {};
    }
    return {};
}

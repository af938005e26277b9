/*
 * Plays a whole script in one blocking call, making the frames itself. `run` starts the game,
 * seeds the engine and hands the steps to `runStep` in order; those that take time call `frame`
 * until the virtual clock or the match lets them end. Real time sets no limit here, as both waits
 * are measured on that clock.
 */
#include "main/script_runner.h"
#include "main/script_actions.h"

#include "app/globals.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "stage/application.h"
#include "stage/director.h"
#include "stage/sdl/sdl_host.h"

#include <cstdio>

namespace {

// Whole microseconds, 16666, so 60 frames make 999960: "wait 1000" takes 61 frames.
constexpr std::int64_t kFrameMicros = 1'000'000 / 60;
constexpr std::int64_t kTurnLimitMicros = 120'000'000;

} // namespace

WallClock VirtualClock::wallClock() {
    return [this] {
        // Read once, so that seconds and microseconds belong to the same moment. The function
        // returned holds `this`, and the clock must outlive it.
        const std::int64_t micros = m_micros.load();
        return WallTime{micros / 1'000'000, micros % 1'000'000};
    };
}

// Gives 1 when the game can't start. The seed stays within 1..2147483646, never 0: a clock at
// 1'000'000'000 microseconds gives 1000001.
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
    // The last step may have left a calculation running; it is waited for before the caller goes
    // on.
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

std::string ScriptRunner::waitTurn() {
    const std::int64_t limit = m_clock.micros() + kTurnLimitMicros;
    // One frame goes first, so that a touch made by the step before is taken up before the turn is
    // looked at.
    frame();
    while (!turnOfAPerson()) {
        if (m_clock.micros() >= limit) return "no turn for a person came within 120 s";
        frame();
    }
    return {};
}

std::string ScriptRunner::runStep(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
    case Kind::Wait: {
        // Widened before the multiplication, as an int would overflow above 2147483 ms.
        const std::int64_t until = m_clock.micros() + std::int64_t{step.milliseconds} * 1000;
        while (m_clock.micros() < until) frame();
        return {};
    }
    case Kind::WaitTurn:
        return waitTurn();
    case Kind::Resize:
        if (!m_host.resize({static_cast<float>(step.width), static_cast<float>(step.height)}))
            return "the window could not take the size " + std::to_string(step.width) + "x" +
                   std::to_string(step.height);
        return {};
    case Kind::Screenshot:
        // Drawn anew, so that the picture shows what steps since the last frame changed, such as a
        // resize.
        stage::Director::getInstance()->drawScene();
        if (!m_host.saveScreenshot(step.text)) return "could not write " + step.text;
        return {};
    case Kind::Locate: {
        stage::Vec2 fraction;
        std::string failure = locate(step.text, fraction);
        if (failure.empty()) std::printf("%s\n", locatedAt(step.text, fraction).c_str());
        return failure;
    }
    case Kind::Quit:
        return {};
    default:
        return actOnStep(step, m_app);
    }
}

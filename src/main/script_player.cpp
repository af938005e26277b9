/*
 * Steps through a parsed script from a frame loop that calls `advance` again and again. `runStep`
 * gives three answers: true for done, false with a reason for failed, and false without one for
 * still waiting. `advance` moves on, ends the script or returns to the loop accordingly. The
 * position in the script and the start of the current wait are kept between frames, and the log
 * grows with each finished or failed step.
 */
#include "main/script_player.h"

#include "main/script_actions.h"
#include "stage/director.h"

namespace {

constexpr std::int64_t kTurnLimitMs = 120'000;

// The step as its line says it.
std::string describe(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
    case Kind::Wait:
        return "wait " + std::to_string(step.milliseconds);
    case Kind::WaitTurn:
        return "wait-turn";
    case Kind::Tap:
        return "tap " + std::to_string(step.x) + " " + std::to_string(step.y);
    case Kind::TapCell:
        return "tap-cell " + step.text;
    case Kind::TapNode:
        return "tap-node " + step.text;
    case Kind::Locate:
        // The target is left out because `locatedAt` brings it: the log reads "locate c3 at 0.5000
        // 0.4120".
        return "locate";
    case Kind::Key:
        return "key " + step.text;
    case Kind::Resize:
        return "resize";
    case Kind::Background:
        return "background";
    case Kind::Foreground:
        return "foreground";
    case Kind::Screenshot:
        return "screenshot " + step.text;
    case Kind::Quit:
        return "quit";
    }
    return {};
}

} // namespace

ScriptPlayer::ScriptPlayer(ParsedScript script, stage::Application& app,
                           std::function<std::int64_t()> nowMs)
    : m_script(std::move(script)), m_app(app), m_nowMs(std::move(nowMs)) {
    // A script with a parse error runs none of its steps: the first `advance` returns true and the
    // log holds only the error.
    if (!m_script.error.empty()) {
        m_log = "script " + m_script.error + "\n";
        m_ended = true;
    }
}

bool ScriptPlayer::advance() {
    // Steps that act at once follow each other within one frame; only a waiting step gives the
    // frame back.
    while (!m_ended && m_next < m_script.steps.size()) {
        const ScriptStep& step = m_script.steps[m_next];
        std::string failure;
        if (!runStep(step, failure)) {
            if (failure.empty()) return false; // waits: looked at again next frame
            m_log += "script line " + std::to_string(step.line) + ": " + failure + "\n";
            m_ended = true;
            break;
        }
        // The next waiting step must start its own count; with the old start kept, a second "wait
        // 500" would end at once.
        m_waitingSince = -1;
        ++m_next;
        if (step.kind == ScriptStep::Kind::Quit) m_ended = true;
        // A key such as ctrl+q can end the game, and the steps left would have none to act on.
        if (stage::Director::getInstance()->isEnded()) m_ended = true;
    }
    m_ended = true;
    return true;
}

bool ScriptPlayer::runStep(const ScriptStep& step, std::string& failure) {
    using Kind = ScriptStep::Kind;
    const std::int64_t now = m_nowMs();
    switch (step.kind) {
    case Kind::Wait:
        // The first look at the step starts its wait. For "wait 500" first seen at 1000, a frame
        // at 1490 still waits and one at 1510 goes on.
        if (m_waitingSince < 0) m_waitingSince = now;
        if (now - m_waitingSince < step.milliseconds) return false;
        note(step, {});
        return true;
    case Kind::WaitTurn:
        if (m_waitingSince < 0) m_waitingSince = now;
        // The turn is tested before the limit, so one that comes just at the limit still counts.
        if (turnOfAPerson()) {
            note(step, ", " + std::to_string(now - m_waitingSince) + " ms");
            return true;
        }
        if (now - m_waitingSince >= kTurnLimitMs)
            failure = "no turn for a person came within 120 s";
        return false;
    case Kind::Resize:
        failure = "a page's size is the browser's: resize it there";
        return false;
    case Kind::Screenshot:
        failure = "a page's pictures are taken by the browser, not by the script";
        return false;
    case Kind::Locate: {
        stage::Vec2 fraction;
        failure = locate(step.text, fraction);
        if (!failure.empty()) return false;
        note(step, " " + locatedAt(step.text, fraction));
        return true;
    }
    case Kind::Quit:
        note(step, {});
        return true;
    default:
        failure = actOnStep(step, m_app);
        if (!failure.empty()) return false;
        note(step, {});
        return true;
    }
}

void ScriptPlayer::note(const ScriptStep& step, const std::string& more) {
    m_log += "line " + std::to_string(step.line) + ": " + describe(step) + more + "\n";
}

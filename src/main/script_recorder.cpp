/*
 * Writes input as script lines that parseScript can read back, each preceded by the time since the
 * last one. Lines are flushed at once, so a crash keeps the steps that led to it.
 */
#include "main/script_recorder.h"

#include <cstdio>

// m_last calls the member m_millis, so the class must declare m_millis first.
ScriptRecorder::ScriptRecorder(std::ostream& out, std::function<std::int64_t()> millis)
    : m_out(out), m_millis(std::move(millis)), m_last(m_millis()) {
    m_out << "# recorded by vavirazav --record\n" << std::flush;
}

void ScriptRecorder::waitSinceLast() {
    const std::int64_t now = m_millis();
    if (now > m_last) m_out << "wait " << now - m_last << '\n';
    m_last = now;
}

void ScriptRecorder::record(const stage::Director::InputEvent& event, stage::Size size) {
    using Kind = stage::Director::InputEvent::Kind;
    // A script's key step is a press and its release: the press is recorded.
    if (event.kind == Kind::KeyReleased) return;
    // Returning before waitSinceLast leaves m_last alone, so this time joins the next wait.
    if (event.kind == Kind::KeyPressed && event.key == stage::KeyCode::None) return;
    waitSinceLast();
    if (event.kind == Kind::KeyPressed) {
        m_out << "key " << stage::keyName(event.key) << '\n' << std::flush;
        return;
    }
    char line[64];
    // Script fractions run from the top: y 180 of 720 becomes 0.7500.
    std::snprintf(line, sizeof line, "tap %.4f %.4f\n", event.location.x / size.width,
                  1 - event.location.y / size.height);
    m_out << line << std::flush;
}

void ScriptRecorder::background() {
    waitSinceLast();
    m_out << "background\n" << std::flush;
}

void ScriptRecorder::foreground() {
    waitSinceLast();
    m_out << "foreground\n" << std::flush;
}

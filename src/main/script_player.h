#pragma once
// Plays a script on the frames of a loop that is not its own (a browser page's), in real time:
// each frame it runs the steps that act at once and looks again at a step that waits. The
// page's size is the browser's and its pictures are the page's to take, so `resize` and
// `screenshot` are refused there. What it did is kept as a log, one line a step.

#include "main/script.h"

#include <cstdint>
#include <functional>
#include <string>

namespace stage {
class Application;
}

class ScriptPlayer {
public:
    // `nowMs` reads a clock in milliseconds.
    ScriptPlayer(ParsedScript script, stage::Application& app, std::function<std::int64_t()> nowMs);
    // Runs what the script can run in this frame; true once it has ended (every step done, a
    // `quit`, or a step that failed, which ends the log).
    bool advance();
    const std::string& log() const { return m_log; }

private:
    // Whether the step is done (`failure` set when it cannot be).
    bool runStep(const ScriptStep& step, std::string& failure);
    // The step done, in the log, with `more` after it.
    void note(const ScriptStep& step, const std::string& more);

    ParsedScript m_script;
    stage::Application& m_app;
    std::function<std::int64_t()> m_nowMs;
    std::size_t m_next = 0;
    // When the step that waits began waiting, or -1.
    std::int64_t m_waitingSince = -1;
    std::string m_log;
    bool m_ended = false;
};

#pragma once
// Runs a script against the real game offscreen, on a virtual clock that advances 1/60 s per
// frame. Before every frame the computer's move or hint of the last frame is waited for, so a
// calculation always ends within the frame it started in, whatever the machine's speed, and
// the same script always gives the same game and the same pictures.

#include "app/system.h"
#include "main/script.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace stage {
class Application;
namespace sdl {
class SdlHost;
}
} // namespace stage

// The time the game reads in a scripted run.
class VirtualClock {
public:
    WallClock wallClock();
    void advanceMicros(std::int64_t micros) { m_micros += micros; }
    std::int64_t micros() const { return m_micros; }

private:
    // Read by the worker thread too.
    std::atomic<std::int64_t> m_micros{1'000'000'000};
};

class ScriptRunner {
public:
    ScriptRunner(stage::sdl::SdlHost& host, stage::Application& app, VirtualClock& clock)
        : m_host(host), m_app(app), m_clock(clock) {}
    // 0 when every step ran; otherwise prints "script line N: why" on stderr and gives 2.
    int run(const ParsedScript& script);

private:
    // Empty when the step ran, else why it failed.
    std::string runStep(const ScriptStep& step);
    void frame();
    std::string waitTurn();

    stage::sdl::SdlHost& m_host;
    stage::Application& m_app;
    VirtualClock& m_clock;
};

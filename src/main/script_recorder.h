#pragma once
// Writes what the player does in a window as a script the headless game replays: the time
// between two actions as "wait MS", a touch as "tap X Y" in fractions of the window from the
// top-left, the back key, and going to the background and back. Each line is written as it
// happens, so a replay of a fault survives the fault.

#include "stage/director.h"

#include <cstdint>
#include <functional>
#include <ostream>

class ScriptRecorder {
public:
    // `millis` reads the time the waits are measured in; `size` is the window's render size.
    ScriptRecorder(std::ostream& out, std::function<std::int64_t()> millis);

    void record(const stage::Director::InputEvent& event, stage::Size size);
    void background();
    void foreground();

private:
    void waitSinceLast();

    std::ostream& m_out;
    std::function<std::int64_t()> m_millis;
    std::int64_t m_last;
};

#pragma once

namespace stage {

// Wakes a host's frame loop that waits for input, so that it steps a frame at once: for work
// finished on another thread that a per-frame update polls. Safe on any thread; it does nothing
// until a host has installed its way of waking (`setHostWaker`, null to remove it).
void wakeHost();
void setHostWaker(void (*waker)());

} // namespace stage

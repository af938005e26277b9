/*
 * Keeps the host's waker in one atomic pointer, so it can be installed and called from different
 * threads.
 */
#include "stage/wake_up.h"

#include <atomic>

namespace stage {

namespace {

std::atomic<void (*)()> g_waker{nullptr};

} // namespace

void wakeHost() {
    // Loaded once, so a removal between test and call cannot leave a null call.
    if (void (*waker)() = g_waker.load(std::memory_order_acquire)) waker();
}

void setHostWaker(void (*waker)()) {
    g_waker.store(waker, std::memory_order_release);
}

} // namespace stage

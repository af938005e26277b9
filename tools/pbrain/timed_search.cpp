#include "timed_search.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Far more than a search gets through in any turn limit: the clock ends it.
constexpr int kUnboundedIterations = 1'000'000'000;
// The character's calculation, without the early stop: the time is there to be used.
constexpr int kThinkingFlags = kCalculationFlags & ~kProfileEarlyStop;

} // namespace

cli::ComputedMove thinkFor(CTicTacEngine& engine, const SCharacter& character,
                           std::chrono::milliseconds budget) {
    if (budget.count() <= 0) return cli::computeMove(engine, character);
    engine.setIterationLimit(kUnboundedIterations);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    cli::ComputedMove result;
    std::thread worker([&] {
        cli::ComputedMove computed = cli::computeMove(engine, character, kThinkingFlags);
        const std::lock_guard lock(mutex);
        result = computed;
        done = true;
        finished.notify_one();
    });
    {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, budget, [&] { return done; })) engine.requestStop();
    }
    worker.join();
    engine.clearStopRequest();
    engine.setIterationLimit(0);
    return result;
}

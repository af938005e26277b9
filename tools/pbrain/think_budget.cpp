#include "think_budget.h"

#include <algorithm>

namespace {

// What answering costs besides the search, and a share kept back against a busy machine.
constexpr std::int64_t kFixedMargin = 30;
constexpr double kKeptBack = 0.1;

} // namespace

int expectedMovesLeft(int stonesOnBoard) {
    // This brain's games against the strongest character end after some 42 stones, 21 moves
    // each (brain-bench strength: the median of 28 games at 100 ms); a few go on past 130. The
    // estimate never drops below ten, so that a long game still has time at its end.
    return std::max(10, 24 - stonesOnBoard / 2);
}

std::int64_t thinkMilliseconds(const ClockLimits& limits, int stonesOnBoard) {
    std::int64_t allowed = std::max<std::int64_t>(limits.turn, 0);
    const bool matchClock = limits.match > 0 || limits.timeLeft >= 0;
    if (matchClock && limits.timeLeft >= 0)
        allowed = std::min(allowed, limits.timeLeft / expectedMovesLeft(stonesOnBoard));
    const auto kept = static_cast<std::int64_t>(static_cast<double>(allowed) * kKeptBack);
    return std::max<std::int64_t>(0, allowed - kept - kFixedMargin);
}

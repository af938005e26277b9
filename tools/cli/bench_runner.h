#pragma once
// Runs one bench case: the position is set up afresh and computed the given number of times
// with the same seeds, so every run must choose the same move with the same iterations.

#include <optional>

#include "bench_cases.h"
#include "engine_driver.h"

namespace cli {

struct BenchMeasurement {
    ComputedMove first; // the move and figures of the first run
    double medianMs = 0;
    double worstMs = 0;
    bool repeatable = true; // every run chose the same move with the same iteration count
};

// Nothing when the position's moves cannot be played or leave a finished game.
std::optional<BenchMeasurement> measureCase(CTicTacEngine& engine, const BenchCase& benchCase,
                                            int runs);

} // namespace cli

/*
 * Replays a bench position before each run, times one computation on it and condenses the runs
 * into a BenchMeasurement. The move list is parsed once, while the engine is shared by the runs
 * and so is brought back to the same position and seeds each time.
 */
#include "bench_runner.h"

#include <algorithm>
#include <vector>

#include "engine/move_notation.h"
#include "position_setup.h"

namespace cli {

std::optional<BenchMeasurement> measureCase(CTicTacEngine& engine, const BenchCase& benchCase,
                                            int runs) {
    const BenchPosition& p = benchCase.position;
    const auto moves = parseMoveList(p.moves, p.boardCode);
    if (!moves) return std::nullopt;
    const Position position{p.boardCode, *moves, kBenchRandomSeed, kBenchGameSeed};
    const SCharacter character = playerCharacter(benchCase.player, p.boardCode);
    BenchMeasurement result;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // setUpPosition returns the index of the first refused move, or a negative number when all
        // were accepted.
        if (setUpPosition(engine, position) >= 0 || gameResult(engine) != GameResult::InProgress)
            return std::nullopt;
        // The hint rows measure the hint the game gives, with its check for wins in one.
        const ComputedMove computed = benchCase.player == BenchPlayer::Hint
                                          ? computeHint(engine)
                                          : computeMove(engine, character);
        if (run == 0) result.first = computed;
        // The flag stays false once a run has differed; run 0 is compared with itself and passes.
        result.repeatable = result.repeatable && computed.found == result.first.found &&
                            computed.move.cell == result.first.move.cell &&
                            computed.iterations == result.first.iterations;
        times.push_back(computed.milliseconds);
    }
    std::sort(times.begin(), times.end());
    // Five runs give index 2, the third smallest time, and one run gives index 0. runs must be at
    // least 1, since an empty list has no element to read here.
    result.medianMs = times[times.size() / 2];
    result.worstMs = times.back();
    return result;
}

} // namespace cli

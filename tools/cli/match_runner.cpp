/*
 * Spreads a list of games over threads that draw from one shared queue. Each worker owns an engine
 * and takes the next index until none is left, writing the outcome to the slot of that index. Only
 * the index counter and the progress line are shared for writing; runGames joins the workers
 * before it takes the results.
 */
#include "match_runner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>

#include "engine_driver.h"

namespace cli {

namespace {

class GameQueue {
public:
    GameQueue(int boardCode, const std::vector<ScheduledGame>& games, std::uint32_t seed,
              std::ostream& progress)
        : m_boardCode(boardCode), m_games(games), m_seed(seed), m_progress(progress),
          m_outcomes(games.size()) {}

    void work() {
        const auto engine = makeEngine();
        // The atomic increment hands each index to one thread only. Every worker draws one index
        // past the end before it stops, so m_next finishes above the number of games.
        for (int i = m_next++; i < static_cast<int>(m_games.size()); i = m_next++) {
            SCharacter sides[2];
            for (int side = 0; side < 2; ++side)
                sides[side] = opponentCharacter(m_boardCode, m_games[i].opponents[side])
                                  .value_or(kHintCharacter);
            m_outcomes[i] = playComputerGame(*engine, m_boardCode, sides, seedsForGame(m_seed, i));
            reportProgress();
        }
    }

    // Moves the outcomes out, so it may be called once, after all workers have been joined.
    std::vector<GameOutcome> take() { return std::move(m_outcomes); }

private:
    void reportProgress() {
        // Guards both the count and the stream, so the printed numbers rise in order.
        const std::lock_guard lock(m_progressMutex);
        m_progress << '\r' << ++m_finished << '/' << m_games.size() << " games" << std::flush;
    }

    int m_boardCode;
    // A reference: the caller's list must outlive the queue.
    const std::vector<ScheduledGame>& m_games;
    std::uint32_t m_seed;
    std::ostream& m_progress;
    std::vector<GameOutcome> m_outcomes; // each slot written by the one thread that played it
    std::atomic<int> m_next{0};
    std::mutex m_progressMutex;
    int m_finished = 0;
};

} // namespace

std::vector<GameOutcome> runGames(int boardCode, const std::vector<ScheduledGame>& games,
                                  std::uint32_t matchSeed, int jobs, std::ostream& progress) {
    GameQueue queue(boardCode, games, matchSeed, progress);
    // No more threads than games: 8 jobs for 3 games start 3. The inner max keeps the upper bound
    // at 1 for an empty list, since std::clamp needs it no lower than the lower bound.
    const int threads = std::clamp(jobs, 1, std::max(1, static_cast<int>(games.size())));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back([&queue] { queue.work(); });
    for (auto& worker : workers) worker.join();
    if (!games.empty()) progress << '\n';
    return queue.take();
}

void addOutcome(const GameOutcome& outcome, Tally& sideZero, Tally& sideOne) {
    Tally* tallies[2] = {&sideZero, &sideOne};
    for (int side = 0; side < 2; ++side) {
        Tally& t = *tallies[side];
        if (outcome.winner < 0)
            ++t.draws;
        else if (outcome.winner == side)
            ++t.wins;
        else
            ++t.losses;
        // Time and moves go with the side that spent them, whoever won.
        t.milliseconds += outcome.milliseconds[side];
        t.moves += outcome.moves[side];
    }
}

} // namespace cli

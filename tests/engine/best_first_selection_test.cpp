// The best-first selection against the plain scan it stands for: each pass swaps in the best
// remaining score, and a tie with the best so far takes over when a fresh draw is odd.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/best_first_selection.h"

namespace {

struct Selected {
    std::vector<int> cells;
    std::vector<int> scores;
    std::uint32_t seed;
};

Selected plainScan(std::vector<int> scores, int passes, std::uint32_t seed) {
    CKRandom random(seed);
    std::vector<int> cells(scores.size());
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i);
    const int count = static_cast<int>(scores.size());
    for (int i = 0; i < passes && i < count - 1; ++i) {
        int candidate = i;
        for (int j = i + 1; j < count; ++j)
            if (scores[j] > scores[candidate] ||
                (scores[j] == scores[candidate] && (random.Ra_GenNextRandomNumber() & 1u) != 0))
                candidate = j;
        std::swap(cells[i], cells[candidate]);
        std::swap(scores[i], scores[candidate]);
    }
    return {cells, scores, random.seed};
}

// The same scores at increasing positions spread over the rows, so rows are skipped, shared and
// left empty.
Selected selected(const std::vector<int>& scores, int passes, int level, std::uint32_t seed,
                  std::mt19937& rng) {
    std::vector<int> positions(static_cast<std::size_t>(kGridCells));
    for (int p = 0; p < kGridCells; ++p) positions[static_cast<std::size_t>(p)] = p;
    std::shuffle(positions.begin(), positions.end(), rng);
    positions.resize(scores.size());
    std::sort(positions.begin(), positions.end());
    SScoredMoves moves;
    std::vector<int> written(static_cast<std::size_t>(kGridCells));
    moves.clear(positions.empty() ? 0 : positions.back() / kGridWidth + 1, level, written.data());
    for (std::size_t i = 0; i < scores.size(); ++i) moves.add(positions[i], scores[i]);

    CKRandom random(seed);
    std::vector<int> places(scores.size());
    std::vector<int> placeScores(scores.size());
    const int n = selectBestFirst(moves, passes, random, places.data(), placeScores.data());
    std::vector<int> cells;
    for (int i = 0; i < n; ++i) {
        const auto at =
            std::find(positions.begin(), positions.end(), places[static_cast<std::size_t>(i)]);
        cells.push_back(static_cast<int>(at - positions.begin()));
    }
    placeScores.resize(static_cast<std::size_t>(n));
    return {cells, placeScores, random.seed};
}

// 0, 100, 200, ... : n different scores.
std::vector<int> spread(int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(100 * i);
    return values;
}

TEST(BestFirstSelectionTest, MakesTheDrawsAndSwapsOfThePlainScan) {
    struct Case {
        int count;
        int passes;
        std::vector<int> values; // scores are drawn from these
        int level;
        int lowFirst = 0; // the first places score the level or nothing, as a board's corner
    };
    const Case cases[] = {
        {200, 7, {0, 100, 100, 100, 200, 300, 90000}, 100},       // a middle game
        {200, 7, {100}, 100},                                     // all at the level
        {150, 5, {0, 100}, 100},                                  // nothing above it
        {60, 7, {0, 0, 0, 100, 500}, 100},                        // many dead cells first
        {80, 9, {0, 50, 100, 150, 100}, 100},                     // scores between 0 and the level
        {40, 24, {100, 200, 200, 300}, 100},                      // wide, many ties above
        {120, 24, {100, 200, 200, 300}, 100},                     // the same on a long list
        {180, 12, {0, 100, 100, 200, 300, 300, 400, 90000}, 100}, // passes that follow chains
        {100, 30, {200, 300}, 100},                               // everything above the level
        {150, 10, spread(100), 100},                              // hardly any ties
        {150, 10, spread(100), 100, 15},                          // ... after a corner
        {180, 12, {0, 100, 100, 200, 300, 300, 400, 90000}, 100, 15},
        {30, 7, {5, 7, 9}, 100}, // everything below the level
        {1, 7, {100}, 100},
        {2, 7, {100, 300}, 100},
        {200, 3, {1, 2, 3}, 2},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(testing::Message() << "count " << c.count << " trial " << trial);
            std::vector<int> scores(static_cast<std::size_t>(c.count));
            for (int& s : scores) s = c.values[rng() % c.values.size()];
            for (int i = 0; i < c.lowFirst && i < c.count; ++i)
                scores[static_cast<std::size_t>(i)] = rng() % 2 == 0 ? 0 : c.level;
            const auto seed = static_cast<std::uint32_t>(rng());
            Selected expected = plainScan(scores, c.passes, seed);
            const auto kept = static_cast<std::size_t>(std::min(c.passes, c.count));
            expected.cells.resize(kept);
            expected.scores.resize(kept);
            const Selected actual = selected(scores, c.passes, c.level, seed, rng);
            ASSERT_EQ(actual.cells, expected.cells);
            ASSERT_EQ(actual.scores, expected.scores);
            ASSERT_EQ(actual.seed, expected.seed);
        }
    }
}

} // namespace

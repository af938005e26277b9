// The best-first selection against the plain scan it stands for: each pass swaps in the best
// remaining score, and a tie with the best so far takes over when a fresh draw is odd.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "best_first_selection.h"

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

Selected selected(std::vector<int> scores, int passes, int level, std::uint32_t seed) {
    CKRandom random(seed);
    std::vector<CGameSpecificMove> moves(scores.size());
    for (std::size_t i = 0; i < moves.size(); ++i) moves[i] = {static_cast<int>(i), 0};
    SScoreIndex index;
    const int count = static_cast<int>(scores.size());
    indexScores(scores.data(), count, level, index);
    selectBestFirst(moves.data(), scores.data(), count, passes, random, index);
    std::vector<int> cells;
    for (const CGameSpecificMove& m : moves) cells.push_back(m.cell);
    return {cells, scores, random.seed};
}

TEST(BestFirstSelectionTest, MakesTheDrawsAndSwapsOfThePlainScan) {
    struct Case {
        int count;
        int passes;
        std::vector<int> values; // scores are drawn from these
        int level;
    };
    const Case cases[] = {
        {200, 7, {0, 100, 100, 100, 200, 300, 90000}, 100}, // a middle game
        {200, 7, {100}, 100},                               // all at the level
        {150, 5, {0, 100}, 100},                            // nothing above it
        {60, 7, {0, 0, 0, 100, 500}, 100},                  // many dead cells first
        {80, 9, {0, 50, 100, 150, 100}, 100},               // scores between 0 and the level
        {40, 24, {100, 200, 200, 300}, 100},                // wide, many ties above
        {30, 7, {5, 7, 9}, 100},                            // everything below the level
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
            const auto seed = static_cast<std::uint32_t>(rng());
            const Selected expected = plainScan(scores, c.passes, seed);
            const Selected actual = selected(scores, c.passes, c.level, seed);
            ASSERT_EQ(actual.cells, expected.cells);
            ASSERT_EQ(actual.scores, expected.scores);
            ASSERT_EQ(actual.seed, expected.seed);
        }
    }
}

} // namespace

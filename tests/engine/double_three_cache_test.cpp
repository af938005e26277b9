// The double-three candidates kept up to date cell by cell: they must be those of the board
// worked out afresh whatever changed, and every double three of the rules must be among them.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/double_three_cache.h"
#include "engine_fixture.h"

using namespace enginetest;

namespace {

std::vector<std::uint32_t> candidateRows(const CDoubleThreeCache& cache, int boardSize) {
    std::vector<std::uint32_t> rows;
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < boardSize; ++row) rows.push_back(cache.candidates(side, row));
    return rows;
}

TEST(DoubleThreeCacheTest, FollowsChangedStonesAsAFreshCacheSeesTheBoard) {
    std::mt19937 rng(11);
    for (const int size : {4, 5, 6, 15}) {
        SCOPED_TRACE(testing::Message() << "board " << size);
        const int winLength = size == 15 ? 5 : 4;
        std::int32_t cells[kGridCells];
        std::fill(std::begin(cells), std::end(cells), kEmptyCell);
        auto scan = std::make_unique<CLineScanCache>();
        auto kept = std::make_unique<CDoubleThreeCache>();
        for (int step = 0; step < 400; ++step) {
            // Mostly one cell at a time, as moves and take-backs go; sometimes several, as
            // when a search returns to its root.
            const int changes = rng() % 8 == 0 ? 1 + static_cast<int>(rng() % 6) : 1;
            for (int n = 0; n < changes; ++n) {
                const int cell =
                    static_cast<int>(rng() % static_cast<unsigned>(size)) * kGridWidth +
                    static_cast<int>(rng() % static_cast<unsigned>(size));
                const auto pick = static_cast<int>(rng() % 5);
                cells[cell] = pick < 2 ? kEmptyCell : pick % 2;
            }
            scan->updateCells(cells, size, winLength);
            kept->update(*scan, size);
            auto fresh = std::make_unique<CDoubleThreeCache>();
            fresh->update(*scan, size);
            ASSERT_EQ(candidateRows(*kept, size), candidateRows(*fresh, size)) << "step " << step;
        }
    }
}

TEST(DoubleThreeCacheTest, HoldsEveryDoubleThreeOfTheRules) {
    std::mt19937 rng(5);
    auto scan = std::make_unique<CLineScanCache>();
    auto cache = std::make_unique<CDoubleThreeCache>();
    int doubleThrees = 0;
    for (int game = 0; game < 12; ++game) {
        auto engine = newEngine(6, 1);
        for (int ply = 0; ply < 50 && engine->Kv_TestGameState(kLiveState) == kResultNone; ++ply) {
            const CGameState& s = engine->state();
            scan->updateCells(s.cells, s.boardSize, s.winLength);
            cache->update(*scan, s.boardSize);
            for (int cell = 0; cell < kGridCells; ++cell) {
                if (cell % kGridWidth >= s.boardSize || cell / kGridWidth >= s.boardSize) continue;
                if (s.cells[cell] != kEmptyCell || !engine->isDoubleThree(cell)) continue;
                ++doubleThrees;
                const std::uint32_t row = cache->candidates(s.sideToMove, cell / kGridWidth);
                ASSERT_NE(row >> (cell % kGridWidth) & 1u, 0u) << "cell " << cell << " ply " << ply;
            }
            // Stones clustered in the middle 9x9 cells make threes often; 50 never fill it.
            int cell = 0;
            do {
                cell = (3 + static_cast<int>(rng() % 9)) * kGridWidth + 3 +
                       static_cast<int>(rng() % 9);
            } while (s.cells[cell] != kEmptyCell);
            play(*engine, {cell});
        }
    }
    EXPECT_GT(doubleThrees, 20); // the games really make double threes
}

} // namespace

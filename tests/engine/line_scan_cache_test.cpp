// The line scan cache against a plain scan of the board it was last brought up to date with,
// whatever changed that board: single stones, many cells at once, take-backs, a state restored
// from a kept cache, another board size, and cells right of the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/line_scan_cache.h"

namespace {

using Board = std::array<std::int32_t, kGridCells>;

Board emptyBoard() {
    Board b;
    b.fill(kEmptyCell);
    return b;
}

struct PlainScan {
    int sum[2][kGridCells]{};
    int scaled[2][kGridCells]{};
    int strong[2][kGridCells]{};
    int weak[2][kGridCells]{};
    int threeCell[2] = {-99, -99};
    std::vector<int> fours[2];
};

// One line, counted window by window straight from the cells: a window of six cells (four on
// a line of winLength 4) ending at cell k, without stones of the other side, adds the cube of
// its own stones to cells k-4..k (to cell 0 only from k = 0), making the direction strong
// there for a cube above 1 and weak on its last three cells for a single stone.
void scanPlainLine(const Board& b, const std::vector<int>& line, int dirBit, int boardSize,
                   int winLength, PlainScan& s) {
    const int n = static_cast<int>(line.size());
    const int window = winLength == 4 ? 4 : 6;
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < n; ++k) {
            const auto ownAt = [&](int back) { return k - back >= 0 && b[line[k - back]] == side; };
            const auto oppAt = [&](int back) {
                return k - back >= 0 && b[line[k - back]] == 1 - side;
            };
            int own = 0;
            bool opp = false;
            for (int back = 0; back < window; ++back) {
                own += ownAt(back) ? 1 : 0;
                opp = opp || oppAt(back);
            }
            if (boardSize >= 11 && k >= 5 && !opp) {
                const auto at = [&](int back) { return back < window && ownAt(back); };
                // An open three: own stones on three of the four cells before the last one,
                // the last one free; it is completed on the fourth.
                for (int back = 1; back <= 4; ++back) {
                    bool three = !at(0);
                    for (int j = 1; j <= 4; ++j) three = three && at(j) == (j != back);
                    if (three) s.threeCell[side] = line[k - back];
                }
            }
            int fourOwn = 0;
            bool fourOpp = false;
            for (int back = 0; back < winLength; ++back) {
                fourOwn += ownAt(back) ? 1 : 0;
                fourOpp = fourOpp || oppAt(back);
            }
            int latestEmpty = -1;
            for (int j = 0; j <= k; ++j)
                if (b[line[j]] == kEmptyCell) latestEmpty = line[j];
            if (!fourOpp && fourOwn == winLength - 1 && latestEmpty >= 0)
                s.fours[side].push_back(latestEmpty);
            if (opp || own == 0) continue;
            const int cube = own * own * own;
            const int reach = std::max(std::min(k, 5), 1);
            for (int back = 0; back < reach; ++back) {
                const int cell = line[k - back];
                s.sum[side][cell] += cube;
                if (cube > 1) s.strong[side][cell] |= dirBit;
                if (cube == 1 && back < 3) s.weak[side][cell] |= dirBit;
            }
        }
    }
}

std::vector<int> lineFrom(int row, int column, int dRow, int dColumn, int size) {
    std::vector<int> cells;
    for (; row >= 0 && row < size && column >= 0 && column < size; row += dRow, column += dColumn)
        cells.push_back(row * kGridWidth + column);
    return cells;
}

// Rows, columns, then the diagonals as long as a win, in the engine's scan order.
PlainScan plainScan(const Board& b, int t, int g) {
    PlainScan s;
    for (int r = 0; r < t; ++r) scanPlainLine(b, lineFrom(r, 0, 0, 1, t), 1, t, g, s);
    for (int c = 0; c < t; ++c) scanPlainLine(b, lineFrom(0, c, 1, 0, t), 2, t, g, s);
    for (int r = t - g; r >= 1; --r) scanPlainLine(b, lineFrom(r, 0, 1, 1, t), 4, t, g, s);
    for (int c = 0; c <= t - g; ++c) scanPlainLine(b, lineFrom(0, c, 1, 1, t), 4, t, g, s);
    for (int c = g - 1; c <= t - 1; ++c) scanPlainLine(b, lineFrom(0, c, 1, -1, t), 8, t, g, s);
    for (int r = 1; r <= t - g; ++r) scanPlainLine(b, lineFrom(r, t - 1, 1, -1, t), 8, t, g, s);
    for (int side = 0; side < 2; ++side) {
        for (int cell = 0; cell < kGridCells; ++cell) {
            const int strong = s.strong[side][cell];
            const int weak = s.weak[side][cell];
            const int factor = std::popcount(static_cast<unsigned>(weak & ~strong)) +
                               2 * std::popcount(static_cast<unsigned>(strong)) + 1;
            // A cell without direction bits keeps its sum.
            s.scaled[side][cell] =
                strong == 0 && weak == 0 ? s.sum[side][cell] : s.sum[side][cell] * factor / 3;
        }
    }
    return s;
}

void expectMatchesPlainScan(const CLineScanCache& cache, const Board& b, int t, int g) {
    const PlainScan s = plainScan(b, t, g);
    for (int row = 0; row < t; ++row) {
        std::uint32_t stones[2] = {0, 0};
        std::uint32_t empties = 0;
        for (int column = 0; column < t; ++column) {
            const int content = b[row * kGridWidth + column];
            if (content == 0 || content == 1) stones[content] |= 1u << column;
            if (content == kEmptyCell) empties |= 1u << column;
        }
        ASSERT_EQ(cache.stones(0, row), stones[0]) << "row " << row;
        ASSERT_EQ(cache.stones(1, row), stones[1]) << "row " << row;
        ASSERT_EQ(cache.empties(row), empties) << "row " << row;
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        for (int row = 0; row < t; ++row) {
            for (int cell = row * kGridWidth; cell < row * kGridWidth + t; ++cell) {
                ASSERT_EQ(cache.lineSum(side, cell), s.sum[side][cell]) << "cell " << cell;
                ASSERT_EQ(cache.lineSums(side)[cell], s.sum[side][cell]) << "cell " << cell;
                ASSERT_EQ(cache.scaledScores(side)[cell], s.scaled[side][cell]) << "cell " << cell;
                ASSERT_EQ(cache.strongDirs(side)[cell], s.strong[side][cell]) << "cell " << cell;
                ASSERT_EQ(cache.weakDirs(side)[cell], s.weak[side][cell]) << "cell " << cell;
            }
        }
        EXPECT_EQ(cache.hasThree(side), s.threeCell[side] != -99);
        EXPECT_EQ(cache.lastThreeCell(side), s.threeCell[side]);
        int fours[kGridCells];
        const int count = cache.collectFours(side, fours, kGridCells);
        EXPECT_EQ(std::vector<int>(fours, fours + count), s.fours[side]);
        // A short list keeps the first fours in scan order.
        const int capacity = static_cast<int>(s.fours[side].size()) / 2;
        ASSERT_EQ(cache.collectFours(side, fours, capacity), capacity);
        EXPECT_TRUE(std::equal(fours, fours + capacity, s.fours[side].begin()));
    }
}

void bringUpToDate(CLineScanCache& cache, const Board& b, int t, int g) {
    cache.updateCells(b.data(), t, g);
    cache.updateLines();
}

struct Geometry {
    int size;
    int winLength;
};

constexpr Geometry kGeometries[] = {{4, 4}, {5, 4}, {6, 4}, {6, 5}, {9, 5}, {11, 5}, {15, 5}};

// Stones mostly near earlier ones, so that runs, threes and fours come up.
int randomCell(std::mt19937& rng, int t) {
    return static_cast<int>(rng() % static_cast<unsigned>(t)) * kGridWidth +
           static_cast<int>(rng() % static_cast<unsigned>(t));
}

std::int32_t randomContent(std::mt19937& rng) {
    const unsigned r = rng() % 16;
    return r < 6 ? 0 : r < 12 ? 1 : r < 15 ? kEmptyCell : 7; // 7: neither a stone nor empty
}

TEST(LineScanCacheTest, StonesPlacedAndTakenBackOneAtATime) {
    for (const Geometry& geometry : kGeometries) {
        const int t = geometry.size;
        const int g = geometry.winLength;
        SCOPED_TRACE(testing::Message() << t << "x" << t << " win " << g);
        std::mt19937 rng(static_cast<std::uint32_t>(t * 10 + g));
        CLineScanCache cache;
        Board b = emptyBoard();
        std::vector<int> played;
        for (int step = 0; step < 300; ++step) {
            if (!played.empty() && rng() % 4 == 0) {
                b[played.back()] = kEmptyCell;
                played.pop_back();
            } else {
                const int cell = randomCell(rng, t);
                if (b[cell] != kEmptyCell) continue;
                b[cell] = static_cast<std::int32_t>(played.size() % 2);
                played.push_back(cell);
            }
            if (played.size() > static_cast<std::size_t>(t * t * 3 / 4)) {
                for (int cell : played) b[cell] = kEmptyCell;
                played.clear();
            }
            bringUpToDate(cache, b, t, g);
            expectMatchesPlainScan(cache, b, t, g);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(LineScanCacheTest, ManyCellsChangedBetweenUpdates) {
    for (const Geometry& geometry : kGeometries) {
        const int t = geometry.size;
        const int g = geometry.winLength;
        SCOPED_TRACE(testing::Message() << t << "x" << t << " win " << g);
        std::mt19937 rng(static_cast<std::uint32_t>(t * 100 + g));
        CLineScanCache cache;
        Board b = emptyBoard();
        for (int step = 0; step < 60; ++step) {
            const int changes = 1 + static_cast<int>(rng() % 12);
            for (int i = 0; i < changes; ++i) b[randomCell(rng, t)] = randomContent(rng);
            // Updating the cells twice before a rescan must not lose the first changes.
            if (step % 3 == 0) {
                cache.updateCells(b.data(), t, g);
                b[randomCell(rng, t)] = randomContent(rng);
            }
            bringUpToDate(cache, b, t, g);
            expectMatchesPlainScan(cache, b, t, g);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// As the searches do: keep the root, play a few moves, return to the root, again and again;
// then a move is played on the root from wherever the last iteration left the cache, and
// that becomes the next search's kept root.
TEST(LineScanCacheTest, ReturnsToAKeptStateAndGoesOnFromThere) {
    for (const Geometry& geometry : kGeometries) {
        const int t = geometry.size;
        const int g = geometry.winLength;
        SCOPED_TRACE(testing::Message() << t << "x" << t << " win " << g);
        std::mt19937 rng(static_cast<std::uint32_t>(t * 1000 + g));
        Board root = emptyBoard();
        for (int i = 0; i < t * t / 4; ++i) root[randomCell(rng, t)] = static_cast<int>(i % 2);
        CLineScanCache live;
        bringUpToDate(live, root, t, g);
        for (int search = 0; search < 4; ++search) {
            SCOPED_TRACE(testing::Message() << "search " << search);
            const CLineScanCache kept = live;
            for (int iteration = 0; iteration < 8; ++iteration) {
                live.restoreFrom(kept);
                Board b = root;
                bringUpToDate(live, b, t, g);
                expectMatchesPlainScan(live, b, t, g);
                const int moves = 1 + static_cast<int>(rng() % 8);
                for (int i = 0; i < moves; ++i) {
                    const int cell = randomCell(rng, t);
                    if (b[cell] != kEmptyCell) continue;
                    b[cell] = static_cast<int>(i % 2);
                    bringUpToDate(live, b, t, g);
                    expectMatchesPlainScan(live, b, t, g);
                    if (testing::Test::HasFatalFailure()) return;
                }
            }
            // The kept state is still the root's.
            expectMatchesPlainScan(kept, root, t, g);
            const int cell = randomCell(rng, t);
            if (root[cell] == kEmptyCell) root[cell] = search % 2;
            bringUpToDate(live, root, t, g);
            expectMatchesPlainScan(live, root, t, g);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(LineScanCacheTest, FollowsTheBoardToAnotherSizeAndBack) {
    std::mt19937 rng(7);
    CLineScanCache cache;
    for (int round = 0; round < 3; ++round) {
        for (const Geometry& geometry : kGeometries) {
            const int t = geometry.size;
            const int g = geometry.winLength;
            SCOPED_TRACE(testing::Message() << t << "x" << t << " win " << g);
            Board b = emptyBoard();
            for (int i = 0; i < t * t / 2; ++i) b[randomCell(rng, t)] = randomContent(rng);
            bringUpToDate(cache, b, t, g);
            expectMatchesPlainScan(cache, b, t, g);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// A stone taken back and one placed next to it in a single update keep a line's stone counts,
// so the windows holding open threes and fours may stay the same while the last three is
// completed on another cell. Each case is one row of an otherwise empty board, before and after.
TEST(LineScanCacheTest, AStoneMovedInOneUpdateMovesTheThreeItBelongsTo) {
    struct Case {
        int size;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {15, "..X...OO.XX.X..", "..X...OO.X.XX.."},
        {15, ".XX..OO.X.XX..X", ".XX..OO.XX.X..X"},
        {15, "X.X..XXX.OX.O.X", "X.X.X.XX.OX.O.X"},
        {11, "..XX.X.....", "..X.XX....."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        const auto rowBoard = [&](const char* row) {
            Board b = emptyBoard();
            for (int column = 0; column < c.size; ++column)
                if (row[column] != '.') b[7 * kGridWidth + column] = row[column] == 'X' ? 0 : 1;
            return b;
        };
        CLineScanCache cache;
        bringUpToDate(cache, rowBoard(c.before), c.size, 5);
        const Board after = rowBoard(c.after);
        bringUpToDate(cache, after, c.size, 5);
        expectMatchesPlainScan(cache, after, c.size, 5);
    }
}

// Cells right of and below the board play no part, and changing them must not hide the
// changes on the board that come with or after them.
TEST(LineScanCacheTest, CellsOffTheBoardPlayNoPart) {
    const int t = 15;
    const int g = 5;
    std::mt19937 rng(11);
    CLineScanCache cache;
    Board b = emptyBoard();
    for (int step = 0; step < 40; ++step) {
        const int row = static_cast<int>(rng() % kGridWidth);
        const int column = t + static_cast<int>(rng() % (kGridWidth - t));
        b[row * kGridWidth + column] = randomContent(rng);
        b[(t + static_cast<int>(rng() % (kGridWidth - t))) * kGridWidth + column] =
            randomContent(rng);
        if (step % 2 == 0) b[randomCell(rng, t)] = randomContent(rng);
        bringUpToDate(cache, b, t, g);
        expectMatchesPlainScan(cache, b, t, g);
        if (testing::Test::HasFatalFailure()) return;
    }
}

} // namespace

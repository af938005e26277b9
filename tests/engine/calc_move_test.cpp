// The computer's move: openings, the reply to the first move, loose moves and the budget the
// character's strength buys.

#include <gtest/gtest.h>

#include <set>

#include "engine/board_tables.h"
#include "engine/characters.h"
#include "engine_fixture.h"

using namespace enginetest;

namespace {

// Runs one whole calculation for the side to move and returns the choice without playing it. A
// zero from Kv_CalculateMove means there is more to do, so the loop calls it until it reports an
// end. If no move was chosen, the expectation fails but the test goes on with whatever m then
// holds.
CGameSpecificMove calculate(CTicTacEngine& engine, int level, unsigned code) {
    engine.Kv_ReadyForCalculateMove(level, code, nullptr, kCalculationFlags);
    while (engine.Kv_CalculateMove() == 0) {
    }
    CGameSpecificMove m{-1, -1};
    EXPECT_EQ(engine.Kv_GetChosenMove(m), 1);
    return m;
}

TEST(OpeningTest, TheFirstMoveNeverSearches) {
    int centre3 = 0;
    const int runs = 400;
    for (int seed = 1; seed <= runs; ++seed) {
        auto small = newEngine(0, 1, seed);
        const CGameSpecificMove m = calculate(*small, 1, 0x424001A3u);
        EXPECT_EQ(small->state().pickedWithoutSearch, 1);
        // A cell is row * 20 + column, so both remainder and quotient must stay below 3 to be on
        // the small board. Cell 21 is row 1, column 1: the centre, b2.
        EXPECT_TRUE(m.cell % 20 < 3 && m.cell / 20 < 3);
        centre3 += m.cell == 21;
    }
    // The centre half of the time plus its ninth of the rest: 5/9.
    EXPECT_GT(centre3, runs * 45 / 100);
    // With 400 runs, 5/9 is about 222 centres, and the accepted band is 181 to 267. The seeds are
    // fixed, so the count repeats from run to run.
    EXPECT_LT(centre3, runs * 67 / 100);

    for (int seed = 1; seed <= 100; ++seed) {
        auto gomoku = newEngine(6, 1, seed);
        const CGameSpecificMove m = calculate(*gomoku, 15, 0);
        EXPECT_EQ(gomoku->state().pickedWithoutSearch, 1);
        // Column and row 7, counted from zero, are the middle of the 15x15 board; a distance of 3
        // allows e5 to k11.
        EXPECT_LE(std::abs(m.cell % 20 - 7), 3);
        EXPECT_LE(std::abs(m.cell / 20 - 7), 3);
    }
}

TEST(OpeningTest, TheReplyLandsNearTheFirstMove) {
    struct Case {
        int type;
        const char* first;
        const char* reference; // the first move, or halfway to the centre on the large boards
    };
    // Halfway is taken per coordinate and rounded down: o15 is (14, 14), the centre (7, 7), and
    // (14 + 7) / 2 gives 10, which is k11. From a1 the same sum gives 3, which is d4.
    const Case cases[] = {{1, "a1", "a1"}, {3, "f6", "f6"}, {6, "a1", "d4"}, {6, "o15", "k11"}};
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 50; ++seed) {
            auto engine = newEngine(c.type, 1, seed);
            play(*engine, {cellOf(c.first)});
            const CGameSpecificMove m = calculate(*engine, 15, 0);
            EXPECT_EQ(engine->state().pickedWithoutSearch, 1);
            const int ref = cellOf(c.reference);
            EXPECT_LE(std::abs(m.cell % 20 - ref % 20), 2) << c.first;
            EXPECT_LE(std::abs(m.cell / 20 - ref / 20), 2) << c.first;
            // The cell must still hold 99 afterwards: calculating picks a move but puts no stone
            // on the board.
            EXPECT_EQ(engine->state().cells[m.cell], 99);
        }
    }
}

TEST(LooseMoveTest, StrongCharactersNeverPlayLooseAndWeakOnesOften) {
    const int runs = 400;
    int loose = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        auto weak = newEngine(0, 1, seed);
        // On 3x3 the reply to the first move is not always picked without a search, unlike on the
        // boards of the test above; otherwise all 400 runs would count and break the upper limit.
        play(*weak, {cellOf("b2")});
        calculate(*weak, 1, 0x424001A3u);
        loose += weak->state().pickedWithoutSearch;
    }
    // Level 1 on 3x3 after one move: 100 chances in 183.
    EXPECT_GT(loose, runs * 47 / 100);
    // 100 in 183 of 400 runs is about 219; the limits accept 189 to 251.
    EXPECT_LT(loose, runs * 63 / 100);

    for (int seed = 1; seed <= 8; ++seed) {
        for (const int boardSize : {3, 4, 6}) {
            SCharacter strongest;
            ASSERT_EQ(lookupCharacter(boardSize, 12, strongest), CharacterLookup::Found);
            auto strong = newEngine(boardTypeFor(boardSize), 1, seed);
            // Two stones are down, so neither the opening nor the reply to a first move can
            // account for a pick without a search.
            play(*strong, {cellOf("b2"), cellOf("a1")});
            calculate(*strong, strongest.level, strongest.code);
            EXPECT_EQ(strong->state().pickedWithoutSearch, 0) << boardSize;
        }
    }
}

TEST(BudgetTest, TheHintCharacterSearchesElevenToFourteenSquared) {
    // A win in one keeps the search itself short; the budget is set all the same.
    std::set<int> budgets;
    for (int seed = 1; seed <= 60; ++seed) {
        auto engine = newEngine(6, 1, seed);
        // Side 0 holds a2 to d2 and is to move, so e2 makes five in a row.
        play(*engine, {cellOf("a2"), cellOf("d4"), cellOf("b2"), cellOf("c4"), cellOf("c2"),
                       cellOf("a4"), cellOf("d2"), cellOf("o15")});
        calculate(*engine, kHintCharacter.level, kHintCharacter.code);
        // The parameters are indexed by side. After eight plies side 0 is to move, so its entry
        // holds the budget just set.
        budgets.insert(engine->searchParameters(0).iterations);
    }
    for (const int b : budgets)
        EXPECT_TRUE(b == 4 * 11 * 11 || b == 4 * 12 * 12 || b == 4 * 13 * 13 || b == 4 * 14 * 14)
            << b;
    // The four possible budgets are 484, 576, 676 and 784. Seeing at least three of them over 60
    // seeds shows that the budget really varies with the random draws.
    EXPECT_GE(budgets.size(), 3u);
}

TEST(BudgetTest, TraitsSetExplorationAndPlayoutDepth) {
    struct Case {
        unsigned code;
        double exploration;
        int maxDepth;
    };
    // Each code sets at most one trait, so the other value must stay at its default. 3u << 2
    // lowers exploration to 0.5 and leaves the depth at 13; 7u << 27 raises the depth to 9999 and
    // leaves exploration at 0.9.
    const Case cases[] = {
        {0u, 0.9, 13},         {3u << 2, 0.5, 13},  {5u << 2, 0.7, 13},
        {7u << 27, 0.9, 9999}, {2u << 27, 0.9, 15},
    };
    for (const Case& c : cases) {
        auto engine = newEngine(0, 1);
        play(*engine, {cellOf("a1"), cellOf("b2")});
        calculate(*engine, 15, c.code);
        const SMCTSParameters& p = engine->searchParameters(0);
        EXPECT_DOUBLE_EQ(p.exploration, c.exploration) << std::hex << c.code;
        EXPECT_EQ(p.maxDepth, c.maxDepth);
    }
}

TEST(BudgetTest, TheStrongestGomokuCharacterSearchesAboutAThousandIterations) {
    for (int seed = 1; seed <= 20; ++seed) {
        auto engine = newEngine(6, 1, seed);
        play(*engine, {cellOf("a2"), cellOf("d4"), cellOf("b2"), cellOf("c4"), cellOf("c2"),
                       cellOf("a4"), cellOf("d2"), cellOf("o15")});
        SCharacter strongest;
        ASSERT_EQ(lookupCharacter(15, 12, strongest), CharacterLookup::Found);
        calculate(*engine, strongest.level, strongest.code);
        // Early in the game (fewer moves than the board is wide) the budget grows a little.
        const int t2 = engine->searchParameters(0).iterations / 4;
        // The accepted values are 225, 256 and 324, which means budgets of 900, 1024 and 1296
        // iterations. 17 * 17 is not among them, so this is a set of steps and not a range.
        EXPECT_TRUE(t2 == 15 * 15 || t2 == 16 * 16 || t2 == 18 * 18) << t2;
    }
}

} // namespace

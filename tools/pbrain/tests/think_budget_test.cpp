// The share of the clock the thinking brain takes for a move.
#include "think_budget.h"

#include <gtest/gtest.h>

namespace {

TEST(ThinkBudget, TakesTheSmallerOfTheTurnAndTheMatchShareLessAMargin) {
    struct Case {
        const char* title;
        ClockLimits limits;
        int stones;
        std::int64_t expected;
    };
    // Each expected value spells out the sum: share, less a tenth, less 30 ms. With 20000 ms left
    // and an empty board, 20000 / 24 is 833, less 83 and 30. In the last case 100 / 10 leaves 10
    // ms, which the margin takes below zero, so 0.
    const Case cases[] = {
        {"turn only", {1000, 0, -1}, 0, 1000 - 100 - 30},
        {"plenty of match time", {1000, 180000, 180000}, 0, 870},
        {"match time short: its share", {5000, 180000, 20000}, 0, 833 - 83 - 30},
        {"late in the game the share never counts fewer than ten moves",
         {5000, 0, 10000},
         200,
         1000 - 100 - 30},
        {"answer at once", {0, 0, -1}, 10, 0},
        {"almost no time left", {1000, 60000, 100}, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thinkMilliseconds(c.limits, c.stones), c.expected) << c.title;
    EXPECT_EQ(expectedMovesLeft(0), 24);
    EXPECT_EQ(expectedMovesLeft(20), 14);
    // 24 - 200 / 2 would be -76, so the floor of ten applies.
    EXPECT_EQ(expectedMovesLeft(200), 10);
}

} // namespace

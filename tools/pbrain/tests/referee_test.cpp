// Two brain processes play each other through the referee: every move must be a free cell,
// every win an exact five, every answer within the turn limit (a generous one: the characters
// answer in milliseconds; how long the thinking brain takes is the bench's business).
#include "referee.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int cell(int x, int y) {
    return y * 20 + x;
}

TEST(Referee, TwoBrainsPlayWholeGamesByTheRules) {
    const std::vector<std::vector<int>> openings = {
        {cell(7, 7), cell(8, 8)},
        {cell(7, 7), cell(7, 8), cell(9, 9)},
        {cell(6, 7), cell(8, 7)},
    };
    RefereeRules rules;
    rules.turnMilliseconds = 5000;
    int decided = 0;
    for (std::size_t g = 0; g < openings.size(); ++g) {
        BrainProcess strong(VAV_BRAIN_PATH, {"--opponent", "12"});
        BrainProcess weaker(VAV_BRAIN_PATH, {"--opponent", "6", "--seed", "3"});
        ASSERT_TRUE(strong.running() && weaker.running());
        rules.opening = openings[g];
        const bool strongFirst = g % 2 == 0;
        const RefereedGame game =
            strongFirst ? refereeGame(strong, weaker, rules) : refereeGame(weaker, strong, rules);
        EXPECT_NE(game.end, RefereedGame::End::FirstFaulted) << game.fault;
        EXPECT_NE(game.end, RefereedGame::End::SecondFaulted) << game.fault;
        if (game.end == RefereedGame::End::FirstWon || game.end == RefereedGame::End::SecondWon) {
            ++decided;
            std::vector<int> owner(400, 0);
            for (std::size_t i = 0; i < game.moves.size(); ++i)
                owner[static_cast<std::size_t>(game.moves[i])] = static_cast<int>(i % 2) + 1;
            EXPECT_TRUE(makesExactlyFive(owner, game.moves.back()));
            const bool firstWon = game.end == RefereedGame::End::FirstWon;
            EXPECT_EQ(firstWon, game.moves.size() % 2 == 1) << "the last stone is the winner's";
        }
        for (const auto& times : game.answerMilliseconds)
            for (const double ms : times) EXPECT_LT(ms, rules.turnMilliseconds);
    }
    EXPECT_GT(decided, 0) << "Gomoku between these two is not all draws";
}

TEST(Referee, ABrainThatAnswersWronglyLosesTheGame) {
    // /bin/cat answers every line with itself: "START 15" is not OK.
    BrainProcess echo("/bin/cat", {});
    BrainProcess brain(VAV_BRAIN_PATH, {});
    const RefereedGame game = refereeGame(echo, brain, RefereeRules{});
    EXPECT_EQ(game.end, RefereedGame::End::FirstFaulted);
    EXPECT_EQ(game.fault, "answered START with START 15");
}

TEST(Referee, ABrainPastItsMatchClockLosesOnTime) {
    // A brain that takes half a second for every move, against a match clock of 100 ms.
    BrainProcess slow("/bin/sh", {"-c", "while read line; do case \"$line\" in START*) echo OK;; "
                                        "DONE|TURN*) sleep 0.5; echo 7,7;; esac; done"});
    BrainProcess brain(VAV_BRAIN_PATH, {});
    RefereeRules rules;
    rules.matchMilliseconds = 100;
    const RefereedGame game = refereeGame(slow, brain, rules);
    EXPECT_EQ(game.end, RefereedGame::End::FirstFaulted);
    EXPECT_EQ(game.fault, "ran out of its match time");
    EXPECT_LT(game.timeLeftMilliseconds[0], 0);
}

TEST(Referee, OnlyAnExactFiveWins) {
    std::vector<int> owner(400, 0);
    for (int x = 0; x < 4; ++x) owner[static_cast<std::size_t>(cell(x, 3))] = 1;
    owner[static_cast<std::size_t>(cell(5, 3))] = 1;
    owner[static_cast<std::size_t>(cell(4, 3))] = 1; // six in a row
    EXPECT_FALSE(makesExactlyFive(owner, cell(4, 3)));
    owner[static_cast<std::size_t>(cell(5, 3))] = 2;
    EXPECT_TRUE(makesExactlyFive(owner, cell(4, 3)));
    for (int k = 0; k < 5; ++k) owner[static_cast<std::size_t>(cell(10 + k, 14 - k))] = 2;
    EXPECT_TRUE(makesExactlyFive(owner, cell(12, 12)));
}

} // namespace

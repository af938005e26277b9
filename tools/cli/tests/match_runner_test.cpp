/*
 * Runs short matches and checks what comes back: outcomes that do not depend on the job count,
 * move counts that fit the winner, distinct seeds, and tallies kept from each side's view. A
 * schedule names the two players of each game, and the outcomes are compared with it index by
 * index.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "match_runner.h"

namespace {

std::vector<cli::ScheduledGame> alternating(int a, int b, int games) {
    std::vector<cli::ScheduledGame> schedule;
    for (int i = 0; i < games; ++i)
        schedule.push_back(i % 2 == 0 ? cli::ScheduledGame{{a, b}} : cli::ScheduledGame{{b, a}});
    return schedule;
}

TEST(MatchRunner, OutcomesDoNotDependOnTheNumberOfJobs) {
    const auto schedule = alternating(2, 9, 6);
    std::ostringstream progress;
    // The two runs differ in the job count alone, 1 against 3, so a difference below can only come
    // from how the games are shared out.
    const auto alone = cli::runGames(4, schedule, 5, 1, progress);
    const auto shared = cli::runGames(4, schedule, 5, 3, progress);
    ASSERT_EQ(alone.size(), schedule.size());
    ASSERT_EQ(shared.size(), schedule.size());
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        EXPECT_EQ(alone[i].winner, shared[i].winner) << "game " << i;
        EXPECT_EQ(alone[i].moves[0], shared[i].moves[0]) << "game " << i;
        EXPECT_EQ(alone[i].moves[1], shared[i].moves[1]) << "game " << i;
    }
    EXPECT_NE(progress.str().find("\r6/6 games"), std::string::npos);
}

TEST(MatchRunner, EveryGameIsPlayedToAnEnd) {
    std::ostringstream progress;
    const auto outcomes = cli::runGames(3, alternating(1, 12, 6), 3, 2, progress);
    for (const auto& o : outcomes) {
        // Side 0 moves first, so it has made as many moves as side 1 or one more.
        EXPECT_GE(o.moves[0], 1);
        EXPECT_TRUE(o.moves[0] == o.moves[1] || o.moves[0] == o.moves[1] + 1);
        EXPECT_LE(o.moves[0] + o.moves[1], 9);
        // A side wins on its own move: side 0 is then one move ahead, while a win by side 1 leaves
        // the counts equal.
        if (o.winner == 0) {
            EXPECT_EQ(o.moves[0], o.moves[1] + 1);
        }
        if (o.winner == 1) {
            EXPECT_EQ(o.moves[0], o.moves[1]);
        }
    }
}

TEST(MatchRunner, SeedsDifferBetweenGamesAndMatches) {
    std::set<std::uint32_t> seen;
    for (const std::uint32_t match : {1u, 2u})
        for (int game = 0; game < 50; ++game) {
            const auto seeds = cli::seedsForGame(match, game);
            EXPECT_NE(seeds.game, 0u);
            EXPECT_LT(seeds.random, 2147483647u);
            seen.insert(seeds.random);
        }
    // Two matches of 50 games give 100 seeds; one repeat, within a match or across them, would
    // make the set smaller.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(MatchRunner, TalliesCountEachSideFromItsOwnView) {
    cli::GameOutcome won;
    won.winner = 1;
    won.moves[0] = 3;
    won.moves[1] = 3;
    won.milliseconds[1] = 6.0;
    cli::GameOutcome drawn;
    drawn.moves[0] = 5;
    drawn.moves[1] = 4;
    cli::Tally first;
    cli::Tally second;
    cli::addOutcome(won, first, second);
    // The sides swap here, so second holds side 1 in the won game and side 0 in the drawn one: 3 +
    // 5 moves, and a score of 1 + 0.5.
    cli::addOutcome(drawn, second, first);
    EXPECT_EQ(first.losses, 1);
    EXPECT_EQ(first.draws, 1);
    EXPECT_EQ(second.wins, 1);
    EXPECT_DOUBLE_EQ(second.score(), 1.5);
    EXPECT_EQ(second.moves, 3 + 5);
    // The mean is taken per move, not per game: 6 ms over 8 moves.
    EXPECT_DOUBLE_EQ(second.meanMilliseconds(), 6.0 / 8);
}

} // namespace

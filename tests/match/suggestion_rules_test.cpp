// Which pop-up a game against the computer ends with, from the numbers the match reads.

#include "match/suggestion_rules.h"

#include <gtest/gtest.h>

namespace {

namespace rules = suggestion_rules;

// Feeds the decision with the numbers of one finished game and checks the kind it picks, without
// any match or screen. decide also changes the holds it is given, counting them down and setting
// one for an offered kind, so a series of games shares one set and independent cases each take a
// fresh one. This helper builds a neutral game: the same win rate before and after, the same
// opponent as last time, one win and one loss. The tests then change just the fields their rule
// depends on.
rules::Facts facts(int board, int result, int positionBefore, int position, int winRate, int games,
                   int opponent) {
    rules::Facts f;
    f.boardCode = board;
    f.result = result;
    f.before.position = positionBefore;
    f.before.winRate = winRate;
    f.after.position = position;
    f.after.winRate = winRate;
    f.gamesVsOpponent = games;
    f.opponentId = opponent;
    f.previousOpponentId = opponent;
    f.winsAgainst = 1;
    f.lossesAgainst = 1;
    return f;
}

struct Case {
    const char* name;
    rules::Facts facts;
    rules::Kind kind;
};

TEST(SuggestionRules, EachKindComesWhenItsRuleHolds) {
    // Results as the player sees them; the other tests here write them as bare numbers.
    constexpr int won = 0, lost = 1, drew = 2;
    // One game against this opponent is too few by itself, so only the run of six wins and draws
    // can bring the suggestion.
    rules::Facts run = facts(4, won, 9, 9, 55, 1, 4);
    run.winsAndDraws = 6;
    // Rows stand in near pairs that differ in one number, to mark the edge of a rule. Six games on
    // 3x3 bring the stronger opponent and five do not; seventh place at 25% brings a smaller board
    // and at 26% nothing. The numbers are board, result, place before, place after, win rate,
    // games and opponent.
    const Case cases[] = {
        {"climb beats a due suggestion", facts(3, won, 13, 12, 70, 6, 3), rules::kChartClimb},
        {"stronger opponent", facts(3, won, 9, 9, 70, 6, 3), rules::kStrongerOpponent},
        {"a draw counts as well", facts(3, drew, 9, 9, 70, 6, 3), rules::kStrongerOpponent},
        {"not enough games", facts(3, won, 9, 9, 70, 5, 3), rules::kNone},
        {"a run of six is enough", run, rules::kStrongerOpponent},
        {"nobody above 12: bigger board", facts(3, won, 1, 1, 70, 6, 12), rules::kBiggerBoard},
        {"no bigger board than Gomoku", facts(15, won, 1, 1, 100, 2, 12), rules::kNone},
        {"Gomoku: 2 games are more than 1.5", facts(15, won, 5, 5, 70, 2, 3),
         rules::kStrongerOpponent},
        {"weaker opponent", facts(3, lost, 13, 13, 20, 6, 5), rules::kWeakerOpponent},
        {"nobody below 1: smaller board", facts(4, lost, 13, 13, 20, 5, 1), rules::kSmallerBoard},
        {"no smaller board than 3x3", facts(3, lost, 13, 13, 20, 6, 1), rules::kNone},
        {"eleventh place: smaller board", facts(4, lost, 11, 11, 20, 5, 5), rules::kSmallerBoard},
        {"7th at 25%: smaller board", facts(5, lost, 7, 7, 25, 7, 1), rules::kSmallerBoard},
        {"7th at 26%: nothing", facts(5, lost, 7, 7, 26, 7, 1), rules::kNone},
        {"a loss at 40% needs more than T games", facts(5, lost, 9, 9, 40, 6, 1), rules::kNone},
        {"a loss at 40% after T + 1 games", facts(5, lost, 9, 9, 40, 7, 1), rules::kSmallerBoard},
    };
    for (const Case& c : cases) {
        // Made anew for each row: a kind offered in one row would otherwise be held back in the
        // next.
        rules::Holds holds;
        EXPECT_EQ(rules::decide(c.facts, holds).kind, c.kind) << c.name;
    }
}

TEST(SuggestionRules, AnOfferedKindIsHeldBackForTheCoolDownPlusTheTimesOffered) {
    rules::Holds holds;
    const rules::Facts strong = facts(4, 0, 9, 9, 70, 9, 3);
    ASSERT_EQ(rules::decide(strong, holds).kind, rules::kStrongerOpponent);
    // The first index is the kind and the second the board, so [0][1] is the stronger opponent on
    // 4x4.
    EXPECT_EQ(holds.shown[0][1], 1);
    EXPECT_EQ(holds.seen[0][1], 9) << "8 + 1 on 4x4";
    // The hold starts at 9 and each call takes one off, so eight calls leave 1. The ninth call
    // uses up the last one and offers the kind again in that same call, which sets the longer hold
    // of 10.
    for (int game = 1; game <= 8; ++game) {
        EXPECT_NE(rules::decide(strong, holds).kind, rules::kStrongerOpponent) << game;
        EXPECT_EQ(holds.seen[0][1], 9 - game);
    }
    EXPECT_EQ(rules::decide(strong, holds).kind, rules::kStrongerOpponent) << "the ninth game";
    EXPECT_EQ(holds.seen[0][1], 10) << "8 + 2";
    EXPECT_EQ(holds.seen[0][0], 0) << "other boards are not counted";

    // A change of opponent cuts the holds of the game's board to a third.
    rules::Facts switched = facts(4, 1, 9, 9, 60, 0, 4);
    switched.previousOpponentId = 3;
    holds.seen[2][1] = 7;
    rules::decide(switched, holds);
    // The cut is a whole-number division, and the same call then counts the game: 10 / 3 is 3,
    // less 1 is 2, and for the other kind 7 / 3 is 2, less 1 is 1. Both kinds are cut, not just
    // the one last offered.
    EXPECT_EQ(holds.seen[0][1], 10 / 3 - 1);
    EXPECT_EQ(holds.seen[2][1], 7 / 3 - 1);
}

TEST(SuggestionRules, AWordOnTheWinRateNeedsAHigherBand) {
    struct RateCase {
        int before, after, result, wins, losses;
        rules::RateWords words;
    };
    using W = rules::RateWords;
    // What counts is the band reached, not the size of the rise: 66 to 67 brings words, while 60
    // to 66 and 80 to 90 bring none. The row from 0 to 50 has no wins or losses behind it and gets
    // the words for a first rate.
    const RateCase cases[] = {
        {59, 65, 0, 3, 2, W::None},        {66, 67, 0, 3, 2, W::AtLeastHalf},
        {40, 45, 0, 2, 3, W::Quarter},     {10, 24, 0, 1, 3, W::None},
        {0, 50, 2, 0, 0, W::FirstRate},    {60, 66, 2, 2, 1, W::None},
        {60, 67, 2, 2, 1, W::AtLeastHalf}, {80, 90, 0, 9, 1, W::None},
    };
    for (const RateCase& c : cases) {
        // No games against the opponent and an unchanged ninth place keep the climb and the other
        // suggestions away, so only the win rate can speak.
        rules::Facts f = facts(6, c.result, 9, 9, c.after, 0, 3);
        f.before.winRate = c.before;
        f.winsAgainst = c.wins;
        f.lossesAgainst = c.losses;
        rules::Holds holds;
        const rules::Decision d = rules::decide(f, holds);
        EXPECT_EQ(d.words, c.words) << c.before << " -> " << c.after;
        // The kind follows from the words: without words there is no pop-up at all.
        EXPECT_EQ(d.kind, c.words == W::None ? rules::kNone : rules::kWinRate);
    }
}

} // namespace

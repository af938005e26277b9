// The search for a win by continuous fours, on positions whose answer is known.
#include "threat_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int at(const char* name) {
    return (std::stoi(name + 1) - 1) * kGridWidth + (name[0] - 'a');
}

ThreatBoard board(const std::vector<const char*>& ones, const std::vector<const char*>& twos,
                  bool exact = true) {
    ThreatBoard b;
    b.exactLength = exact;
    for (const char* c : ones) b.owner[at(c)] = 1;
    for (const char* c : twos) b.owner[at(c)] = 2;
    return b;
}

TEST(ThreatSearch, FindsTheWinsThatAreThereAndOnlyThose) {
    struct Case {
        const char* title;
        ThreatBoard position;
        bool win;
        int lineLength; // moves of the forced line, both sides'
    };
    const Case cases[] = {
        {"four in a row completes at once", board({"d4", "e4", "f4", "g4"}, {"c4"}), true, 1},
        {"an open three becomes an open four", board({"d4", "e4", "f4"}, {"a1"}), true, 3},
        {"a double four", board({"j8", "k8", "l8", "m9", "m10", "m11"}, {"i8", "m12"}), true, 3},
        {"a four that forces a block, then a double four",
         board({"e5", "f5", "g5", "h6", "h7", "e8", "f8", "g8"}, {"d5", "h4", "d8"}), true, 5},
        {"scattered stones hold no forced win", board({"a1", "h8", "o15"}, {"c3"}), false, 0},
        {"a closed three cannot make two fours", board({"d4", "e4", "f4"}, {"c4", "h4"}), false,
         0},
        {"the defender's own four comes first",
         board({"d4", "e4", "f4"}, {"a10", "b10", "c10", "d10"}), false, 0},
    };
    for (const Case& c : cases) {
        const ThreatResult result = findContinuousFourWin(c.position, 1);
        EXPECT_EQ(result.win, c.win) << c.title;
        EXPECT_FALSE(result.exhausted) << c.title;
        EXPECT_EQ(static_cast<int>(result.line.size()), c.lineLength) << c.title;
        // The line holds: every attacker's move but the last makes a four the defender blocks,
        // and the attacker then completes a line.
        ThreatBoard replay = c.position;
        for (std::size_t i = 0; i + 1 < result.line.size(); ++i)
            replay.owner[result.line[i]] = static_cast<std::uint8_t>(i % 2 == 0 ? 1 : 2);
        if (c.win) {
            EXPECT_TRUE(replay.completes(result.line.back(), 1)) << c.title;
        }
    }
}

TEST(ThreatSearch, OnlyAnExactLineWinsWhenTheRulesSaySo) {
    // A stone at h4 would make six in a row: no win with exactly five, a win without.
    const ThreatBoard exact = board({"c4", "d4", "e4", "f4", "g4", "i4"}, {"j4", "b4"});
    EXPECT_FALSE(exact.completes(at("h4"), 1));
    const ThreatBoard longer = board({"c4", "d4", "e4", "f4", "g4", "i4"}, {"j4", "b4"}, false);
    EXPECT_TRUE(longer.completes(at("h4"), 1));
    // Lines stop at the board's edge: o1 and a2 are not neighbours.
    const ThreatBoard edge = board({"l1", "m1", "n1", "o1"}, {"k1"});
    EXPECT_FALSE(edge.completes(at("a2"), 1));
}

TEST(ThreatSearch, ABudgetTooSmallSaysSoInsteadOfClaimingNoWin) {
    const ThreatResult result =
        findContinuousFourWin(board({"d4", "e4", "f4", "h6", "h7", "h8"}, {"c4", "h5"}), 1, 12, 1);
    EXPECT_FALSE(result.win);
    EXPECT_TRUE(result.exhausted);
}

} // namespace

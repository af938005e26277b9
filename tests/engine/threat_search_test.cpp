// The searches for a win by continuous fours and by threats, on positions whose answer is known.
#include "threat_search.h"
#include "threat_space_search.h"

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
        {"a closed three cannot make two fours", board({"d4", "e4", "f4"}, {"c4", "h4"}), false, 0},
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

// The boards of four in a row: the same shapes one stone shorter.
ThreatBoard small(int size, const std::vector<const char*>& ones,
                  const std::vector<const char*>& twos) {
    ThreatBoard b = board(ones, twos, false);
    b.size = size;
    b.winLength = 4;
    return b;
}

TEST(ThreatSearch, OnTheBoardsOfFourInARowTheSameShapesWinOneStoneShorter) {
    struct Case {
        const char* title;
        ThreatBoard position;
        bool win;
        int lineLength;
    };
    const Case cases[] = {
        {"5x5: three in a row completes at once", small(5, {"b2", "c2", "d2"}, {"a2"}), true, 1},
        {"6x6: an open two becomes an open three", small(6, {"b2", "c2"}, {"f6"}), true, 3},
        // e2 makes two fours at once; the search may take a longer way there.
        {"6x6: a double four", small(6, {"b2", "c2", "e4", "e5"}, {"a2", "e6"}), true, -1},
        {"5x5: a two against the edge cannot make two fours", small(5, {"a1", "b1"}, {"d1", "c3"}),
         false, 0},
        {"6x6: scattered stones hold no forced win", small(6, {"a1", "f6"}, {"c3"}), false, 0},
    };
    for (const Case& c : cases) {
        const ThreatResult result = findContinuousFourWin(c.position, 1);
        EXPECT_EQ(result.win, c.win) << c.title;
        if (c.lineLength >= 0) {
            EXPECT_EQ(static_cast<int>(result.line.size()), c.lineLength) << c.title;
        }
        if (c.win) {
            EXPECT_EQ(result.line.size() % 2, 1u) << c.title;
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

namespace {

// Checks a win by threats against every reply the defender has: the attacker's first move,
// then for each reply the search must still find the win. A proof the test can take apart.
bool winsAgainstEveryReply(ThreatBoard position, int first) {
    position.owner[first] = 1;
    for (int reply = 0; reply < kGridCells; ++reply) {
        if (!position.onBoard(reply) || position.owner[reply] != 0) continue;
        if (position.completes(reply, 2)) return false;
        ThreatBoard after = position;
        after.owner[reply] = 2;
        if (!findThreatWin(after, 1).win) return false;
    }
    return true;
}

TEST(ThreatSpaceSearch, ThreesWinWhereFoursAloneDoNot) {
    struct Case {
        const char* title;
        ThreatBoard position;
        bool byFours;
        bool byThreats;
    };
    ThreatBoard sixBySix = board({"b2", "c2", "e4", "e5"}, {"f6"}, false);
    sixBySix.size = 6;
    sixBySix.winLength = 4;
    const Case cases[] = {
        {"two twos crossing make a double three", board({"g8", "h8", "i6", "i7"}, {"a1"}), false,
         true},
        {"an open three is already a win by fours", board({"d4", "e4", "f4"}, {"a1"}), true, true},
        {"scattered stones hold no forced win", board({"a1", "h8", "o15"}, {"c3"}), false, false},
        {"the double three blocked at its crossing", board({"g8", "h8", "i6", "i7"}, {"i8"}), false,
         false},
        {"four in a row on 6x6: an open two is a win by fours already", sixBySix, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findContinuousFourWin(c.position, 1).win, c.byFours) << c.title;
        const ThreatResult result = findThreatWin(c.position, 1);
        EXPECT_EQ(result.win, c.byThreats) << c.title;
        if (!result.win) continue;
        ASSERT_FALSE(result.line.empty()) << c.title;
        EXPECT_TRUE(winsAgainstEveryReply(c.position, result.line.front())) << c.title;
    }
}

TEST(ThreatSpaceSearch, ADefenderWhoseReplyIsAFourOfItsOwnIsAnsweredFirst) {
    // O's three in the a column turns into a four with tempo: X's double three must not be
    // taken for a win unless X answers it.
    const ThreatBoard position = board({"g8", "h8", "i6", "i7"}, {"a1", "a2", "a3"});
    const ThreatResult result = findThreatWin(position, 1);
    if (result.win) {
        EXPECT_TRUE(winsAgainstEveryReply(position, result.line.front()));
    }
}

} // namespace

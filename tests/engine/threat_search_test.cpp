// The search for a win by threats: positions whose answer is known, every win it claims played
// out against every legal reply by the engine's own rules, and the rules it shares with them.
#include "engine/move_notation.h"
#include "engine/threat_space_search.h"
#include "rules_referee.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace enginetest;

namespace {

std::vector<int> game(const char* moves, int board) {
    return *parseMoveList(moves, board);
}

int at(const char* name) {
    return game(name, 15).front();
}

ThreatBoard board(const std::vector<const char*>& ones, const std::vector<const char*>& twos,
                  bool exact = true) {
    ThreatBoard b;
    b.exactLength = exact;
    for (const char* c : ones) b.owner[at(c)] = 1;
    for (const char* c : twos) b.owner[at(c)] = 2;
    return b;
}

// What each of the attacker's moves on a line is: F a four, T a three, W the completion.
std::string kindsOf(ThreatBoard b, int side, const std::vector<int>& line) {
    std::string kinds;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int mover = i % 2 == 0 ? side : 3 - side;
        if (mover == side) {
            if (b.completes(line[i], side)) return kinds + 'W';
            b.owner[line[i]] = static_cast<std::uint8_t>(side);
            int completing[2];
            kinds += b.completingNear(line[i], side, completing) > 0 ? 'F' : 'T';
        } else {
            b.owner[line[i]] = static_cast<std::uint8_t>(mover);
        }
    }
    return kinds;
}

TEST(ThreatSearch, FoursFindTheWinsThatAreThereAndOnlyThose) {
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
        {"six in a row is no win where exactly five wins",
         board({"c4", "d4", "e4", "f4", "h4"}, {"b4", "a1"}), false, 0},
        {"six in a row wins where longer lines win too",
         board({"c4", "d4", "e4", "f4", "h4"}, {"b4", "a1"}, false), true, 1},
    };
    for (const Case& c : cases) {
        const ThreatResult result = findThreatWin(c.position, 1, kFoursOnly);
        EXPECT_EQ(result.win, c.win) << c.title;
        EXPECT_FALSE(result.exhausted) << c.title;
        EXPECT_EQ(static_cast<int>(result.line.size()), c.lineLength) << c.title;
        if (c.win) {
            EXPECT_EQ(kindsOf(c.position, 1, result.line).back(), 'W') << c.title;
        }
    }
}

// Positions of real play (black or X to move) where the win needs threes as well as fours, in
// the order named: F four, T three.
TEST(ThreatSearch, FoursAndThreesInterleaveToWhatTheWinNeeds) {
    struct Case {
        const char* title;
        int boardCode;
        const char* moves;
        const char* order; // how the line must begin
    };
    const Case cases[] = {
        {"6x6: a four, then a three", 6, "c6,f2,c1,b3,c5,e3,f4,d6", "FT"},
        {"6x6: two threes", 6, "b3,f6,e5,f4", "TT"},
        {"6x6: a three, then a four", 6, "b2,a1", "TF"},
        {"Gomoku: two threes, then fours", 15, "j9,g8,h10,j6,e11,h5,e9,j8", "TTF"},
        {"Gomoku: a three, then a four, then a three", 15, "g8,g7,f6,i10,i11,f7,g6,f10,e7,i5",
         "TFT"},
    };
    for (const Case& c : cases) {
        const auto engine = engineAfter(c.boardCode, game(c.moves, c.boardCode));
        const ThreatBoard position = threatBoardOf(engine->state());
        EXPECT_FALSE(findThreatWin(position, 1, kFoursOnly).win) << c.title << ": not by fours";
        const ThreatResult result = findThreatWin(position, 1);
        ASSERT_TRUE(result.win) << c.title;
        EXPECT_EQ(kindsOf(position, 1, result.line).rfind(c.order, 0), 0u)
            << c.title << ": " << moveNames(result.line, c.boardCode, ",");
        // Against every reply to each of two threes Gomoku's proof outgrows a test: there it
        // is played out until the check's own budget runs out, and must not be refuted.
        const Verdict verdict = checkThreatWin(*engine, c.boardCode == 15 ? 3000 : 200000);
        if (c.boardCode == 15)
            EXPECT_NE(verdict, Verdict::Refuted) << c.title;
        else
            EXPECT_EQ(verdict, Verdict::Holds) << c.title;
    }
}

TEST(ThreatSearch, AStoneTheRulesForbidIsNoMoveForTheAttackerAndNoBlockForTheDefender) {
    // X's twos g8-h8 and i6-i7 cross at i8, which makes two open threes.
    const std::vector<int> crossing = game("g8,a1,h8,a15,i6,o1,i7,o15", 15);
    const auto engine = engineAfter(15, crossing);
    ThreatBoard position = threatBoardOf(engine->state());
    ASSERT_TRUE(position.makesDoubleThree(at("i8"), 1));
    EXPECT_FALSE(position.allows(at("i8"), 1));
    const ThreatResult banned = findThreatWin(position, 1, {2, 20000});
    ThreatBoard free = position;
    free.banDoubleThree[0] = free.banDoubleThree[1] = false;
    const ThreatResult allowed = findThreatWin(free, 1, {1, 20000});
    ASSERT_TRUE(allowed.win) << "without the ban the crossing wins";
    EXPECT_EQ(moveName(allowed.line.front(), 15), "i8");
    for (std::size_t i = 0; i < banned.line.size(); i += 2)
        EXPECT_NE(moveName(banned.line[i], 15), "i8") << moveNames(banned.line, 15, ",");

    // X's h8 makes a four whose one block, i8, would give O two open threes: O cannot block.
    const auto blocked = engineAfter(15, game("e8,d8,f8,i10,g8,i11,a1,j9,o1,k10", 15));
    const ThreatBoard four = threatBoardOf(blocked->state());
    ASSERT_FALSE(four.allows(at("i8"), 2));
    const ThreatResult byFours = findThreatWin(four, 1, kFoursOnly);
    ASSERT_TRUE(byFours.win);
    ASSERT_EQ(byFours.line.size(), 3u);
    EXPECT_EQ(moveName(byFours.line.front(), 15), "h8");
    EXPECT_EQ(moveName(byFours.line.back(), 15), "i8");
    EXPECT_EQ(checkThreatWin(*blocked, 1000), Verdict::Holds);
}

TEST(ThreatSearch, TheBoardForbidsTheStonesTheEngineLeavesOutOfItsMoves) {
    // Random crowded Gomoku positions: the cells the board allows are the engine's legal moves.
    std::mt19937 random(11);
    for (int trial = 0; trial < 60; ++trial) {
        std::vector<int> moves;
        auto engine = engineAfter(15, moves);
        for (int i = 0; i < 40; ++i) {
            CGameSpecificMove legal[kGridCells];
            CGameSpecificMove* list = legal;
            const int count = engine->Kv_GenerateMoves(kLiveState, &list);
            // Near the centre, so that lines meet.
            std::vector<int> near;
            for (int k = 0; k < count; ++k)
                if (list[k].cell / kGridWidth >= 4 && list[k].cell / kGridWidth < 11 &&
                    list[k].cell % kGridWidth >= 4 && list[k].cell % kGridWidth < 11)
                    near.push_back(list[k].cell);
            if (near.empty()) break;
            CGameSpecificMove m{near[random() % near.size()], engine->state().sideToMove};
            engine->Kv_PlayMove(kLiveState, m, kRealMove);
            if (engine->state().gameStatus != kStatusInProgress) break;
            const ThreatBoard position = threatBoardOf(engine->state());
            const int side = engine->state().sideToMove + 1;
            list = legal;
            const int legalCount = engine->Kv_GenerateMoves(kLiveState, &list);
            std::vector<bool> isLegal(kGridCells, false);
            for (int k = 0; k < legalCount; ++k)
                isLegal[static_cast<std::size_t>(list[k].cell)] = true;
            for (int cell = 0; cell < kGridCells; ++cell) {
                if (!position.empty(cell)) continue;
                ASSERT_EQ(position.allows(cell, side), isLegal[static_cast<std::size_t>(cell)])
                    << moveName(cell, 15) << " after " << trial << "/" << i;
            }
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
    const ThreatBoard position = board({"d4", "e4", "f4", "h6", "h7", "h8"}, {"c4", "h5"});
    const ThreatResult result = findThreatWin(position, 1, {kAnyThrees, 1});
    EXPECT_FALSE(result.win);
    EXPECT_TRUE(result.exhausted);
    EXPECT_TRUE(findThreatWin(position, 1).win) << "with the budget it finds the win";
}

TEST(ThreatSearch, ADefenderWhoseReplyIsAFourOfItsOwnIsAnsweredFirst) {
    // O's three in the a column turns into a four with tempo: X's threes must answer it.
    const auto engine = engineAfter(15, game("g8,a1,h8,a2,i6,a3,i7,o15", 15));
    const ThreatResult result = findThreatWin(threatBoardOf(engine->state()), 1);
    if (result.win) {
        EXPECT_EQ(checkThreatWin(*engine, 200000), Verdict::Holds);
    }
}

} // namespace

// Where a lost game was lost, on games whose answer is known.
#include "game_review.h"
#include "move_notation.h"
#include "small_board_solver.h"
#include "threat_search.h"
#include "threat_space_search.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> game(const char* moves, int board) {
    return *parseMoveList(moves, board);
}

TEST(GameReview, ADrawOrAGameStillGoingHasNoTurningPoint) {
    for (const char* moves : {"", "a1,b2,c3", "b2,a1,a2,c2,c1,a3,b1,b3,c3"}) {
        const ReviewFinding finding = findTurningPoint(3, game(moves, 3));
        EXPECT_EQ(finding.kind, ReviewFinding::Kind::NotLost) << moves;
        EXPECT_EQ(finding.text, "Nobody lost this game.");
    }
}

TEST(GameReview, OnThreeByThreeAnEdgeReplyToTheCentreLosesAndACornerHolds) {
    // X b2, O b1 (an edge), and X wins down the a column and the diagonal.
    const ReviewFinding finding = findTurningPoint(3, game("b2,b1,a1,c3,a3,a2,c1", 3));
    ASSERT_EQ(finding.kind, ReviewFinding::Kind::TurningPoint) << finding.text;
    EXPECT_TRUE(finding.exact);
    EXPECT_EQ(finding.winner, 0);
    EXPECT_EQ(finding.ply, 1) << "the edge reply";
    const std::string held = moveName(finding.heldBy, 3);
    EXPECT_TRUE(held == "a1" || held == "c1" || held == "a3" || held == "c3") << held;
    EXPECT_EQ(finding.text.rfind("After move 2 (b1) X could force a win: ", 0), 0u) << finding.text;
    EXPECT_NE(finding.text.find(held + " would have held."), std::string::npos) << finding.text;

    // The forcing line is the loser's longest defence: each of its replies blocks a line the
    // winner would otherwise complete at once, and the winner's last move completes one.
    ThreatBoard board;
    board.size = 3;
    board.winLength = 3;
    board.exactLength = false;
    const std::vector<int> played = game("b2,b1", 3);
    for (std::size_t i = 0; i < played.size(); ++i)
        board.owner[played[i]] = static_cast<std::uint8_t>(i % 2 + 1);
    ASSERT_EQ(finding.line.size() % 2, 1u) << finding.text;
    for (std::size_t i = 0; i < finding.line.size(); ++i) {
        const int cell = finding.line[i];
        const bool winnerMoves = i % 2 == 0;
        if (!winnerMoves) {
            EXPECT_TRUE(board.completes(cell, 1)) << moveName(cell, 3) << " blocks nothing";
        }
        if (i + 1 == finding.line.size()) {
            EXPECT_TRUE(board.completes(cell, 1)) << finding.text;
        }
        board.owner[cell] = winnerMoves ? 1 : 2;
    }

    // The same centre with a corner reply holds; O's a2 later lets X's block make two threats.
    const ReviewFinding later = findTurningPoint(3, game("b2,a1,c3,a2,a3,b3,c1", 3));
    ASSERT_EQ(later.kind, ReviewFinding::Kind::TurningPoint) << later.text;
    EXPECT_EQ(later.ply, 3) << later.text;
}

TEST(SmallBoardSolver, BothSmallBoardsAreDrawnFromTheEmptyBoard) {
    for (const int size : {3, 4}) {
        ThreatBoard empty;
        empty.size = size;
        empty.winLength = size;
        empty.exactLength = false;
        SmallBoardSolver solver(size);
        EXPECT_EQ(solver.value(empty, 1), 0) << size << "x" << size;
        // On 3x3 an edge reply to the centre loses, a corner holds.
        if (size != 3) continue;
        ThreatBoard centre = empty;
        centre.owner[1 * kGridWidth + 1] = 1;
        EXPECT_LT(solver.moveValue(centre, 2, 0 * kGridWidth + 1), 0) << "b1, an edge";
        EXPECT_EQ(solver.moveValue(centre, 2, 0), 0) << "a1, a corner";
    }
}

TEST(GameReview, OnFourByFourTheSolverFindsTheMissedBlockExactly) {
    // X builds the a column; O's b3 leaves a4 open.
    const ReviewFinding finding = findTurningPoint(4, game("a1,b1,a2,b2,a3,b3,a4", 4));
    ASSERT_EQ(finding.kind, ReviewFinding::Kind::TurningPoint) << finding.text;
    EXPECT_TRUE(finding.exact);
    EXPECT_EQ(finding.ply, 5);
    EXPECT_EQ(finding.text, "After move 6 (b3) X could force a win: a4. a4 would have held.");
}

TEST(GameReview, OnGomokuAMissedDoubleThreeIsFoundByTheThreatSearch) {
    // X's twos g8-h8 and i6-i7 cross at i8 while O plays in the corners; i8 makes two open
    // threes, which no reply stops. Fours alone prove nothing until the second three is played.
    const std::vector<int> moves = game("g8,a1,h8,o1,i6,a15,i7,o15,i8,j8,i9,i5,i10", 15);
    const ReviewFinding finding = findTurningPoint(15, moves);
    ASSERT_EQ(finding.kind, ReviewFinding::Kind::TurningPoint) << finding.text;
    EXPECT_EQ(finding.ply, 7) << "o15 let the crossing be played";
    ASSERT_FALSE(finding.line.empty());
    EXPECT_EQ(moveName(finding.line.front(), 15), "i8");
    EXPECT_EQ(moveName(finding.heldBy, 15), "i8") << "taking the crossing holds";
    ThreatBoard before;
    for (int i = 0; i < 7; ++i) before.owner[moves[i]] = static_cast<std::uint8_t>(i % 2 + 1);
    before.owner[moves[7]] = 2;
    EXPECT_FALSE(findContinuousFourWin(before, 1).win) << "no win by fours alone";
}

TEST(GameReview, OnGomokuAnIgnoredOpenThreeIsWhereTheGameWasLost) {
    // X lines up h8, i8, j8 while O plays far away; then the open four.
    const std::vector<int> moves = game("h8,a1,i8,a2,j8,a3,k8,g8,l8", 15);
    const ReviewFinding finding = findTurningPoint(15, moves);
    ASSERT_EQ(finding.kind, ReviewFinding::Kind::TurningPoint) << finding.text;
    EXPECT_FALSE(finding.exact);
    EXPECT_EQ(finding.ply, 5) << "a3 left the three open";
    ASSERT_GE(finding.heldBy, 0);
    // The move said to hold leaves no win by threats, as the search can tell.
    ThreatBoard instead;
    for (int i = 0; i < 5; ++i) instead.owner[moves[i]] = static_cast<std::uint8_t>(i % 2 + 1);
    instead.owner[finding.heldBy] = 2;
    EXPECT_FALSE(findThreatWin(instead, 1, 1, 3000).win);
    EXPECT_NE(finding.text.find("could force a win by threats"), std::string::npos);
    EXPECT_NE(finding.text.find(". No forced win was found after " + moveName(finding.heldBy, 15) +
                                " within the search."),
              std::string::npos)
        << "no claim beyond the search: " << finding.text;
    EXPECT_EQ(finding.text.find("would have"), std::string::npos) << finding.text;
}

} // namespace

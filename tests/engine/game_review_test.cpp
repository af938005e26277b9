// Where a lost game was lost, on games whose answer is known.
#include "engine/forced_win_solver.h"
#include "engine/game_review.h"
#include "engine/move_notation.h"
#include "engine/small_board_solver.h"
#include "engine/threat_board.h"
#include "engine/threat_space_search.h"
#include "rules_referee.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<int> game(const char* moves, int board) {
    return *parseMoveList(moves, board);
}

TEST(GameReview, ADrawOrAGameStillGoingHasNoTurningPoint) {
    for (const char* moves : {"", "a1,b2,c3", "b2,a1,a2,c2,c1,a3,b1,b3,c3"}) {
        const ReviewFinding finding = findTurningPoint(3, game(moves, 3));
        EXPECT_EQ(finding.kind, ReviewFinding::Kind::NotLost) << moves;
    }
}

TEST(GameReview, OnThreeByThreeAnEdgeReplyToTheCentreLosesAndACornerHolds) {
    // X b2, O b1 (an edge), and X wins down the a column and the diagonal.
    const ReviewFinding finding = findTurningPoint(3, game("b2,b1,a1,c3,a3,a2,c1", 3));
    ASSERT_EQ(finding.kind, ReviewFinding::Kind::TurningPoint);
    EXPECT_TRUE(finding.exact);
    EXPECT_EQ(finding.winner, 0);
    EXPECT_EQ(finding.ply, 1) << "the edge reply";
    const std::string held = moveName(finding.heldBy, 3);
    EXPECT_TRUE(held == "a1" || held == "c1" || held == "a3" || held == "c3") << held;
    EXPECT_TRUE(finding.heldProved);

    // The forcing line is the loser's longest defence: each of its replies blocks a line the
    // winner would otherwise complete at once, and the winner's last move completes one.
    ThreatBoard board;
    board.size = 3;
    board.winLength = 3;
    board.exactLength = false;
    const std::vector<int> played = game("b2,b1", 3);
    for (std::size_t i = 0; i < played.size(); ++i)
        board.owner[played[i]] = static_cast<std::uint8_t>(i % 2 + 1);
    ASSERT_EQ(finding.line.size() % 2, 1u);
    for (std::size_t i = 0; i < finding.line.size(); ++i) {
        const int cell = finding.line[i];
        const bool winnerMoves = i % 2 == 0;
        if (!winnerMoves) {
            EXPECT_TRUE(board.completes(cell, 1)) << moveName(cell, 3) << " blocks nothing";
        }
        if (i + 1 == finding.line.size()) {
            EXPECT_TRUE(board.completes(cell, 1));
        }
        board.owner[cell] = winnerMoves ? 1 : 2;
    }

    // The same centre with a corner reply holds; O's a2 later lets X's block make two threats.
    const ReviewFinding later = findTurningPoint(3, game("b2,a1,c3,a2,a3,b3,c1", 3));
    ASSERT_EQ(later.kind, ReviewFinding::Kind::TurningPoint);
    EXPECT_EQ(later.ply, 3);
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
    ASSERT_EQ(finding.kind, ReviewFinding::Kind::TurningPoint);
    EXPECT_TRUE(finding.exact);
    EXPECT_EQ(finding.ply, 5);
    EXPECT_EQ(moveNames(finding.line, 4, ","), "a4");
    EXPECT_EQ(moveName(finding.heldBy, 4), "a4");
    EXPECT_TRUE(finding.heldProved);
}

TEST(GameReview, OnGomokuAnIgnoredOpenThreeIsWhereTheGameWasLost) {
    // X lines up h8, i8, j8 while O plays far away; then the open four.
    const std::vector<int> moves = game("h8,a1,i8,a2,j8,a3,k8,g8,l8", 15);
    const ReviewFinding finding = findTurningPoint(15, moves);
    ASSERT_EQ(finding.kind, ReviewFinding::Kind::TurningPoint);
    EXPECT_FALSE(finding.exact);
    EXPECT_EQ(finding.ply, 5) << "a3 left the three open";
    ASSERT_GE(finding.heldBy, 0);
    // The move said to hold leaves no win by threats, as the search can tell.
    ThreatBoard instead;
    for (int i = 0; i < 5; ++i) instead.owner[moves[i]] = static_cast<std::uint8_t>(i % 2 + 1);
    instead.owner[finding.heldBy] = 2;
    EXPECT_FALSE(findThreatWin(instead, 1, {kAnyThrees, 3000}).win);
    EXPECT_FALSE(finding.heldProved) << "no claim beyond the search";
}

// Every move of the finding's line is one the rules allow when it comes, the sides in turn,
// and the last completes the winner's line.
void expectLegalLine(int board, const std::vector<int>& moves, const ReviewFinding& finding) {
    std::vector<int> played(moves.begin(), moves.begin() + finding.ply + 1);
    const auto engine = enginetest::engineAfter(board, played);
    for (const int cell : finding.line) {
        ASSERT_EQ(engine->state().gameStatus, kStatusInProgress);
        CGameSpecificMove legal[kGridCells];
        CGameSpecificMove* list = legal;
        const int count = engine->Kv_GenerateMoves(kLiveState, &list);
        bool allowed = false;
        for (int i = 0; i < count; ++i) allowed = allowed || list[i].cell == cell;
        ASSERT_TRUE(allowed) << moveName(cell, board) << " in ";
        CGameSpecificMove move{cell, engine->state().sideToMove};
        engine->Kv_PlayMove(kLiveState, move, kRealMove);
    }
    EXPECT_EQ(engine->state().gameStatus, wonStatus(finding.winner));
}

// What a claim that a move would have held is worth: the winner must not be able to force a
// win within a few moves after it, every legal move of both sides tried.
void expectHeldClaimStands(int board, const std::vector<int>& moves, const ReviewFinding& finding,
                           int plies) {
    if (finding.kind != ReviewFinding::Kind::TurningPoint || finding.heldBy < 0) return;
    std::vector<int> instead(moves.begin(), moves.begin() + finding.ply);
    instead.push_back(finding.heldBy);
    const auto engine = enginetest::engineAfter(board, instead);
    EXPECT_NE(enginetest::forcedWinWithin(*engine, plies, 400000), enginetest::Verdict::Holds)
        << "after " << moveName(finding.heldBy, board) << ": ";
}

TEST(GameReview, LinesKeepTheRulesAndHeldClaimsStandInTheGamesThatShowedOtherwise) {
    // The forcing line began with h7, two open threes at once, which the rules forbid.
    const std::vector<int> gomoku =
        game("h8,i8,h9,j7,g8,k8,j6,i5,j5,g9,k6,g10,i7,k7,k4,i4,l4,j4,k5", 15);
    const ReviewFinding banned = findTurningPoint(15, gomoku);
    EXPECT_NE(banned.kind, ReviewFinding::Kind::NotLost);
    if (banned.kind == ReviewFinding::Kind::TurningPoint) expectLegalLine(15, gomoku, banned);
    // b3 was named as holding, though X then wins by c3, a four, and c4, two double fours.
    const std::vector<int> small = game("b4,a3,a5,c2,c5,d4,d2,b3,c3", 5);
    const ReviewFinding held = findTurningPoint(5, small);
    ASSERT_EQ(held.kind, ReviewFinding::Kind::TurningPoint);
    expectLegalLine(5, small, held);
    expectHeldClaimStands(5, small, held, 9);
    // On 5x5 the search of every move proves it.
    EXPECT_TRUE(held.heldProved);
}

TEST(GameReview, OnTheLargerBoardsLinesKeepTheRulesAndNoHeldClaimIsRefuted) {
    struct Board {
        int code;
        int plies; // how far the full-width check looks
        int games;
    };
    std::mt19937 random(2026);
    for (const Board board : {Board{5, 7, 12}, Board{6, 5, 12}, Board{15, 3, 12}}) {
        int held = 0, proved = 0;
        for (int g = 0; g < board.games; ++g) {
            const std::vector<int> moves = enginetest::greedyGame(board.code, random);
            const ReviewFinding finding = findTurningPoint(board.code, moves);
            SCOPED_TRACE(moveNames(moves, board.code, ","));
            if (finding.kind != ReviewFinding::Kind::TurningPoint) continue;
            expectLegalLine(board.code, moves, finding);
            expectHeldClaimStands(board.code, moves, finding, board.plies);
            held += finding.heldBy >= 0;
            proved += finding.heldProved;
        }
        // The games must give the claims something to stand on; on the boards of four in a row
        // some are proved.
        EXPECT_GE(held, board.games / 3) << board.code;
        if (board.code != 15) {
            EXPECT_GT(proved, 0) << board.code;
        }
    }
}

} // namespace

namespace {

TEST(ForcedWinSolver, AgreesWithTheExactValuesOfFourByFourAndGivesUpPastItsBudget) {
    // Random 4x4 positions: a forced win for either side, as the solver of exact values says.
    std::mt19937 random(44);
    SmallBoardSolver exact(4);
    ForcedWinSolver solver(4, 4);
    int wins = 0;
    for (int trial = 0; trial < 300; ++trial) {
        ThreatBoard board;
        board.size = board.winLength = 4;
        board.exactLength = false;
        const int stones = 5 + static_cast<int>(random() % 7);
        int placed = 0;
        for (int tries = 0; placed < stones && tries < 1000; ++tries) {
            const int cell =
                static_cast<int>(random() % 4) * kGridWidth + static_cast<int>(random() % 4);
            const int side = placed % 2 + 1;
            if (board.owner[cell] != 0 || board.completes(cell, side)) continue;
            board.owner[cell] = static_cast<std::uint8_t>(side);
            ++placed;
        }
        const int toMove = stones % 2 + 1;
        const int value = exact.value(board, toMove);
        using Answer = ForcedWinSolver::Answer;
        EXPECT_EQ(solver.canForceWin(board, toMove, toMove, 1 << 22),
                  value > 0 ? Answer::Win : Answer::NoWin)
            << trial;
        EXPECT_EQ(solver.canForceWin(board, 3 - toMove, toMove, 1 << 22),
                  value < 0 ? Answer::Win : Answer::NoWin)
            << trial;
        wins += value != 0;
    }
    EXPECT_GT(wins, 30) << "the positions must hold wins to find";
    // Past its budget it does not guess.
    ThreatBoard empty;
    empty.size = 5;
    empty.winLength = 4;
    empty.exactLength = false;
    EXPECT_EQ(ForcedWinSolver(5, 4).canForceWin(empty, 1, 1, 100),
              ForcedWinSolver::Answer::Unknown);
}

} // namespace

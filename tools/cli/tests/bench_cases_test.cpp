/*
 * Checks the fixed bench positions and the case lists built on them: that each position can be
 * replayed and is undecided, that it fits its name, and that measured players act as the position
 * demands. Most checks replay a position with setUpPosition(), which starts a new game, so one
 * engine can serve many positions in turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "bench_cases.h"
#include "bench_runner.h"
#include "engine/move_notation.h"
#include "engine_driver.h"
#include "position_setup.h"

namespace {

// value() throws when the list does not parse, so a malformed position fails the test instead of
// counting as empty.
int stones(const cli::BenchPosition& p) {
    return static_cast<int>(parseMoveList(p.moves, p.boardCode).value().size());
}

// True when some free cell wins at once for the side to move.
bool sideToMoveWinsInOne(const cli::BenchPosition& p) {
    const auto engine = cli::makeEngine();
    // Seeds and rule flags keep the defaults of Position.
    const cli::Position position{p.boardCode, parseMoveList(p.moves, p.boardCode).value()};
    for (int cell = 0; cell < kGridCells; ++cell) {
        // Set up again for every cell, because the previous trial left its stone on the board.
        EXPECT_EQ(cli::setUpPosition(*engine, position), -1);
        if (!cli::isPlayableMove(*engine, p.boardCode, cell)) continue;
        // Taken before the move, which changes the side to move; the result has to be compared
        // with the side that played.
        const int mover = engine->state().sideToMove;
        cli::playRealMove(*engine, cell);
        const auto result = cli::gameResult(*engine);
        if (result == (mover == 0 ? cli::GameResult::SideZeroWon : cli::GameResult::SideOneWon))
            return true;
    }
    return false;
}

TEST(BenchCases, EveryPositionIsLegalAndInProgress) {
    const auto engine = cli::makeEngine();
    for (const cli::BenchPosition& p : cli::benchPositions()) {
        const auto moves = parseMoveList(p.moves, p.boardCode);
        ASSERT_TRUE(moves.has_value()) << p.boardCode << " " << p.name;
        EXPECT_EQ(cli::setUpPosition(*engine, {p.boardCode, *moves}), -1)
            << p.boardCode << " " << p.name;
        EXPECT_EQ(cli::gameResult(*engine), cli::GameResult::InProgress)
            << p.boardCode << " " << p.name;
        // The play command declares a draw when this is 0, so such a position would be as good as
        // finished.
        EXPECT_NE(engine->Kv_WinIsPossible(), 0) << p.boardCode << " " << p.name;
    }
}

// Checks only the names listed here; a position with another name passes unseen.
TEST(BenchCases, PositionsAreWhatTheirNamesSay) {
    for (const cli::BenchPosition& p : cli::benchPositions()) {
        const std::string name = p.name;
        const int n = stones(p);
        const int cells = cli::boardSizeOf(p.boardCode) * cli::boardSizeOf(p.boardCode);
        if (name == "empty") {
            EXPECT_EQ(n, 0);
        }
        if (name == "first-move") {
            EXPECT_EQ(n, 1);
        }
        if (name == "middle" && p.boardCode == 15) {
            EXPECT_TRUE(n >= 20 && n <= 30) << n;
        }
        if (name == "middle" && p.boardCode <= 6) {
            // A third of the cells, give or take one stone: 3x3 gives 9 / 3 = 3, so 2 to 4 stones,
            // and 4x4 gives 16 / 3 = 5 in whole numbers, so 4 to 6.
            EXPECT_NEAR(n, cells / 3, 1) << p.boardCode;
        }
        if (name == "crowded") {
            EXPECT_GE(n, 55);
        }
        if (name == "win-in-one") {
            EXPECT_TRUE(sideToMoveWinsInOne(p)) << p.boardCode << " " << p.name;
        }
        if (name == "block" || name == "middle") {
            EXPECT_FALSE(sideToMoveWinsInOne(p)) << p.boardCode << " " << p.name;
        }
    }
}

TEST(BenchCases, TheHintPlayerTakesTheWinAndBlocks) {
    const auto engine = cli::makeEngine();
    for (const cli::BenchPosition& p : cli::benchPositions()) {
        const std::string name = p.name;
        if (name != "win-in-one" && name != "block") continue;
        const auto measured = cli::measureCase(*engine, {p, cli::BenchPlayer::Hint}, 1);
        ASSERT_TRUE(measured.has_value());
        ASSERT_TRUE(measured->first.found);
        // Replay with the chosen move: a win ends the game, a block leaves no win in one.
        auto moves = parseMoveList(p.moves, p.boardCode).value();
        moves.push_back(measured->first.move.cell);
        ASSERT_EQ(cli::setUpPosition(*engine, {p.boardCode, moves}), -1);
        if (name == "win-in-one") {
            EXPECT_NE(cli::gameResult(*engine), cli::GameResult::InProgress) << p.boardCode;
        } else {
            // Has to be a named string: the position below receives only a pointer into it.
            std::string joined = p.moves;
            joined += "," + moveName(measured->first.move.cell, p.boardCode);
            // After the blocking move the other side is to move, so this asks whether its threat
            // is still there.
            EXPECT_FALSE(sideToMoveWinsInOne({p.boardCode, p.name, joined.c_str()}))
                << p.boardCode << " " << joined;
        }
    }
}

TEST(BenchCases, QuickIsASubsetInTheSameOrder) {
    const auto all = cli::benchCases(false);
    const auto quick = cli::benchCases(true);
    ASSERT_LT(quick.size(), all.size());
    // This index never moves back, so a quick case out of order drives it to the end of the full
    // list and fails the check below.
    std::size_t j = 0;
    for (const auto& q : quick) {
        while (j < all.size() &&
               !(all[j].position.moves == q.position.moves &&
                 all[j].position.boardCode == q.position.boardCode && all[j].player == q.player))
            ++j;
        EXPECT_LT(j, all.size()) << q.position.name;
    }
}

TEST(BenchCases, RepeatedRunsOfACaseAgree) {
    const auto engine = cli::makeEngine();
    // Chosen by index, so reordering the positions changes which one is tested here.
    const cli::BenchPosition& middle = cli::benchPositions()[2];
    const auto measured = cli::measureCase(*engine, {middle, cli::BenchPlayer::Strongest}, 3);
    ASSERT_TRUE(measured.has_value());
    EXPECT_TRUE(measured->repeatable);
    // Shows that a search really ran; a move picked without one would make the repeated runs agree
    // trivially.
    EXPECT_GT(measured->first.iterations, 0);
}

} // namespace

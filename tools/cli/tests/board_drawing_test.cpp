/*
 * Plays short games on a real engine and compares the drawn board character by character, so a
 * change in spacing or marks shows up here. Also checks which cells are reported as the winning
 * line.
 */
#include <gtest/gtest.h>

#include "board_drawing.h"
#include "engine/move_notation.h"
#include "engine_driver.h"

namespace {

// The fatal assertions need a function returning void, and they leave only this helper: the
// calling test goes on after a failure.
void playAll(CTicTacEngine& engine, int board, const char* moves) {
    const auto list = parseMoveList(moves, board);
    ASSERT_TRUE(list.has_value()) << moves;
    for (const int move : *list) ASSERT_TRUE(cli::playRealMove(engine, move));
}

TEST(BoardDrawing, ShowsLettersNumbersStonesAndTheLastMove) {
    const auto engine = cli::makeEngine();
    cli::startGame(*engine, 4, 1);
    playAll(*engine, 4, "b2,d1,a4");
    const std::string expected = "     a  b  c  d \n"
                                 "  1  .  .  .  O \n"
                                 "  2  .  X  .  . \n"
                                 "  3  .  .  .  . \n"
                                 "  4 (X) .  .  . \n";
    // Cells are numbered in rows of 20 whatever the board: a4 is row index 3 and column 0, so 3 *
    // 20 + 0 = 60. That is the last move, drawn in round brackets.
    EXPECT_EQ(cli::drawBoard(engine->state(), {40 + 20, {}}), expected);
}

TEST(BoardDrawing, BracketsTheWholeWinningLine) {
    const auto engine = cli::makeEngine();
    cli::startGame(*engine, 5, 1);
    // X completes the rising diagonal a4-d1 with its last stone.
    playAll(*engine, 5, "a4,e5,c2,e4,d1,e3,b3");
    ASSERT_EQ(cli::gameResult(*engine), cli::GameResult::SideZeroWon);
    const auto line = cli::winningLineCells(engine->state());
    std::vector<std::string> names;
    for (const int cell : line) names.push_back(moveName(cell, 5));
    EXPECT_EQ(names, (std::vector<std::string>{"a4", "b3", "c2", "d1"}));
    const std::string expected = "     a  b  c  d  e \n"
                                 "  1  .  .  . [X] . \n"
                                 "  2  .  . [X] .  . \n"
                                 "  3  . [X] .  .  O \n"
                                 "  4 [X] .  .  .  O \n"
                                 "  5  .  .  .  .  O \n";
    // With -1 no last move is marked, so only the square brackets of the line appear.
    EXPECT_EQ(cli::drawBoard(engine->state(), {-1, line}), expected);
}

TEST(BoardDrawing, NoWinningLineWhileTheGameGoesOn) {
    const auto engine = cli::makeEngine();
    cli::startGame(*engine, 3, 1);
    playAll(*engine, 3, "a1,b2");
    EXPECT_TRUE(cli::winningLineCells(engine->state()).empty());
}

} // namespace

/*
 * Checks parseMove, parseMoveList and moveName, which turn words such as h8 into numbers and back.
 * A table of words drives one parameterised test, and two plain tests cover reading back and
 * lists. A cell is row * 20 + column whatever the board size, the letter giving the column and the
 * number, counted from one, the row: h8 is 7 * 20 + 7 = 147. Board 42 takes pushes instead, and
 * there the result is the push number itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/move_notation.h"

namespace {

struct MoveCase {
    const char* word;
    int board;
    std::optional<int> move;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.word << " on " << c.board;
}

class MoveParsing : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveParsing, NamesTheCellOrNothing) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(parseMove(c.word, c.board), c.move) << c.word << " on " << c.board;
}

// The board decides how a letter reads: p12 on board 42 is push 12, while p16 on board 15 is
// refused as a cell past the last column and row.
INSTANTIATE_TEST_SUITE_P(
    Words, MoveParsing,
    ::testing::Values(MoveCase{"a1", 3, 0}, MoveCase{"b2", 3, 21}, MoveCase{"c3", 3, 42},
                      MoveCase{"C3", 3, 42}, MoveCase{"h8", 15, 147}, MoveCase{"o15", 15, 294},
                      MoveCase{"d4", 4, 63}, MoveCase{"f6", 6, 105},
                      // off the board, malformed or of the wrong kind
                      MoveCase{"d1", 3, std::nullopt}, MoveCase{"a4", 3, std::nullopt},
                      MoveCase{"a0", 3, std::nullopt}, MoveCase{"a01", 15, std::nullopt},
                      MoveCase{"p16", 15, std::nullopt}, MoveCase{"a", 3, std::nullopt},
                      MoveCase{"a1x", 3, std::nullopt}, MoveCase{"a-1", 3, std::nullopt},
                      MoveCase{"1a", 3, std::nullopt}, MoveCase{"", 3, std::nullopt},
                      // pushes exist only on the push variant
                      MoveCase{"p1", 42, 1}, MoveCase{"P12", 42, 12},
                      MoveCase{"p13", 42, std::nullopt}, MoveCase{"p0", 42, std::nullopt},
                      MoveCase{"a1", 42, std::nullopt}));

TEST(MoveNames, EveryCellOfEveryBoardReadsBackAsItself) {
    for (const int board : {3, 4, 5, 6, 15}) {
        for (int row = 0; row < board; ++row)
            for (int column = 0; column < board; ++column) {
                const int cell = row * 20 + column;
                EXPECT_EQ(parseMove(moveName(cell, board), board), cell);
            }
    }
    for (int push = 1; push <= 12; ++push) EXPECT_EQ(parseMove(moveName(push, 42), 42), push);
}

// An empty text is a valid empty list, but an empty entry or one bad word, such as z1, refuses the
// whole list.
TEST(MoveNames, ListsSplitAtCommasAndRefuseEmptyEntries) {
    EXPECT_EQ(parseMoveList("", 15), std::vector<int>{});
    EXPECT_EQ(parseMoveList("h8,i9,a15", 15), (std::vector<int>{147, 168, 280}));
    EXPECT_EQ(parseMoveList("p1,p12", 42), (std::vector<int>{1, 12}));
    for (const char* bad : {"h8,", ",h8", "h8,,i9", "h8 i9", "h8,z1"})
        EXPECT_FALSE(parseMoveList(bad, 15).has_value()) << bad;
}

} // namespace

// The scan and the plausible-move list: scores on an empty board, the width of the list at
// each depth, the forced reply, immediate wins and cells that can no longer take part in a win.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"

using namespace enginetest;

namespace {

// Uses the 20-wide cell numbering: size 15 gives 7 * 20 + 7 = 147, which is h8.
int centreOf(int size) {
    return (size / 2) * 20 + size / 2;
}

TEST(ScanTest, EmptyGomokuBoardFavoursTheCentreForTheFirstPlayer) {
    auto engine = newEngine(6);
    engine->Kv_ReadyForCalculateMove(12, 0, nullptr, 11);
    engine->Kv_PlausabilityScan();
    const int centre = centreOf(15);
    EXPECT_EQ(engine->lineScore(0, centre), 60);
    // The offsets are the eight neighbours in the 20-wide grid: 1 is a column, 20 a row, 19 and 21
    // the diagonals. Two columns away the score is already 0, so the bonus covers one ring.
    for (const int step : {-21, -20, -19, -1, 1, 19, 20, 21}) {
        EXPECT_EQ(engine->lineScore(0, centre + step), 40);
        EXPECT_EQ(engine->strongDirs(0, centre + step), 1);
    }
    EXPECT_EQ(engine->lineScore(0, centre + 2), 0);
    EXPECT_EQ(engine->lineScore(1, centre), 0);
    // The first list keeps the centre and six of its neighbours.
    const std::vector<int> moves = plausibleCells(*engine);
    // Nine cells score, but the list holds seven. The centre comes first because its 60 beats the
    // 40 of its neighbours.
    ASSERT_EQ(moves.size(), 7u);
    EXPECT_EQ(moves[0], centre);
    for (const int m : moves) {
        EXPECT_LE(std::abs(m % 20 - centre % 20), 1);
        EXPECT_LE(std::abs(m / 20 - centre / 20), 1);
    }
}

TEST(ScanTest, SmallBoardScanIsZeroAndClearsEarlierScores) {
    auto engine = newEngine(6);
    play(*engine, {cellOf("h8"), cellOf("h9")});
    engine->Kv_PlausabilityScan();
    ASSERT_GT(engine->lineScore(0, cellOf("h8")), 0);
    // The same engine goes on to the small board. h8 had a score above zero in the earlier game,
    // so a scan that returned 0 without clearing would leave it behind.
    CNewGameSettings small(5, 0, 1);
    engine->Kv_InitialiseNewGame(kLiveState, &small);
    EXPECT_EQ(engine->Kv_PlausabilityScan(), 0);
    EXPECT_EQ(engine->lineScore(0, cellOf("h8")), 0);
    engine->Kv_ReadyForCalculateMove(1, 0, nullptr, 11);
    EXPECT_EQ(plausibleCells(*engine).size(), 9u);
}

TEST(ScanTest, LineScoresCountStonesCubed) {
    // A lone X on an empty 6x6 row: every cell of that row that can still join it scores.
    auto engine = newEngine(3);
    // The second stone of each pair belongs to the other side and lies on row 6, so row 3 stays
    // open for side 0.
    play(*engine, {cellOf("c3"), cellOf("f6")});
    engine->Kv_PlausabilityScan();
    EXPECT_GT(engine->lineScore(0, cellOf("d3")), 0);
    // Bit 1 stands for the row direction. One stone counts 1 cubed, which is 1 and marks the row
    // weak; with d3 added, two stones count 8 and mark it strong.
    EXPECT_EQ(engine->weakDirs(0, cellOf("d3")) & 1, 1);
    EXPECT_EQ(engine->strongDirs(0, cellOf("d3")), 0);
    play(*engine, {cellOf("d3"), cellOf("a6")});
    engine->Kv_PlausabilityScan();
    EXPECT_EQ(engine->strongDirs(0, cellOf("e3")) & 1, 1) << "two stones make a strong row";
}

TEST(ScanTest, FourListsNameTheCellThatMakesTheLine) {
    auto engine = newEngine(6);
    // Side 0 gets d8, e8, g8 and h8, a four with its gap at f8. Side 1 has at most three stones
    // within five cells, on column a, one short of a four, so its list must stay empty.
    play(*engine, {cellOf("d8"), cellOf("a1"), cellOf("e8"), cellOf("a3"), cellOf("g8"),
                   cellOf("a5"), cellOf("h8"), cellOf("o15")});
    engine->Kv_PlausabilityScan();
    const auto fours = engine->fourList(0);
    EXPECT_NE(std::find(fours.begin(), fours.end(), cellOf("f8")), fours.end());
    EXPECT_TRUE(engine->fourList(1).empty());
}

TEST(PlausibleMovesTest, AWinInOneIsTheOnlyMove) {
    struct Case {
        int type;
        std::vector<const char*> moves;
        const char* win;
    };
    // In the first two cases side 1 also has three stones on row 4 and could finish at b4, so the
    // list must put the side's own win before the block. Type 6 needs five in a row, hence the
    // extra stone on d2.
    const Case cases[] = {
        {1, {"a2", "d4", "b2", "c4", "c2", "a4"}, "d2"},
        {3, {"a2", "d4", "b2", "c4", "c2", "a4"}, "d2"},
        {6, {"a2", "d4", "b2", "c4", "c2", "a4", "d2", "o15"}, "e2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto engine = newEngine(c.type);
        for (const char* m : c.moves) play(*engine, {cellOf(m)});
        engine->Kv_ReadyForCalculateMove(15, 0, nullptr, 11);
        EXPECT_EQ(plausibleCells(*engine), std::vector<int>{cellOf(c.win)});
    }
}

TEST(PlausibleMovesTest, DeadCellsScoreZeroAndAreCut) {
    auto engine = newEngine(1); // 4x4: a1's row, column and diagonal each hold both sides
    playBoard(*engine, R"(
        . X O .
        X X . .
        O . O .
        . . . .
    )");
    engine->Kv_ReadyForCalculateMove(15, 0, nullptr, 11);
    EXPECT_EQ(engine->liveCells()[cellOf("a1")], 0);
    const std::vector<int> moves = plausibleCells(*engine);
    // Ten cells are empty and a1 is the one without an open line, so nine could still be part of a
    // win. The list of eight leaves out one of those as well.
    EXPECT_EQ(moves.size(), 8u);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), cellOf("a1")), 0);
    for (const int m : moves) EXPECT_EQ(engine->liveCells()[m], 1);
}

TEST(PlausibleMovesTest, WidthNarrowsWithDepthAndDiffersBySide) {
    struct Case {
        int type;
        int depth;
        bool engineSideToMove;
        int width;
    };
    // The side that is not the engine's keeps a wider list: on type 6 at depth 2 it gets 5 moves
    // against 4, and it narrows to 2 by depth 10 where the engine's side is there by depth 5.
    const Case cases[] = {
        {6, 0, true, 7},  {6, 1, false, 7},  {6, 2, true, 4},   {6, 3, true, 3},
        {6, 5, true, 2},  {6, 7, true, 2},   {6, 2, false, 5},  {6, 4, false, 4},
        {6, 7, false, 3}, {6, 10, false, 2}, {6, 16, false, 2}, {3, 0, true, 8},
        {3, 2, true, 6},  {3, 5, true, 5},   {3, 4, false, 6},  {1, 3, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " depth " << c.depth);
        auto engine = newEngine(c.type);
        // Two stones a side give neither a win in one nor an open three, either of which would
        // shorten the list. The position also has to be past the early plies, where the list is
        // much wider.
        play(*engine, {cellOf("b2"), cellOf("d3"), cellOf("c4"), cellOf("a1")});
        engine->Kv_ReadyForCalculateMove(15, 0, nullptr, 11);
        CGameState& s = const_cast<CGameState&>(engine->state());
        // Changing engineSide instead of the side to move lets one position serve both kinds of
        // case.
        s.engineSide = c.engineSideToMove ? s.sideToMove : 1 - s.sideToMove;
        engine->setSearchDepth(c.depth);
        EXPECT_EQ(plausibleCells(*engine).size(), static_cast<std::size_t>(c.width));
    }
}

TEST(PlausibleMovesTest, SecondAndThirdPliesLookWide) {
    auto engine = newEngine(6);
    play(*engine, {cellOf("h8")});
    engine->Kv_ReadyForCalculateMove(15, 0, nullptr, 11);
    EXPECT_EQ(plausibleCells(*engine).size(), 24u);
}

TEST(PlausibleMovesTest, AnOpenThreeForcesASingleReplyUnlessDisabled) {
    // 11 and 15 differ in the bit of value 4 alone, and setting it turns the forced reply off.
    for (const int flags : {11, 15}) {
        auto engine = newEngine(6);
        play(*engine,
             {cellOf("g8"), cellOf("a1"), cellOf("h8"), cellOf("h1"), cellOf("i8"), cellOf("o1")});
        engine->Kv_ReadyForCalculateMove(15, 0, nullptr, flags);
        const std::vector<int> moves = plausibleCells(*engine);
        EXPECT_EQ(engine->threeFlag(0), 1);
        // Both f8 and j8 would extend the three. The row is scanned from left to right and the
        // later find replaces the earlier one, so j8 remains.
        EXPECT_EQ(engine->threeCell(0), cellOf("j8"));
        // With the bit set the three is still detected and its move still scores 90000, but the
        // list keeps its normal seven entries.
        EXPECT_EQ(moves.size(), flags == 11 ? 1u : 7u) << "flags " << flags;
        EXPECT_EQ(engine->moveScore(0), 90000);
    }
}

TEST(EvaluateTest, UnfinishedIsZeroWithThisGamesFlagsAndFinishedIsDecided) {
    auto engine = newEngine(0);
    play(*engine, {0, 20, 1, 21});
    engine->Kv_ReadyForCalculateMove(15, 0, nullptr, 11);
    EXPECT_EQ(engine->Kv_EvaluatePosition(), 0);
    play(*engine, {2});
    // The sign depends on engineSide: the same win by side 0 is worth 100000 to side 0 and -100000
    // to side 1. The count of finished games covers these two calls, not the unfinished one before
    // them.
    const_cast<CGameState&>(engine->state()).engineSide = 0;
    EXPECT_EQ(engine->Kv_EvaluatePosition(), 100000);
    const_cast<CGameState&>(engine->state()).engineSide = 1;
    EXPECT_EQ(engine->Kv_EvaluatePosition(), -100000);
    EXPECT_EQ(engine->evaluationStats().finishedGames, 2);
}

TEST(EvaluateTest, ScanScoresAreSoftenedAboveTheLimitOnly) {
    auto engine = newEngine(6);
    // Side 0 gets two open rows of four, g to j on rows 8 and 10. That scores high while no five
    // is complete, so the value comes from the scan and not from a finished game.
    play(*engine,
         {cellOf("g8"), cellOf("a1"), cellOf("h8"), cellOf("b1"), cellOf("i8"), cellOf("o1"),
          cellOf("j8"), cellOf("o3"), cellOf("g10"), cellOf("o5"), cellOf("h10"), cellOf("o7"),
          cellOf("i10"), cellOf("a15"), cellOf("j10"), cellOf("a13")});
    engine->Kv_ReadyForCalculateMove(15, 0, nullptr, 16);
    const long long raw = 10LL * engine->Kv_PlausabilityScan();
    ASSERT_GT(raw, 50000) << "the position should score above the softening limit";
    CGameState& s = const_cast<CGameState&>(engine->state());
    s.engineSide = 0;
    // The softened value must stay between the limit and the raw score, so the check does not
    // depend on the exact formula.
    const int ahead = engine->Kv_EvaluatePosition();
    EXPECT_GT(ahead, 50000);
    EXPECT_LT(ahead, raw);
    s.engineSide = 1;
    EXPECT_EQ(engine->Kv_EvaluatePosition(), -raw) << "negative values are not softened";
    // The statistics hold the raw score, not the softened value that the first call returned.
    EXPECT_EQ(engine->evaluationStats().largest, raw);
}

} // namespace

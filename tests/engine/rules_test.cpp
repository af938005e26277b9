// Board rules: wins (exact five, overlines, short boards), draws, the double-three ban, the
// push variant and the still-winnable lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "engine_fixture.h"

using namespace enginetest;

namespace {

// One game played to its last move, with what the engine should then report. The results in use
// are 0 for a game still running, 2 for a win of side 0, 3 for a win of side 1 and 4 for a draw.
struct WinCase {
    const char* name;
    int boardType;
    int ruleFlags;
    std::vector<const char*> moves; // alternating, side 0 first
    int result;                     // Kv_TestGameState after the last move
    int overline;
    const char* lineFirst; // nullptr: not checked
    const char* lineLast;
};

std::vector<int> cells(const std::vector<const char*>& names) {
    std::vector<int> out;
    for (const char* n : names) out.push_back(cellOf(n));
    return out;
}

TEST(WinRulesTest, EveryBoardKnowsItsWins) {
    // The order of the moves matters. In the overline games g8 comes last and joins c8-f8 to h8,
    // so six appear at once and no five wins earlier. Side 1 is given scattered cells that make no
    // line of its own. The last-cell case fills the 3x3 board and wins with the same move, which
    // must count as a win and not as a draw.
    const WinCase cases[] = {
        {"gomoku exact five",
         6,
         1,
         {"c8", "a1", "d8", "a3", "e8", "a5", "f8", "a7", "g8"},
         2,
         0,
         "c8",
         "g8"},
        {"gomoku six is no win",
         6,
         1,
         {"c8", "a1", "d8", "a3", "e8", "a5", "f8", "a7", "h8", "a9", "g8"},
         0,
         1,
         nullptr,
         nullptr},
        {"gomoku six wins with overlines allowed",
         6,
         3,
         {"c8", "a1", "d8", "a3", "e8", "a5", "f8", "a7", "h8", "a9", "g8"},
         2,
         0,
         nullptr,
         nullptr},
        {"gomoku five on a diagonal for side 1",
         6,
         1,
         {"a15", "d4", "c15", "e5", "e15", "f6", "g15", "g7", "o1", "h8"},
         3,
         0,
         "d4",
         "h8"},
        {"4x4 four", 1, 1, {"a1", "a2", "b1", "b2", "c1", "b3", "d1"}, 2, 0, "a1", "d1"},
        {"5x5 four inside five",
         2,
         1,
         {"a1", "a3", "b1", "c3", "d1", "e3", "e1", "a5", "c1"},
         2,
         0,
         nullptr,
         nullptr},
        {"6x6 four", 3, 1, {"a1", "a2", "b1", "b2", "c1", "b3", "d1"}, 2, 0, "a1", "d1"},
        {"3x3 three", 0, 1, {"a1", "a2", "b1", "b2", "c1"}, 2, 0, "a1", "c1"},
        {"3x3 win on the last cell",
         0,
         1,
         {"a1", "b1", "c1", "a2", "b2", "c2", "b3", "a3", "c3"},
         2,
         0,
         "a1",
         "c3"},
        {"3x3 full board draw",
         0,
         1,
         {"a1", "b1", "c1", "b2", "a2", "c2", "b3", "a3", "c3"},
         4,
         0,
         nullptr,
         nullptr},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine per case keeps the winning-line cells and the overline flag of one game
        // from reaching the next.
        auto engine = newEngine(c.boardType, c.ruleFlags);
        play(*engine, cells(c.moves));
        const CGameState& s = engine->state();
        EXPECT_EQ(engine->Kv_TestGameState(kLiveState), c.result);
        EXPECT_EQ(s.overlineMade, c.overline);
        if (c.lineFirst != nullptr) {
            EXPECT_EQ(s.winLineFirst, cellOf(c.lineFirst));
            EXPECT_EQ(s.winLineLast, cellOf(c.lineLast));
        }
        // No buffer is handed over, as just the returned count is tested.
        CGameSpecificMove* none = nullptr;
        if (c.result != 0) {
            EXPECT_EQ(engine->Kv_GenerateMoves(kLiveState, &none), 0)
                << "a finished game offers no moves";
        }
    }
}

// Lays out a board of any content, lines of five or more included: a stone of the side not to
// move is placed after a pass, a take-back of an off-board cell.
void setBoard(CTicTacEngine& engine, const std::vector<int>& content, int boardType,
              int ruleFlags) {
    CNewGameSettings settings(1, boardType, ruleFlags);
    // A failed ASSERT leaves this helper but not the test that called it, and it compiles here
    // because the helper returns void.
    ASSERT_EQ(engine.Kv_InitialiseNewGame(kLiveState, &settings), 1);
    for (int cell = 0; cell < kGridCells; ++cell) {
        if (content[cell] == kEmptyCell) continue;
        // This is the last column of the grid's first row, beyond the edge of the boards used
        // here, so taking it back changes whose turn it is without clearing a stone that belongs
        // to the content.
        CGameSpecificMove pass{kGridWidth - 1, 0};
        // Two stones of one side in a row need a pass between them: after the first 0 it is side
        // 1's turn, and the pass hands the turn back to side 0. When the sides alternate by
        // chance, no pass is made.
        if (engine.state().sideToMove != content[cell]) engine.Kv_UndoMove(pass);
        CGameSpecificMove stone{cell, content[cell]};
        engine.Kv_PlayMove(kLiveState, stone, kSearchMove);
    }
}

// Random boards with lines of one side painted over them, so that fives, longer lines and
// runs reaching past the walk come up.
std::vector<int> randomBoard(std::mt19937& rng, int size, int winLength) {
    std::vector<int> content(kGridCells, kEmptyCell);
    // The percentage of empty cells runs from 10 to 69, so both crowded and open boards come up.
    const auto emptyShare = 10 + rng() % 60;
    // Just the cells of the playing area are filled; the rest of the grid stays empty, as a
    // smaller board has no stones in its margin.
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            if (rng() % 100 >= emptyShare)
                content[row * kGridWidth + column] = static_cast<int>(rng() % 2);
    // Read as pairs, the steps are the falling diagonal, the rising diagonal, the column and the
    // row.
    constexpr int kRowSteps[4] = {1, -1, 1, 0};
    constexpr int kColumnSteps[4] = {1, 1, 0, 1};
    for (int line = 0; line < 3; ++line) {
        const int d = static_cast<int>(rng() % 4);
        // The length runs from two below the winning length to three above it: with five to win, 3
        // to 8 stones. That covers near misses, exact wins and overlines.
        const int length = winLength - 2 + static_cast<int>(rng() % 6);
        const int side = static_cast<int>(rng() % 2);
        int row = static_cast<int>(rng() % static_cast<unsigned>(size));
        int column = static_cast<int>(rng() % static_cast<unsigned>(size));
        // The line is cut off at the edge of the board. The column never decreases, so its lower
        // bound needs no test, while the rising diagonal can take the row to -1.
        for (int n = 0; n < length && row >= 0 && row < size && column < size; ++n) {
            // Painting overwrites what is there, so a later line may cut through an earlier one or
            // extend it.
            content[row * kGridWidth + column] = side;
            row += kRowSteps[d];
            column += kColumnSteps[d];
        }
    }
    return content;
}

// The quick win scan against the walk of the four lines that defines it: every empty cell of
// many boards played by either side, as a real move and as a search move, must leave the same
// state, winning-line cells and overline flag included.
TEST(WinScanTest, LeavesWhatTheWalkOfTheLinesLeavesOnRandomBoards) {
    struct Case {
        int boardType;
        int ruleFlags;
    };
    // Board type 6 runs with all four combinations of the two low rule bits, as these decide
    // whether a long line wins.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
                          {5, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "board type " << c.boardType << " rules " << c.ruleFlags);
        // The seed is fixed per case, for example 63 for board type 6 with rules 3, so a failure
        // comes back on the next run with the same boards.
        std::mt19937 rng(static_cast<std::uint32_t>(c.boardType * 10 + c.ruleFlags));
        auto quick = newEngine(c.boardType, c.ruleFlags);
        auto walk = newEngine(c.boardType, c.ruleFlags);
        // This engine is the yardstick: it computes by the straightforward method, while the other
        // keeps its default path.
        walk->setReferenceComputation(true);
        const int size = quick->state().boardSize;
        int wins = 0;
        int overlines = 0;
        for (int board = 0; board < 12; ++board) {
            const std::vector<int> content = randomBoard(rng, size, quick->state().winLength);
            setBoard(*quick, content, c.boardType, c.ruleFlags);
            setBoard(*walk, content, c.boardType, c.ruleFlags);
            for (int cell = 0; cell < kGridCells; ++cell) {
                // The loop covers the whole grid, so cells right of or below a smaller board have
                // to be skipped.
                if (cell % kGridWidth >= size || cell / kGridWidth >= size) continue;
                if (content[cell] != kEmptyCell) continue;
                for (const int side : {0, 1})
                    for (const int mode : {0, 3}) {
                        // Both engines get the same passes, moves and take-backs in the same
                        // order. The comparison is byte for byte, so a step given to one of them
                        // alone would show up as a difference that has nothing to do with the win
                        // scan.
                        for (CTicTacEngine* e : {quick.get(), walk.get()}) {
                            CGameSpecificMove pass{kGridWidth - 1, 0};
                            if (e->state().sideToMove != side) e->Kv_UndoMove(pass);
                            CGameSpecificMove m{cell, side};
                            e->Kv_PlayMove(kLiveState, m, mode);
                        }
                        ASSERT_EQ(stateBytes(quick->state()), stateBytes(walk->state()))
                            << "board " << board << " cell " << cell << " side " << side << " mode "
                            << mode;
                        // Adding the side to the result for side 0 gives the result for the side
                        // that just moved, 2 or 3, so a win is counted for the mover alone.
                        wins += quick->Kv_TestGameState(kLiveState) == kResultSideZeroWon + side
                                    ? 1
                                    : 0;
                        overlines += quick->state().overlineMade;
                        // The stone is taken back before the next trial, as content still
                        // describes the board and the following cells must be tried against the
                        // same position.
                        for (CTicTacEngine* e : {quick.get(), walk.get()}) {
                            CGameSpecificMove m{cell, side};
                            e->Kv_UndoMove(m);
                        }
                    }
            }
        }
        // Two engines that never find a win would agree as well, so the counts prove that the
        // comparison had something to compare.
        EXPECT_GT(wins, 0) << "the boards hold wins to find";
        // Long lines are expected to be flagged just on the larger board types, and there only
        // while the rules do not let them win.
        if (c.boardType >= 4 && (c.ruleFlags & kRuleOverlinesWin) == 0) {
            EXPECT_GT(overlines, 0) << "and long lines";
        }
    }
}

TEST(WinRulesTest, OverlineIsReportedOnlyForRealMoves) {
    auto engine = newEngine(6, 1);
    play(*engine, cells({"c8", "a1", "d8", "a3", "e8", "a5", "f8", "a7", "h8", "a9"}));
    // Ten stones are down, so side 0 is to move, and g8 joins c8-f8 to h8 into six. Played as a
    // search move it must neither win nor raise the flag that a real move raises.
    CGameSpecificMove six{cellOf("g8"), 0};
    engine->Kv_PlayMove(kLiveState, six, kSearchMove);
    EXPECT_EQ(engine->state().overlineMade, 0);
    EXPECT_EQ(engine->Kv_TestGameState(kLiveState), 0);
}

// X to move on Gomoku: e8 makes an open three along the row and another down the column.
constexpr const char* kDoubleThreeSetup[] = {"d8", "a1", "f8", "a3", "e7", "a5", "e9", "a7"};

TEST(DoubleThreeTest, IsLeftOutOfTheComputersMovesButAPlayerMayPlayIt) {
    // Flags 1 and 3 share the lowest bit, which switches the ban on; flag 0 leaves it off. The
    // second bit, about overlines, must make no difference here.
    for (const int flags : {1, 3, 0}) {
        SCOPED_TRACE(flags);
        auto engine = newEngine(6, flags);
        play(*engine, cells({std::begin(kDoubleThreeSetup), std::end(kDoubleThreeSetup)}));
        CGameSpecificMove list[kGridCells];
        CGameSpecificMove* out = list;
        const int n = engine->Kv_GenerateMoves(kLiveState, &out);
        const bool listed = std::any_of(
            list, list + n, [](const CGameSpecificMove& m) { return m.cell == cellOf("e8"); });
        EXPECT_EQ(listed, flags == 0);
        // A 15x15 board has 225 cells and 8 are taken, so 217 moves remain without the ban and 216
        // with it: e8 and nothing else is dropped.
        EXPECT_EQ(n, 225 - 8 - (flags == 0 ? 0 : 1));
        CGameSpecificMove probe{cellOf("e8"), 0};
        EXPECT_EQ(engine->Kv_IsMoveLegal(kLiveState, probe), flags == 0 ? 1 : 0);
        play(*engine, {cellOf("e8")});
        EXPECT_EQ(engine->state().cells[cellOf("e8")], 0);
    }
}

TEST(DoubleThreeTest, AMoveThatAlsoMakesFiveStaysAllowed) {
    // e8 completes a8..e8 and makes open threes down the column and along a diagonal.
    auto engine = newEngine(6, 1);
    // After these sixteen moves side 0 has four in a row from a8 to d8, e7 and e9 on the column,
    // and d7 and f9 on the diagonal. Side 1's stones stand on every other row of column o, so they
    // threaten nothing.
    play(*engine, cells({"a8", "o1", "b8", "o3", "c8", "o5", "d8", "o7", "e7", "o9", "e9", "o11",
                         "d7", "o13", "f9", "o15"}));
    // An immediate win narrows the candidates to that one cell. If the ban were applied before the
    // five is noticed, the winning move would be missing.
    EXPECT_EQ(plausibleCells(*engine), std::vector<int>{cellOf("e8")});
    CGameSpecificMove probe{cellOf("e8"), 0};
    EXPECT_EQ(engine->Kv_IsMoveLegal(kLiveState, probe), 1);
}

TEST(DoubleThreeTest, ABrokenThreeCountsAndABlockedOneDoesNot) {
    struct Case {
        const char* name;
        std::vector<const char*> setup;
        bool doubleThree;
    };
    // The moves alternate, so the second name of a setup belongs to side 1. In the split case c8,
    // e8 and f8 leave a gap at d8 and still count as a three. In the blocked case the stone of
    // side 1 on g8 closes the row d8-e8-f8, leaving the column as the single open three.
    const Case cases[] = {
        {"split three on the row, three on the column",
         {"c8", "a1", "f8", "a3", "e7", "a5", "e9", "a7"},
         true},
        {"row three blocked at one end", {"d8", "g8", "f8", "a3", "e7", "a5", "e9", "a7"}, false},
        {"diagonal and anti-diagonal threes",
         {"d7", "a1", "f9", "a3", "d9", "a5", "f7", "a7"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = newEngine(6, 1);
        play(*engine, cells(c.setup));
        // The test puts a trial stone on e8 to judge it, so the cell, the ply and the side to move
        // must afterwards be what the eight setup moves left.
        EXPECT_EQ(engine->isDoubleThree(cellOf("e8")), c.doubleThree);
        EXPECT_EQ(engine->state().cells[cellOf("e8")], 99) << "the trial is taken back";
        EXPECT_EQ(engine->state().currentPly, 8);
        EXPECT_EQ(engine->state().sideToMove, 0);
    }
}

// Builds a resumable push game from nine characters, read row by row with no separators: X is side
// 0, O is side 1 and anything else is empty. It starts from the bytes of a real new game and
// overwrites the cells and the stone count, so the other fields stay consistent.
std::vector<unsigned char> pushBlock(const char* rows) {
    auto engine = newEngine(7);
    std::vector<unsigned char> block = engine->saveToBytes();
    int stones = 0;
    for (int i = 0; rows[i] != 0; ++i) {
        const int value = rows[i] == 'X' ? 0 : rows[i] == 'O' ? 1 : 99;
        // The drawing is 3 wide but the stored grid is 20 wide: character 8, the bottom right
        // corner, becomes cell 42 and lies at byte 204 + 4 * 42 = 372.
        const int cell = (i / 3) * 20 + i % 3;
        std::memcpy(block.data() + 204 + 4 * cell, &value, 4);
        stones += value != 99;
    }
    // The count has to agree with the cells, because a block whose stone count does not match its
    // board is refused on resume.
    std::memcpy(block.data() + 1824, &stones, 4);
    return block;
}

TEST(PushVariantTest, ALineForBothSidesIsAWinForTheMoversOpponent) {
    auto engine = newEngine(7);
    // X pushes column a down: X X X on the top row, and O O O on the bottom one.
    ASSERT_TRUE(engine->resumeFromBytes(pushBlock(".XX"
                                                  "O.."
                                                  ".OO")));
    play(*engine, {1});
    EXPECT_EQ(engine->Kv_TestGameState(kLiveState), kResultSideOneWon);

    ASSERT_TRUE(engine->resumeFromBytes(pushBlock(".XX"
                                                  "..."
                                                  "O.O")));
    // The new X enters at cell 0, the empty cell there moves down to 20, and the O of cell 40 is
    // pushed out. The bottom line never forms, so the completed top row wins for the mover.
    play(*engine, {1});
    EXPECT_EQ(engine->Kv_TestGameState(kLiveState), kResultSideZeroWon);
    const CGameState& s = engine->state();
    EXPECT_EQ(s.cells[0], 0);
    EXPECT_EQ(s.cells[20], 99);
    EXPECT_EQ(s.cells[40], 99) << "the old bottom stone left the board";
}

TEST(PushVariantTest, ThePushTableForbidsPushingBackAtOnce) {
    struct Case {
        int last;
        std::vector<int> forbidden;
    };
    // In a push game the move's cell field holds a push number from 1 to 12, not a place on the
    // grid. After push 1 the moves 4 and 9 are missing, which leaves ten; after push 2 only 8 is
    // missing, which leaves eleven.
    const Case cases[] = {{1, {4, 9}}, {6, {3, 10}}, {12, {4, 9}}, {2, {8}}};
    for (const Case& c : cases) {
        auto engine = newEngine(7);
        play(*engine, {c.last});
        CGameSpecificMove list[kGridCells];
        CGameSpecificMove* out = list;
        const int n = engine->Kv_GenerateMoves(kLiveState, &out);
        std::vector<int> generated;
        for (int i = 0; i < n; ++i) generated.push_back(list[i].cell);
        std::vector<int> expected;
        // The expected list is built in ascending order and compared as a whole, so the order of
        // generation is tested along with the ban.
        for (int j = 1; j <= 12; ++j)
            if (std::find(c.forbidden.begin(), c.forbidden.end(), j) == c.forbidden.end())
                expected.push_back(j);
        EXPECT_EQ(generated, expected) << "after push " << c.last;
    }
}

TEST(PushVariantTest, TrialPushesLeaveTheLastPushAlone) {
    auto engine = newEngine(7);
    play(*engine, {1});
    // Working out the candidates tries pushes on the board. If a trial were left behind as the
    // last push, the ban would follow that trial instead of push 1, and 4 or 9 could appear among
    // the candidates.
    engine->Kv_ReadyForCalculateMove(10, 0, nullptr, 11);
    const std::vector<int> plausible = plausibleCells(*engine);
    EXPECT_EQ(engine->state().lastPush, 1);
    EXPECT_EQ(std::count(plausible.begin(), plausible.end(), 4), 0);
    EXPECT_EQ(std::count(plausible.begin(), plausible.end(), 9), 0);
}

TEST(WinnableLinesTest, ABoardWhereEveryLineIsMixedCanNoLongerBeWon) {
    auto engine = newEngine(0);
    playBoard(*engine, R"(
        X O X
        X O O
        O X .
    )");
    // c3 is the one empty cell, and its row, column and diagonal each hold both X and O already,
    // so filling it cannot complete a line for either side.
    EXPECT_EQ(engine->Kv_WinIsPossible(), 0);
    engine->Kv_MarkWins();
    EXPECT_EQ(engine->liveCells()[cellOf("c3")], 0);

    auto open = newEngine(0);
    playBoard(*open, R"(
        X O X
        . O .
        . X .
    )");
    EXPECT_EQ(open->Kv_WinIsPossible(), 1);
    // The marks have to be computed for this position before they are read. c3 stays live through
    // column c and the bottom row, which hold X alone, although its diagonal is mixed.
    open->Kv_MarkWins();
    EXPECT_EQ(open->liveCells()[cellOf("a2")], 1); // column a still X-only
    EXPECT_EQ(open->liveCells()[cellOf("c3")], 1);
}

TEST(LegalMoveTest, AnOccupiedCellIsRefusedAndTheMoveKept) {
    auto engine = newEngine(1);
    play(*engine, {cellOf("b2")});
    // 42 is no real side, so it shows whether the call wrote to the move: it survives a refusal,
    // and on the free cell below it is replaced by 1, the side to move after one stone.
    CGameSpecificMove m{cellOf("b2"), 42};
    EXPECT_EQ(engine->Kv_IsMoveLegal(kLiveState, m), 0);
    EXPECT_EQ(m.side, 42);
    CGameSpecificMove free{cellOf("c2"), 42};
    EXPECT_EQ(engine->Kv_IsMoveLegal(kLiveState, free), 1);
    EXPECT_EQ(free.side, 1) << "the generated move is copied back";
}

} // namespace

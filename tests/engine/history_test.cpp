// The move history: recording, rewinding, fast-forwarding, repositioning and restoring.

#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace enginetest;

namespace {

// Each test starts with four plies already played. Sides alternate from side 0, so a1 and c3 hold
// 0 while b2 and d1 hold 1, and the cell checks rely on that.
class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = newEngine(1); // 4x4
        play(*engine, moves);
    }
    const std::vector<int> moves = {cellOf("a1"), cellOf("b2"), cellOf("c3"), cellOf("d1")};
    std::unique_ptr<CTicTacEngine> engine;
};

TEST_F(HistoryTest, RewindReplaysFromTheStartAndFastForwardRedoes) {
    // Rewinding 2 of 4 plies lowers currentPly to 2 but leaves historyCount at 4, which is what
    // lets the fast-forward find c3 and d1 again. An empty cell reads 99.
    ASSERT_EQ(engine->Kv_RewindMoves(kLiveState, 2), 1);
    const CGameState& s = engine->state();
    EXPECT_EQ(s.currentPly, 2);
    EXPECT_EQ(s.historyCount, 4);
    EXPECT_EQ(s.cells[moves[0]], 0);
    EXPECT_EQ(s.cells[moves[1]], 1);
    EXPECT_EQ(s.cells[moves[2]], 99);
    EXPECT_EQ(s.cells[moves[3]], 99);
    EXPECT_EQ(s.sideToMove, 0);
    EXPECT_EQ(s.stonesPlaced, 2);

    ASSERT_EQ(engine->Kv_FastForwardMoves(kLiveState, 2), 1);
    EXPECT_EQ(s.currentPly, 4);
    EXPECT_EQ(s.cells[moves[2]], 0);
    EXPECT_EQ(s.cells[moves[3]], 1);
    EXPECT_EQ(s.sideToMove, 0);
}

TEST_F(HistoryTest, NewMoveAfterRewindTruncatesTheHistory) {
    // Three of four plies go back, leaving a1. The new d4 takes slot 1, where b2 was, and drops c3
    // and d1, so historyCount falls from 4 to 2.
    engine->Kv_RewindMoves(kLiveState, 3);
    play(*engine, {cellOf("d4")});
    EXPECT_EQ(engine->state().historyCount, 2);
    EXPECT_EQ(engine->state().history[1].cell, cellOf("d4"));
    engine->Kv_FastForwardMoves(kLiveState, 5);
    EXPECT_EQ(engine->state().currentPly, 2);
}

TEST_F(HistoryTest, RepositionClampsToTheRecordedMoves) {
    struct Case {
        int target;
        int ply;
    };
    // One engine runs through the cases in order, so the position moves both ways: to ply 0, on to
    // 4, back to 1, on to 4 and back to 0.
    for (const Case c : {Case{-5, 0}, Case{99999, 4}, Case{1, 1}, Case{4, 4}, Case{0, 0}}) {
        EXPECT_EQ(engine->Kv_RepositionGame(kLiveState, c.target), 1);
        EXPECT_EQ(engine->state().currentPly, c.ply) << c.target;
        EXPECT_EQ(engine->state().stonesPlaced, c.ply);
    }
}

TEST_F(HistoryTest, RewindingAWonGameReopensIt) {
    auto e = newEngine(0);
    play(*e, {0, 20, 1, 21, 2}); // a1 a2 b1 b2 c1: the top row
    ASSERT_EQ(e->Kv_TestGameState(kLiveState), kResultSideZeroWon);
    // Without c1 side 0 has two stones in the row, so a win remembered from before the rewind
    // would fail here.
    e->Kv_RewindMoves(kLiveState, 1);
    EXPECT_EQ(e->Kv_TestGameState(kLiveState), 0);
    e->Kv_FastForwardMoves(kLiveState, 1);
    EXPECT_EQ(e->Kv_TestGameState(kLiveState), kResultSideZeroWon);
}

TEST(HistoryLimitsTest, RefusesMovesBeforeAGameAndPastTheLastSlot) {
    auto engine = std::make_unique<CTicTacEngine>();
    CNewGameSettings refused(0, 1, 1);
    const std::vector<unsigned char> before = stateBytes(engine->state());
    EXPECT_EQ(engine->Kv_InitialiseNewGame(kLiveState, &refused), 0);
    EXPECT_EQ(stateBytes(engine->state()), before) << "a refused game keeps the board it had";

    auto full = newEngine(6);
    const CGameState& s = full->state();
    // Fill the history as far as it goes: every cell of the Gomoku board, then one more.
    for (int i = 0; i < 225; ++i) {
        // Cells are numbered row times 20 plus column: i = 16 gives row 1, column 1, cell 21.
        CGameSpecificMove m{(i / 15) * 20 + (i % 15), 0};
        ASSERT_EQ(full->Kv_AddMoveToHistory(kLiveState, m, kReplayedMove), 1);
    }
    EXPECT_EQ(s.historyCount, 225);
    // The loop has already filled cell 0, yet slot 226 takes it: the next call is stopped by the
    // number of slots, not by the occupied cell.
    CGameSpecificMove extra{0, 0};
    EXPECT_EQ(full->Kv_AddMoveToHistory(kLiveState, extra, kReplayedMove), 1)
        << "slot 226 is the last";
    EXPECT_EQ(full->Kv_AddMoveToHistory(kLiveState, extra, kReplayedMove), 0);
    EXPECT_EQ(s.currentPly, 226);
}

TEST(RestoreTest, RestoringTheStartSnapshotKeepsTheHistory) {
    auto engine = newEngine(2); // 5x5
    play(*engine, {cellOf("c3"), cellOf("b2"), cellOf("d4")});
    // With 0 as the last argument the ply returns to 0 while the three moves stay recorded, so the
    // reposition can replay them up to d4.
    engine->Kv_RestoreGameState(kLiveState, &engine->startSnapshot(), 0);
    EXPECT_EQ(engine->state().currentPly, 0);
    EXPECT_EQ(engine->state().historyCount, 3);
    EXPECT_EQ(engine->state().cells[cellOf("c3")], 99);
    engine->Kv_RepositionGame(kLiveState, 99999);
    EXPECT_EQ(engine->state().cells[cellOf("d4")], 0);

    engine->Kv_RestoreGameState(kLiveState, nullptr, 1);
    EXPECT_EQ(engine->state().historyCount, 0);
    EXPECT_EQ(engine->state().cells[cellOf("d4")], 0) << "without a block the board stays";
}

TEST(RestoreTest, RefreshMakesTheCurrentBoardTheStart) {
    auto engine = newEngine(2);
    play(*engine, {cellOf("c3"), cellOf("b2")});
    // From here ply 0 means the board with c3 and b2 on it, so going back to 0 removes d4 but not
    // c3.
    engine->Kv_RefreshSavedGameStateSave(kLiveState);
    play(*engine, {cellOf("d4")});
    engine->Kv_RepositionGame(kLiveState, 0);
    EXPECT_EQ(engine->state().cells[cellOf("c3")], 0);
    EXPECT_EQ(engine->state().cells[cellOf("d4")], 99);
}

TEST(ChosenMoveTest, NothingIsChosenRightAfterReady) {
    auto engine = newEngine(0);
    engine->Kv_ReadyForCalculateMove(10, 0, nullptr, 11);
    // -7 names no cell, so finding it again shows that the refused call left the argument
    // untouched.
    CGameSpecificMove m{-7, -7};
    EXPECT_EQ(engine->Kv_GetChosenMove(m), 0);
    EXPECT_EQ(m.cell, -7);
    while (engine->Kv_CalculateMove() == 0) {
    }
    EXPECT_EQ(engine->Kv_GetChosenMove(m), 1);
    EXPECT_EQ(engine->state().cells[m.cell], 99);
}

} // namespace

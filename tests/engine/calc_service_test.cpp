// The computer-move and hint service on its worker thread: what each calculation leaves in the
// engine, the stop request, the halts, and a thousand start/stop/new-game cycles (also run
// under the thread sanitizer).

#include <gtest/gtest.h>

#include <atomic>

#include "engine/calc_service.h"
#include "engine/characters.h"
#include "engine_fixture.h"

using namespace enginetest;

namespace {

// Polls and yields instead of blocking. Once it returns, the computer's move can be read from the
// engine's state.
void waitForMove() {
    while (!isAIMoveThreadComplete()) std::this_thread::yield();
}

TEST(CalcServiceTest, AComputerMoveIsPlayedAndAHintIsOnlyShown) {
    auto engine = newEngine(3); // 6x6
    // The service looks opponents up by this global, not by the engine's own board, so each test
    // sets it to match the engine it created.
    s_calcBoardSize = 6;
    play(*engine, {cellOf("c3"), cellOf("d4"), cellOf("c4")});
    ASSERT_EQ(startAiMoveThread(*engine, 9, false), 0);
    waitForMove();
    EXPECT_EQ(engine->state().currentPly, 4);
    // The unary plus hands the macro a promoted copy of the value instead of the member itself.
    EXPECT_EQ(+engine->Kv_GetInternalPlayer(kLiveState).playerLevel, 15) << "opponent 9 on 6x6";
    EXPECT_EQ(s_calcThread.load(), nullptr);

    ASSERT_EQ(startHintThread(*engine), 0);
    while (!isHintThreadComplete()) std::this_thread::yield();
    // The ply count is still 4 and the hinted cell still holds 99, so the hint went no further
    // than the chosen move. The live state's player, however, now has the hint character's level.
    EXPECT_EQ(engine->state().currentPly, 4);
    CGameSpecificMove hint{-1, -1};
    ASSERT_EQ(engine->Kv_GetChosenMove(hint), 1);
    EXPECT_EQ(engine->state().cells[hint.cell], 99);
    EXPECT_EQ(+engine->Kv_GetInternalPlayer(kLiveState).playerLevel, kHintCharacter.level);
    waitForCalcSafePoint();
}

// A frame loop asleep while nothing moves is woken by every finished calculation, after its
// result is there to be seen.
std::atomic<int> g_finished{0};
// Starts true and is only ever combined by "and", so one call that comes too early leaves it false
// to the end.
std::atomic<bool> g_seenDone{true};

void noteFinished() {
    // The acquire load makes what was written before the flag was raised visible here. If the
    // notifier ran before the flag, a woken frame loop could find nothing finished and go back to
    // sleep.
    g_seenDone = g_seenDone && s_calcDone.load(std::memory_order_acquire) != 0;
    ++g_finished;
}

TEST(CalcServiceTest, EachFinishedCalculationSaysSoAfterItsFlagIsRaised) {
    setCalcFinishedNotifier(noteFinished);
    auto engine = newEngine(3);
    s_calcBoardSize = 6;
    play(*engine, {cellOf("c3")});
    ASSERT_EQ(startAiMoveThread(*engine, 1, false), 0);
    waitForCalcSafePoint();
    ASSERT_EQ(startHintThread(*engine), 0);
    waitForCalcSafePoint();
    ASSERT_EQ(startBackgroundWork([] {}), 0);
    waitForCalcSafePoint();
    // The notifier is taken away at a safe point, with no calculation under way. The background
    // work after it must go uncounted, so the total stays at 3: one move, one hint, one piece of
    // background work.
    setCalcFinishedNotifier(nullptr);
    ASSERT_EQ(startBackgroundWork([] {}), 0);
    waitForCalcSafePoint();
    EXPECT_EQ(g_finished.load(), 3);
    EXPECT_TRUE(g_seenDone.load());
}

TEST(CalcServiceTest, TheDemoGamePlaysTheDemoCharacter) {
    auto engine = newEngine(0);
    s_calcBoardSize = 3;
    play(*engine, {cellOf("b2"), cellOf("a1")});
    // Opponent 99 is in no table and would halt the program in a normal game. The last argument
    // selects the demo character, so the lookup is not needed.
    ASSERT_EQ(startAiMoveThread(*engine, 99, true), 0); // no opponent needed
    waitForMove();
    waitForCalcSafePoint();
    EXPECT_EQ(+engine->Kv_GetInternalPlayer(kLiveState).playerLevel, kDemoCharacter.level);
    EXPECT_EQ(engine->state().currentPly, 3);
}

TEST(CalcServiceTest, AStopRequestEndsALongMoveWithALegalOne) {
    auto engine = newEngine(6);
    s_calcBoardSize = 15;
    play(*engine, {cellOf("h8"), cellOf("i9"), cellOf("g9"), cellOf("j10"), cellOf("f10")});
    ASSERT_EQ(startAiMoveThread(*engine, 12, false), 0);
    // The request comes straight after the start, so the worker may have done little or nothing by
    // then. It must still play a legal move.
    requestCalcStop();
    waitForMove();
    waitForCalcSafePoint();
    const CGameState& s = engine->state();
    ASSERT_EQ(s.currentPly, 6);
    // Five stones were down, so the reply is the sixth entry of the history and belongs to side 1.
    EXPECT_EQ(s.cells[s.history[5].cell], 1);
    // Fewer iterations than side 1's budget show that the search was cut short. The stop flag must
    // be down again afterwards, or it would reach into the next calculation.
    EXPECT_LT(engine->searchIterations(), engine->searchParameters(1).iterations);
    EXPECT_FALSE(engine->stopRequested());
}

TEST(CalcServiceTest, AStaleStopDoesNotCutTheNextMoveShort) {
    auto engine = newEngine(1);
    s_calcBoardSize = 4;
    play(*engine, {cellOf("b2"), cellOf("c3")});
    engine->requestStop(); // as if raised just as an earlier worker finished
    ASSERT_EQ(startAiMoveThread(*engine, 12, false), 0);
    waitForMove();
    waitForCalcSafePoint();
    // Starting a move has to drop the old request; a search that still obeyed it could end before
    // its first iteration.
    EXPECT_GT(engine->searchIterations(), 0);
}

TEST(CalcServiceDeathTest, UnknownBoardsAndOpponentsStopTheProgram) {
    // The threadsafe style runs the test program anew for each death test instead of only forking,
    // which matters because other tests here start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto engine = newEngine(1);
    play(*engine, {cellOf("b2"), cellOf("c3")});
    s_calcBoardSize = 7;
    // The statement runs in a child process, and the wait keeps that child alive until the halt
    // comes. The anchored pattern demands that the message is all it writes to the error stream.
    EXPECT_EXIT(
        {
            startAiMoveThread(*engine, 3, false);
            waitForCalcSafePoint();
        },
        testing::ExitedWithCode(1), "^ERROR: illegal board size\n$");
    s_calcBoardSize = 4;
    EXPECT_EXIT(
        {
            startAiMoveThread(*engine, 13, false);
            waitForCalcSafePoint();
        },
        testing::ExitedWithCode(1), "^ERROR: illegal chr\\$ id\n$");
}

TEST(CalcServiceTest, AThousandCyclesOfStartStopAndNewGame) {
    auto engine = newEngine(1);
    s_calcBoardSize = 4;
    for (int cycle = 0; cycle < 1000; ++cycle) {
        CNewGameSettings settings(static_cast<std::uint32_t>(cycle + 1), 1, 1);
        // The worker of the previous cycle may still be using the engine, so the new game must
        // wait for it. Without this wait both threads would write the same state.
        waitForCalcSafePoint();
        ASSERT_EQ(engine->Kv_InitialiseNewGame(kLiveState, &settings), 1);
        play(*engine, {cellOf("b2"), cellOf("c3")});
        ASSERT_EQ(startAiMoveThread(*engine, 1 + cycle % 12, false), 0);
        requestCalcStop();
        // Ten of the thousand cycles wait for the move, check that it was played despite the stop,
        // and leave a hint running into the next cycle. The others go on at once, so the next wait
        // meets workers at varying stages.
        if (cycle % 100 == 0) {
            waitForCalcSafePoint();
            ASSERT_EQ(engine->state().currentPly, 3) << "cycle " << cycle;
            ASSERT_EQ(startHintThread(*engine), 0);
        }
    }
    // Shutting down with a worker running.
    stopCalcAndWait();
    EXPECT_EQ(s_calcThread.load(), nullptr);
    EXPECT_TRUE(isAIMoveThreadComplete());
}

} // namespace

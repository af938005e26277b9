// The tree search: the single-move shortcut, the early stop, the stop request, playout length
// and the promise that the position is the same afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/characters.h"
#include "engine_fixture.h"

using namespace enginetest;

namespace {

// What a calculation may change besides the chosen move: whose calculation it was, how it
// chose, and what its trial moves left in the last-move fields.
void normaliseCalculationFields(std::vector<unsigned char>& after,
                                const std::vector<unsigned char>& before) {
    // Copies four bytes at each listed offset from before into after, so a byte comparison of the
    // two blocks then ignores these fields. A field added to the list must be four bytes wide too.
    for (const std::size_t offset :
         {offsetof(CGameState, engineSide), offsetof(CGameState, pickedWithoutSearch),
          offsetof(CGameState, winLineFirst), offsetof(CGameState, winLineLast),
          offsetof(CGameState, overlineMade)})
        std::memcpy(after.data() + offset, before.data() + offset, 4);
}

// Records how long each playout was, through the reward hook every playout ends in.
class PlayoutProbe : public CTicTacEngine {
public:
    // The depth and the status are read before the base class works out the rewards, so they are
    // taken just as the playout left them.
    void calculateScoreDifference(double (&rewards)[2]) override {
        longestPlayout = std::max(longestPlayout, m_depth);
        if (m_state.gameStatus == kStatusInProgress) unfinishedPlayouts += 1;
        playouts += 1;
        CTicTacEngine::calculateScoreDifference(rewards);
    }
    int longestPlayout = 0;
    int unfinishedPlayouts = 0;
    int playouts = 0;
};

// ASSERT_LT sits in a void helper, so a failure leaves this function but not the test that called
// it. Nine calls may return 0; the tenth fails instead of looping for ever.
void calculate(CTicTacEngine& engine, int level, unsigned code) {
    engine.Kv_ReadyForCalculateMove(level, code, nullptr, kCalculationFlags);
    int guard = 0;
    while (engine.Kv_CalculateMove() == 0) ASSERT_LT(++guard, 10);
}

CGameSpecificMove chosen(const CTicTacEngine& engine) {
    CGameSpecificMove m{-1, -1};
    EXPECT_EQ(engine.Kv_GetChosenMove(m), 1);
    return m;
}

TEST(SearchTest, ASinglePlausibleMoveIsPlayedWithoutATree) {
    auto engine = newEngine(6);
    // X holds d8 to g8 and is to move after eight stones, so c8 makes five in a row.
    play(*engine, {cellOf("d8"), cellOf("a1"), cellOf("e8"), cellOf("a3"), cellOf("f8"),
                   cellOf("a5"), cellOf("g8"), cellOf("o15")});
    calculate(*engine, 15, 0);
    EXPECT_EQ(chosen(*engine).cell, cellOf("c8"));
    EXPECT_EQ(engine->searchIterations(), 0);
    // The flag stays 0 although no iteration ran, so it does not mark this shortcut.
    EXPECT_EQ(engine->state().pickedWithoutSearch, 0);
}

TEST(SearchTest, ADominantMoveStopsTheSearchEarly) {
    // On 3x3 O must take a1 or lose at once; that reply gathers the visits.
    auto engine = newEngine(0);
    play(*engine, {cellOf("c1"), cellOf("b2"), cellOf("b1")});
    calculate(*engine, 15, 0x424001A3u);
    // Three stones are down, so O, index 1, is to move and its budget is the one to compare. More
    // than 700 iterations were allowed and fewer than 300 used, which shows the early stop.
    const int budget = engine->searchParameters(1).iterations;
    EXPECT_EQ(chosen(*engine).cell, cellOf("a1"));
    EXPECT_GT(engine->searchIterations(), 200);
    EXPECT_LT(engine->searchIterations(), 300);
    EXPECT_GT(budget, 700);
}

TEST(SearchTest, AStopRequestEndsTheSearchAndLeavesThePositionAsItWas) {
    auto engine = newEngine(6);
    play(*engine, {cellOf("h8"), cellOf("i9"), cellOf("g9"), cellOf("j10")});
    engine->Kv_ReadyForCalculateMove(15, 0, nullptr, kCalculationFlags);
    // Taken after the preparing call, so what that call writes is in both copies and a difference
    // can come only from the search.
    const std::vector<unsigned char> before = stateBytes(engine->state());
    engine->requestStop(); // made while no search runs: the next one stops after one iteration
    ASSERT_NE(engine->Kv_CalculateMove(), 0);
    EXPECT_EQ(engine->searchIterations(), 0);
    // The request is used up by the search it ended, so it does not stop the next one as well.
    EXPECT_FALSE(engine->stopRequested());
    const CGameSpecificMove m = chosen(*engine);
    // 99 marks an empty cell: the move is chosen but not played on the live board.
    EXPECT_EQ(engine->state().cells[m.cell], 99);

    std::vector<unsigned char> after = stateBytes(engine->state());
    normaliseCalculationFields(after, before);
    EXPECT_EQ(after, before);
}

TEST(SearchTest, PositionIsUnchangedAfterAFullSearch) {
    for (const int type : {0, 1, 3, 6}) {
        auto engine = newEngine(type);
        // Both cells exist even on 3x3, so one opening serves all four board types.
        play(*engine, {cellOf("b2"), cellOf("a1")});
        engine->Kv_ReadyForCalculateMove(8, 0x424001A3u, nullptr, kCalculationFlags);
        const std::vector<unsigned char> before = stateBytes(engine->state());
        const CGameState snapshot = engine->startSnapshot();
        while (engine->Kv_CalculateMove() == 0) {
        }
        std::vector<unsigned char> after = stateBytes(engine->state());
        normaliseCalculationFields(after, before);
        EXPECT_EQ(after, before) << "type " << type;
        EXPECT_EQ(0, std::memcmp(&snapshot, &engine->startSnapshot(), kSnapshotBytes));
    }
}

TEST(SearchTest, PlayoutsStopAtTheirDepthOrAtTheEnd) {
    struct Case {
        unsigned code;
        int maxDepth;
    };
    // Pairs each code with the playout depth it must lead to; 9999 stands for no limit.
    for (const Case c : {Case{0u, 13}, Case{0x38000000u, 9999}, Case{0x08000000u, 14}}) {
        auto engine = std::make_unique<PlayoutProbe>();
        CNewGameSettings settings(3, 6, 1);
        engine->Kv_InitialiseNewGame(kLiveState, &settings);
        engine->random().Ra_SetRandomSeed(kFixedSeed);
        play(*engine, {cellOf("h8"), cellOf("i9"), cellOf("g9"), cellOf("j10")});
        engine->Kv_ReadyForCalculateMove(6, c.code, nullptr, kCalculationFlags);
        while (engine->Kv_CalculateMove() == 0) {
        }
        EXPECT_EQ(engine->searchParameters(0).maxDepth, c.maxDepth);
        // Without a playout the counter of unfinished ones would be 0 as well, and the check for
        // unlimited playouts would pass for nothing.
        ASSERT_GT(engine->playouts, 0);
        if (c.maxDepth == 9999) {
            EXPECT_EQ(engine->unfinishedPlayouts, 0) << "unlimited playouts run to the end";
            EXPECT_GT(engine->longestPlayout, 14);
        } else {
            // The probe sees one more than the limit: 14 for a limit of 13, 15 for 14. Equality
            // also shows that at least one playout ran up to the limit and none went beyond it.
            EXPECT_EQ(engine->longestPlayout, c.maxDepth + 1);
        }
    }
}

TEST(SearchTest, NoPlausibleMoveMeansNothingChosenButTheCallFinishes) {
    auto engine = newEngine(0);
    play(*engine, {0, 20, 1, 21, 2}); // the game is over
    engine->Kv_ReadyForCalculateMove(5, 0, nullptr, kCalculationFlags);
    EXPECT_NE(engine->Kv_CalculateMove(), 0);
    CGameSpecificMove m;
    EXPECT_EQ(engine->Kv_GetChosenMove(m), 0);
}

} // namespace

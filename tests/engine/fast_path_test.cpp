// The engine's fast computations against the straightforward ones: long games on every board,
// played by two engines side by side, must give the same legal moves, scan tables, plausible
// lists, random draws and state after every step, and the same searched moves.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/board_tables.h"
#include "engine/characters.h"
#include "engine_fixture.h"

using namespace enginetest;

namespace {

struct Pair {
    std::unique_ptr<CTicTacEngine> fast;
    std::unique_ptr<CTicTacEngine> reference;
};

// Both engines start from the same fixed seed and differ only in the reference switch, so any
// difference in results comes from the way they compute.
Pair newPair(int boardType, int ruleFlags) {
    Pair p{newEngine(boardType, ruleFlags), newEngine(boardType, ruleFlags)};
    p.reference->setReferenceComputation(true);
    return p;
}

std::vector<int> legalCells(CTicTacEngine& engine) {
    CGameSpecificMove moves[kGridCells];
    CGameSpecificMove* list = moves;
    const int n = engine.Kv_GenerateMoves(kLiveState, &list);
    std::vector<int> cells;
    for (int i = 0; i < n; ++i) cells.push_back(moves[i].cell);
    return cells;
}

// The fatal checks stop at the first cell that differs, which keeps one fault from printing
// hundreds of lines. The lists of fours are copied into vectors and compared with their order.
void expectSameTables(const CTicTacEngine& fast, const CTicTacEngine& reference) {
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        for (int c = 0; c < kGridCells; ++c) {
            ASSERT_EQ(fast.lineScore(side, c), reference.lineScore(side, c)) << "cell " << c;
            ASSERT_EQ(fast.strongDirs(side, c), reference.strongDirs(side, c)) << "cell " << c;
            ASSERT_EQ(fast.weakDirs(side, c), reference.weakDirs(side, c)) << "cell " << c;
        }
        EXPECT_EQ(fast.threeFlag(side), reference.threeFlag(side));
        EXPECT_EQ(fast.threeCell(side), reference.threeCell(side));
        const auto f = fast.fourList(side);
        const auto r = reference.fourList(side);
        EXPECT_EQ(std::vector<int>(f.begin(), f.end()), std::vector<int>(r.begin(), r.end()));
    }
}

// Runs every computation the search uses on the current position in both engines and
// compares all they produce; depth and seed vary so every list width and tie order occurs.
// Getting ready for a calculation marks the live cells afresh, which makes the fast engine
// score the whole board again; without it, it scores only what the last moves changed.
void expectSameStep(Pair& p, int depth, std::uint32_t seed, int flags, bool getReady) {
    // Both engines get the same depth and seed before anything is computed, so earlier draws by
    // one of them cannot influence this step.
    for (CTicTacEngine* e : {p.fast.get(), p.reference.get()}) {
        if (getReady) e->Kv_ReadyForCalculateMove(15, 0, nullptr, flags);
        e->setSearchDepth(depth);
        e->random().Ra_SetRandomSeed(static_cast<int>(seed));
    }
    ASSERT_EQ(legalCells(*p.fast), legalCells(*p.reference));
    // The scan comes before the table comparison because it brings the tables up to date for the
    // current position.
    EXPECT_EQ(p.fast->Kv_PlausabilityScan(), p.reference->Kv_PlausabilityScan());
    expectSameTables(*p.fast, *p.reference);
    const std::vector<int> fastList = plausibleCells(*p.fast);
    ASSERT_EQ(fastList, plausibleCells(*p.reference));
    // Scores are read by position in the list just generated, so this must follow the two
    // plausibleCells calls.
    for (std::size_t i = 0; i < fastList.size(); ++i)
        EXPECT_EQ(p.fast->moveScore(static_cast<int>(i)),
                  p.reference->moveScore(static_cast<int>(i)));
    // Equal seeds show that both engines are at the same point of the random sequence; an extra
    // draw in one would change later choices even where the lists agree.
    EXPECT_EQ(p.fast->random().seed, p.reference->random().seed);
    // The tables are compared again because generating the list comes after the first comparison
    // and must not make them drift apart.
    expectSameTables(*p.fast, *p.reference);
    EXPECT_EQ(stateBytes(p.fast->state()), stateBytes(p.reference->state()));
}

struct GameCase {
    int boardType;
    int ruleFlags;
    int flags;
    // When false, only the first step of a game gets ready, so the later steps test the scores
    // that are updated from the last moves.
    bool readyEveryStep = true;
};

// Plays games mostly along the first plausible move, so threes, fours, double threes and wins
// come up, with random moves and take-backs in between.
void playComparedGames(const GameCase& c, int games) {
    // The seed depends on the case, so a failure can be repeated: type 6, rules 3 and flags 11
    // give 641. readyEveryStep is not part of it, so cases differing only there start from the
    // same sequence.
    std::mt19937 rng(static_cast<std::uint32_t>(c.boardType * 100 + c.ruleFlags * 10 + c.flags));
    // One pair serves all games of a case, so whatever the fast engine keeps between moves must
    // also survive the start of a new game.
    Pair p = newPair(c.boardType, c.ruleFlags);
    for (int game = 0; game < games; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        CNewGameSettings settings(static_cast<std::uint32_t>(game + 1), c.boardType, c.ruleFlags);
        p.fast->Kv_InitialiseNewGame(kLiveState, &settings);
        p.reference->Kv_InitialiseNewGame(kLiveState, &settings);
        for (int step = 0; step < 400 && p.fast->Kv_TestGameState(kLiveState) == kResultNone;
             ++step) {
            SCOPED_TRACE(testing::Message() << "ply " << p.fast->state().currentPly);
            const bool getReady = c.readyEveryStep || step == 0;
            expectSameStep(p, static_cast<int>(rng() % 8), static_cast<std::uint32_t>(rng()),
                           c.flags, getReady);
            // A fatal check inside expectSameStep returns only from that function. Without this
            // test the games would go on with engines that already differ.
            if (testing::Test::HasFatalFailure()) return;
            // About one step in ten takes back one to three plies. More than two plies must have
            // been played, so the rewind cannot go past the start. The next step then compares the
            // position reached by going back.
            if (rng() % 10 == 0 && p.fast->state().currentPly > 2) {
                const int back = 1 + static_cast<int>(rng() % 3);
                p.fast->Kv_RewindMoves(kLiveState, back);
                p.reference->Kv_RewindMoves(kLiveState, back);
                continue;
            }
            // Only the fast engine generates this list, which may move its random sequence ahead
            // of the other's. That does no harm, as the next step seeds both again.
            const std::vector<int> plausible = plausibleCells(*p.fast);
            const std::vector<int> legal = legalCells(*p.fast);
            if (legal.empty()) break;
            // Three times in four the first plausible move is played; otherwise, or when that list
            // is empty, a random legal one.
            const int cell =
                rng() % 4 != 0 && !plausible.empty() ? plausible[0] : legal[rng() % legal.size()];
            for (CTicTacEngine* e : {p.fast.get(), p.reference.get()}) {
                CGameSpecificMove m{cell, e->state().sideToMove};
                ASSERT_EQ(e->Kv_AddMoveToHistory(kLiveState, m, kRealMove), 1);
            }
        }
    }
}

TEST(FastPathTest, LongGamesGiveTheSameResultsAsTheStraightforwardComputation) {
    // The columns are board type, rule flags and calculation flags; a trailing false turns off
    // getting ready at every step.
    const GameCase cases[] = {
        {0, 1, 11},        {1, 1, 11},        {2, 1, 11},        {3, 1, 11}, {4, 1, 11},
        {5, 1, 11},        {6, 1, 11},        {7, 1, 11},        {6, 3, 11}, {6, 0, 11},
        {6, 2, 11},        {6, 1, 10},        {6, 1, 15},        {3, 1, 26}, {3, 1, 11, false},
        {6, 1, 11, false}, {6, 1, 10, false}, {6, 3, 11, false},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "board type " << c.boardType << " rules " << c.ruleFlags
                                        << " flags " << c.flags);
        playComparedGames(c, 3);
        if (HasFatalFailure()) return;
    }
}

TEST(FastPathTest, SearchesChooseTheSameMovesWithTheSameDraws) {
    struct Case {
        int boardType;
        std::vector<const char*> moves;
        int level;
    };
    const Case cases[] = {
        {0, {"b2"}, 10},
        {1, {"c2", "b2", "c1", "c3", "a1"}, 10},
        {2, {"c2", "b2", "c3", "c4", "b3", "d3", "a4", "d1"}, 10},
        {3, {"c3", "d4", "d3", "e3", "c5", "c4", "b3", "a3", "e4", "a4", "b4", "a5"}, 12},
        {6, {"h9", "i9", "f11", "g10", "i10", "j11", "g8", "f9", "h11", "h8"}, 3},
        {6, {"h8", "h9", "i8", "i9", "j8", "g8", "k8"}, 2},
        {7, {"p12", "p1"}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "board type " << c.boardType);
        Pair p = newPair(c.boardType, 1);
        for (const char* m : c.moves) {
            // On the push board the number after the letter is the cell itself, so "p12" is cell
            // 12 and not a column and row.
            const int cell = c.boardType == kPushBoardType ? std::stoi(m + 1) : cellOf(m);
            play(*p.fast, {cell});
            play(*p.reference, {cell});
        }
        for (CTicTacEngine* e : {p.fast.get(), p.reference.get()}) {
            e->Kv_ReadyForCalculateMove(c.level, 0, nullptr, kCalculationFlags);
            // Each engine runs its search to the end on its own; they share no state, so running
            // one after the other does not affect the comparison.
            while (e->Kv_CalculateMove() == 0) {
            }
        }
        CGameSpecificMove fastMove{-1, -1};
        CGameSpecificMove referenceMove{-1, -1};
        ASSERT_EQ(p.fast->Kv_GetChosenMove(fastMove), p.reference->Kv_GetChosenMove(referenceMove));
        EXPECT_EQ(fastMove.cell, referenceMove.cell);
        // A move picked without a search would make the comparison worthless, so the fast engine
        // must have made iterations, and the reference the same number.
        EXPECT_GT(p.fast->searchIterations(), 0);
        EXPECT_EQ(p.fast->searchIterations(), p.reference->searchIterations());
        EXPECT_EQ(p.fast->rootChildCount(), p.reference->rootChildCount());
        // The final seed covers the whole search: if any playout had drawn a different number of
        // times, the two sequences would almost surely have parted.
        EXPECT_EQ(p.fast->random().seed, p.reference->random().seed);
        EXPECT_EQ(p.fast->evaluationStats().evaluations,
                  p.reference->evaluationStats().evaluations);
        EXPECT_EQ(stateBytes(p.fast->state()), stateBytes(p.reference->state()));
    }
}

TEST(RandomJumpTest, SeedAfterMatchesDrawingOneByOne) {
    // The seeds lie at both ends of the 32-bit range and around 2^31 - 1, where wrapping or sign
    // errors would show.
    for (const std::uint32_t seed :
         {0u, 1u, 12345u, 2147483646u, 2147483647u, 4294967294u, 4294967295u, 3000000000u}) {
        // No draws must give back the seed unchanged; 511 and 512 lie on either side of a power of
        // two.
        for (const int n : {0, 1, 2, 7, 511, 512, 1500}) {
            CKRandom drawn(seed);
            for (int i = 0; i < n; ++i) drawn.Ra_GenNextRandomNumber();
            const CKRandom jumped(seed);
            // The jump is computed on a const generator, so it cannot advance that generator; it
            // only reports the seed that n draws would leave.
            EXPECT_EQ(jumped.Ra_SeedAfter(n), drawn.seed) << "seed " << seed << " n " << n;
        }
    }
}

} // namespace

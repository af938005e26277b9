// The hint a player asks for: never one that misses a win in one, nor one that leaves the
// opponent a win in one where a block exists; otherwise the hint character's own move.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/board_tables.h"
#include "engine/characters.h"
#include "engine/hint_guard.h"
#include "engine/threat_space_search.h"
#include "engine_fixture.h"
#include "rules_referee.h"

using namespace enginetest;

namespace {

int hintOf(CTicTacEngine& engine) {
    engine.calculateHint();
    CGameSpecificMove move;
    EXPECT_NE(engine.Kv_GetChosenMove(move), 0);
    return move.cell;
}

// The hint character's move as the search alone chooses it.
int designedMove(CTicTacEngine& engine) {
    engine.Kv_ReadyForCalculateMove(kHintCharacter.level, kHintCharacter.code, nullptr,
                                    kCalculationFlags);
    engine.Kv_CalculateMove();
    CGameSpecificMove move;
    EXPECT_NE(engine.Kv_GetChosenMove(move), 0);
    return move.cell;
}

std::set<int> cells(std::initializer_list<const char*> names) {
    std::set<int> out;
    for (const char* name : names) out.insert(cellOf(name));
    return out;
}

// What a hint must leave as it found it: the position and the record of the game.
struct Position {
    std::vector<int> cells;
    int sideToMove, currentPly, historyCount, gameStatus, stonesPlaced, overlineMade;
    bool operator==(const Position&) const = default;
};

Position positionOf(const CGameState& s) {
    return {std::vector<int>(std::begin(s.cells), std::end(s.cells)),
            s.sideToMove,
            s.currentPly,
            s.historyCount,
            s.gameStatus,
            s.stonesPlaced,
            s.overlineMade};
}

struct HintCase {
    const char* name;
    int boardCode;
    std::vector<const char*> moves; // played in turn from X
    std::set<int> allowed;          // the hints that are right
};

const std::vector<const char*> kCrowdedGomoku = {
    "j10", "h11", "j12", "h12", "j14", "k15", "f11", "d12", "j15", "i11", "h9", "l14", "i13",
    "n13", "k9",  "i7",  "i9",  "m13", "h6",  "m11", "o10", "n9",  "i4",  "h7", "n8",  "k11",
    "j7",  "h4",  "i2",  "f3",  "m6",  "f2",  "l8",  "i5",  "j1",  "m4",  "j2", "d3",  "l5",
    "d4",  "c3",  "e5",  "l2",  "m5",  "n3",  "e2",  "e3",  "e1",  "g3",  "j11"};

TEST(Hint, TakesTheWinOrTheBlockThePositionCallsFor) {
    const HintCase cases[] = {
        // X X .      X to move wins at c1 before it blocks c2.
        // O O .
        {"own win first", 3, {"a1", "a2", "b1", "b2"}, cells({"c1"})},
        // X . .      O threatens c2, the one block.
        // O O .
        // X . .
        {"one block", 3, {"a1", "a2", "a3", "b2"}, cells({"c2"})},
        // O O O .    O threatens d1 and a4: whichever is blocked, the hint blocks one.
        // O X . .
        // O . X X
        // . X X .
        {"two threats",
         4,
         {"b2", "a1", "c3", "b1", "d3", "c1", "b4", "a2", "c4", "a3"},
         cells({"d1", "a4"})},
        // d2-d3-d4 with d1 taken: d5 is the only defence.
        {"one block on 6x6", 6, {"d2", "a4", "d3", "d1", "d4"}, cells({"d5"})},
        {"another block on 6x6", 6, {"b3", "a1", "e3", "f4", "d3"}, cells({"c3"})},
        // The exact-five scan gives g11 no score at all, so the search never sees it.
        {"crowded gomoku", 15, kCrowdedGomoku, cells({"g11"})},
    };
    for (const HintCase& c : cases) {
        for (const int seed : {1, 2, 3, 7, 11, 20, 31}) {
            auto engine = newEngine(boardTypeFor(c.boardCode), 1, seed);
            std::vector<int> moves;
            for (const char* name : c.moves) moves.push_back(cellOf(name));
            play(*engine, moves);
            const Position before = positionOf(engine->state());
            const int hint = hintOf(*engine);
            EXPECT_TRUE(c.allowed.contains(hint)) << c.name << ", seed " << seed << ": " << hint;
            EXPECT_EQ(positionOf(engine->state()), before) << c.name << ": a hint plays nothing";
        }
    }
}

TEST(Hint, IsTheSearchsOwnMoveWhenNothingIsAtStakeOrABlockIsNotAllowed) {
    struct Case {
        const char* name;
        int boardCode;
        std::vector<const char*> moves;
    };
    const Case cases[] = {
        {"opening on 15x15", 15, {"h8", "i9"}},
        {"quiet 6x6", 6, {"c3", "d4", "d3"}},
        {"quiet 3x3", 3, {"b2"}},
        // O's i9-j10-k11-l12 wins only at h8 (m13 is X's), but h8 makes two open threes for X
        // (f8-g8-h8 and h6-h7-h8): a move X may not play.
        {"block barred by the double-three rule",
         15,
         {"f8", "i9", "g8", "j10", "h6", "k11", "h7", "l12", "m13", "a1"}},
    };
    for (const Case& c : cases) {
        for (const int seed : {1, 5, 9}) {
            std::vector<int> moves;
            for (const char* name : c.moves) moves.push_back(cellOf(name));
            auto hinted = newEngine(boardTypeFor(c.boardCode), 1, seed);
            auto searched = newEngine(boardTypeFor(c.boardCode), 1, seed);
            play(*hinted, moves);
            play(*searched, moves);
            EXPECT_EQ(hintOf(*hinted), designedMove(*searched)) << c.name << ", seed " << seed;
        }
    }
    auto barred = newEngine(boardTypeFor(15));
    play(*barred, {cellOf("f8"), cellOf("i9"), cellOf("g8"), cellOf("j10"), cellOf("h6"),
                   cellOf("k11"), cellOf("h7"), cellOf("l12"), cellOf("m13"), cellOf("a1")});
    CGameSpecificMove block{cellOf("h8"), 0};
    EXPECT_EQ(barred->Kv_IsMoveLegal(kLiveState, block), 0) << "the fixture's block must be barred";
}

// The game's own moves, independent of the hint's trials: a real move, then every real reply.
struct Outcome {
    bool winsAtOnce = false;
    bool opponentWinsNext = false;
};

Outcome outcomeOf(CTicTacEngine& engine, const CGameSpecificMove& move) {
    const int mover = engine.state().sideToMove;
    const int moverWins = mover == 0 ? 2 : 3;
    const int opponentWins = mover == 0 ? 3 : 2;
    CGameSpecificMove played = move;
    engine.Kv_AddMoveToHistory(kLiveState, played, kRealMove);
    Outcome outcome;
    const int status = engine.Kv_TestGameState(kLiveState);
    outcome.winsAtOnce = status == moverWins;
    outcome.opponentWinsNext = status == opponentWins;
    if (status == 0) {
        CGameSpecificMove replies[kGridCells];
        CGameSpecificMove* list = replies;
        const int count = engine.Kv_GenerateMoves(kLiveState, &list);
        for (int r = 0; r < count && !outcome.opponentWinsNext; ++r) {
            engine.Kv_AddMoveToHistory(kLiveState, replies[r], kRealMove);
            outcome.opponentWinsNext = engine.Kv_TestGameState(kLiveState) == opponentWins;
            engine.Kv_RewindMoves(kLiveState, 1);
        }
    }
    engine.Kv_RewindMoves(kLiveState, 1);
    return outcome;
}

// Random positions of every small board and the push board in which something is at stake:
// wherever the mover can win, the hint wins; wherever some move loses at once and another does
// not, the hint does not. One case a board, so that the boards' searches run side by side.
class HintOnEveryBoard : public ::testing::TestWithParam<int> {};

TEST_P(HintOnEveryBoard, NeverLosesAtOnceWhereABlockExists) {
    const int boardCode = GetParam();
    std::mt19937 random(static_cast<unsigned>(20261226 + boardCode));
    const int cellCount = boardCode == kPushBoardCode ? 12 : boardCode * boardCode;
    int checked = 0;
    for (int game = 0; game < 3000 && checked < 300; ++game) {
        auto engine = newEngine(boardTypeFor(boardCode), 1, static_cast<int>(random() % 1000 + 1));
        const int plies = static_cast<int>(random() % static_cast<unsigned>(cellCount));
        for (int ply = 0; ply < plies && engine->Kv_TestGameState(kLiveState) == kResultNone;
             ++ply) {
            CGameSpecificMove legal[kGridCells];
            CGameSpecificMove* list = legal;
            const int count = engine->Kv_GenerateMoves(kLiveState, &list);
            if (count == 0) break;
            engine->Kv_AddMoveToHistory(kLiveState, legal[random() % static_cast<unsigned>(count)],
                                        0);
        }
        if (engine->Kv_TestGameState(kLiveState) != kResultNone) continue;
        CGameSpecificMove legal[kGridCells];
        CGameSpecificMove* list = legal;
        const int count = engine->Kv_GenerateMoves(kLiveState, &list);
        std::set<int> wins, safe;
        for (int i = 0; i < count; ++i) {
            const Outcome outcome = outcomeOf(*engine, legal[i]);
            if (outcome.winsAtOnce) wins.insert(legal[i].cell);
            if (!outcome.opponentWinsNext) safe.insert(legal[i].cell);
        }
        const bool blockNeeded = safe.size() < static_cast<std::size_t>(count) && !safe.empty();
        if (wins.empty() && !blockNeeded) continue;
        const int hint = hintOf(*engine);
        const std::set<int>& right = wins.empty() ? safe : wins;
        EXPECT_TRUE(right.contains(hint)) << "board " << boardCode << " game " << game;
        ++checked;
    }
    EXPECT_EQ(checked, 300) << "board " << boardCode;
}

INSTANTIATE_TEST_SUITE_P(Hint, HintOnEveryBoard, ::testing::Values(3, 4, 5, 6, kPushBoardCode),
                         [](const ::testing::TestParamInfo<int>& board) {
                             return "board" + std::to_string(board.param);
                         });

// Whether the opponent can force a win by threats after the side to move plays the cell.
bool opponentWinsByThreatsAfter(const CTicTacEngine& engine, int cell) {
    return findThreatWinAfter(threatBoardOf(engine.state()), engine.state().sideToMove + 1, cell,
                              {kAnyThrees, 3000})
        .win;
}

TEST(Hint, OnGomokuItKeepsClearOfAWinByThreatsTheSearchsOwnMoveWouldAllow) {
    // Positions from quick games stopped halfway: the hint never allows a win by threats that
    // the search's own move would not.
    std::mt19937 random(20261230);
    for (int game = 0; game < 40; ++game) {
        const std::vector<int> whole = greedyGame(15, random);
        if (whole.size() < 12) continue;
        const std::vector<int> moves(whole.begin(),
                                     whole.begin() + static_cast<long>(whole.size() / 2));
        auto hinted = newEngine(boardTypeFor(15), 1, game + 1);
        auto searched = newEngine(boardTypeFor(15), 1, game + 1);
        play(*hinted, moves);
        play(*searched, moves);
        const int hint = hintOf(*hinted);
        const int designed = designedMove(*searched);
        const bool hintAllows = opponentWinsByThreatsAfter(*hinted, hint);
        const bool designedAllows = opponentWinsByThreatsAfter(*searched, designed);
        EXPECT_TRUE(!hintAllows || designedAllows) << "game " << game;
    }
}

TEST(Hint, TheGuardTradesAMoveThatAllowsAWinByThreatsForOneThatDoesNot) {
    // O's open three h8-i8-j8 with X to move: a corner lets O make an open four; a block at an
    // end holds. In a quiet position the hinted move stands.
    auto engine = newEngine(boardTypeFor(15));
    play(*engine,
         {cellOf("a1"), cellOf("h8"), cellOf("a15"), cellOf("i8"), cellOf("o1"), cellOf("j8")});
    const ThreatBoard board = threatBoardOf(engine->state());
    ASSERT_TRUE(opponentWinsByThreatsAfter(*engine, cellOf("o15")));
    const int guarded = guardedHint(board, 1, cellOf("o15"), {});
    EXPECT_NE(guarded, cellOf("o15"));
    EXPECT_FALSE(opponentWinsByThreatsAfter(*engine, guarded)) << guarded;
    auto quiet = newEngine(boardTypeFor(15));
    play(*quiet, {cellOf("h8"), cellOf("i9")});
    EXPECT_EQ(guardedHint(threatBoardOf(quiet->state()), 1, cellOf("o15"), {}), cellOf("o15"));
}

} // namespace

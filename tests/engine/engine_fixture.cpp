/*
 * Sets up engine positions by playing them as real moves, so the side to move, the history and the
 * ply count agree with the stones. A drawing is turned into an alternating move list and goes
 * through the same path as named moves. The macros that assert here leave only the helper they
 * stand in, so a caller that must not go on has to check for a fatal failure itself.
 */
#include "engine_fixture.h"

#include <cstring>

#include "engine/board_tables.h"

namespace enginetest {

int boardTypeFor(int boardCode) {
    const int type = boardTypeForCode(boardCode);
    if (type < 0) ADD_FAILURE() << "no board " << boardCode;
    // An unknown code is recorded as a failure, and type 0 is returned so that the caller still
    // has a usable board type.
    return type < 0 ? 0 : type;
}

std::unique_ptr<CTicTacEngine> newEngine(int boardType, int ruleFlags, int randomSeed) {
    auto engine = std::make_unique<CTicTacEngine>();
    CNewGameSettings settings(1, boardType, ruleFlags);
    EXPECT_EQ(engine->Kv_InitialiseNewGame(kLiveState, &settings), 1);
    // Seeded after the new game is set up, so nothing done during the setup can shift the draws a
    // test sees.
    engine->random().Ra_SetRandomSeed(randomSeed);
    return engine;
}

int cellOf(std::string_view name) {
    // "h8" gives column 7 and row 7, so 7 * kGridWidth + 7. The letter must be lower case; the row
    // may have two digits.
    const int column = name[0] - 'a';
    const int row = std::stoi(std::string(name.substr(1))) - 1;
    return row * kGridWidth + column;
}

void play(CTicTacEngine& engine, const std::vector<int>& cells) {
    for (const int cell : cells) {
        CGameSpecificMove m{cell, engine.state().sideToMove};
        ASSERT_EQ(engine.Kv_AddMoveToHistory(kLiveState, m, kRealMove), 1) << "move " << cell;
    }
}

void play(CTicTacEngine& engine, std::initializer_list<int> cells) {
    play(engine, std::vector<int>(cells));
}

void playBoard(CTicTacEngine& engine, std::string_view rows) {
    std::vector<int> stones[2];
    int row = 0;
    int column = 0;
    for (const char ch : rows) {
        if (ch == '\n') {
            // A newline ends a row only if the row had cells, so blank lines, such as the one
            // opening a raw string, do not move the drawing down.
            if (column > 0) ++row;
            column = 0;
            continue;
        }
        if (ch == ' ') continue;
        if (ch == 'X') stones[0].push_back(row * kGridWidth + column);
        if (ch == 'O') stones[1].push_back(row * kGridWidth + column);
        ++column;
    }
    ASSERT_TRUE(stones[0].size() == stones[1].size() || stones[0].size() == stones[1].size() + 1);
    std::vector<int> order;
    // Two X and one O become X, O, X; the size check above guarantees that no stone is left over.
    for (std::size_t i = 0; i < stones[0].size(); ++i) {
        order.push_back(stones[0][i]);
        if (i < stones[1].size()) order.push_back(stones[1][i]);
    }
    play(engine, order);
    ASSERT_EQ(engine.Kv_TestGameState(kLiveState), 0) << "the drawing holds a finished game";
}

std::vector<int> plausibleCells(CTicTacEngine& engine) {
    CGameSpecificMove moves[kGridCells];
    CGameSpecificMove* list = moves;
    // The list holds n entries in the engine's order, which is kept because tests compare it.
    // Building it may draw random numbers.
    const int n = engine.Kv_GeneratePlausibleMoves(&list);
    std::vector<int> cells;
    for (int i = 0; i < n; ++i) cells.push_back(moves[i].cell);
    return cells;
}

std::vector<unsigned char> stateBytes(const CGameState& s) {
    std::vector<unsigned char> out(sizeof(CGameState));
    std::memcpy(out.data(), reinterpret_cast<const unsigned char*>(&s), sizeof(CGameState));
    return out;
}

} // namespace enginetest

/*
 * Wraps the engine's calls in functions that speak of board codes, cells and pushes. A session
 * starts with startGame, adds moves with playRealMove and then asks for computeMove or
 * computeHint, which share timedCalculation for the timing and for reading the result. gameResult
 * may be asked in between to see whether the game goes on. The state lives in the engine passed
 * in; nothing is kept here.
 */
#include "engine_driver.h"

#include <chrono>

#include "engine/board_tables.h"

namespace cli {

std::optional<int> boardTypeFor(int boardCode) {
    // A negative type means the code is unknown and becomes an empty optional.
    const int type = boardTypeForCode(boardCode);
    return type < 0 ? std::nullopt : std::optional<int>(type);
}

bool isPushBoard(int boardCode) {
    return boardCode == kPushBoardCode;
}

int boardSizeOf(int boardCode) {
    // An unknown code is treated as board type 0 and not reported, so codes have to be checked
    // beforehand.
    return boardGeometry(boardTypeFor(boardCode).value_or(0)).boardSize;
}

std::optional<SCharacter> opponentCharacter(int boardCode, int opponentId) {
    SCharacter character{};
    // The push code 42 is looked up as size 3; other codes equal their board's edge length.
    const int size = isPushBoard(boardCode) ? 3 : boardCode;
    if (lookupCharacter(size, opponentId, character) != CharacterLookup::Found) return std::nullopt;
    return character;
}

std::unique_ptr<CTicTacEngine> makeEngine() {
    return std::make_unique<CTicTacEngine>();
}

void startGame(CTicTacEngine& engine, int boardCode, std::uint32_t gameSeed,
               std::int32_t ruleFlags) {
    CNewGameSettings settings(gameSeed == 0 ? 1 : gameSeed, boardTypeFor(boardCode).value_or(0),
                              ruleFlags);
    engine.Kv_InitialiseNewGame(kLiveState, &settings);
}

bool playRealMove(CTicTacEngine& engine, int cellOrPush) {
    // The side comes from the engine's state, so moves alternate without the caller tracking whose
    // turn it is.
    CGameSpecificMove move{cellOrPush, engine.state().sideToMove};
    return engine.Kv_AddMoveToHistory(kLiveState, move, kRealMove) != 0;
}

bool isPlayableMove(const CTicTacEngine& engine, int boardCode, int cellOrPush) {
    // On the push variant the number is a push counted from 1, not a cell, so the last push
    // decides and the cells are not consulted.
    if (isPushBoard(boardCode))
        return cellOrPush >= 1 && cellOrPush <= kPushCount &&
               pushAllowedAfter(cellOrPush, engine.state().lastPush);
    const int size = engine.state().boardSize;
    if (cellOrPush < 0 || cellOrPush >= kGridCells) return false;
    // The grid can be wider than the board, so an index inside the grid may still be off the
    // board. The remainder gives the column and the quotient the row, and both must be below the
    // size.
    if (cellOrPush % kGridWidth >= size || cellOrPush / kGridWidth >= size) return false;
    return engine.state().cells[cellOrPush] == kEmptyCell;
}

namespace {

// Times one calculation for the side to move and reads the move it chose.
template <typename Calculation>
ComputedMove timedCalculation(CTicTacEngine& engine, Calculation calculate) {
    using Clock = std::chrono::steady_clock;
    ComputedMove result;
    // A steady clock is used because adjustments of the system time cannot distort the interval.
    const auto start = Clock::now();
    calculate();
    // Must follow calculate(), and is inside the timed span, so reading the move counts towards
    // the milliseconds.
    result.found = engine.Kv_GetChosenMove(result.move) != 0;
    result.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    result.pickedWithoutSearch = engine.state().pickedWithoutSearch != 0;
    // A move picked without search leaves the figures of the previous search behind.
    if (!result.pickedWithoutSearch) {
        result.iterations = engine.searchIterations();
        result.rootChildren = engine.rootChildCount();
    }
    return result;
}

} // namespace

ComputedMove computeMove(CTicTacEngine& engine, const SCharacter& character, int flags) {
    return timedCalculation(engine, [&] {
        // Preparation has to come first. Kv_CalculateMove is then called until it returns
        // something other than 0, so the empty loop body is intended.
        engine.Kv_ReadyForCalculateMove(character.level, character.code, nullptr, flags);
        while (engine.Kv_CalculateMove() == 0) {
        }
    });
}

ComputedMove computeHint(CTicTacEngine& engine) {
    return timedCalculation(engine, [&] { engine.calculateHint(); });
}

GameResult gameResult(CTicTacEngine& engine) {
    switch (engine.Kv_TestGameState(kLiveState)) {
    case kResultSideZeroWon:
        return GameResult::SideZeroWon;
    case kResultSideOneWon:
        return GameResult::SideOneWon;
    case kResultDrawn:
        return GameResult::Drawn;
    // Any other value counts as a game in progress, so a new final result of the engine needs its
    // own case above.
    default:
        return GameResult::InProgress;
    }
}

} // namespace cli

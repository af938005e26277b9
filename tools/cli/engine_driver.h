#pragma once
// Drives the engine in the same order of calls as the game: a new game for a board code,
// real moves into the history, and a computer move or hint computed by a character.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/characters.h"
#include "engine/tic_tac_engine.h"

namespace cli {

// The engine board type of a board code (3, 4, 5, 6, 15 and the push variant 42).
std::optional<int> boardTypeFor(int boardCode);
bool isPushBoard(int boardCode);
// Edge length of a known board code.
int boardSizeOf(int boardCode);

// The character of opponent 1..12 on the board; the push variant uses the 3x3 characters.
std::optional<SCharacter> opponentCharacter(int boardCode, int opponentId);

// The engine is about 4 MB: always on the heap.
std::unique_ptr<CTicTacEngine> makeEngine();

// A new game on a known board code, with the game's own rule flags unless given. gameSeed 0 is
// replaced by 1, since the engine refuses a new game without a seed.
void startGame(CTicTacEngine& engine, int boardCode, std::uint32_t gameSeed,
               std::int32_t ruleFlags = kRuleDoubleThreeBan);

// Plays a real move for the side to move (the caller has checked the cell is free).
bool playRealMove(CTicTacEngine& engine, int cellOrPush);

// True for an empty cell of the board, or on the push variant a push that may follow the
// last one.
bool isPlayableMove(const CTicTacEngine& engine, int boardCode, int cellOrPush);

struct ComputedMove {
    bool found = false;
    CGameSpecificMove move{};
    bool pickedWithoutSearch = false;
    int iterations = 0; // 0 when the move was chosen without a tree search
    int rootChildren = 0;
    double milliseconds = 0;
};

// Prepares and runs one calculation for the side to move and reads the chosen move; the
// position is left as it was.
ComputedMove computeMove(CTicTacEngine& engine, const SCharacter& character,
                         int flags = kCalculationFlags);
// The hint the game gives the side to move, as computeMove reads a move.
ComputedMove computeHint(CTicTacEngine& engine);

enum class GameResult { InProgress, SideZeroWon, SideOneWon, Drawn };
GameResult gameResult(CTicTacEngine& engine);

} // namespace cli

#pragma once
// The engine's small shared types and the names of its numbers: moves, sides, state copies, how a
// move is played, the game's status and result, the rule flags and the calculation flags.

#include <cstdint>

using TGameTurn = std::int32_t; // side index, 0 moves first
using TEngOrUi = std::int32_t;  // which copy of the state an operation names; this engine has one
using TPostGameTask = std::int32_t;
using TGameRegion = std::int32_t;

// The framework lets an operation name one of two copies of the game state; this engine keeps a
// single live copy and ignores the argument, which every caller still passes as the framework
// does.
inline constexpr TEngOrUi kLiveState = 1;
inline constexpr TEngOrUi kSecondState = 2;

// How Kv_PlayMove plays a move: a player's real move (the only one that may report an
// overline), a move replayed while the game is repositioned, or a move inside a search.
inline constexpr int kRealMove = 0;
inline constexpr int kReplayedMove = 1;
inline constexpr int kSearchMove = 3;

// The state's gameStatus.
inline constexpr std::int32_t kStatusInProgress = 1;
inline constexpr std::int32_t kStatusDrawn = 2;
inline constexpr std::int32_t kStatusSideZeroWon = 3;
inline constexpr std::int32_t kStatusSideOneWon = 4;
constexpr std::int32_t wonStatus(int side) {
    return kStatusSideZeroWon + side;
}

// What Kv_TestGameState answers.
inline constexpr int kResultNone = 0;
inline constexpr int kResultSideZeroWon = 2;
inline constexpr int kResultSideOneWon = 3;
inline constexpr int kResultDrawn = 4;

// The bits of the state's ruleFlags: double-three moves are left out of the computer's choices;
// lines longer than the winning length win too.
inline constexpr std::int32_t kRuleDoubleThreeBan = 1;
inline constexpr std::int32_t kRuleOverlinesWin = 2;

// The bits of a player's profileFlags, the calculation options.
inline constexpr std::int32_t kProfileScaleByDirections = 1;
inline constexpr std::int32_t kProfileEarlyStop = 2;
inline constexpr std::int32_t kProfileNoSingleReply = 4;
inline constexpr std::int32_t kProfileClampRewards = 8;
inline constexpr std::int32_t kProfileScoreUnfinished = 16;

// One move as it is stored in the history: a board cell (row * 20 + column), or a push
// number 1..12 in the push variant.
struct CGameSpecificMove {
    std::int32_t cell = 0;
    std::int32_t side; // informational; a move is always played for the side to move
};
static_assert(sizeof(CGameSpecificMove) == 8);

// Cells live on a fixed grid 20 wide whatever the board size.
inline constexpr int kGridWidth = 20;
inline constexpr int kGridCells = 400;
inline constexpr int kEmptyCell = 99;

// The set bits of a row mask. Written out because on the baseline x86-64 target std::popcount
// compiles to a library call, which the move selection would make thousands of times a move.
constexpr int countBits(std::uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    return static_cast<int>((((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

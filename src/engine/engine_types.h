#pragma once
// The engine's small shared types: moves, side and state-copy selectors.

#include <cstdint>

using TGameTurn = std::int32_t; // side index, 0 moves first
using TEngOrUi = std::int32_t;  // which copy of the state an operation names; this engine has one
using TPostGameTask = std::int32_t;
using TGameRegion = std::int32_t;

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

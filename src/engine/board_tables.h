#pragma once
// Fixed tables of the line games: board types, on-board shapes, file and rank of each cell,
// and the pushes of the push variant.

#include <array>
#include <string>

#include "engine_types.h"

struct BoardGeometry {
    int boardSize;
    int winLength;
};

inline constexpr int kBoardTypeCount = 8;
inline constexpr int kPushBoardType = 7;
inline constexpr int kPushBoardCode = 42; // the board code the game uses for the push variant

// The boards a player chooses from, by board code (the side of the board), in the menus' order;
// tables kept per board follow this order.
inline constexpr std::array<int, 5> kBoardCodes = {3, 4, 5, 6, 15};
// Where a board code stands in kBoardCodes; -1 for any other code.
int boardCodeIndex(int boardCode);
// The board codes as the command lines list them: "3, 4, 5, 6 or 15".
std::string listedBoardCodes();
// The board `step` places along kBoardCodes from one of them (1 the next larger, -1 the next
// smaller); the board itself past either end.
int neighbourBoard(int boardCode, int step);

// The engine board type of a board code of the game (3, 4, 5, 6, 15, or 42 for the push
// variant); -1 for any other code.
int boardTypeForCode(int boardCode);
inline constexpr int kPushCount = 12;

// The boards of five in a row (9x9, 11x11, 15x15): board types 4 to 6, the boards the rule
// flags (exactly five, the double-three ban) apply to.
inline constexpr bool isLargeBoard(int boardType) {
    return boardType >= 4 && boardType <= 6;
}

// Size and winning length of a board type; any unknown type plays as 3x3.
BoardGeometry boardGeometry(int boardType);

// The shape of a board type: 400 flags, non-zero exactly for the cells on the board.
const int* boardShape(int boardType);

// True when index lies on the board described by shape (any index outside 0..399 is off).
inline bool onBoard(const int* shape, int index) {
    return index >= 0 && index < kGridCells && shape[index] != 0;
}

namespace detail {
constexpr std::array<int, kGridCells + 1> fileOrRankTable(bool file) {
    std::array<int, kGridCells + 1> table{};
    for (int i = 0; i < kGridCells; ++i) table[i] = (file ? i % kGridWidth : i / kGridWidth) + 1;
    return table;
}
} // namespace detail

// 1-based column and row of each cell; entry 400 is 0.
inline constexpr std::array<int, kGridCells + 1> KFile = detail::fileOrRankTable(true);
inline constexpr std::array<int, kGridCells + 1> KRank = detail::fileOrRankTable(false);

// Push j may not follow a push equal to KIllegal_1[j] or KIllegal_2[j] (0: no entry).
extern const int KIllegal_1[kPushCount + 1];
extern const int KIllegal_2[kPushCount + 1];

// The three cells a push moves: the entry cell, the middle and the far end (row*20+column).
struct PushCells {
    int entry;
    int middle;
    int farEnd;
};
extern const PushCells kPushes[kPushCount + 1]; // index 0 unused

bool pushAllowedAfter(int push, int lastPush);

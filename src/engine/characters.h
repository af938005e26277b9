#pragma once
// The twelve computer opponents: for each board size, the strength and personality code the
// engine plays with. This table is what makes the characters differ.

#include <cstdint>

#include "engine_types.h"

struct SCharacter {
    int level;
    std::uint32_t code;
};

enum class CharacterLookup { Found, UnknownBoardSize, UnknownOpponent };

inline constexpr int kOpponentCount = 12;
inline constexpr SCharacter kDemoCharacter = {5, 0x02040000u};
inline constexpr SCharacter kHintCharacter = {10, 0u};
// Every calculation of this game: scaled scores, early stop, clamped rewards.
inline constexpr int kCalculationFlags =
    kProfileScaleByDirections | kProfileEarlyStop | kProfileClampRewards;

// The character of opponent 1..12 on board size 3, 4, 5, 6 or 15.
CharacterLookup lookupCharacter(int boardSize, int opponentId, SCharacter& out);

#pragma once
// The fixed positions of the bench and the characters that compute them. Changing a position
// or a seed changes the signature, like any change of the engine's behaviour.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/characters.h"

namespace cli {

inline constexpr std::uint32_t kBenchRandomSeed = 12345;
inline constexpr std::uint32_t kBenchGameSeed = 1;

struct BenchPosition {
    int boardCode;
    const char* name;
    const char* moves; // comma-separated, played in turn from X
};

enum class BenchPlayer { Hint, Strongest, Weakest };

struct BenchCase {
    BenchPosition position;
    BenchPlayer player;
};

const std::vector<BenchPosition>& benchPositions();

// Every position with every player, or the quick subset.
std::vector<BenchCase> benchCases(bool quick);

// "hint", "opp12" or "opp1", and the character it stands for on the board.
const char* playerName(BenchPlayer player);
SCharacter playerCharacter(BenchPlayer player, int boardCode);

} // namespace cli

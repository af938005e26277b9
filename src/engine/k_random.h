#pragma once
// The engine's random generator: the Park-Miller minimal standard sequence. Its exact output
// is part of the engine's behaviour (the bench signature depends on it).

#include <cstdint>

class CKRandom {
public:
    CKRandom(); // seeded from the clock
    explicit CKRandom(std::uint32_t initialSeed) : seed(initialSeed) {}

    void Ra_SetRandomSeed(int s) { seed = static_cast<std::uint32_t>(s); }
    std::uint32_t Ra_GenNextRandomNumber();
    // 0..n-1, or 0 without advancing when n <= 0.
    int Ra_GenRandomNumber(int n);

    std::uint32_t seed;
};
static_assert(sizeof(CKRandom) == 4, "a CKRandom is stored inside the game-state record");

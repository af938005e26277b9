#pragma once
// The engine's random generator: the Park-Miller minimal standard sequence. Its exact output
// is part of the engine's behaviour (the bench signature depends on it).

#include <cstdint>

class CKRandom {
public:
    CKRandom(); // seeded from the clock
    explicit CKRandom(std::uint32_t initialSeed) : seed(initialSeed) {}

    void Ra_SetRandomSeed(int s) { seed = static_cast<std::uint32_t>(s); }
    // Inline: the plausible-move ordering draws one for every tie it meets.
    std::uint32_t Ra_GenNextRandomNumber() {
        if (seed == 0) seed = 1;
        // Schrage's method keeps 48271 * seed mod (2^31 - 1) inside 32 bits.
        const std::int64_t s = seed;
        std::int64_t next = 48271 * (s % 44488) - 3399 * (s / 44488);
        if (next < 0) next += 2147483647;
        seed = static_cast<std::uint32_t>(next);
        return seed;
    }
    // The seed n draws ahead (n >= 0), found without drawing; Ra_Skip makes those draws.
    std::uint32_t Ra_SeedAfter(int n) const;
    void Ra_Skip(int n) { seed = Ra_SeedAfter(n); }
    // 0..n-1, or 0 without advancing when n <= 0.
    int Ra_GenRandomNumber(int n);

    std::uint32_t seed;
};
static_assert(sizeof(CKRandom) == 4, "a CKRandom is stored inside the game-state record");

#include "k_random.h"

#include "std_time.h"

CKRandom::CKRandom() {
    CStdTime now;
    now.StUniversalTime();
    seed = now.StGetTime();
}

std::uint32_t CKRandom::Ra_GenNextRandomNumber() {
    if (seed == 0) seed = 1;
    // Schrage's method keeps 48271 * seed mod (2^31 - 1) inside 32 bits.
    const std::int64_t s = seed;
    std::int64_t next = 48271 * (s % 44488) - 3399 * (s / 44488);
    if (next < 0) next += 2147483647;
    seed = static_cast<std::uint32_t>(next);
    return seed;
}

int CKRandom::Ra_GenRandomNumber(int n) {
    if (n <= 0) return 0;
    const std::uint32_t v = Ra_GenNextRandomNumber();
    const std::uint32_t swapped = ((v << 16) | (v >> 16)) & 0x7fffffffu;
    return static_cast<int>(swapped % static_cast<std::uint32_t>(n));
}

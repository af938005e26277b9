#include "k_random.h"

#include <array>

#include "std_time.h"

namespace {

constexpr std::uint64_t kModulus = 2147483647;
constexpr std::uint64_t kMultiplier = 48271;
constexpr int kPowerTableSize = 512;

// kMultiplier^n mod kModulus for the short jumps the move ordering makes.
constexpr std::array<std::uint32_t, kPowerTableSize> kPowers = [] {
    std::array<std::uint32_t, kPowerTableSize> table{};
    std::uint64_t p = 1;
    for (int n = 0; n < kPowerTableSize; ++n) {
        table[n] = static_cast<std::uint32_t>(p);
        p = p * kMultiplier % kModulus;
    }
    return table;
}();

std::uint64_t power(int n) {
    if (n < kPowerTableSize) return kPowers[n];
    std::uint64_t result = 1;
    std::uint64_t base = kMultiplier;
    for (unsigned e = static_cast<unsigned>(n); e != 0; e >>= 1) {
        if ((e & 1u) != 0) result = result * base % kModulus;
        base = base * base % kModulus;
    }
    return result;
}

} // namespace

CKRandom::CKRandom() {
    CStdTime now;
    now.StUniversalTime();
    seed = now.StGetTime();
}

int CKRandom::Ra_GenRandomNumber(int n) {
    if (n <= 0) return 0;
    const std::uint32_t v = Ra_GenNextRandomNumber();
    const std::uint32_t swapped = ((v << 16) | (v >> 16)) & 0x7fffffffu;
    return static_cast<int>(swapped % static_cast<std::uint32_t>(n));
}

// Each draw multiplies the seed by the multiplier modulo 2^31 - 1 (a seed of 0 counts as 1),
// so n draws multiply it by the n-th power. A seed that is a multiple of the modulus draws 0
// first and then restarts from 1; it is stepped through as it comes.
std::uint32_t CKRandom::Ra_SeedAfter(int n) const {
    if (n <= 0) return seed;
    const std::uint64_t start = seed == 0 ? 1 : seed;
    if (start % kModulus == 0) {
        CKRandom copy(seed);
        for (int i = 0; i < n; ++i) copy.Ra_GenNextRandomNumber();
        return copy.seed;
    }
    return static_cast<std::uint32_t>(start % kModulus * power(n) % kModulus);
}

#pragma once

#include <cstdint>

// Deterministic randomness for the art: every picture draws from a generator seeded by its frame
// name, so two builds give the same pixels whatever order the sheets are drawn in.
namespace art {

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed ^ 0x9E3779B97F4A7C15ull) {}
    uint64_t next();
    double uniform();                   // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    int below(int n);                   // 0 .. n-1

private:
    uint64_t m_state;
};

uint64_t hashName(const char* text);

// Smooth value noise in [0, 1]. With periods > 0 the noise repeats every `periodX` units across and
// `periodY` down (periodY 0 means the same as periodX), which is what seamless tiles need.
double valueNoise(double x, double y, uint64_t seed, int periodX = 0, int periodY = 0);

// A few octaves of value noise, in [0, 1]; the period (if any) applies to the first octave.
double fractalNoise(double x, double y, uint64_t seed, int octaves, int period = 0);

} // namespace art

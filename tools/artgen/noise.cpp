/*
 * Supplies random draws and tiling noise without global state: an Rng advances only its own 64-bit
 * state, and the noise depends on its arguments alone. fractalNoise adds up octaves of valueNoise,
 * which blends hashed values from the four surrounding grid corners. Changing a constant here, or
 * the number of draws a painter makes, changes the pictures.
 */
#include "noise.h"

#include <cmath>

namespace art {

uint64_t Rng::next() {
    // splitmix64: tiny, fast and good enough for texture and jitter.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // cannot round up to 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * uniform();
}

// n must be above 0, since it is the divisor.
int Rng::below(int n) {
    return static_cast<int>(next() % static_cast<uint64_t>(n));
}

uint64_t hashName(const char* text) {
    uint64_t h = 1469598103934665603ull;
    for (; *text; ++text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, so a name
        // hashes alike on all platforms.
        h ^= static_cast<unsigned char>(*text);
        h *= 1099511628211ull;
    }
    return h;
}

namespace {

double lattice(int64_t x, int64_t y, uint64_t seed) {
    uint64_t h =
        seed ^ (static_cast<uint64_t>(x) * 0x8DA6B343u) ^ (static_cast<uint64_t>(y) * 0xD8163841u);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Maps 0 to 0 and 1 to 1 with zero slope at both ends, so neighbouring cells join without a
// crease; 0.25 gives 0.15625.
double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

int64_t wrap(int64_t v, int period) {
    if (period <= 0) return v;
    // The remainder takes the sign of v: with period 4, -1 gives -1, which is moved up to 3.
    int64_t m = v % period;
    return m < 0 ? m + period : m;
}

} // namespace

double valueNoise(double x, double y, uint64_t seed, int periodX, int periodY) {
    if (periodY == 0) periodY = periodX;
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    // The right-hand corner is wrapped separately: with period 4, x = 3.5 blends columns 3 and 0,
    // which closes the seam.
    const int64_t x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    const int64_t y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    const double a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
    const double c = lattice(x0, y1, seed), d = lattice(x1, y1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fractalNoise(double x, double y, uint64_t seed, int octaves, int period) {
    double sum = 0.0, weight = 1.0, total = 0.0, freq = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // The period grows with the frequency: period 4 becomes 8 in the second octave, where x is
        // doubled, so the sum still repeats every 4 units.
        const int p = period > 0 ? period * static_cast<int>(freq) : 0;
        sum += weight * valueNoise(x * freq, y * freq, seed + static_cast<uint64_t>(i) * 7919u, p);
        total += weight;
        weight *= 0.5;
        freq *= 2.0;
    }
    // Dividing by the summed weights (1.75 for three octaves) keeps the result in [0, 1]; octaves
    // must be at least 1.
    return sum / total;
}

} // namespace art

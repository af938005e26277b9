#pragma once

#include <cstdint>
#include <vector>

// The building blocks every sound effect of the game is mixed from: oscillators with pitch glides,
// filtered noise, struck-object partials and the final clean-up. Everything is deterministic: the
// only randomness is the seeded generator below, so a sound is the same sample for sample on every
// build.
namespace soundgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// xorshift32: small, fast and identical on every platform, unlike the standard distributions.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    float next(); // white noise in [-1, 1)
    double uniform(double lo, double hi);

private:
    std::uint32_t m_state;
};

// Second-order filter from the audio EQ cookbook; the centre frequency may change per sample.
class Biquad {
public:
    enum class Kind { lowPass, highPass, bandPass };
    Biquad(Kind kind, double q) : m_kind(kind), m_q(q) {}
    float process(float x, double frequency);

private:
    void design(double frequency);
    Kind m_kind;
    double m_q;
    double m_designed = -1.0;
    double m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

enum class Wave { sine, triangle, softSquare };

// A pitched voice: linear attack, exponential decay with time constant `decay` (seconds), and a
// pitch that glides exponentially from `frequency` to `frequencyEnd` over the voice's length.
struct Tone {
    double start = 0;
    double length = 0.2;
    double frequency = 440;
    double frequencyEnd = 0; // 0: no glide
    double amplitude = 0.5;
    double attack = 0.003;
    double decay = 0.1;
    Wave wave = Wave::sine;
    double vibratoDepth = 0; // fraction of the frequency
    double vibratoRate = 5.5;
};

// Filtered noise with the same envelope shape; the filter's centre moves linearly from
// `frequency` to `frequencyEnd`, and `wobble` sways it by that fraction at `wobbleRate` Hz.
struct NoiseBurst {
    double start = 0;
    double length = 0.1;
    double amplitude = 0.5;
    double attack = 0.002;
    double decay = 0.05;
    Biquad::Kind filter = Biquad::Kind::bandPass;
    double frequency = 2000;
    double frequencyEnd = 0; // 0: fixed
    double q = 1.0;
    double wobble = 0;
    double wobbleRate = 0;
    double grain = 0; // 0..1: share of the signal chopped into random grains (sand, chalk grit)
    std::uint32_t seed = 1;
};

// A tempered note by its MIDI number (69 = A4 = 440 Hz).
double note(int midi);

Samples silence(double seconds);
void add(Samples& out, const Tone& tone);
void add(Samples& out, const NoiseBurst& burst);

// A struck object: damped partials at the given ratios of the base frequency, each decaying
// faster the higher it is, as wood and stone do.
void addStrike(Samples& out, double start, double frequency, const std::vector<double>& ratios,
               double amplitude, double decay);

// Blocks DC, scales the loudest sample to `peak` (linear, below 1) and fades the last
// milliseconds out so no sound ends in a click.
void finish(Samples& samples, double peak);

struct Levels {
    double seconds = 0;
    double peak = 0; // linear
    double rms = 0;  // linear
};
Levels measure(const Samples& samples);
double decibels(double linear);

} // namespace soundgen

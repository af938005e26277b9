/*
 * Builds sounds by mixing voices into one mono float buffer. Each add overload turns start and
 * length into sample positions, grows the buffer if needed and sums its voice onto what is there,
 * so voices may overlap and come in any order. Tones come from a phase accumulator, bursts from
 * seeded noise run through a swept filter, and both share one envelope; a strike is a stack of
 * decaying tones. Levels are unbounded while mixing, so finish belongs after the last voice, and
 * measure then reads the result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFadeOutSeconds = 0.006;

std::size_t sampleAt(double seconds) {
    // Negative times clamp to 0, since converting a negative number to size_t would give a huge
    // index. Rounds to the nearest sample: 0.006 s is 264.6, so 265.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

// Rises linearly over `attack`, then decays exponentially; the last few milliseconds of a voice are
// faded to zero so voices can be cut at any length.
double envelope(double t, double length, double attack, double decay) {
    // An attack of 0 never reaches the division, because t starts at 0 and goes straight to the
    // decay branch.
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    double left = length - t;
    // A voice shorter than the fade never reaches full level: at length 0.003 s the factor starts
    // at 0.5.
    if (left < kFadeOutSeconds) level *= std::max(0.0, left / kFadeOutSeconds);
    return level;
}

double waveform(Wave wave, double phase) {
    switch (wave) {
    case Wave::sine:
        return std::sin(2 * kPi * phase);
    case Wave::triangle:
        // Needs phase in [0, 1): runs from -1 at 0 up to 1 at 0.5 and back down.
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::softSquare:
        // A square rounded by tanh: the hollow sound of a small display beeper, without aliasing
        // edges.
        return std::tanh(3.0 * std::sin(2 * kPi * phase)) / std::tanh(3.0);
    }
    return 0;
}

// Only ever grows, so a short voice cannot cut off a longer one mixed earlier.
void ensureLength(Samples& out, std::size_t end) {
    if (out.size() < end) out.resize(end, 0.0f);
}

} // namespace

float Noise::next() {
    // These steps never turn a nonzero state into zero, where the generator would stick; the
    // constructor replaces a zero seed for that reason.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(static_cast<double>(m_state) / 2147483648.0 - 1.0);
}

double Noise::uniform(double lo, double hi) {
    return lo + (hi - lo) * (next() + 1.0) / 2.0;
}

void Biquad::design(double frequency) {
    // The clamp keeps the design below half the sample rate, at most 19845 Hz, even when a sweep
    // or wobble overshoots.
    double w = 2 * kPi * std::clamp(frequency, 20.0, 0.45 * kSampleRate) / kSampleRate;
    double alpha = std::sin(w) / (2 * m_q);
    double c = std::cos(w);
    double a0 = 1 + alpha;
    switch (m_kind) {
    case Kind::lowPass:
        m_b0 = (1 - c) / 2, m_b1 = 1 - c, m_b2 = (1 - c) / 2;
        break;
    case Kind::highPass:
        m_b0 = (1 + c) / 2, m_b1 = -(1 + c), m_b2 = (1 + c) / 2;
        break;
    case Kind::bandPass:
        m_b0 = alpha, m_b1 = 0, m_b2 = -alpha;
        break;
    }
    m_b0 /= a0, m_b1 /= a0, m_b2 /= a0;
    m_a1 = -2 * c / a0;
    m_a2 = (1 - alpha) / a0;
    // Stores the unclamped request, because process compares against that to decide whether to
    // redesign.
    m_designed = frequency;
}

float Biquad::process(float x, double frequency) {
    // A fixed frequency is designed once, on the first sample. The delay values survive a
    // redesign, so a sweep carries on without a restart.
    if (frequency != m_designed) design(frequency);
    double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    m_x2 = m_x1, m_x1 = x;
    m_y2 = m_y1, m_y1 = y;
    return static_cast<float>(y);
}

double note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Samples silence(double seconds) {
    return Samples(sampleAt(seconds), 0.0f);
}

void add(Samples& out, const Tone& tone) {
    std::size_t first = sampleAt(tone.start);
    std::size_t count = sampleAt(tone.length);
    ensureLength(out, first + count);
    double end = tone.frequencyEnd > 0 ? tone.frequencyEnd : tone.frequency;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double glide = tone.frequency * std::pow(end / tone.frequency, t / tone.length);
        double vibrato = 1.0 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoRate * t);
        // Summing per-sample steps keeps the wave continuous while the pitch moves; the wrap below
        // keeps phase in the range waveform expects.
        phase += glide * vibrato / kSampleRate;
        phase -= std::floor(phase);
        double level = tone.amplitude * envelope(t, tone.length, tone.attack, tone.decay);
        out[first + i] += static_cast<float>(level * waveform(tone.wave, phase));
    }
}

void add(Samples& out, const NoiseBurst& burst) {
    std::size_t first = sampleAt(burst.start);
    std::size_t count = sampleAt(burst.length);
    ensureLength(out, first + count);
    Noise noise(burst.seed);
    // Grains draw from their own generator, so changing the grain setting leaves the underlying
    // noise sequence unaltered.
    Noise grains(burst.seed * 2654435761u + 1);
    Biquad filter(burst.filter, burst.q);
    double end = burst.frequencyEnd > 0 ? burst.frequencyEnd : burst.frequency;
    double grainLevel = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double centre = burst.frequency + (end - burst.frequency) * t / burst.length;
        centre *= 1.0 + burst.wobble * std::sin(2 * kPi * burst.wobbleRate * t);
        // A new grain every 2 ms on average: the rough, granular texture of sand and chalk.
        if (burst.grain > 0 && grains.next() > 0.91f)
            grainLevel = 1.0 - burst.grain * grains.uniform(0.0, 1.0);
        double level =
            burst.amplitude * grainLevel * envelope(t, burst.length, burst.attack, burst.decay);
        out[first + i] += static_cast<float>(level * filter.process(noise.next(), centre));
    }
}

void addStrike(Samples& out, double start, double frequency, const std::vector<double>& ratios,
               double amplitude, double decay) {
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        Tone partial;
        partial.start = start;
        partial.frequency = frequency * ratios[k];
        partial.amplitude = amplitude / static_cast<double>(k + 1);
        partial.attack = 0.0008;
        // With decay 0.1, a partial at ratio 2.5 gets 0.04 s and lasts 0.29 s. Seven time
        // constants bring it down to about a thousandth.
        partial.decay = decay / ratios[k];
        partial.length = std::min(1.4, 7 * partial.decay + 0.01);
        add(out, partial);
    }
}

void finish(Samples& samples, double peak) {
    // One-pole DC blocker at about 20 Hz.
    double previousIn = 0, previousOut = 0;
    for (float& s : samples) {
        double y = s - previousIn + 0.997 * previousOut;
        previousIn = s;
        previousOut = y;
        s = static_cast<float>(y);
    }
    // Measured after the DC blocker, which changes the peak.
    double loudest = 0;
    for (float s : samples) loudest = std::max(loudest, static_cast<double>(std::abs(s)));
    // A silent buffer skips scaling, avoiding a division by zero.
    if (loudest > 0) {
        for (float& s : samples) s = static_cast<float>(s * peak / loudest);
    }
    std::size_t fade = std::min(samples.size(), sampleAt(kFadeOutSeconds));
    for (std::size_t i = 0; i < fade; ++i) {
        // Walks back from the end: the last sample is multiplied by 0, earlier ones by steadily
        // more.
        samples[samples.size() - 1 - i] *=
            static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
    }
}

Levels measure(const Samples& samples) {
    Levels levels;
    levels.seconds = static_cast<double>(samples.size()) / kSampleRate;
    double sum = 0;
    for (float s : samples) {
        levels.peak = std::max(levels.peak, static_cast<double>(std::abs(s)));
        sum += static_cast<double>(s) * s;
    }
    if (!samples.empty()) levels.rms = std::sqrt(sum / static_cast<double>(samples.size()));
    return levels;
}

double decibels(double linear) {
    // Half scale gives about -6 dB; the -200 floor stands in for the logarithm of zero.
    return linear > 0 ? 20.0 * std::log10(linear) : -200.0;
}

} // namespace soundgen

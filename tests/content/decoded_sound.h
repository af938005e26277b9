#pragma once

#include <string>

// A sound file decoded by SDL2_mixer, the library the game plays its effects with, on the dummy
// audio driver (no device needed).
struct DecodedSound {
    bool decoded = false;
    std::string problem;
    double seconds = 0;
    double peak = 0;     // loudest sample, 1 = full scale
    double tailPeak = 0; // loudest sample of the last two milliseconds
};

DecodedSound decodeWithMixer(const std::string& path);

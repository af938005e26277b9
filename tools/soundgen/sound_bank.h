#pragma once

#include "synth.h"

#include <vector>

namespace soundgen {

// One effect file of the game: its file name in the audio folder, how to synthesise it, and the
// level its loudest sample is scaled to (linear; well below full scale so the encoder never clips).
struct SoundEffect {
    const char* file;
    Samples (*render)();
    double peak;
};

// The effects the screens play by name: button presses, toggles, game start, hints, results,
// suggestion pop-ups and the ranking chart.
const std::vector<SoundEffect>& interfaceSounds();

// The sounds of placing a piece, two per piece set (the first mover's and the second's); the
// board designs name them in their "soundx" and "soundo" attributes.
const std::vector<SoundEffect>& pieceSounds();

} // namespace soundgen

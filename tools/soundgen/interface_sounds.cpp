#include "sound_bank.h"

namespace soundgen {
namespace {

constexpr int C4 = 60, Eb4 = 63, G4 = 67, C5 = 72, E5 = 76, G5 = 79, C6 = 84, D6 = 86, E6 = 88,
              G6 = 91, A6 = 93, B6 = 95, C7 = 96;

// A sine with a quieter octave above it and a slow decay: the soft chime every melodic effect uses.
void chime(Samples& out, double start, int midi, double amplitude, double length, double decay) {
    Tone body{start, length, note(midi), 0, amplitude, 0.004, decay, Wave::sine};
    add(out, body);
    Tone octave = body;
    octave.frequency *= 2;
    octave.amplitude *= 0.25;
    octave.decay *= 0.5;
    add(out, octave);
}

// A soft click: a quick downward pitch drop with a short noise transient in front.
Samples select() {
    Samples out = silence(0.12);
    add(out, Tone{0.0, 0.08, 1400, 600, 0.8, 0.001, 0.018, Wave::sine});
    NoiseBurst transient;
    transient.length = 0.015;
    transient.amplitude = 0.35;
    transient.decay = 0.004;
    transient.frequency = 3200;
    transient.q = 0.8;
    transient.seed = 11;
    add(out, transient);
    return out;
}

// A light two-part tick, like a switch going over.
Samples toggle() {
    Samples out = silence(0.14);
    double starts[] = {0.0, 0.055};
    double pitches[] = {2600, 1900};
    for (int i = 0; i < 2; ++i) {
        add(out, Tone{starts[i], 0.035, pitches[i], 0, 0.6, 0.0008, 0.007, Wave::triangle});
        NoiseBurst tick;
        tick.start = starts[i];
        tick.length = 0.012;
        tick.amplitude = 0.3;
        tick.decay = 0.003;
        tick.filter = Biquad::Kind::highPass;
        tick.frequency = 4000;
        tick.q = 0.7;
        tick.seed = 21 + static_cast<unsigned>(i);
        add(out, tick);
    }
    return out;
}

// "Ready, go": three chimes climbing to the octave.
Samples newGame() {
    Samples out = silence(0.8);
    int notes[] = {C5, G5, C6};
    for (int i = 0; i < 3; ++i) chime(out, 0.11 * i, notes[i], 0.5, 0.8 - 0.11 * i, 0.22);
    return out;
}

// A bright twinkle: two high bell notes, the second a fifth above.
Samples hint() {
    Samples out = silence(0.6);
    for (int i = 0; i < 2; ++i) {
        int midi = i == 0 ? E6 : B6;
        double start = 0.07 * i;
        add(out, Tone{start, 0.6 - start, note(midi), 0, 0.45, 0.003, 0.18, Wave::sine, 0.004, 7});
        add(out, Tone{start, 0.3, note(midi) * 2.76, 0, 0.08, 0.002, 0.05, Wave::sine});
    }
    return out;
}

// A rising arpeggio into a held major chord with a little vibrato.
Samples gameWin() {
    Samples out = silence(1.4);
    int run[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        double start = 0.09 * i;
        add(out, Tone{start, 0.4, note(run[i]), 0, 0.35, 0.004, 0.14, Wave::triangle});
        add(out, Tone{start, 0.4, note(run[i]), 0, 0.2, 0.004, 0.1, Wave::sine});
    }
    int chord[] = {C6, E6, G6};
    for (int midi : chord) {
        add(out, Tone{0.4, 1.0, note(midi), 0, 0.22, 0.01, 0.45, Wave::triangle, 0.006, 5.5});
    }
    return out;
}

// A falling minor arpeggio that sags at the end: sympathetic rather than mocking.
Samples loseGame() {
    Samples out = silence(1.3);
    int run[] = {G4, Eb4};
    for (int i = 0; i < 2; ++i) {
        add(out, Tone{0.17 * i, 0.3, note(run[i]), 0, 0.45, 0.006, 0.16, Wave::triangle});
    }
    add(out,
        Tone{0.34, 0.96, note(C4), note(C4) * 0.89, 0.5, 0.01, 0.4, Wave::triangle, 0.012, 4.5});
    return out;
}

// A sparkling pentatonic run and a soft chord: something good to read is on its way.
Samples success() {
    Samples out = silence(0.9);
    int run[] = {C6, D6, E6, G6, A6, C7};
    for (int i = 0; i < 6; ++i) chime(out, 0.045 * i, run[i], 0.3, 0.35, 0.09);
    int chord[] = {E6, G6, C7};
    for (int midi : chord) chime(out, 0.3, midi, 0.16, 0.6, 0.22);
    return out;
}

// A whoosh that rises as the chart rows slide, landing on a small pop.
Samples swap() {
    Samples out = silence(0.8);
    NoiseBurst whoosh;
    whoosh.length = 0.6;
    whoosh.amplitude = 0.9;
    whoosh.attack = 0.3;
    whoosh.decay = 0.12;
    whoosh.frequency = 400;
    whoosh.frequencyEnd = 3000;
    whoosh.q = 1.6;
    whoosh.seed = 71;
    add(out, whoosh);
    add(out, Tone{0.55, 0.2, 900, 1400, 0.35, 0.002, 0.04, Wave::sine});
    chime(out, 0.6, G6, 0.12, 0.2, 0.06);
    return out;
}

} // namespace

const std::vector<SoundEffect>& interfaceSounds() {
    static const std::vector<SoundEffect> sounds = {
        {"select.mp3", select, 0.4},     {"toggle.mp3", toggle, 0.35},
        {"new_game.mp3", newGame, 0.55}, {"hint.mp3", hint, 0.5},
        {"game_win.mp3", gameWin, 0.6},  {"lose_game.mp3", loseGame, 0.55},
        {"success.mp3", success, 0.55},  {"swap.mp3", swap, 0.5},
    };
    return sounds;
}

} // namespace soundgen

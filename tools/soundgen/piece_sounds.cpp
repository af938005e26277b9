#include "sound_bank.h"

namespace soundgen {
namespace {

// One stroke of a writing tool: filtered noise that swells in, holds while the tool moves and dies
// away as it lifts. The filter moves over the stroke, and `wobble` sways it the way a circle
// changes the speed of the tip.
struct Stroke {
    double start, length;
    double frequency, frequencyEnd;
    double q, grain, wobble, amplitude;
};

void addStroke(Samples& out, const Stroke& stroke, std::uint32_t seed) {
    NoiseBurst burst;
    burst.start = stroke.start;
    burst.length = stroke.length;
    burst.amplitude = stroke.amplitude;
    burst.attack = 0.25 * stroke.length;
    burst.decay = 0.5 * stroke.length;
    burst.frequency = stroke.frequency;
    burst.frequencyEnd = stroke.frequencyEnd;
    burst.q = stroke.q;
    burst.grain = stroke.grain;
    burst.wobble = stroke.wobble;
    burst.wobbleRate = stroke.wobble > 0 ? 2.2 / stroke.length : 0;
    burst.seed = seed;
    add(out, burst);
}

// A cross is two short strokes, a nought one longer round one.
Samples writeCross(const Stroke& first, const Stroke& second, double seconds, std::uint32_t seed) {
    Samples out = silence(seconds);
    addStroke(out, first, seed);
    addStroke(out, second, seed + 1);
    return out;
}

Samples writeNought(const Stroke& circle, double seconds, std::uint32_t seed) {
    Samples out = silence(seconds);
    addStroke(out, circle, seed);
    return out;
}

// A pen on paper (both pen designs share it): a bright, fine scratch with the paper's grain in it.
Samples penX() {
    return writeCross({0.0, 0.11, 3600, 4600, 2.2, 0.3, 0, 0.5},
                      {0.16, 0.11, 4400, 3300, 2.2, 0.3, 0, 0.5}, 0.3, 101);
}
Samples penO() {
    return writeNought({0.0, 0.27, 3400, 4200, 2.0, 0.3, 0.22, 0.5}, 0.3, 111);
}

// Chalk: a hard tap of the stick on the board, then a gritty scrape.
void chalkTap(Samples& out, double start, std::uint32_t seed) {
    addStrike(out, start, 1700, {1.0, 2.3, 3.7}, 0.35, 0.012);
    NoiseBurst knock;
    knock.start = start;
    knock.length = 0.02;
    knock.amplitude = 0.5;
    knock.decay = 0.004;
    knock.filter = Biquad::Kind::highPass;
    knock.frequency = 2500;
    knock.q = 0.7;
    knock.seed = seed;
    add(out, knock);
}
Samples chalkX() {
    Samples out = silence(0.34);
    chalkTap(out, 0.0, 141);
    addStroke(out, {0.01, 0.1, 2600, 3000, 0.8, 0.75, 0, 0.7}, 142);
    chalkTap(out, 0.16, 143);
    addStroke(out, {0.17, 0.1, 3000, 2500, 0.8, 0.75, 0, 0.7}, 144);
    return out;
}
Samples chalkO() {
    Samples out = silence(0.34);
    chalkTap(out, 0.0, 151);
    addStroke(out, {0.01, 0.28, 2400, 2900, 0.8, 0.75, 0.2, 0.7}, 152);
    return out;
}

// A small display's beeper: a rounded square wave, higher for crosses than for noughts.
Samples beep(double frequency) {
    Samples out = silence(0.12);
    add(out, Tone{0.0, 0.09, frequency, 0, 0.5, 0.002, 0.4, Wave::softSquare});
    return out;
}
Samples beepX() {
    return beep(note(91));
}
Samples beepO() {
    return beep(note(86));
}

// A stone set down on a wooden board: the sharp clack of the contact, the board's short ring and
// a little body underneath. White stones sit a touch higher than black ones.
Samples stone(double frequency, std::uint32_t seed) {
    Samples out = silence(0.25);
    addStrike(out, 0.0, frequency, {1.0, 1.58, 2.41, 3.93}, 0.45, 0.035);
    addStrike(out, 0.0, 230, {1.0, 2.1}, 0.1, 0.03);
    NoiseBurst contact;
    contact.length = 0.012;
    contact.amplitude = 0.6;
    contact.decay = 0.0025;
    contact.filter = Biquad::Kind::highPass;
    contact.frequency = 2200;
    contact.q = 0.7;
    contact.seed = seed;
    add(out, contact);
    return out;
}
Samples stoneX() {
    return stone(1080, 161);
}
Samples stoneO() {
    return stone(1240, 171);
}

// Plain pieces: a soft rounded plop.
Samples plop(double frequency, std::uint32_t seed) {
    Samples out = silence(0.16);
    add(out, Tone{0.0, 0.15, frequency, frequency * 0.42, 0.7, 0.002, 0.045, Wave::sine});
    NoiseBurst click;
    click.length = 0.01;
    click.amplitude = 0.15;
    click.decay = 0.003;
    click.frequency = 2500;
    click.seed = seed;
    add(out, click);
    return out;
}
Samples plainX() {
    return plop(720, 181);
}
Samples plainO() {
    return plop(540, 191);
}

// A finger drawn through sand: a dark, grainy swish.
Samples sandX() {
    Samples out = silence(0.36);
    NoiseBurst swish;
    swish.filter = Biquad::Kind::lowPass;
    swish.q = 0.7;
    swish.grain = 0.8;
    swish.amplitude = 0.6;
    for (int i = 0; i < 2; ++i) {
        swish.start = 0.17 * i;
        swish.length = 0.16;
        swish.attack = 0.03;
        swish.decay = 0.08;
        swish.frequency = i == 0 ? 1300 : 1600;
        swish.frequencyEnd = i == 0 ? 1700 : 1200;
        swish.seed = 201 + static_cast<unsigned>(i);
        add(out, swish);
    }
    return out;
}
Samples sandO() {
    Samples out = silence(0.36);
    NoiseBurst swish;
    swish.length = 0.34;
    swish.amplitude = 0.6;
    swish.attack = 0.06;
    swish.decay = 0.15;
    swish.filter = Biquad::Kind::lowPass;
    swish.frequency = 1200;
    swish.frequencyEnd = 1700;
    swish.q = 0.7;
    swish.grain = 0.8;
    swish.wobble = 0.25;
    swish.wobbleRate = 6;
    swish.seed = 211;
    add(out, swish);
    return out;
}

// An ink brush on rice paper, with the faint ring of a small bowl behind it.
void bowl(Samples& out, double start, int midi) {
    add(out, Tone{start, 0.55, note(midi), 0, 0.12, 0.02, 0.3, Wave::sine, 0.003, 4});
    add(out, Tone{start, 0.4, note(midi) * 2.71, 0, 0.04, 0.02, 0.15, Wave::sine});
}
Samples brushX() {
    Samples out = writeCross({0.0, 0.16, 900, 1500, 0.9, 0.15, 0, 0.5},
                             {0.2, 0.16, 1400, 850, 0.9, 0.15, 0, 0.5}, 0.6, 221);
    bowl(out, 0.02, 76);
    return out;
}
Samples brushO() {
    Samples out = writeNought({0.0, 0.42, 850, 1400, 0.9, 0.15, 0.2, 0.5}, 0.6, 231);
    bowl(out, 0.02, 71);
    return out;
}

} // namespace

const std::vector<SoundEffect>& pieceSounds() {
    static const std::vector<SoundEffect> sounds = {
        {"pen_x.mp3", penX, 0.45},     {"pen_o.mp3", penO, 0.45},     {"chalk_x.mp3", chalkX, 0.5},
        {"chalk_o.mp3", chalkO, 0.5},  {"beep_x.mp3", beepX, 0.17},   {"beep_o.mp3", beepO, 0.17},
        {"stone_x.mp3", stoneX, 0.55}, {"stone_o.mp3", stoneO, 0.55}, {"plain_x.mp3", plainX, 0.5},
        {"plain_o.mp3", plainO, 0.5},  {"sand_x.mp3", sandX, 0.45},   {"sand_o.mp3", sandO, 0.45},
        {"brush_x.mp3", brushX, 0.45}, {"brush_o.mp3", brushO, 0.45},
    };
    return sounds;
}

} // namespace soundgen

// Chalk on a blackboard: powdery strokes with the slate showing through.
#include "draw_kit.h"
#include "piece_set.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

const Rgb kChalk = hex(0xF4F1E6);
const Rgb kYellowChalk = hex(0xFFE680);
const Rgb kPinkChalk = hex(0xFFB3C7);
const Rgb kBlueChalk = hex(0xA8DDFF);

void chalkX(Canvas& c) {
    // Seeding from the canvas makes the same frame come out the same on each run.
    Rng rng(c.seed);
    // Every coordinate shifts by up to 4, so an end meant for 18 lands between 14 and 22. The
    // braces around the points fix the order of the calls from left to right, which keeps the
    // result repeatable.
    auto j = [&](double v) { return v + rng.range(-4, 4); };
    chalkStroke(c, {{j(18), j(18)}, {j(78), j(78)}}, kChalk, 9, c.seed);
    chalkStroke(c, {{j(78), j(18)}, {j(18), j(78)}}, kChalk, 9, c.seed + 5);
}

void chalkO(Canvas& c) {
    Rng rng(c.seed);
    // The extra 0.35 carries the line past a full turn, so its ends overlap instead of meeting
    // exactly.
    chalkStroke(c,
                ellipsePoints({48, 48}, rng.range(28, 31), rng.range(28, 31), rng.range(-2, -1),
                              2 * M_PI + 0.35, 1.5),
                kYellowChalk, 9, c.seed);
}

void chalkDecoration(Canvas& c, int index) {
    switch (index) {
    case 1: // sun
        chalkStroke(c, ellipsePoints({48, 48}, 16, 16, 0, 2 * M_PI + 0.2, 1.5), kYellowChalk, 5,
                    c.seed);
        // Rays run from radius 24 to 38 and leave a gap of 8 around the ring of radius 16.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            chalkStroke(c,
                        {{48 + 24 * std::cos(a), 48 + 24 * std::sin(a)},
                         {48 + 38 * std::cos(a), 48 + 38 * std::sin(a)}},
                        kYellowChalk, 4, c.seed + i);
        }
        break;
    case 2: // flower
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            chalkStroke(c,
                        ellipsePoints({48 + 15 * std::cos(a), 40 + 15 * std::sin(a)}, 9, 9, 0,
                                      2 * M_PI, 1.5),
                        kPinkChalk, 4, c.seed + i);
        }
        chalkStroke(c, {{48, 56}, {46, 90}}, hex(0xA8F0A0), 4, c.seed + 9);
        break;
    case 3: // star
    {
        std::vector<Pt> star;
        // Steps of 144 degrees visit every second point of the pentagon, so one line draws the
        // whole star. Six points are needed because the last, at 720 degrees, repeats the first
        // and closes it.
        for (int i = 0; i <= 5; ++i) {
            const double a = -M_PI / 2 + i * 4 * M_PI / 5;
            star.push_back({48 + 36 * std::cos(a), 52 + 36 * std::sin(a)});
        }
        chalkStroke(c, star, kBlueChalk, 5, c.seed);
        break;
    }
    case 4: // a sum from the last lesson
        chalkStroke(c, {{12, 40}, {28, 40}}, kChalk, 4, c.seed);
        chalkStroke(c, {{20, 32}, {20, 48}}, kChalk, 4, c.seed + 1);
        chalkStroke(c, {{36, 36}, {48, 36}}, kChalk, 4, c.seed + 2);
        chalkStroke(c, {{36, 44}, {48, 44}}, kChalk, 4, c.seed + 3);
        chalkStroke(c, ellipsePoints({66, 40}, 9, 12, 0, 2 * M_PI, 1.5), kChalk, 4, c.seed + 4);
        chalkStroke(c, ellipsePoints({48, 70}, 34, 8, 0.2, M_PI - 0.4, 1.5), kBlueChalk, 3,
                    c.seed + 5);
        break;
    // Catches every index outside 1 to 4; with decorations set to 5, this is the fifth picture.
    default: // house
        chalkStroke(c, {{20, 48}, {48, 20}, {76, 48}}, kPinkChalk, 4, c.seed);
        chalkStroke(c, {{26, 44}, {26, 82}, {70, 82}, {70, 44}}, kChalk, 4, c.seed + 1);
        chalkStroke(c, {{40, 82}, {40, 62}, {54, 62}, {54, 82}}, kYellowChalk, 4, c.seed + 2);
        break;
    }
}

} // namespace

void registerChalkPieces(PainterRegistry& registry) {
    PieceSetArt set;
    set.sheet = "OX-chalk";
    set.pieces = 3;
    set.dividers = 3;
    set.decorations = 5;
    // The variant number is ignored, so variants can differ only through the seed of their canvas.
    set.x = [](Canvas& c, int) { chalkX(c); };
    set.o = [](Canvas& c, int) { chalkO(c); };
    set.divider = [](Canvas& c, int, double len, double th) {
        Rng rng(c.seed);
        // Each end strays by up to 1 from the middle of the thickness, and 5 is kept free at both
        // ends.
        chalkStroke(c, {{5, th / 2 + rng.range(-1, 1)}, {len - 5, th / 2 + rng.range(-1, 1)}},
                    kChalk, 6, c.seed);
    };
    set.decoration = chalkDecoration;
    set.win = [](Canvas& c) {
        // The middle point is 1 to the left of the ends, which gives the line a slight bow.
        chalkStroke(c, {{16, 12}, {15, 160}, {16, 308}}, kPinkChalk, 12, c.seed);
    };
    set.lastMove = [](Canvas& c) {
        // The smudge an eraser leaves: a soft pale cloud behind the newest piece.
        glow(
            c, [](cairo_t* cr) { circle(cr, 48, 48, 30); }, 10, kChalk, 0.35);
    };
    set.stroke = [](Canvas& c, const std::vector<Pt>& path, Rgb ink, double width) {
        chalkStroke(c, path, ink, width + 1, c.seed);
    };
    registerPieceSet(registry, set);
}

} // namespace art

// Ballpoint and felt-pen pieces, drawn quickly by hand on paper.
#include "draw_kit.h"
#include "piece_set.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

// Two diagonals cross near (48, 48). Each coordinate goes through j, which shifts it by up to 5
// either way, so the first stroke starts between 15 and 25 across. Braced lists are evaluated left
// to right, so the offsets are drawn in a fixed order and a given seed repeats the same figure.
void penX(Canvas& c, Rgb ink, double width) {
    Rng rng(c.seed);
    auto j = [&](double v) { return v + rng.range(-5, 5); };
    penStroke(c, {{j(20), j(19)}, {j(48), j(49)}, {j(77), j(78)}}, ink, width, c.seed);
    penStroke(c, {{j(76), j(19)}, {j(49), j(47)}, {j(19), j(77)}}, ink, width, c.seed + 7);
}

void penO(Canvas& c, Rgb ink, double width) {
    Rng rng(c.seed);
    const double start = rng.range(-2.2, -1.2);
    // A loop that overshoots its start, as a quick hand closes a circle.
    auto pts = ellipsePoints({48 + rng.range(-2, 2), 48 + rng.range(-2, 2)}, rng.range(27, 31),
                             rng.range(28, 32), start, 2 * M_PI + rng.range(0.25, 0.6), 1.5);
    // Drift grows with t, so the overshooting end runs beside the start instead of on top of it.
    // Halfway round, t is 0.5 and a point moves up to 1 sideways and 1.5 down; near the end it is
    // almost 3 lower. With no points the loop is skipped, so nothing is divided by zero.
    for (size_t i = 0; i < pts.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(pts.size());
        pts[i].x += t * rng.range(-0.05, 0.05) * 40;
        pts[i].y += t * 3.0;
    }
    penStroke(c, pts, ink, width, c.seed);
}

void penLine(Canvas& c, Rgb ink, double length, double thickness, double width) {
    Rng rng(c.seed);
    // The line runs along the middle of the strip, 4 short of each end: a length of 200 gives
    // points at 4, 100 and 196. The middle point may wander twice as far as the ends.
    const double mid = thickness / 2;
    penStroke(c,
              {{4, mid + rng.range(-1, 1)},
               {length / 2, mid + rng.range(-2, 2)},
               {length - 4, mid + rng.range(-1, 1)}},
              ink, width, c.seed);
}

// Indexes 1 to 5 have their own drawing and any other value gets the paper plane. Strokes within
// one drawing take different seeds.
void doodle(Canvas& c, int index, Rgb ink) {
    const double w = 2.6;
    switch (index) {
    case 1: { // star
        std::vector<Pt> star;
        // Stepping 144 degrees joins every second corner of a pentagon. The sixth point, at i = 5,
        // has turned twice and lands back on (48, 18), which closes the star.
        for (int i = 0; i <= 5; ++i) {
            const double a = -M_PI / 2 + i * 4 * M_PI / 5;
            star.push_back({48 + 34 * std::cos(a), 52 + 34 * std::sin(a)});
        }
        penStroke(c, star, ink, w, c.seed);
        break;
    }
    case 2: // smiley
        penStroke(c, ellipsePoints({48, 48}, 34, 32, 0, 2 * M_PI + 0.3, 2), ink, w, c.seed);
        penStroke(c, {{38, 36}, {38, 44}}, ink, w + 1, c.seed + 1);
        penStroke(c, {{58, 36}, {58, 44}}, ink, w + 1, c.seed + 2);
        // The mouth starts at 0.3 and sweeps pi - 0.6, ending 0.3 before pi, so both corners stop
        // equally short of the horizontal.
        penStroke(c, ellipsePoints({48, 54}, 18, 12, 0.3, M_PI - 0.6, 2), ink, w, c.seed + 3);
        break;
    case 3: { // spiral
        std::vector<Pt> spiral;
        // Three turns, with the radius growing to about 34.
        for (double a = 0; a < 6 * M_PI; a += 0.12)
            spiral.push_back({48 + a * 1.8 * std::cos(a), 48 + a * 1.8 * std::sin(a)});
        penStroke(c, spiral, ink, w, c.seed);
        break;
    }
    case 4: { // heart
        std::vector<Pt> heart;
        // The extra 0.05 lets t reach 6.32, just past a full turn of 6.28; without it the last
        // point would be 6.24 and leave a gap at the notch.
        for (double t = 0; t <= 2 * M_PI + 0.05; t += 0.08)
            heart.push_back({48 + 2.1 * 16 * std::pow(std::sin(t), 3),
                             46 - 2.1 * (13 * std::cos(t) - 5 * std::cos(2 * t) -
                                         2 * std::cos(3 * t) - std::cos(4 * t))});
        penStroke(c, heart, ink, w, c.seed);
        break;
    }
    case 5: // little house
        penStroke(c, {{22, 46}, {48, 20}, {74, 46}}, ink, w, c.seed);
        penStroke(c, {{28, 42}, {28, 80}, {68, 80}, {68, 42}}, ink, w, c.seed + 1);
        penStroke(c, {{42, 80}, {42, 60}, {54, 60}, {54, 80}}, ink, w, c.seed + 2);
        break;
    default: // paper plane
        penStroke(c, {{14, 50}, {82, 22}, {40, 62}, {14, 50}}, ink, w, c.seed);
        penStroke(c, {{82, 22}, {50, 80}, {40, 62}}, ink, w, c.seed + 1);
        break;
    }
}

PieceSetArt penSet(const std::string& sheet, Rgb xInk, Rgb oInk, Rgb lineInk, Rgb marker) {
    PieceSetArt set;
    set.sheet = sheet;
    set.pieces = 3;
    set.dividers = 3;
    set.decorations = 6;
    // Inks are captured by value because the parameters are gone once penSet has returned and the
    // callbacks run.
    set.x = [xInk](Canvas& c, int) { penX(c, xInk, 5.0); };
    set.o = [oInk](Canvas& c, int) { penO(c, oInk, 5.0); };
    set.divider = [lineInk](Canvas& c, int, double len, double th) {
        penLine(c, lineInk, len, th, 3.0);
    };
    set.decoration = [lineInk](Canvas& c, int i) { doodle(c, i, lineInk); };
    set.win = [xInk](Canvas& c) {
        // One rng serves all three passes, so each pass gets new offsets and the bar looks gone
        // over by hand.
        Rng rng(c.seed);
        for (int pass = 0; pass < 3; ++pass)
            penStroke(c,
                      {{16 + rng.range(-3, 3), 10},
                       {16 + rng.range(-3, 3), 160},
                       {16 + rng.range(-3, 3), 310}},
                      darker(xInk, 0.1), 4.5, c.seed + pass);
    };
    set.lastMove = [marker](Canvas& c) {
        // A highlighter swipe behind the newest piece.
        roundedRect(c.cr, 8, 10, 80, 76, 16);
        colour(c.cr, marker, 0.55);
        cairo_fill(c.cr);
        // The inner fill lies over the first one: 0.55 and 0.35 together cover about 0.71, leaving
        // a paler edge.
        roundedRect(c.cr, 12, 16, 72, 64, 12);
        colour(c.cr, marker, 0.35);
        cairo_fill(c.cr);
    };
    set.stroke = [](Canvas& c, const std::vector<Pt>& path, Rgb ink, double width) {
        penStroke(c, path, ink, width, c.seed);
    };
    return set;
}

} // namespace

void registerPenPieces(PainterRegistry& registry) {
    registerPieceSet(
        registry, penSet("OX-biro-1", hex(0x1B3FA6), hex(0x1B3FA6), hex(0x2A4CB8), hex(0xFFF05A)));
    registerPieceSet(
        registry, penSet("OX-biro-2", hex(0xD42A2A), hex(0x1F8A3A), hex(0x333333), hex(0x8CF5FF)));
}

} // namespace art

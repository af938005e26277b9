// Ink brush on rice paper: black brush crosses, vermilion circles, garden decorations.
#include "draw_kit.h"
#include "piece_set.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

const Rgb kInk = hex(0x141414);
const Rgb kVermilion = hex(0xC8322A);

// Brush width factor for t from 0 to 1. It starts near 0.48, peaks at 1.2 around t = 0.44 and
// falls to about 0.49. std::min holds it there from t = 0.87 on; otherwise the sine would go
// negative and thin the tail to about 0.13.
double swell(double t) {
    return 0.35 + 0.85 * std::sin(std::min(1.0, t * 1.15) * M_PI * 0.9 + 0.15);
}
// Falls evenly from 1 to 0.3, for a stem that thins towards its tip.
double taper(double t) {
    return 1.0 - 0.7 * t;
}

// Bends each diagonal through a middle point a little off the straight line, with up to 4 of
// random shift per coordinate. The second stroke is slightly narrower and lies over the first.
void brushX(Canvas& c) {
    Rng rng(c.seed);
    auto j = [&](double v) { return v + rng.range(-4, 4); };
    brushStroke(c, {{j(20), j(18)}, {j(50), j(46)}, {j(78), j(80)}}, kInk, 19, swell, c.seed);
    brushStroke(c, {{j(76), j(18)}, {j(46), j(50)}, {j(18), j(80)}}, kInk, 18, swell, c.seed + 9);
}

void enso(Canvas& c, Rgb ink, double r, double width) {
    Rng rng(c.seed);
    // The sweep stops 0.45 short of a full turn, a gap of about 13 along the edge at radius 29.
    // For a width of 14, the factor takes the brush from 15.4 down to 4.9.
    const double start = rng.range(-2.4, -1.6);
    // An open circle: the brush starts heavy and lifts off before closing the loop.
    brushStroke(
        c, ellipsePoints({48, 48}, r, r * rng.range(0.95, 1.02), start, 2 * M_PI - 0.45, 1.2), ink,
        width, [](double t) { return 1.1 - 0.75 * t; }, c.seed);
}

void bambooLeaves(Canvas& c) {
    brushStroke(c, {{14, 84}, {40, 56}, {60, 36}, {84, 14}}, hex(0x2F5D3A), 5, taper, c.seed);
    // Each pair is a leaf's base, on or close to the stem, and its tip.
    const Pt leaves[][2] = {
        {{40, 56}, {10, 46}}, {{52, 44}, {70, 62}}, {{62, 34}, {40, 18}}, {{72, 24}, {90, 36}}};
    int i = 0;
    // The middle point is pushed by (3, -3) to curve the leaf: the first one bends through (28,
    // 48) instead of (25, 51). Raising i before use gives the leaves seeds 1 to 4 above the
    // stem's.
    for (const auto& l : leaves)
        brushStroke(
            c, {l[0], {(l[0].x + l[1].x) / 2 + 3, (l[0].y + l[1].y) / 2 - 3}, l[1]}, hex(0x3C7A4A),
            11, [](double t) { return 0.4 + std::sin(t * M_PI) * 0.8; }, c.seed + ++i);
}

void blossom(Canvas& c) {
    cairo_t* cr = c.cr;
    for (int p = 0; p < 5; ++p) {
        const double a = -M_PI / 2 + p * 2 * M_PI / 5;
        cairo_save(cr);
        // Each petal is centred 17 out and is 17 long on either side along its own direction, so
        // its inner end touches the flower's centre. The restore comes before the fill so that all
        // five share one gradient around (48, 48).
        cairo_translate(cr, 48 + 17 * std::cos(a), 48 + 17 * std::sin(a));
        cairo_rotate(cr, a + M_PI / 2);
        cairo_scale(cr, 12, 17);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillRadial(cr, {48, 48}, 40, hex(0xFFFFFF), hex(0xF7A8C0));
    }
    circle(cr, 48, 48, 7);
    colour(cr, hex(0xE0507A));
    cairo_fill(cr);
    for (int s = 0; s < 8; ++s) {
        const double a = s * M_PI / 4;
        circle(cr, 48 + 11 * std::cos(a), 48 + 11 * std::sin(a), 1.8);
    }
    colour(cr, hex(0xF2C230));
    cairo_fill(cr);
}

void cairn(Canvas& c) {
    cairo_t* cr = c.cr;
    const struct {
        double y, rx, ry;
        uint32_t col;
    } stones[] = {{78, 30, 11, 0x6F767C},
                  {58, 23, 10, 0x8C8F88},
                  {41, 16, 8, 0x5F666B},
                  {28, 10, 6, 0x9A9C94}};
    // Goes from the bottom stone up, each painted over the one below. Neighbours overlap by 1: the
    // lowest reaches up to 67 and the next down to 68, so no gap shows.
    for (const auto& s : stones) {
        cairo_save(cr);
        cairo_translate(cr, 48, s.y);
        cairo_scale(cr, s.rx, s.ry);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillRadial(cr, {42, s.y - s.ry * 0.6}, s.rx * 1.4, lighter(hex(s.col), 0.45), hex(s.col));
    }
}

// Used both as a decoration and, much fainter, as the last-move mark; alpha sets the strength of
// the red square.
void seal(Canvas& c, double alpha) {
    cairo_t* cr = c.cr;
    roundedRect(cr, 20, 20, 56, 56, 6);
    colour(cr, kVermilion, alpha);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    // A simple carved mark: a square in a square with a cross bar.
    cairo_rectangle(cr, 31, 31, 34, 34);
    cairo_move_to(cr, 31, 48);
    cairo_line_to(cr, 65, 48);
    cairo_move_to(cr, 48, 31);
    cairo_line_to(cr, 48, 48);
    // DEST_OUT removes what is already on the canvas under the stroke, so the mark is cut out of
    // the red instead of painted. Its colour doesn't matter, but its alpha of 0.85 leaves 15
    // percent of the red.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    colour(cr, {0, 0, 0}, 0.85);
    cairo_stroke(cr);
    // Must go back to OVER, or later drawing on this context would keep erasing.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    grain(c, 0.15);
}

void lotus(Canvas& c) {
    cairo_t* cr = c.cr;
    // Five petals fan out around (48, 70), 0.42 radians apart. The middle one is 50 long, its
    // neighbours 44 and the outer two 38.
    for (int p = -2; p <= 2; ++p) {
        cairo_save(cr);
        cairo_translate(cr, 48, 70);
        cairo_rotate(cr, p * 0.42);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -14, -18, -8, -40, 0, -50 + std::abs(p) * 6);
        cairo_curve_to(cr, 8, -40, 14, -18, 0, 0);
        cairo_restore(cr);
        fillLinear(cr, {48, 20}, {48, 70}, hex(0xFFD6E4), hex(0xE86A98));
    }
    cairo_save(cr);
    // Drawn last so that the leaf, which reaches up to 69, covers the point at 70 where the petals
    // meet.
    cairo_translate(cr, 48, 76);
    cairo_scale(cr, 34, 7);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    colour(cr, hex(0x3C7A4A));
    cairo_fill(cr);
}

} // namespace

void registerZenPieces(PainterRegistry& registry) {
    PieceSetArt set;
    set.sheet = "OX-zen";
    set.pieces = 3;
    set.dividers = 3;
    set.decorations = 5;
    set.x = [](Canvas& c, int) { brushX(c); };
    set.o = [](Canvas& c, int) { enso(c, kVermilion, 29, 14); };
    set.divider = [](Canvas& c, int, double len, double th) {
        Rng rng(c.seed);
        // The brush takes half the strip's thickness and thins to 55 percent of that by the far
        // end.
        brushStroke(
            c,
            {{4, th / 2 + rng.range(-1, 1)},
             {len / 2, th / 2 + rng.range(-1.5, 1.5)},
             {len - 4, th / 2 + rng.range(-1, 1)}},
            hex(0x3A3A3A), th * 0.5, [](double t) { return 1.0 - 0.45 * t; }, c.seed);
    };
    set.decoration = [](Canvas& c, int i) {
        switch (i) {
        case 1:
            bambooLeaves(c);
            break;
        case 2:
            blossom(c);
            break;
        case 3:
            cairn(c);
            break;
        case 4:
            seal(c, 0.9);
            break;
        default:
            lotus(c);
            break;
        }
    };
    set.win = [](Canvas& c) {
        // The bar is vermilion whichever side has won, since the callback isn't told the winner.
        brushStroke(
            c, {{16, 8}, {15, 160}, {17, 312}}, kVermilion, 20,
            [](double t) { return 1.1 - 0.6 * t; }, c.seed);
    };
    set.lastMove = [](Canvas& c) { seal(c, 0.35); };
    // The factor swings between 0.5 and 1.1 over almost one and a half waves, so a freehand line
    // swells and thins along its length.
    set.stroke = [](Canvas& c, const std::vector<Pt>& path, Rgb ink, double width) {
        brushStroke(
            c, path, ink, width + 1, [](double t) { return 0.8 + 0.3 * std::sin(t * 9); }, c.seed);
    };
    registerPieceSet(registry, set);
}

} // namespace art

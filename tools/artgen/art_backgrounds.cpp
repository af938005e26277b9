// Full-screen board backgrounds, seamless tiles, edge strips and centre pictures.
#include "draw_kit.h"
#include "painter_registry.h"

#include <algorithm>
#include <cmath>

namespace art {

using namespace kit;

namespace {

// Clamps first, so sums of noise that leave the range cannot wrap round, then rounds to the
// nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t toByte(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

// With full alpha, cairo's premultiplied colours equal the plain ones, so no scaling is needed.
void setPixel(uint8_t* px, Rgb c) { // opaque pixel, cairo's BGRA byte order
    px[0] = toByte(c.b);
    px[1] = toByte(c.g);
    px[2] = toByte(c.r);
    px[3] = 255;
}

// The inverse of setPixel for opaque pixels. It ignores alpha, so callers fill the whole canvas
// with an opaque colour first.
Rgb getPixel(const uint8_t* px) {
    return {px[2] / 255.0, px[1] / 255.0, px[0] / 255.0};
}

// Paper: a warm base with soft fibres and blotches.
void paper(Canvas& c, Rgb base, double fibre) {
    shadeSmooth(c, false, [&](double x, double y, uint8_t* px) {
        // Centred on zero so that one noise field gives both kinds of stain: values below darken
        // the paper, values above lighten it.
        const double blotch = fractalNoise(x / 90, y / 90, c.seed, 3) - 0.5;
        // The noise is stretched six times as far down as across, which turns it into upright
        // fibres. The shifted seed keeps them from following the blotches.
        const double fibres = valueNoise(x / 1.5, y / 9, c.seed + 5) - 0.5;
        setPixel(px, lighter(darker(base, std::max(0.0, -blotch) * 0.12),
                             std::max(0.0, blotch) * 0.1 + fibres * fibre));
    });
}

// Darkens from the middle outwards and goes on top of finished painting. It is clear up to a
// quarter of the height and reaches `strength` at three quarters. On a 540 x 960 canvas the
// corners lie about 551 from the centre, (551 - 240) / 480 = 0.65 of the way, so they get about
// 0.65 of the strength.
void vignette(Canvas& c, double strength) {
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(c.w / 2, c.h / 2, c.h * 0.25, c.w / 2, c.h / 2, c.h * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(c.cr, p);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
}

// Strokes whatever is on the path, so finish any shape of your own before calling it. The colour
// and line width stay changed afterwards.
void hLine(cairo_t* cr, double y, double x0, double x1, Rgb col, double alpha, double width) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    colour(cr, col, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void vLine(cairo_t* cr, double x, double y0, double y1, Rgb col, double alpha, double width) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    colour(cr, col, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Paints a gradient, then lights, then noughts and crosses, then the vignette and grain over all
// of them. One generator feeds both loops, so an added, removed or reordered draw changes the rest
// of the picture for the same seed.
void menuBackground(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillLinear(cr, {0, 0}, {0, c.h}, hex(0x3A2A8C), hex(0x0E4D8F));
    Rng rng(c.seed);
    // Soft floating bokeh lights.
    for (int i = 0; i < 22; ++i) {
        const double x = rng.range(0, c.w), y = rng.range(0, c.h), r = rng.range(20, 70);
        circle(cr, x, y, r);
        // The alpha falls to 0 exactly at the circle's edge, so no rim shows.
        fillRadial(cr, {x, y}, r, hex(0x9AD8FF), hex(0x9AD8FF), rng.range(0.05, 0.16), 0);
    }
    // A faint scatter of noughts and crosses.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(0, c.w), y = rng.range(0, c.h), s = rng.range(10, 22);
        const double a = rng.range(0, M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // Odd turns give crosses and even ones rings, 20 of each.
        if (i % 2) {
            cairo_move_to(cr, -s, -s);
            cairo_line_to(cr, s, s);
            cairo_move_to(cr, s, -s);
            cairo_line_to(cr, -s, s);
        } else {
            circle(cr, 0, 0, s);
        }
        // Restoring undoes the move and turn but keeps the path, which cairo stores already
        // transformed. The colour and width are set after it, since the restore would throw them
        // away.
        cairo_restore(cr);
        colour(cr, {1, 1, 1}, rng.range(0.05, 0.12));
        cairo_set_line_width(cr, rng.range(3, 6));
        cairo_stroke(cr);
    }
    vignette(c, 0.45);
    grain(c, 0.04);
}

void notebook(Canvas& c) {
    paper(c, hex(0xFBF8EE), 0.03);
    // Ruling starts at 120 to leave a blank head on the page.
    for (double y = 120; y < c.h; y += 30) hLine(c.cr, y, 0, c.w, hex(0x7FA7D9), 0.55, 1.4);
    vLine(c.cr, 64, 0, c.h, hex(0xE06060), 0.7, 1.6);
    for (double y : {c.h * 0.2, c.h * 0.5, c.h * 0.8}) { // punched holes
        // The shadow goes first, and the hole is then painted over it in a flat grey. The holes
        // are not transparent. They reach from 17 to 39 across, clear of the margin line at 64.
        softShadow(
            c, [=](cairo_t* m) { circle(m, 28, y, 11); }, 1, 1, 2, 0.35);
        circle(c.cr, 28, y, 11);
        colour(c.cr, hex(0xDCD8CC));
        cairo_fill(c.cr);
    }
    vignette(c, 0.18);
    grain(c, 0.05);
}

void graphPaper(Canvas& c) {
    paper(c, hex(0xF7F5E8), 0.025);
    // Lines lie 18 apart from 6 on, and every fifth is heavier: 6, 96, 186. The loop counts by
    // height and the upright lines share it, so they cover the full width on canvases at least as
    // tall as wide.
    for (int i = 0; i * 18 < c.h + 18; ++i) {
        const double thick = i % 5 == 0 ? 1.3 : 0.7, alpha = i % 5 == 0 ? 0.5 : 0.35;
        hLine(c.cr, i * 18 + 6, 0, c.w, hex(0x5FA0A0), alpha, thick);
        if (i * 18 < c.w + 18) vLine(c.cr, i * 18 + 6, 0, c.h, hex(0x5FA0A0), alpha, thick);
    }
    vignette(c, 0.2);
    grain(c, 0.05);
}

// Mottled green with pale wipe marks, faint smudges and a wooden frame. The frame comes after the
// smudges, so it covers those that reach the sides.
void blackboard(Canvas& c) {
    shadeSmooth(c, false, [&](double x, double y, uint8_t* px) {
        const double n = fractalNoise(x / 60, y / 60, c.seed, 4);
        // Long horizontal eraser sweeps leave paler bands.
        const double sweep = std::pow(valueNoise(x / 160, y / 22, c.seed + 3), 3.0);
        setPixel(px, lighter(mix(hex(0x1F3A2E), hex(0x2E5243), n), sweep * 0.16));
    });
    Rng rng(c.seed);
    // Fourteen soft white bars at an alpha of 0.05, just enough to break up the surface.
    for (int i = 0; i < 14; ++i) { // ghosts of old lessons
        const double x = rng.range(0, c.w), y = rng.range(0, c.h);
        const double w = rng.range(60, 160), h = rng.range(8, 20);
        glow(
            c, [=](cairo_t* m) { roundedRect(m, x, y, w, h, 6); }, 10, {1, 1, 1}, 0.05);
    }
    // The wooden frame down both sides.
    for (double x : {0.0, c.w - 14}) {
        cairo_rectangle(c.cr, x, 0, 14, c.h);
        fillLinear(c.cr, {x, 0}, {x + 14, 0}, hex(0x8A5A2E), hex(0x5E3A1A));
    }
    vignette(c, 0.35);
    grain(c, 0.06);
}

// A dark panel with a grid of dots and a blue glow, crossed by scan lines. The lines come after
// the glow so that they cut through it too.
void ledPanel(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillLinear(cr, {0, 0}, {0, c.h}, hex(0x06121C), hex(0x0A1E2C));
    for (double y = 3; y < c.h; y += 6)
        for (double x = 3; x < c.w; x += 6) {
            // The dots gather on a single path and are filled by one call after the loops, which
            // is far cheaper than a fill for each.
            cairo_rectangle(cr, x - 1, y - 1, 2, 2);
        }
    colour(cr, hex(0x1C3A4E), 0.7);
    cairo_fill(cr);
    circle(cr, c.w / 2, c.h * 0.48, c.h * 0.45);
    fillRadial(cr, {c.w / 2, c.h * 0.48}, c.h * 0.45, hex(0x12A0C8), hex(0x12A0C8), 0.18, 0);
    for (double y = 0; y < c.h; y += 3) // scan lines
        hLine(cr, y, 0, c.w, {0, 0, 0}, 0.18, 1);
    vignette(c, 0.5);
}

// A pale gradient with white diagonal stripes, kept low in contrast.
void plainBoard(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillLinear(cr, {0, 0}, {c.w, c.h}, hex(0xEAF1F8), hex(0xCFDCEB));
    cairo_set_line_width(cr, 14);
    // A stripe moves right by the canvas height on its way down, so it runs at 45 degrees.
    // Starting at minus the height lets the first one end in the lower left corner, which would
    // otherwise stay bare.
    for (double d = -c.h; d < c.w + c.h; d += 56) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + c.h, c.h);
    }
    colour(cr, {1, 1, 1}, 0.22);
    cairo_stroke(cr);
    vignette(c, 0.12);
    grain(c, 0.025);
}

// Seamless sand: noise that wraps with the tile plus ripples that fit it exactly.
void sandTile(Canvas& c) {
    // The noise lattice repeats after this many cells, and u and v cover exactly that many across
    // the tile. Scale and period must change together or a seam appears.
    const int period = 4;
    shadeSmooth(c, true, [&](double x, double y, uint8_t* px) {
        const double u = x / c.w * period, v = y / c.h * period;
        const double n = fractalNoise(u, v, c.seed, 4, period);
        // Crossing the tile adds one full turn sideways and three downwards, so the sine meets
        // itself at the edges. Both factors must stay whole numbers; 0.35 is free, because the
        // noise it scales already wraps.
        const double ripple = std::sin(2 * M_PI * (3 * y / c.h + x / c.w + 0.35 * n));
        // 300 cells with a period of 300, so the grains wrap as well. Only values above 0.82 count
        // as dark grains.
        const double speck = valueNoise(x / c.w * 300, y / c.h * 300, c.seed + 9, 300);
        Rgb s = mix(hex(0xE9CE98), hex(0xD9B77C), n);
        s = lighter(s, std::max(0.0, ripple) * 0.1);
        s = darker(s, std::max(0.0, -ripple) * 0.08 + (speck > 0.82 ? 0.18 : 0.0));
        setPixel(px, s);
    });
    grain(c, 0.05);
}

// Seamless wood: growth rings bent by wrapping noise, running across the tile.
void woodTile(Canvas& c) {
    const int period = 2;
    shadeSmooth(c, true, [&](double x, double y, uint8_t* px) {
        const double u = x / c.w * period, v = y / c.h * period;
        // The second coordinate runs through 2 x 4 = 8 cells, four whole periods, so the finer
        // noise still fits the tile.
        const double warp = fractalNoise(u, v * 4, c.seed, 3, period);
        // Six whole rings fit the height. The warp bends them by up to 1.6 rings per unit of noise
        // without opening a seam, as it has the same value on opposite edges.
        const double rings = 0.5 + 0.5 * std::sin(2 * M_PI * (6 * y / c.h + 1.6 * warp));
        const double streak = valueNoise(x / c.w * 4, y / c.h * 64, c.seed + 4, 4, 64);
        // The power narrows the dark part of a ring: a value of 0.5 drops to about 0.18. The
        // weights 0.8 and 0.2 add up to 1, so the mix stays between the two browns.
        Rgb wood = mix(hex(0xE2B073), hex(0xC48A4E), std::pow(rings, 2.5) * 0.8 + streak * 0.2);
        setPixel(px, wood);
    });
    grain(c, 0.03);
}

// The sun is painted before the mountains, whose thin grey then washes over its lower part where
// they meet.
void riceSheet(Canvas& c) {
    paper(c, hex(0xF3ECDC), 0.05);
    cairo_t* cr = c.cr;
    // A red sun setting behind ink-wash mountains at the foot of the page.
    circle(cr, c.w * 0.74, c.h - 150, 40);
    colour(cr, hex(0xC8322A), 0.7);
    cairo_fill(cr);

    // Three ridges from back to front, each lying 40 lower than the last: without noise they stand
    // at 60 and 20 above the foot of the page and 20 below it. The noise lifts them by up to 90,
    // and the nearer ones are darker, with an alpha of 0.16, 0.22 and 0.28.
    for (int layer = 0; layer < 3; ++layer) {
        Rng rng(c.seed + layer);
        const double base = c.h - 60 + layer * 30;
        // The outline starts and ends on the bottom edge, so closing it encloses the area under
        // the ridge.
        cairo_move_to(cr, 0, c.h);
        for (double x = 0; x <= c.w; x += 6)
            cairo_line_to(cr, x,
                          base -
                              90 * fractalNoise(x / 150 + layer, layer * 3.0, c.seed + layer, 3) +
                              layer * 10);
        cairo_line_to(cr, c.w, c.h);
        cairo_close_path(cr);
        fillLinear(cr, {0, base - 100}, {0, c.h}, hex(0x3A3A3A), hex(0x3A3A3A), 0.16 + layer * 0.06,
                   0.02);
    }
    grain(c, 0.05);
}

void frostedGlass(Canvas& c) {
    shadeSmooth(c, false, [&](double x, double y, uint8_t* px) {
        const double n = fractalNoise(x / 70, y / 70, c.seed, 4);
        // The fourth power leaves only the peaks of the noise as frost: 0.5 becomes 0.06, while
        // 0.9 keeps 0.66.
        const double frost = std::pow(valueNoise(x / 6, y / 6, c.seed + 2), 4.0);
        const double gradient = y / c.h;
        setPixel(
            px, lighter(mix(hex(0xBFE6F5), hex(0x7FC3E6), gradient * 0.7 + n * 0.3), frost * 0.35));
    });
    Rng rng(c.seed);
    cairo_set_line_width(c.cr, 1.2);
    for (int i = 0; i < 30; ++i) { // little ice crystals
        const double x = rng.range(0, c.w), y = rng.range(0, c.h), r = rng.range(6, 18);
        // Three strokes through the centre, 60 degrees apart, make a star with six points. They
        // are stroked as one path, so the half-transparent white does not build up where they
        // cross.
        for (int k = 0; k < 3; ++k) {
            const double a = k * M_PI / 3;
            cairo_move_to(c.cr, x - r * std::cos(a), y - r * std::sin(a));
            cairo_line_to(c.cr, x + r * std::cos(a), y + r * std::sin(a));
        }
        colour(c.cr, {1, 1, 1}, rng.range(0.25, 0.5));
        cairo_stroke(c.cr);
    }
    vignette(c, 0.2);
}

// A shaded plank used for two edge strips; `chalk` only adds the sticks at the end, so the wood is
// the same for both with equal seeds.
void woodLedge(Canvas& c, bool chalk) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillLinear(cr, {0, 0}, {0, c.h}, hex(0xB9824A), hex(0x6E4320));
    // Reads back the gradient and darkens it, so the fill above must come first. The noise changes
    // slowly across and quickly down, which draws the grain along the plank.
    shadePixels(c, [&](double x, double y, uint8_t* px) {
        const double grainLine = valueNoise(x / 40, y / 1.5, c.seed);
        setPixel(px, darker(getPixel(px), grainLine * 0.2));
    });
    hLine(cr, 1, 0, c.w, hex(0xF0C890), 0.8, 2);
    hLine(cr, c.h - 1, 0, c.w, {0, 0, 0}, 0.5, 2);
    if (!chalk) return;
    Rng rng(c.seed);
    for (int i = 0; i < 3; ++i) { // a few sticks of chalk left on the ledge
        // The furthest start is 80 from the right end and the longest stick 40, so at least 40
        // stays free there.
        const double x = rng.range(40, c.w - 80);
        roundedRect(cr, x, 4, rng.range(24, 40), 7, 3.5);
        colour(cr, i == 1 ? hex(0xFFE680) : hex(0xF4F1E6));
        cairo_fill(cr);
    }
}

void metalStrip(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillLinear(cr, {0, 0}, {0, c.h}, hex(0x8A96A3), hex(0x3A434D));
    // Works on the gradient already painted. Centring the noise on zero lets it both lighten and
    // darken, by at most 0.06 for noise between 0 and 1.
    shadePixels(c, [&](double x, double y, uint8_t* px) {
        const double brushed = valueNoise(x / 60, y * 2, c.seed);
        setPixel(px, lighter(getPixel(px), (brushed - 0.5) * 0.12));
    });
    for (double x = 14; x < c.w; x += 52) { // rivets
        circle(cr, x, c.h / 2, 3.2);
        // The gradient's centre sits one pixel up and left of the rivet's, so the light seems to
        // come from there.
        fillRadial(cr, {x - 1, c.h / 2 - 1}, 4, hex(0xE8EEF2), hex(0x59636D));
    }
    hLine(cr, 1, 0, c.w, hex(0xDDE6EE), 0.8, 2);
}

// Black at 0.55 fading to nothing at the bottom. The rest of the canvas stays transparent, so the
// strip can lie over a board.
void topShadow(Canvas& c) {
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    fillLinear(c.cr, {0, 0}, {0, c.h}, {0, 0, 0}, {0, 0, 0}, 0.55, 0);
}

void sandCentre(Canvas& c) {
    // A patch of sand smoothed flat by hand, with one raked ring around it.
    glow(
        c, [&](cairo_t* m) { circle(m, c.w / 2, c.h / 2, c.w * 0.4); }, 18, hex(0xF6E2B8), 0.75);
    // Going 0.1 past a full turn makes the ring overlap its start and leaves no gap.
    grooveStroke(c, ellipsePoints({c.w / 2, c.h / 2}, c.w * 0.45, c.h * 0.45, 0, 2 * M_PI + 0.1, 2),
                 hex(0xEAD3A0), 4, c.seed);
}

// Draws a tapering ink ring at full strength and then thins the whole picture at once. Fading it
// afterwards keeps overlapping parts of the stroke from showing darker.
void zenCentre(Canvas& c) {
    brushStroke(
        c, ellipsePoints({c.w / 2, c.h / 2}, c.w * 0.44, c.h * 0.43, -1.9, 2 * M_PI - 0.5, 2),
        hex(0x2A2A2A), 26, [](double t) { return 1.0 - 0.6 * t; }, c.seed);
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    // This operator keeps what is already there and multiplies its alpha by the source's, so
    // opaque ink ends at 0.16 and empty places stay empty. Only the alpha of the black counts. The
    // usual operator is put back for later drawing.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_IN);
    colour(c.cr, {0, 0, 0}, 0.16); // a faint wash, so the grid reads on top
    cairo_fill(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_OVER);
}

void cardCentre(Canvas& c) {
    // One outline serves both the shadow and the face, so they cannot drift apart. The margin is
    // 18 above and 22 below, leaving more room on the side where the shadow falls.
    auto card = [&](cairo_t* m) { roundedRect(m, 20, 18, c.w - 40, c.h - 40, 26); };
    softShadow(c, card, 0, 6, 10, 0.3);
    card(c.cr);
    fillLinear(c.cr, {0, 18}, {0, c.h - 22}, hex(0xFFFFFF), hex(0xF1F5FA));
}

} // namespace

// Binds picture names to the painters above. The names are the lookup keys, so renaming one breaks
// whoever asks for it. Painters take only a canvas, which is why the two ledges are wrapped to fix
// their flag, and the three edge strips share one shadow.
void registerBackgrounds(PainterRegistry& registry) {
    registry.add("menu", menuBackground);
    registry.add("board-0", notebook);
    registry.add("board-1", graphPaper);
    registry.add("board-2", blackboard);
    registry.add("board-3", ledPanel);
    registry.add("board-4", plainBoard);
    registry.add("board-5", sandTile);
    registry.add("board-6", riceSheet);
    registry.add("board-7", woodTile);
    registry.add("board-8", frostedGlass);
    registry.add("frame-chalk_h", [](Canvas& c) { woodLedge(c, true); });
    registry.add("frame-chalk_h_shadow", topShadow);
    registry.add("frame-wood_h", [](Canvas& c) { woodLedge(c, false); });
    registry.add("frame-wood_h_shadow", topShadow);
    registry.add("frame-metal_h", metalStrip);
    registry.add("frame-metal_h_shadow", topShadow);
    registry.add("central-sand", sandCentre);
    registry.add("central-zen", zenCentre);
    registry.add("central-card", cardCentre);
}

} // namespace art

// Gomoku stones: polished black slate and white shell, with thin grid lines for a wooden board.
#include "draw_kit.h"
#include "piece_set.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

// Builds the stone in layers: shadow, shaded disc, growth lines on white stones, then the
// highlight. The variant changes just where the light falls; the lines differ by seed.
void stone(Canvas& c, int variant, bool black) {
    cairo_t* cr = c.cr;
    const double r = 41, cx = 48, cy = 47;
    softShadow(
        c, [=](cairo_t* m) { circle(m, cx + 1, cy + 2, r); }, 0, 0, 2, 0.5);
    circle(cr, cx, cy, r);
    // Both the disc's gradient and the highlight use this point, so they move together. Variant 0
    // puts it at (34, 31) and variant 2 at (40, 35).
    const Pt light{cx - 14 + variant * 3, cy - 16 + variant * 2};
    if (black)
        fillRadial(cr, light, r * 1.5, hex(0x5A5E66), hex(0x0B0C0F));
    else
        fillRadial(cr, light, r * 1.6, hex(0xFFFFFF), hex(0xC9C4B8));
    if (!black) {
        // The faint growth lines of a clamshell stone.
        cairo_save(cr);
        // The lines run the full width of the stone's bounding square, so they are clipped to the
        // disc. The restore afterwards lifts the clip before the highlight is drawn.
        circle(cr, cx, cy, r);
        cairo_clip(cr);
        Rng rng(c.seed);
        cairo_set_line_width(cr, 0.8);
        // Drawn once per stone so that its lines share one slant. At 0.4 each end moves 16.4 from
        // the level, in opposite directions.
        const double tilt = rng.range(-0.4, 0.4);
        for (int i = 0; i < 9; ++i) {
            const double y = cy - r + 6 + i * 10 + rng.range(-2, 2);
            cairo_move_to(cr, cx - r, y + tilt * -r);
            cairo_curve_to(cr, cx - r / 2, y - 3, cx + r / 2, y + 3, cx + r, y + tilt * r);
        }
        colour(cr, hex(0xA8A294), 0.14);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Specular highlight.
    cairo_save(cr);
    cairo_translate(cr, light.x + 2, light.y + 1);
    cairo_scale(cr, 1.0, 0.62);
    circle(cr, 0, 0, 13);
    // Filled while the scale is still active, so the gradient is flattened along with the ellipse.
    // It fades to zero at the edge, leaving no visible outline.
    fillRadial(cr, {0, 0}, 13, {1, 1, 1}, {1, 1, 1}, black ? 0.45 : 0.9, 0);
    cairo_restore(cr);
}

} // namespace

void registerStonePieces(PainterRegistry& registry) {
    PieceSetArt set;
    set.sheet = "OX-gomoku";
    set.pieces = 3;
    set.dividers = 1;
    set.decorations = 0;
    set.x = [](Canvas& c, int v) { stone(c, v, true); };
    set.o = [](Canvas& c, int v) { stone(c, v, false); };
    set.divider = [](Canvas& c, int, double len, double th) {
        // Spans the whole length with no gap at the ends, unlike the hand-drawn dividers.
        cairo_rectangle(c.cr, 0, th / 2 - 1.2, len, 2.4);
        colour(c.cr, hex(0x2B1A0C), 0.9);
        cairo_fill(c.cr);
    };
    set.win = [](Canvas& c) {
        roundedRect(c.cr, 9, 6, 14, 308, 7);
        glow(
            c, [](cairo_t* m) { roundedRect(m, 9, 6, 14, 308, 7); }, 5, hex(0xFF3B30), 0.8);
        roundedRect(c.cr, 11, 8, 10, 304, 5);
        colour(c.cr, hex(0xFF5A4A), 0.85);
        cairo_fill(c.cr);
    };
    set.lastMove = [](Canvas& c) {
        // Wide enough to show as a ring around a stone when scaled up on the big board.
        glow(
            c,
            [](cairo_t* m) {
                // With the even-odd rule the two circles fill just the band between radius 21 and
                // 28. The line stroked below at 24.5 runs along its middle.
                circle(m, 48, 48, 28);
                circle(m, 48, 48, 21);
                cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD);
            },
            3, {1, 1, 1}, 0.8);
        cairo_set_line_width(c.cr, 3.5);
        circle(c.cr, 48, 48, 24.5);
        colour(c.cr, {1, 1, 1}, 0.95);
        cairo_stroke(c.cr);
    };
    set.stroke = [](Canvas& c, const std::vector<Pt>& path, Rgb ink, double width) {
        lineStroke(c, path, ink, width);
    };
    registerPieceSet(registry, set);
}

} // namespace art

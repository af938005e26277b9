// Thought clouds over the avatars: the thinking animation, the bubbles of a bored opponent and the
// little pictures of what each character daydreams about.
#include "draw_kit.h"
#include "painter_registry.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

// The cloud floats up and to the left of the opponent's head; its trail of bubbles leads back down
// to the bottom right, where the head is.
const Pt kBubbleSmall{98, 99}, kBubbleMedium{85, 88};
// Shared by the full cloud and by the two appear frames, so a bubble keeps its place when the rest
// of the cloud joins it.
constexpr double kSmallR = 4.5, kMediumR = 7;

// Seven overlapping circles go into one path, so a fill merges them into a single shape; a stroke
// still traces every circle, which matters in cloud().
void cloudShape(cairo_t* cr) {
    const struct {
        double x, y, r;
    } puffs[] = {{34, 48, 22}, {56, 32, 24}, {82, 36, 22}, {100, 52, 17},
                 {80, 62, 20}, {52, 64, 20}, {28, 62, 14}};
    for (const auto& p : puffs) circle(cr, p.x, p.y, p.r);
}

void bubble(Canvas& c, Pt at, double r) {
    softShadow(
        c, [=](cairo_t* p) { circle(p, at.x, at.y, r); }, 0, 1.5, 2, 0.3);
    circle(c.cr, at.x, at.y, r);
    fillLinear(c.cr, {0, at.y - r}, {0, at.y + r}, {1, 1, 1}, hex(0xD8E2F0));
    circle(c.cr, at.x, at.y, r);
    colour(c.cr, hex(0x9AA8BC));
    cairo_set_line_width(c.cr, 1);
    cairo_stroke(c.cr);
}

void cloud(Canvas& c) {
    cairo_t* cr = c.cr;
    softShadow(c, cloudShape, 0, 3, 4, 0.35);
    // Outline first (a thicker copy), then the white body on top of it.
    cairo_push_group(cr);
    cloudShape(cr);
    // Half of the stroke lies outside the shape, so 1.5 remains visible as the outline.
    cairo_set_line_width(cr, 3);
    colour(cr, hex(0x9AA8BC));
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The stroke emptied the path, so the shape is laid again. This body also hides the stroke
    // arcs that cross the inside, where the circles overlap.
    cloudShape(cr);
    fillLinear(cr, {0, 10}, {0, 84}, {1, 1, 1}, hex(0xDCE5F2));
    // The trail comes last, since the medium bubble just overlaps the lower edge of the cloud.
    bubble(c, kBubbleMedium, kMediumR);
    bubble(c, kBubbleSmall, kSmallR);
}

// Dots sit at x 44, 60 and 76 and keep their places as the count grows. A count of 0 draws
// nothing, which gives the empty first frame.
void thinkingDots(Canvas& c, int dots) {
    for (int i = 0; i < dots; ++i) {
        circle(c.cr, 44 + i * 16, 48, 5.5);
        colour(c.cr, hex(0x4A5A78));
        cairo_fill(c.cr);
    }
}

void currentPlayer(Canvas& c) {
    cairo_t* cr = c.cr;
    // One lambda serves the glow and the arrow itself, so both have the same shape, with the tip
    // pointing down at x 64.
    auto arrow = [](cairo_t* p) {
        cairo_move_to(p, 50, 48);
        cairo_line_to(p, 78, 48);
        cairo_line_to(p, 78, 76);
        cairo_line_to(p, 92, 76);
        cairo_line_to(p, 64, 106);
        cairo_line_to(p, 36, 76);
        cairo_line_to(p, 50, 76);
        cairo_close_path(p);
    };
    glow(c, arrow, 6, hex(0xFFE45C), 0.9);
    arrow(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    colour(cr, hex(0xB86E00));
    // Stroke first, fill second: the fill covers the inner half of the outline and leaves 1.5
    // outside the edge. The preserve call keeps the path for that fill.
    cairo_stroke_preserve(cr);
    fillLinear(cr, {0, 48}, {0, 106}, hex(0xFFF3A0), hex(0xFFB300));
}

// Icons, each drawn in a 48x48 box.
void bulb(cairo_t* cr) {
    circle(cr, 24, 19, 14);
    fillRadial(cr, {20, 14}, 18, hex(0xFFFBD0), hex(0xFFD21F));
    cairo_rectangle(cr, 17, 32, 14, 10);
    colour(cr, hex(0x8A94A6));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 17, 34 + i * 3, 14, 1);
        colour(cr, hex(0x5A6476));
        cairo_fill(cr);
    }
}

void questionMark(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The hook turns from 198 to 414 degrees and ends near (30, 24); cairo_line_to continues from
    // there down to the stem.
    cairo_arc(cr, 24, 16, 10, M_PI * 1.1, M_PI * 2.3);
    cairo_line_to(cr, 24, 31);
    cairo_set_line_width(cr, 6);
    colour(cr, hex(0x7B3FD0));
    cairo_stroke(cr);
    circle(cr, 24, 41, 3.8);
    // No colour call is needed, as a stroke leaves the source in place and the dot takes the same
    // purple.
    cairo_fill(cr);
}

// Sixteen arcs switch between r and 0.75 r, joined by the lines cairo_arc adds from the current
// point. The first arc has no move before it, so the path must be empty on entry; the fill at the
// end leaves it so for the next gear.
void gearAt(cairo_t* cr, double cx, double cy, double r, Rgb col) {
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8, a1 = (i + 1) * M_PI / 8;
        cairo_arc(cr, cx, cy, i % 2 ? r * 0.75 : r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.3, 2 * M_PI, 0);
    colour(cr, col);
    cairo_fill(cr);
}

void gears(cairo_t* cr) {
    gearAt(cr, 18, 20, 13, hex(0x7A8AA0));
    // Painted second, so it covers the teeth of the first gear where they meet: the centres are
    // about 21.3 apart and the radii add up to 23.
    gearAt(cr, 34, 34, 10, hex(0xE09A3A));
}

void clock(cairo_t* cr) {
    circle(cr, 24, 24, 19);
    colour(cr, hex(0xE0554A));
    cairo_fill(cr);
    circle(cr, 24, 24, 15);
    colour(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 24, 13);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 32, 28);
    cairo_set_line_width(cr, 3);
    colour(cr, hex(0x2A2A2A));
    cairo_stroke(cr);
}

// s scales the heart around (cx, cy). With s = 18 and cy = 24 the notch is at y 15.9 and the tip
// at 40.2; the two curves mirror each other across cx.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.3, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void heart(cairo_t* cr) {
    heartPath(cr, 24, 24, 18);
    fillRadial(cr, {18, 16}, 26, hex(0xFF8A9A), hex(0xE02040));
}

void starIcon(cairo_t* cr) {
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 8.5 : 21;
        // On an empty path the first cairo_line_to acts as a move, so no special case is needed.
        // The centre at y 26 balances the star, which reaches 21 up but only 17 down, from 5 to
        // 43.
        cairo_line_to(cr, 24 + r * std::cos(a), 26 + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillRadial(cr, {20, 20}, 24, hex(0xFFF2A0), hex(0xFFB300));
}

void note(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 15, 37);
    // A unit circle stretched to 7 by 5 becomes the oval head. The restore undoes the stretch but
    // keeps the path, so heads, stems and beam share one fill.
    cairo_scale(cr, 7, 5);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 35, 32);
    cairo_scale(cr, 7, 5);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_rectangle(cr, 20, 8, 3, 29);
    cairo_rectangle(cr, 40, 4, 3, 28);
    cairo_move_to(cr, 20, 8);
    cairo_line_to(cr, 43, 4);
    cairo_line_to(cr, 43, 11);
    cairo_line_to(cr, 20, 15);
    cairo_close_path(cr);
    colour(cr, hex(0x2E4A9A));
    cairo_fill(cr);
}

void coffee(cairo_t* cr) {
    cairo_set_line_width(cr, 3.5);
    cairo_arc(cr, 36, 28, 6, -M_PI / 2, M_PI / 2);
    colour(cr, hex(0xF4F4F4));
    cairo_stroke(cr);
    cairo_move_to(cr, 8, 18);
    cairo_line_to(cr, 36, 18);
    cairo_line_to(cr, 32, 42);
    cairo_line_to(cr, 12, 42);
    cairo_close_path(cr);
    colour(cr, hex(0xF4F4F4));
    cairo_fill_preserve(cr);
    colour(cr, hex(0x9AA4B4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 22, 19);
    cairo_scale(cr, 13, 3);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    colour(cr, hex(0x7A4A24));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 2; ++i) { // steam
        cairo_move_to(cr, 18 + i * 8, 13);
        cairo_curve_to(cr, 14 + i * 8, 9, 22 + i * 8, 6, 18 + i * 8, 2);
    }
    colour(cr, hex(0x9AA4B4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void moon(cairo_t* cr) {
    circle(cr, 20, 26, 16);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 28, 20, 13, 2 * M_PI, 0);
    fillRadial(cr, {14, 22}, 22, hex(0xFFF6C0), hex(0xF2C230));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 2; ++i) { // z z
        // Each z is one open zigzag; the second starts 8 right and 9 down and is 5 wide instead of
        // 6.
        const double x = 30 + i * 8, y = 8 + i * 9, s = 6 - i;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s, y);
        cairo_line_to(cr, x, y + s);
        cairo_line_to(cr, x + s, y + s);
    }
    colour(cr, hex(0x4A5A9A));
    cairo_stroke(cr);
}

void sun(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        // Rays start at 15 while the disc ends at 11, so a gap stays even with the round caps,
        // which add 1.5.
        cairo_move_to(cr, 24 + 15 * std::cos(a), 24 + 15 * std::sin(a));
        cairo_line_to(cr, 24 + 21 * std::cos(a), 24 + 21 * std::sin(a));
    }
    colour(cr, hex(0xFFA000));
    cairo_stroke(cr);
    circle(cr, 24, 24, 11);
    fillRadial(cr, {21, 21}, 14, hex(0xFFF3A0), hex(0xFFB300));
}

void cupcake(cairo_t* cr) {
    cairo_move_to(cr, 10, 26);
    cairo_line_to(cr, 38, 26);
    cairo_line_to(cr, 34, 44);
    cairo_line_to(cr, 14, 44);
    cairo_close_path(cr);
    colour(cr, hex(0x4FB0E8));
    cairo_fill(cr);
    // The lower two circles reach y 32 and cover the top edge of the case at 26, so the case must
    // be painted before them.
    circle(cr, 16, 24, 8);
    circle(cr, 32, 24, 8);
    circle(cr, 24, 17, 10);
    colour(cr, hex(0xFFB8D4));
    cairo_fill(cr);
    circle(cr, 24, 7, 4);
    colour(cr, hex(0xE02040));
    cairo_fill(cr);
}

void flower(cairo_t* cr) {
    // The stem goes first so the petals hide its upper end.
    cairo_rectangle(cr, 22.5, 26, 3, 20);
    colour(cr, hex(0x3C9A4A));
    cairo_fill(cr);
    for (int p = 0; p < 6; ++p) {
        const double a = p * M_PI / 3;
        circle(cr, 24 + 9 * std::cos(a), 18 + 9 * std::sin(a), 7);
    }
    colour(cr, hex(0xF070A0));
    cairo_fill(cr);
    circle(cr, 24, 18, 5.5);
    colour(cr, hex(0xFFD21F));
    cairo_fill(cr);
}

void fish(cairo_t* cr) {
    cairo_move_to(cr, 6, 24);
    cairo_curve_to(cr, 14, 8, 34, 8, 38, 24);
    cairo_curve_to(cr, 34, 40, 14, 40, 6, 24);
    cairo_close_path(cr);
    // The tail starts at x 36, inside the body that ends at 38, and is wound the same way. The
    // overlap therefore fills as one shape under one gradient.
    cairo_move_to(cr, 36, 24);
    cairo_line_to(cr, 46, 14);
    cairo_line_to(cr, 46, 34);
    cairo_close_path(cr);
    fillLinear(cr, {0, 10}, {0, 38}, hex(0x7FD0FF), hex(0x2E7FD0));
    circle(cr, 14, 21, 2.6);
    colour(cr, hex(0x1A1A1A));
    cairo_fill(cr);
}

void umbrella(cairo_t* cr) {
    cairo_arc(cr, 24, 24, 18, M_PI, 2 * M_PI);
    // The scallops run from right to left and pick up where the dome ends at (42, 24). Going
    // backwards from 0 to pi passes through the top, so they bite into the canopy.
    for (int i = 0; i < 3; ++i) cairo_arc_negative(cr, 36 - i * 12, 24, 6, 0, M_PI);
    cairo_close_path(cr);
    colour(cr, hex(0xE0554A));
    cairo_fill(cr);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 24, 40);
    cairo_arc_negative(cr, 20, 40, 4, 0, M_PI);
    cairo_set_line_width(cr, 2.5);
    colour(cr, hex(0x4A4A4A));
    cairo_stroke(cr);
    for (int d = 0; d < 4; ++d) {
        cairo_move_to(cr, 6 + d * 12, 2 + (d % 2) * 2);
        cairo_line_to(cr, 4 + d * 12, 6 + (d % 2) * 2);
    }
    cairo_set_line_width(cr, 1.8);
    colour(cr, hex(0x4F9FE0));
    cairo_stroke(cr);
}

void book(cairo_t* cr) {
    cairo_move_to(cr, 24, 12);
    cairo_curve_to(cr, 16, 8, 8, 8, 4, 10);
    cairo_line_to(cr, 4, 40);
    cairo_curve_to(cr, 8, 38, 16, 38, 24, 42);
    cairo_curve_to(cr, 32, 38, 40, 38, 44, 40);
    cairo_line_to(cr, 44, 10);
    cairo_curve_to(cr, 40, 8, 32, 8, 24, 12);
    cairo_close_path(cr);
    colour(cr, hex(0xFFFDF2));
    cairo_fill_preserve(cr);
    colour(cr, hex(0x8A5A2E));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // The spine reuses the brown and the width set for the cover outline.
    cairo_move_to(cr, 24, 12);
    cairo_line_to(cr, 24, 42);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 8, 17 + i * 5);
        cairo_line_to(cr, 20, 17 + i * 5);
        cairo_move_to(cr, 28, 17 + i * 5);
        cairo_line_to(cr, 40, 17 + i * 5);
    }
    colour(cr, hex(0x9AA4B4));
    cairo_stroke(cr);
}

void pizza(cairo_t* cr) {
    cairo_move_to(cr, 24, 44);
    cairo_line_to(cr, 6, 10);
    cairo_curve_to(cr, 18, 4, 30, 4, 42, 10);
    cairo_close_path(cr);
    colour(cr, hex(0xFFD54A));
    cairo_fill(cr);
    // The fill emptied the path, so the top curve is repeated, and only this edge gets the thick
    // crust.
    cairo_move_to(cr, 6, 10);
    cairo_curve_to(cr, 18, 4, 30, 4, 42, 10);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    colour(cr, hex(0xD98A3A));
    cairo_stroke(cr);
    for (const Pt p : {Pt{18, 16}, Pt{29, 18}, Pt{23, 28}}) circle(cr, p.x, p.y, 3.6);
    colour(cr, hex(0xD8342A));
    cairo_fill(cr);
}

void crown(cairo_t* cr) {
    cairo_move_to(cr, 6, 38);
    cairo_line_to(cr, 4, 14);
    cairo_line_to(cr, 15, 24);
    cairo_line_to(cr, 24, 8);
    cairo_line_to(cr, 33, 24);
    cairo_line_to(cr, 44, 14);
    cairo_line_to(cr, 42, 38);
    cairo_close_path(cr);
    fillLinear(cr, {0, 8}, {0, 38}, hex(0xFFF0A0), hex(0xE0A020));
    for (const Pt p : {Pt{15, 32}, Pt{24, 32}, Pt{33, 32}}) circle(cr, p.x, p.y, 2.6);
    colour(cr, hex(0xE02060));
    cairo_fill(cr);
}

void ball(cairo_t* cr) {
    circle(cr, 24, 24, 19);
    colour(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    colour(cr, hex(0x2A2A2A));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) { // the black centre patch and the hints of its neighbours
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_line_to(cr, 24 + 7 * std::cos(a), 24 + 7 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // Seams lead from the corners of the patch at radius 7 out to the rim at 19.
        cairo_move_to(cr, 24 + 7 * std::cos(a), 24 + 7 * std::sin(a));
        cairo_line_to(cr, 24 + 19 * std::cos(a), 24 + 19 * std::sin(a));
    }
    cairo_stroke(cr);
}

void rocket(cairo_t* cr) {
    cairo_save(cr);
    // With the origin in the middle, the rocket is described upright and comes out turned 45
    // degrees clockwise. The nose, 20 above the origin, ends up near (38, 10).
    cairo_translate(cr, 24, 24);
    cairo_rotate(cr, M_PI / 4);
    cairo_move_to(cr, 0, -20);
    cairo_curve_to(cr, 9, -12, 8, 4, 7, 12);
    cairo_line_to(cr, -7, 12);
    cairo_curve_to(cr, -8, 4, -9, -12, 0, -20);
    cairo_close_path(cr);
    fillLinear(cr, {-9, 0}, {9, 0}, hex(0xE4E8F0), hex(0x9AA4B8));
    cairo_move_to(cr, -7, 4);
    cairo_line_to(cr, -13, 14);
    cairo_line_to(cr, -7, 12);
    cairo_move_to(cr, 7, 4);
    cairo_line_to(cr, 13, 14);
    cairo_line_to(cr, 7, 12);
    colour(cr, hex(0xE0554A));
    cairo_fill(cr);
    circle(cr, 0, -6, 4);
    colour(cr, hex(0x4FA8E8));
    cairo_fill(cr);
    cairo_move_to(cr, -5, 13);
    cairo_line_to(cr, 0, 24);
    cairo_line_to(cr, 5, 13);
    colour(cr, hex(0xFFB300));
    cairo_fill(cr);
    cairo_restore(cr);
}

void bone(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 24, 24);
    cairo_rotate(cr, -M_PI / 6);
    cairo_rectangle(cr, -14, -4, 28, 8);
    for (const Pt p : {Pt{-15, -5}, Pt{-15, 5}, Pt{15, -5}, Pt{15, 5}}) circle(cr, p.x, p.y, 6);
    cairo_restore(cr);
    colour(cr, hex(0xF2E2C0));
    cairo_fill_preserve(cr);
    colour(cr, hex(0x9A7A4A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void cheese(cairo_t* cr) {
    cairo_move_to(cr, 4, 36);
    cairo_line_to(cr, 44, 36);
    cairo_line_to(cr, 44, 20);
    cairo_line_to(cr, 10, 12);
    cairo_close_path(cr);
    fillLinear(cr, {0, 12}, {0, 36}, hex(0xFFE480), hex(0xF2B620));
    for (const Pt p : {Pt{16, 26}, Pt{30, 30}, Pt{36, 23}}) circle(cr, p.x, p.y, 3);
    colour(cr, hex(0xD89A10));
    cairo_fill(cr);
}

void diamond(cairo_t* cr) {
    cairo_move_to(cr, 12, 10);
    cairo_line_to(cr, 36, 10);
    cairo_line_to(cr, 44, 20);
    cairo_line_to(cr, 24, 42);
    cairo_line_to(cr, 4, 20);
    cairo_close_path(cr);
    fillLinear(cr, {4, 10}, {44, 42}, hex(0xD8F6FF), hex(0x3FB8E8));
    cairo_move_to(cr, 4, 20);
    cairo_line_to(cr, 44, 20);
    // One line runs down the left facet to the bottom point and back up the right one.
    cairo_move_to(cr, 18, 10);
    cairo_line_to(cr, 14, 20);
    cairo_line_to(cr, 24, 42);
    cairo_line_to(cr, 34, 20);
    cairo_line_to(cr, 30, 10);
    colour(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void anchor(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    circle(cr, 24, 8, 4.5);
    // The moves start separate sub-paths, so ring, shank, bar and flukes aren't joined and one
    // stroke draws them all.
    cairo_move_to(cr, 24, 13);
    cairo_line_to(cr, 24, 42);
    cairo_move_to(cr, 14, 20);
    cairo_line_to(cr, 34, 20);
    cairo_move_to(cr, 8, 30);
    cairo_curve_to(cr, 10, 42, 38, 42, 40, 30);
    colour(cr, hex(0x2E4A7A));
    cairo_stroke(cr);
}

using Icon = void (*)(cairo_t*);
// Position fixes the name: entry n - 1 becomes cloud_icon_n, so a new order swaps pictures between
// names. The length 23 is repeated in the loop of registerClouds, and both must change together.
// Every slot needs an entry, as a missing one would be a null pointer that gets called.
const Icon kIcons[23] = {bulb,  questionMark, gears,   clock,  heart,  starIcon, note,  coffee,
                         moon,  sun,          cupcake, flower, fish,   umbrella, book,  pizza,
                         crown, ball,         rocket,  bone,   cheese, diamond,  anchor};

} // namespace

void registerClouds(PainterRegistry& registry) {
    registry.add("current-player", currentPlayer);
    for (int frame = 0; frame < 4; ++frame)
        registry.add("cloud_" + std::to_string(frame), [frame](Canvas& c) {
            // Frame number and dot count are the same, 0 to 3.
            cloud(c);
            thinkingDots(c, frame);
        });
    registry.add("cloud_appear_1", [](Canvas& c) { bubble(c, kBubbleSmall, kSmallR); });
    registry.add("cloud_appear_2", [](Canvas& c) { bubble(c, kBubbleMedium, kMediumR); });
    for (int n = 1; n <= 23; ++n) {
        const Icon icon = kIcons[n - 1];
        registry.add("cloud_icon_" + std::to_string(n), [icon](Canvas& c) {
            cloud(c);
            // Icons change caps, joins and line widths without putting them back, so this pair
            // confines those changes together with the transform.
            cairo_save(c.cr);
            // The 48x48 box grows to 57.6 and its middle lands on (64, 46), so it spans 35.2 to
            // 92.8 across and 17.2 to 74.8 down. Moving before scaling keeps the offset in canvas
            // units.
            cairo_translate(c.cr, 64 - 24 * 1.2, 46 - 24 * 1.2);
            cairo_scale(c.cr, 1.2, 1.2);
            icon(c.cr);
            cairo_restore(c.cr);
        });
    }
}

} // namespace art

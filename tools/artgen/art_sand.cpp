// Drawn with a stick in beach sand, with shells and friends as decorations.
#include "draw_kit.h"
#include "piece_set.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

// Base colour of the grooves, the footprints and the last-move patch, so changing it shifts them
// together.
const Rgb kSand = hex(0xE6C88F);

void shell(Canvas& c) { // a scallop
    cairo_t* cr = c.cr;
    // Moving to (48, 50), scaling and moving back shrinks the drawing to 85 percent around that
    // point: a y of 82 ends up at 77.2.
    cairo_translate(cr, 48, 50);
    cairo_scale(cr, 0.85, 0.85);
    cairo_translate(cr, -48, -50);
    cairo_move_to(cr, 48, 82);
    // Thirteen points run over the upper half circle from left to right. The radius alternates
    // between 36 and 39, which makes the scalloped rim; the top point, at i = 6, is (48, 20.4).
    for (int i = 0; i <= 12; ++i) {
        const double a = M_PI + i * M_PI / 12;
        const double r = 36 + (i % 2 ? 3 : 0);
        cairo_line_to(cr, 48 + r * std::cos(a), 60 + r * std::sin(a) * 1.1);
    }
    cairo_close_path(cr);
    // The fan is already the current path on cr, so the copy and fill below depend on softShadow
    // leaving that path in place. The shadow itself is a plain circle, not the fan.
    softShadow(
        c, [](cairo_t* m) { circle(m, 50, 58, 34); }, 2, 3, 4, 0.35);
    // Filling and stroking the ribs both clear the path, so the outline is kept for the final
    // stroke. The copy belongs to this function and must be destroyed; that can happen right after
    // cairo_append_path, which has added its contents to the context by then.
    cairo_path_t* outline = cairo_copy_path(cr);
    fillRadial(cr, {48, 40}, 50, hex(0xFFE4D6), hex(0xF09A7A));
    cairo_set_line_width(cr, 1.6);
    // The ribs start at 1 and stop at 11, leaving out the two straight sides of the fan, which the
    // outline draws.
    for (int i = 1; i < 12; ++i) {
        const double a = M_PI + i * M_PI / 12;
        cairo_move_to(cr, 48, 80);
        cairo_line_to(cr, 48 + 36 * std::cos(a), 60 + 39 * std::sin(a));
    }
    colour(cr, hex(0xC8664A), 0.6);
    cairo_stroke(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    colour(cr, hex(0xB85A40), 0.8);
    cairo_stroke(cr);
}

void starfish(Canvas& c) {
    cairo_t* cr = c.cr;
    // Kept as a lambda so the shadow and the body share one shape. Even steps are arm tips at
    // radius 40, odd ones the notches at 14: the first two points are (48, 10) and about (56, 39).
    auto star = [](cairo_t* m) {
        for (int i = 0; i <= 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 ? 14 : 40;
            if (i == 0)
                cairo_move_to(m, 48 + r * std::cos(a), 50 + r * std::sin(a));
            else
                cairo_line_to(m, 48 + r * std::cos(a), 50 + r * std::sin(a));
        }
        cairo_close_path(m);
    };
    softShadow(c, star, 2, 3, 4, 0.35);
    star(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline reaches 3 beyond the shape and its round joins blunt the arm tips.
    // cairo_stroke_preserve keeps the path, so the fill can then cover the inner half of the line.
    cairo_set_line_width(cr, 6);
    colour(cr, hex(0xF0643C));
    cairo_stroke_preserve(cr);
    fillRadial(cr, {48, 50}, 40, hex(0xFFA46A), hex(0xF0643C));
    Rng rng(c.seed);
    // All the dots go into one path and are filled once, so overlapping dots don't become more
    // opaque than single ones.
    for (int i = 0; i < 26; ++i) {
        const double a = rng.range(0, 2 * M_PI), r = rng.range(2, 26);
        circle(cr, 48 + r * std::cos(a), 50 + r * std::sin(a), 1.4);
    }
    colour(cr, hex(0xFFE0B0), 0.9);
    cairo_fill(cr);
}

void snail(Canvas& c) { // a spiral sea snail
    cairo_t* cr = c.cr;
    softShadow(
        c, [](cairo_t* m) { circle(m, 48, 50, 30); }, 2, 3, 4, 0.35);
    circle(cr, 48, 50, 30);
    fillRadial(cr, {40, 40}, 40, hex(0xFFF3DD), hex(0xD9A56B));
    std::vector<Pt> spiral;
    // Two and a half turns, with the radius growing to about 29, just inside the shell's 30.
    for (double a = 0; a < 5 * M_PI; a += 0.1)
        spiral.push_back({48 + a * 1.85 * std::cos(a), 50 + a * 1.85 * std::sin(a)});
    polyline(cr, spiral);
    cairo_set_line_width(cr, 2.4);
    colour(cr, hex(0x9C6A3A), 0.9);
    cairo_stroke(cr);
}

void pebbles(Canvas& c) {
    cairo_t* cr = c.cr;
    const struct {
        double x, y, rx, ry;
        uint32_t col;
    } stones[] = {
        {34, 56, 20, 14, 0x9AA0A6}, {62, 60, 16, 12, 0xC8B8A0}, {50, 36, 13, 10, 0x7C8A94}};
    for (const auto& s : stones) {
        softShadow(
            c,
            [&](cairo_t* m) {
                cairo_save(m);
                cairo_translate(m, s.x, s.y);
                cairo_scale(m, s.rx, s.ry);
                circle(m, 0, 0, 1);
                cairo_restore(m);
            },
            2, 3, 3, 0.4);
        // A unit circle under a scale gives an ellipse. Restoring before the fill keeps the path
        // but drops the scale, so the gradient stays in canvas units. For the first stone its
        // centre is (26, 49), up and left of the middle.
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        cairo_scale(cr, s.rx, s.ry);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillRadial(cr, {s.x - s.rx * 0.4, s.y - s.ry * 0.5}, s.rx * 1.6, lighter(hex(s.col), 0.5),
                   hex(s.col));
    }
}

// Painted from back to front: legs, arms with claws, body, eyes. The legs and arms start inside
// the body ellipse, so the body must come after them to hide their inner ends.
void crab(Canvas& c) {
    cairo_t* cr = c.cr;
    const Rgb red = hex(0xE8442E);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    // side takes the values -1 and 1, mirroring each leg about x = 48. The first right leg runs
    // (64, 58), (80, 62), (84, 72).
    for (int side = -1; side <= 1; side += 2)
        for (int leg = 0; leg < 3; ++leg) {
            cairo_move_to(cr, 48 + side * 16, 58 + leg * 5);
            cairo_line_to(cr, 48 + side * 32, 62 + leg * 8);
            cairo_line_to(cr, 48 + side * 36, 72 + leg * 6);
        }
    colour(cr, darker(red, 0.15));
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 48 + side * 14, 48);
        cairo_line_to(cr, 48 + side * 26, 30);
        colour(cr, darker(red, 0.15));
        cairo_stroke(cr);
        circle(cr, 48 + side * 28, 26, 8);
        colour(cr, red);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 48, 58);
    cairo_scale(cr, 24, 16);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillRadial(cr, {42, 52}, 30, lighter(red, 0.35), red);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, 48 + side * 8, 44, 4.5);
        colour(cr, {1, 1, 1});
        cairo_fill(cr);
        circle(cr, 48 + side * 8, 45, 2.2);
        colour(cr, {0.1, 0.1, 0.1});
        cairo_fill(cr);
    }
}

void footprints(Canvas& c) {
    for (int i = 0; i < 2; ++i) {
        // The second print is 26 further right and 22 higher than the first, like a step.
        const double x = 34 + i * 26, y = 60 - i * 22;
        auto foot = [=](cairo_t* m) {
            cairo_save(m);
            cairo_translate(m, x, y);
            cairo_scale(m, 9, 15);
            circle(m, 0, 0, 1);
            cairo_restore(m);
            // The term std::abs(t - 1.5) gives 1.5, 0.5, 0.5, 1.5, so the outer toes sit 1 lower
            // than the middle two.
            for (int t = 0; t < 4; ++t) circle(m, x - 6 + t * 4, y - 19 + std::abs(t - 1.5), 2.6);
        };
        // The offset is negative here, while the other decorations use a positive one, so the dark
        // edge falls on the opposite side and the print looks pressed in.
        softShadow(c, foot, -1, -1, 1.5, 0.45, hex(0x8A6A3A));
        foot(c.cr);
        colour(c.cr, darker(kSand, 0.18), 0.9);
        cairo_fill(c.cr);
    }
}

} // namespace

void registerSandPieces(PainterRegistry& registry) {
    PieceSetArt set;
    set.sheet = "OX-sand";
    set.pieces = 3;
    set.dividers = 2;
    set.decorations = 6;
    set.x = [](Canvas& c, int) {
        Rng rng(c.seed);
        auto j = [&](double v) { return v + rng.range(-4, 4); };
        // Two points are enough for each groove. Their ends move by up to 4, and the second groove
        // gets a seed of its own.
        grooveStroke(c, {{j(20), j(20)}, {j(76), j(76)}}, kSand, 10, c.seed);
        grooveStroke(c, {{j(76), j(20)}, {j(20), j(76)}}, kSand, 10, c.seed + 3);
    };
    set.o = [](Canvas& c, int) {
        Rng rng(c.seed);
        grooveStroke(c,
                     ellipsePoints({48, 48}, rng.range(27, 30), rng.range(27, 30),
                                   rng.range(-2.0, -1.2), 2 * M_PI + 0.3, 1.5),
                     kSand, 10, c.seed);
    };
    set.divider = [](Canvas& c, int, double len, double th) {
        Rng rng(c.seed);
        grooveStroke(c, {{6, th / 2 + rng.range(-1, 1)}, {len - 6, th / 2 + rng.range(-1, 1)}},
                     kSand, 7, c.seed);
    };
    // Values 1 to 5 pick a drawing and any other gives footprints, which makes up the six
    // decorations declared above.
    set.decoration = [](Canvas& c, int i) {
        switch (i) {
        case 1:
            shell(c);
            break;
        case 2:
            starfish(c);
            break;
        case 3:
            snail(c);
            break;
        case 4:
            pebbles(c);
            break;
        case 5:
            crab(c);
            break;
        default:
            footprints(c);
            break;
        }
    };
    set.win = [](Canvas& c) {
        // Sea water filling the groove of the winning row.
        roundedRect(c.cr, 8, 6, 16, 308, 8);
        // The gradient runs across the bar from x = 8 to 24, not along it, so the water looks
        // rounded. The narrow white strip after it is the glint.
        fillLinear(c.cr, {8, 0}, {24, 0}, hex(0x2E9CCA), hex(0x7FD6F0), 0.8, 0.8);
        roundedRect(c.cr, 13, 12, 4, 296, 2);
        colour(c.cr, {1, 1, 1}, 0.7);
        cairo_fill(c.cr);
    };
    set.lastMove = [](Canvas& c) {
        // Wet, darker sand where the stick just went.
        glow(
            c, [](cairo_t* m) { circle(m, 48, 48, 30); }, 9, darker(kSand, 0.35), 0.55);
    };
    // Uses the caller's ink instead of kSand, and makes the groove 1 wider than asked.
    set.stroke = [](Canvas& c, const std::vector<Pt>& path, Rgb ink, double width) {
        grooveStroke(c, path, ink, width + 1, c.seed);
    };
    registerPieceSet(registry, set);
}

} // namespace art

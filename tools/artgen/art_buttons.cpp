// Glossy candy buttons for the menus and the match; each has a brighter, pressed-in "_light" twin.
#include "draw_kit.h"
#include "painter_registry.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

using namespace kit;

namespace {

// Draws the button body inside the canvas and returns the face rectangle for the glyph.
struct Face {
    double x, y, w, h;
};

// Layers go down from back to front: halo or shadow, a darker slab, the face, the gloss and last a
// thin white rim. The glyph or picture has to follow this call, since the face would cover
// anything drawn before it.
Face buttonBody(Canvas& c, Rgb base, bool light, bool round) {
    cairo_t* cr = c.cr;
    // The margin of 5 leaves room for the halo and the shadow inside the canvas. Where press
    // lowers a top edge it also shortens the height, so the bottom stays put: on a canvas 100 high
    // the slab runs from 5 to 95, and from 6.5 to 95 when light.
    const double m = 5, press = light ? 1.5 : 0;
    const double x = m, y = m, w = c.w - 2 * m, h = c.h - 2 * m;
    const double r = round ? h / 2 : h * 0.32;
    if (light)
        glow(
            c, [=](cairo_t* p) { roundedRect(p, x, y, w, h, r); }, 3, hex(0xFFF6B0), 0.9);
    else
        softShadow(
            c, [=](cairo_t* p) { roundedRect(p, x, y, w, h, r); }, 0, 1.5, 2, 0.45);
    const Rgb body = light ? lighter(base, 0.28) : base;
    roundedRect(cr, x, y + press, w, h - press, r);
    colour(cr, darker(body, 0.4));
    cairo_fill(cr);
    // The strip of dark slab left showing under the face gives the button its thickness. With h =
    // 90 the lip is 8.1 and the face runs from 6.5 to 85.4; the light twin starts at 8 and still
    // ends at 85.4.
    const double lip = h * 0.09;
    const Face face{x + 1.5, y + 1.5 + press, w - 3, h - 3 - lip - press};
    roundedRect(cr, face.x, face.y, face.w, face.h, r - 1.5);
    fillLinear(cr, {0, face.y}, {0, face.y + face.h}, lighter(body, 0.35), body);
    // Gloss over the upper half.
    roundedRect(cr, face.x + face.h * 0.12, face.y + 1.5, face.w - face.h * 0.24, face.h * 0.46,
                r * 0.8);
    fillLinear(cr, {0, face.y}, {0, face.y + face.h * 0.5}, {1, 1, 1}, {1, 1, 1}, 0.55, 0.08);
    roundedRect(cr, x + 0.5, y + press + 0.5, w - 1, h - press - 1, r);
    colour(cr, {1, 1, 1}, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return face;
}

// White glyphs with a soft dark shadow, drawn in a 40x40 box centred on the face.
using Glyph = void (*)(cairo_t*);

// A glyph only has to lay down a path, since the placing, the shadow and the white fill happen
// here. It runs twice, once for the shadow and once for the fill. size is the side of the scaled
// 40x40 box and cx its centre across.
void glyphOn(Canvas& c, const Face& f, Glyph glyph, double size, double cx) {
    cairo_t* cr = c.cr;
    const double s = size / 40;
    auto place = [&](cairo_t* p) {
        // Translate comes before scale so that the offset is in canvas units. The middle of the
        // box then lands on cx: cx - size / 2 + 20 * size / 40 = cx.
        cairo_translate(p, cx - size / 2, f.y + f.h / 2 - size / 2);
        cairo_scale(p, s, s);
    };
    softShadow(
        c,
        [&](cairo_t* p) {
            place(p);
            glyph(p);
        },
        0, 1.2, 1.5, 0.5);
    // Cairo keeps the current path outside the saved state, with its points already transformed.
    // The restore therefore drops the scaling but leaves the placed glyph ready to fill.
    cairo_save(cr);
    place(cr);
    glyph(cr);
    cairo_restore(cr);
    colour(cr, {1, 1, 1});
    cairo_fill(cr);
}

// Sixteen arcs of 22.5 degrees alternate between radius 19 for a tooth and 14 for a gap. cairo_arc
// draws a straight line from the current point to where the arc begins, and these lines form the
// sides of the teeth.
void gear(cairo_t* cr) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double r = i % 2 ? 14 : 19;
        if (i == 0) cairo_move_to(cr, 20 + r * std::cos(a0), 20 + r * std::sin(a0));
        cairo_arc(cr, 20, 20, r, a0, a1);
    }
    cairo_close_path(cr);
    // Without a new sub-path a line would run from the rim to the hole. The hole is wound against
    // the rim, so the two cancel under cairo's default winding rule and the middle stays empty.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 20, 20, 6, 2 * M_PI, 0);
}

void star(cairo_t* cr) {
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 8 : 19;
        if (i == 0)
            cairo_move_to(cr, 20 + r * std::cos(a), 21 + r * std::sin(a));
        else
            cairo_line_to(cr, 20 + r * std::cos(a), 21 + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void speaker(cairo_t* cr) {
    cairo_move_to(cr, 5, 14);
    cairo_line_to(cr, 12, 14);
    cairo_line_to(cr, 21, 6);
    cairo_line_to(cr, 21, 34);
    cairo_line_to(cr, 12, 26);
    cairo_line_to(cr, 5, 26);
    cairo_close_path(cr);
}

void soundOn(cairo_t* cr) {
    speaker(cr);
    for (int i = 0; i < 2; ++i) {
        const double r = 7 + i * 7;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 22, 20, r + 2, -0.8, 0.8);
        cairo_arc_negative(cr, 22, 20, r, 0.8, -0.8);
        cairo_close_path(cr);
    }
}

void soundOff(cairo_t* cr) {
    speaker(cr);
    // A cross made of two thin diamonds.
    for (int k = 0; k < 2; ++k) {
        const double s = k ? -1 : 1;
        cairo_move_to(cr, 31 - 6 * s, 14);
        cairo_line_to(cr, 31 - 4 * s, 12);
        cairo_line_to(cr, 31 + 6 * s, 26);
        cairo_line_to(cr, 31 + 4 * s, 28);
        cairo_close_path(cr);
    }
}

// The band covers 324 degrees, from -63 to 261, and leaves a gap near the top. The head is wound
// in the same direction as the outer arc, so where they overlap they fill as one shape.
void circularArrow(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 20, 21, 14, -M_PI * 0.35, M_PI * 1.45);
    cairo_arc_negative(cr, 20, 21, 8.5, M_PI * 1.45, -M_PI * 0.35);
    cairo_close_path(cr);
    cairo_move_to(cr, 24, 1);
    cairo_line_to(cr, 36, 12);
    cairo_line_to(cr, 22, 17);
    cairo_close_path(cr);
}

void undoArrow(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 22, 24, 13, M_PI * 0.25, -M_PI * 0.95);
    cairo_arc(cr, 22, 24, 7, -M_PI * 0.95, M_PI * 0.25);
    cairo_close_path(cr);
    cairo_move_to(cr, 2, 20);
    cairo_line_to(cr, 12, 8);
    cairo_line_to(cr, 16, 24);
    cairo_close_path(cr);
}

// A chevron pointing right, for stepping through a game; the game mirrors it for the way back.
void stepArrow(cairo_t* cr) {
    cairo_move_to(cr, 12, 6);
    cairo_line_to(cr, 30, 20);
    cairo_line_to(cr, 12, 34);
    cairo_line_to(cr, 12, 26);
    cairo_line_to(cr, 20, 20);
    cairo_line_to(cr, 12, 14);
    cairo_close_path(cr);
}

// A magnifying glass, for looking back at a game.
void magnifier(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 17, 17, 12, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 17, 17, 7.5, 2 * M_PI, 0);
    cairo_close_path(cr);
    cairo_move_to(cr, 24.5, 27.5);
    cairo_line_to(cr, 27.5, 24.5);
    cairo_line_to(cr, 36, 33);
    cairo_line_to(cr, 33, 36);
    cairo_close_path(cr);
}

void grid3(cairo_t* cr) {
    for (int i = 1; i < 3; ++i) {
        // Bars are centred on 15 and 25, which divides the 30-wide square into thirds; 1.8 is half
        // a bar's width, used both to centre it and to round its ends.
        roundedRect(cr, 5 + i * 10 - 1.8, 5, 3.6, 30, 1.8);
        roundedRect(cr, 5, 5 + i * 10 - 1.8, 30, 3.6, 1.8);
    }
}

void door(cairo_t* cr) {
    cairo_rectangle(cr, 6, 5, 18, 30);
    cairo_rectangle(cr, 10, 9, 10, 22);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, 17, 17);
    cairo_line_to(cr, 28, 17);
    cairo_line_to(cr, 28, 11);
    cairo_line_to(cr, 37, 20);
    cairo_line_to(cr, 28, 29);
    cairo_line_to(cr, 28, 23);
    cairo_line_to(cr, 17, 23);
    cairo_close_path(cr);
}

void head(cairo_t* cr, double x, double y, double s) {
    circle(cr, x, y - 6 * s, 6.5 * s);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y + 12 * s, 11 * s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
}

void twoHeads(cairo_t* cr) {
    head(cr, 13, 18, 0.85);
    head(cr, 27, 20, 1.0);
}

void question(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 20, 14, 10, M_PI, 2.2 * M_PI);
    cairo_arc_negative(cr, 20, 14, 4.5, 2.2 * M_PI, M_PI);
    cairo_close_path(cr);
    cairo_move_to(cr, 25, 21);
    cairo_line_to(cr, 19, 25);
    cairo_line_to(cr, 19, 29);
    cairo_line_to(cr, 24, 29);
    cairo_line_to(cr, 24, 27);
    cairo_line_to(cr, 29.5, 23);
    cairo_close_path(cr);
    circle(cr, 21.5, 35, 3.2);
}

// A little board on the left of a board-size button: n x n cells with a few pieces.
void miniBoard(Canvas& c, const Face& f, int n, bool stones) {
    cairo_t* cr = c.cr;
    // Size and left offset both derive from the face height, so the board looks the same on a
    // button of any width and the face to its right stays free.
    const double size = f.h * 0.74, x = f.x + f.h * 0.22, y = f.y + (f.h - size) / 2;
    softShadow(
        c, [=](cairo_t* p) { roundedRect(p, x, y, size, size, 4); }, 0, 1, 1.5, 0.5);
    roundedRect(cr, x, y, size, size, 4);
    fillLinear(cr, {x, y}, {x, y + size}, stones ? hex(0xF0C27E) : hex(0xFFFFFF),
               stones ? hex(0xD49A55) : hex(0xE4ECF4));
    // With stones set, n has no effect: the board is 7 cells wide whatever size the caller passes.
    const int lines = stones ? 7 : n;
    const double cell = size / lines;
    cairo_set_line_width(cr, stones ? 0.8 : 1.3);
    for (int i = 1; i < lines; ++i) {
        cairo_move_to(cr, x + i * cell, y + 2);
        cairo_line_to(cr, x + i * cell, y + size - 2);
        cairo_move_to(cr, x + 2, y + i * cell);
        cairo_line_to(cr, x + size - 2, y + i * cell);
    }
    colour(cr, stones ? hex(0x5A3A1A) : hex(0x40506A), 0.8);
    cairo_stroke(cr);
    // Pieces on distinct cells, in an order fixed by the frame's seed.
    const int span = stones ? lines - 1 : lines;
    // Stones sit where inner lines cross, 6 by 6 of them for 7 cells, while crosses and rings sit
    // inside the n by n cells.
    std::vector<int> cells(static_cast<size_t>(span * span));
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i);
    // A Fisher-Yates shuffle: each cell number stays in the list exactly once, so the first few
    // entries can't repeat a cell. The unsigned index stops at 1 and doesn't wrap, which relies on
    // the list not being empty.
    Rng rng(c.seed);
    for (size_t i = cells.size() - 1; i > 0; --i)
        std::swap(cells[i], cells[static_cast<size_t>(rng.below(static_cast<int>(i) + 1))]);
    for (int k = 0; k < (stones ? 6 : n); ++k) {
        // For n = 3, cell 7 is column 1, row 2, and the mark is centred 1.5 cells across and 2.5
        // down. For stones span is 6, so 7 is column 1, row 1, and the added 1.0 puts it on the
        // second inner line each way.
        const int col = cells[k] % span, row = cells[k] / span;
        const double cx = x + (col + (stones ? 1.0 : 0.5)) * cell,
                     cy = y + (row + (stones ? 1.0 : 0.5)) * cell;
        const double r = cell * (stones ? 0.42 : 0.3);
        if (stones) {
            circle(cr, cx, cy, r);
            colour(cr, k % 2 ? hex(0xF8F8F4) : hex(0x1A1A1E));
            cairo_fill(cr);
        } else if (k % 2) {
            circle(cr, cx, cy, r);
            colour(cr, hex(0xFF5A4F));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        } else {
            cairo_move_to(cr, cx - r, cy - r);
            cairo_line_to(cr, cx + r, cy + r);
            cairo_move_to(cr, cx + r, cy - r);
            cairo_line_to(cr, cx - r, cy + r);
            colour(cr, hex(0x2B3A67));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
}

void avatarBadge(Canvas& c, const Face& f, bool female) {
    cairo_t* cr = c.cr;
    const double r = f.h * 0.38, cx = f.x + f.h * 0.28 + r, cy = f.y + f.h / 2;
    circle(cr, cx, cy, r);
    fillLinear(cr, {0, cy - r}, {0, cy + r}, female ? hex(0xFFD0E4) : hex(0xCDE8FF),
               female ? hex(0xF59AC0) : hex(0x8CC4F0));
    // Hair behind, then the face and a smile.
    const Rgb hair = female ? hex(0x8A4A20) : hex(0x5A3A22);
    if (female) {
        cairo_save(cr);
        circle(cr, cx, cy, r);
        cairo_clip(cr);
        roundedRect(cr, cx - r * 0.62, cy - r * 0.62, r * 1.24, r * 1.5, r * 0.5);
        colour(cr, hair);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    circle(cr, cx, cy + r * 0.05, r * 0.5);
    colour(cr, hex(0xFFD9B8));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - r * 0.05, r * 0.52, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    colour(cr, hair);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, cx + s * r * 0.18, cy + r * 0.05, r * 0.06);
        colour(cr, hex(0x2A2A2A));
        cairo_fill(cr);
    }
    // The fill of the eyes has just emptied the path, so no line is drawn in from an older point.
    // Angles grow clockwise on the canvas, hence this arc passes the bottom and reads as a smile.
    cairo_arc(cr, cx, cy + r * 0.15, r * 0.2, 0.3, M_PI - 0.3);
    cairo_set_line_width(cr, 1.2);
    colour(cr, hex(0xB04040));
    cairo_stroke(cr);
}

const Rgb kAqua = hex(0x3FB8E8);
const Rgb kGreen = hex(0x5CC85A);

// Both names get the same draw function, and only the flag differs. draw is captured by value
// because a painter may run after this call has returned.
void addButton(PainterRegistry& registry, const std::string& name,
               const std::function<void(Canvas&, bool light)>& draw) {
    registry.add(name, [draw](Canvas& c) { draw(c, false); });
    registry.add(name + "_light", [draw](Canvas& c) { draw(c, true); });
}

void addRoundButton(PainterRegistry& registry, const std::string& name, Rgb base, Glyph glyph) {
    addButton(registry, name, [base, glyph](Canvas& c, bool light) {
        const Face f = buttonBody(c, base, light, true);
        glyphOn(c, f, glyph, f.h * 0.66, f.x + f.w / 2);
    });
}

} // namespace

void registerButtons(PainterRegistry& registry) {
    // The inner lambda copies base, since the parameter is gone once plain returns.
    const auto plain = [](Rgb base) {
        return [base](Canvas& c, bool light) { buttonBody(c, base, light, false); };
    };
    addButton(registry, "button_big", plain(kAqua));
    addButton(registry, "button_small", plain(kAqua));
    addButton(registry, "button_1x4_yellow", plain(hex(0xFFC928)));
    for (int n = 3; n <= 6; ++n)
        addButton(registry, "button_board" + std::to_string(n) + "x" + std::to_string(n),
                  [n](Canvas& c, bool light) {
                      // buttonBody runs first because it is an argument, so the board lands on top
                      // of a finished button.
                      miniBoard(c, buttonBody(c, kAqua, light, false), n, false);
                  });
    addButton(registry, "button_gomoku", [](Canvas& c, bool light) {
        miniBoard(c, buttonBody(c, hex(0x3FA0E0), light, false), 15, true);
    });
    addButton(registry, "button_big_2player", [](Canvas& c, bool light) {
        const Face f = buttonBody(c, kGreen, light, false);
        glyphOn(c, f, twoHeads, f.h * 0.8, f.x + f.h * 0.75);
    });
    addButton(registry, "button_male", [](Canvas& c, bool light) {
        avatarBadge(c, buttonBody(c, kAqua, light, false), false);
    });
    addButton(registry, "button_female", [](Canvas& c, bool light) {
        avatarBadge(c, buttonBody(c, kAqua, light, false), true);
    });
    addRoundButton(registry, "button_settings", hex(0x6A7FA0), gear);
    addRoundButton(registry, "button_credits", hex(0x9B59D0), star);
    addRoundButton(registry, "sound_on", kGreen, soundOn);
    addRoundButton(registry, "sound_off", hex(0xE0554A), soundOff);
    addRoundButton(registry, "button_arrow", kAqua, circularArrow);
    addRoundButton(registry, "button_step", kAqua, stepArrow);
    addRoundButton(registry, "button_review", hex(0x4A90E2), magnifier);
    addRoundButton(registry, "button_board", hex(0x2FB59A), grid3);
    addRoundButton(registry, "button_exit", hex(0xE0554A), door);
    addRoundButton(registry, "button_undo", hex(0xF5A623), undoArrow);
    addRoundButton(registry, "button_question", hex(0x9B59D0), question);
}

} // namespace art

// The game's name in its different dresses, the subtitle and the studio's mark.
#include "draw_kit.h"
#include "fonts.h"
#include "painter_registry.h"

#include <cmath>
#include <string>

namespace art {

using namespace kit;

namespace {

// Nine one-byte letters, matching the nine colours below; layLetters cuts the title byte by byte.
const char* const kTitle = "VavIraZav";
const uint32_t kLetterColours[] = {0xFF4D4D, 0xFF9F1C, 0xFFD21F, 0x3CCB5A, 0x2FB5E8,
                                   0x4F7BFF, 0x9B59D0, 0xF062B0, 0xFF4D4D};

// Lays the letters out one by one so each can bounce and tilt a little.
struct LetterPlace {
    std::string letter;
    // x is the middle of the letter's advance, not its left edge, so the letter turns about its
    // own centre line. The angle is in radians.
    double x, baseline, angle;
};

// Centres the row by its total width, then walks along it one advance at a time. Each letter is
// one byte, so text with multi-byte characters would be split into broken pieces; the Russian
// subtitle goes through textPath whole instead.
std::vector<LetterPlace> layLetters(Canvas& c, cairo_font_face_t* face, double size,
                                    const char* text, double centreX, double baseline,
                                    double bounce) {
    std::vector<LetterPlace> places;
    const double total = textWidth(c, face, size, text);
    double x = centreX - total / 2;
    for (size_t i = 0; text[i]; ++i) {
        const std::string letter(1, text[i]);
        const double advance = textWidth(c, face, size, letter.c_str());
        // Lift and tilt share one wave. Letter 0 gets 0 and stays level; letter 1 gets sin(1.3),
        // about 0.96, so it rises by 0.96 x bounce (y grows downwards) and turns 0.058 radians,
        // about 3.3 degrees.
        const double wave = std::sin(static_cast<double>(i) * 1.3);
        places.push_back({letter, x + advance / 2, baseline - bounce * wave, 0.06 * wave});
        x += advance;
    }
    return places;
}

// Leaves the letter as the current path for the caller to stroke, fill or clip. Cairo's restore
// undoes the move and turn but keeps the path, so line widths and gradients that follow are in
// plain canvas coordinates.
void letterPath(Canvas& c, cairo_font_face_t* face, double size, const LetterPlace& p) {
    cairo_save(c.cr);
    cairo_translate(c.cr, p.x, p.baseline);
    cairo_rotate(c.cr, p.angle);
    textPath(c, face, size, p.letter.c_str(), 0, 0);
    cairo_restore(c.cr);
}

// Takes the height as the font size and shrinks it in proportion when the text is too wide, never
// enlarging it. For height 100, text 400 wide at that size and width 300, the result is 75.
double fitSize(Canvas& c, cairo_font_face_t* face, const char* text, double width, double height) {
    const double size = height;
    return size * std::min(1.0, width / textWidth(c, face, size, text));
}

// Paints in layers: one shadow for the whole name, then all the dark rims, then the coloured faces
// with their gloss. Finishing one letter before starting the next would put a rim over its
// neighbour's face.
void candyTitle(Canvas& c, double margin) {
    cairo_t* cr = c.cr;
    cairo_font_face_t* face = c.fonts->rounded;
    const double size = fitSize(c, face, kTitle, c.w - 2 * margin, c.h * 0.78);
    const auto letters = layLetters(c, face, size, kTitle, c.w / 2, c.h * 0.72, c.h * 0.035);
    softShadow(
        c,
        [&](cairo_t* p) {
            // The shadow is drawn on a context of its own, p, while letterPath works on c.cr, so
            // the same placing is repeated here. All letters join one path and cast one shadow.
            for (const auto& l : letters) {
                cairo_save(p);
                cairo_translate(p, l.x, l.baseline);
                cairo_rotate(p, l.angle);
                cairo_set_font_face(p, face);
                cairo_set_font_size(p, size);
                cairo_text_extents_t e;
                cairo_text_extents(p, l.letter.c_str(), &e);
                cairo_move_to(p, -e.x_advance / 2, 0);
                cairo_text_path(p, l.letter.c_str());
                cairo_restore(p);
            }
        },
        0, c.h * 0.04, c.h * 0.03, 0.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& l : letters) { // a dark rim all round first, so neighbours overlap cleanly
        letterPath(c, face, size, l);
        // A stroke lies half outside the outline. At size 100 this rim reaches 8 out, and the
        // white line of width 6 drawn later covers 3 of that, leaving 5 dark.
        cairo_set_line_width(cr, size * 0.16);
        colour(cr, hex(0x1B1F4A));
        cairo_stroke(cr);
    }
    for (size_t i = 0; i < letters.size(); ++i) {
        const Rgb col = hex(kLetterColours[i % 9]);
        letterPath(c, face, size, letters[i]);
        cairo_set_line_width(cr, size * 0.06);
        colour(cr, {1, 1, 1});
        cairo_stroke_preserve(cr);
        // The gradient hangs from each letter's own baseline, so a lifted letter gets the full run
        // of shades. The fill also hides the inner half of the white line.
        fillLinear(cr, {0, letters[i].baseline - size * 0.7}, {0, letters[i].baseline},
                   lighter(col, 0.35), darker(col, 0.08));
        // Gloss on the top half of each letter.
        cairo_save(cr);
        letterPath(c, face, size, letters[i]);
        // The clip keeps the canvas-wide rectangle inside the letter. It must be undone by the
        // restore below, or the next letter would be clipped to its overlap with this one.
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, c.w, letters[i].baseline - size * 0.36);
        colour(cr, {1, 1, 1}, 0.28);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The subtitle under the game's name, in a language's words.
void universe(Canvas& c, const char* text) {
    cairo_t* cr = c.cr;
    cairo_font_face_t* face = c.fonts->sans;
    // Leaves 20 free at each end, where a star of radius 9 is centred 12 from the edge.
    const double size = fitSize(c, face, text, c.w - 40, c.h * 0.62);
    textPath(c, face, size, text, c.w / 2, c.h * 0.7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    colour(cr, hex(0x1B1F4A));
    cairo_stroke_preserve(cr);
    colour(cr, {1, 1, 1});
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) { // a star at each end
        const double cx = c.w / 2 + s * (c.w / 2 - 12), cy = c.h * 0.5;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, starting straight up, alternate between radius 9 and
            // 3.5 to make five points. The first cairo_line_to acts as a move because the fill or
            // stroke before it left no current point.
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.5 : 9;
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        colour(cr, hex(0xFFD21F));
        cairo_fill_preserve(cr);
        colour(cr, hex(0x1B1F4A));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void studioMark(Canvas& c) {
    cairo_t* cr = c.cr;
    // Kept as a function of the context because the shadow, the fill and the white edge each need
    // the path built anew. The radius is half the height, which makes the ends round.
    auto shape = [&](cairo_t* p) { roundedRect(p, 7, 6, c.w - 14, c.h - 14, (c.h - 14) / 2); };
    softShadow(c, shape, 0, 2, 3, 0.5);
    shape(cr);
    fillLinear(cr, {0, 6}, {0, c.h - 8}, hex(0x8E5BE8), hex(0x4A2A9A));
    shape(cr);
    colour(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_font_face_t* face = c.fonts->rounded;
    // Follows the height alone, without fitSize, so the canvas must be wide enough for the name
    // and the spark beside it.
    const double size = c.h * 0.62;
    textPath(c, face, size, "Qorv", c.w / 2 + 10, c.h * 0.7);
    colour(cr, {1, 1, 1});
    cairo_fill(cr);
    // A little X and O spark in front of the name.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    // The name is centred 10 to the right, so its left edge is 16 right of this x. The cross ends
    // 4 left of x and the ring sits under it, clear of the first letter.
    const double x = c.w / 2 - textWidth(c, face, size, "Qorv") / 2 - 6, y = c.h / 2;
    cairo_move_to(cr, x - 14, y - 8);
    cairo_line_to(cr, x - 4, y + 2);
    cairo_move_to(cr, x - 4, y - 8);
    cairo_line_to(cr, x - 14, y + 2);
    colour(cr, hex(0xFFD21F));
    cairo_stroke(cr);
    circle(cr, x - 9, y + 10, 4);
    colour(cr, hex(0x7FE0FF));
    cairo_stroke(cr);
}

void chalkTitle(Canvas& c) {
    cairo_font_face_t* face = c.fonts->rounded;
    const double size = fitSize(c, face, kTitle, c.w - 20, c.h * 0.75);
    textPath(c, face, size, kTitle, c.w / 2, c.h * 0.72);
    colour(c.cr, hex(0xF4F1E6));
    cairo_fill(c.cr);
    // Rub the letters so the board's grain shows through, as chalk does.
    shadePixels(c, [&](double x, double y, uint8_t* px) {
        if (px[3] == 0) return;
        // Coarse grain and fine grain, weighted to sum to 1; the second seed keeps the two
        // patterns from being copies of each other.
        const double n =
            0.6 * valueNoise(x * 0.8, y * 0.8, c.seed) + 0.4 * valueNoise(x * 3, y * 3, c.seed + 1);
        // Noise of 0.5 keeps 0.6 of the pixel, 0.7 and above keeps all of it, and the floor of
        // 0.15 stops any part of a letter from vanishing.
        const double keep = std::clamp((n - 0.2) * 2.0, 0.15, 1.0);
        // Alpha is scaled along with the colours, since cairo stores them premultiplied; the chalk
        // thins out instead of turning dark.
        for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(px[k] * keep);
    });
}

void neonTitle(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_font_face_t* face = c.fonts->rounded;
    const double size = fitSize(c, face, kTitle, c.w - 24, c.h * 0.72);
    auto path = [&](cairo_t* p) {
        cairo_set_font_face(p, face);
        cairo_set_font_size(p, size);
        cairo_text_extents_t e;
        cairo_text_extents(p, kTitle, &e);
        cairo_move_to(p, c.w / 2 - e.x_advance / 2, c.h * 0.7);
        cairo_text_path(p, kTitle);
    };
    // Built from the outside in: the glow, a green tube, a dark fill over the tube's inner half,
    // then a thin pale line along its middle. The fill uses up the path, so it is laid again for
    // that last line.
    glow(c, path, 6, hex(0x3CFF6E), 0.9);
    path(cr);
    cairo_set_line_width(cr, 3.2);
    colour(cr, hex(0x3CFF6E));
    cairo_stroke_preserve(cr);
    colour(cr, hex(0x0A2A14), 0.85);
    cairo_fill(cr);
    path(cr);
    cairo_set_line_width(cr, 1.2);
    colour(cr, hex(0xD8FFE0));
    cairo_stroke(cr);
}

void inkTitle(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_font_face_t* face = c.fonts->rounded;
    const double size = fitSize(c, face, kTitle, c.w - 70, c.h * 0.72);
    // A vermilion brush sweep under the name, then the name in ink on top.
    brushStroke(
        c, {{24, c.h * 0.8}, {c.w / 2 - 22, c.h * 0.76}, {c.w - 70, c.h * 0.8}}, hex(0xC8322A), 12,
        [](double t) { return 1.1 - 0.8 * t; }, c.seed);
    // At its widest the name is c.w - 70, so centred 22 to the left it runs from 13 to c.w - 57.
    // The seal starts at c.w - 44, which leaves 13 between them.
    textPath(c, face, size, kTitle, c.w / 2 - 22, c.h * 0.68);
    colour(cr, hex(0x161616));
    cairo_fill(cr);
    const double x = c.w - 44, y = c.h / 2 - 18; // the red seal
    roundedRect(cr, x, y, 34, 36, 4);
    colour(cr, hex(0xC8322A));
    cairo_fill(cr);
    textPath(c, c.fonts->rounded, 24, "Q", x + 17, y + 27);
    colour(cr, hex(0xF3ECDC));
    cairo_fill(cr);
}

void gomokuTitle(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_font_face_t* face = c.fonts->rounded;
    const char* text = "Go-Moku";
    const double size = fitSize(c, face, text, c.w - 110, c.h * 0.8);
    // This path is stroked only after the shadow is done, so softShadow must leave the current
    // path of c.cr as it found it.
    textPath(c, face, size, text, c.w / 2, c.h * 0.72);
    softShadow(
        c,
        [&](cairo_t* p) {
            cairo_set_font_face(p, face);
            cairo_set_font_size(p, size);
            cairo_text_extents_t e;
            cairo_text_extents(p, text, &e);
            cairo_move_to(p, c.w / 2 - e.x_advance / 2, c.h * 0.72);
            cairo_text_path(p, text);
        },
        0, 3, 3, 0.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.14);
    colour(cr, hex(0x2A1808));
    cairo_stroke_preserve(cr);
    fillLinear(cr, {0, c.h * 0.2}, {0, c.h * 0.75}, hex(0xFFE2A8), hex(0xD8963E));
    for (int s = -1; s <= 1; s += 2) { // a black stone and a white one either side
        // The stones reach from 6 to 46 in from each edge, and the text keeps 55 free on both
        // sides, so they do not touch. s = -1 is the left, black one.
        const double cx = c.w / 2 + s * (c.w / 2 - 26), cy = c.h / 2, r = 20;
        softShadow(
            c, [=](cairo_t* p) { circle(p, cx + 1, cy + 2, r); }, 0, 0, 2.5, 0.5);
        circle(cr, cx, cy, r);
        // The light centre sits up and to the left of the stone's middle, which makes the flat
        // disc look round.
        fillRadial(cr, {cx - 6, cy - 7}, r * 1.5, s < 0 ? hex(0x5A5E66) : hex(0xFFFFFF),
                   s < 0 ? hex(0x0B0C0F) : hex(0xC9C4B8));
    }
}

} // namespace

// Ties each picture name to its painter. Painters that need a margin or a text are wrapped in a
// lambda; the others already take just the canvas.
void registerLogos(PainterRegistry& registry) {
    registry.add("logo", [](Canvas& c) { candyTitle(c, 8); });
    registry.add("logo_p", [](Canvas& c) { candyTitle(c, 10); });
    registry.add("universe", [](Canvas& c) { universe(c, "TIC  TAC  TOE  UNIVERSE"); });
    registry.add("universe_ru", [](Canvas& c) { universe(c, "ВСЕЛЕННАЯ  КРЕСТИКОВ-НОЛИКОВ"); });
    registry.add("qorv_logo", studioMark);
    registry.add("logo_chalk_p", chalkTitle);
    registry.add("logo_neon_p", neonTitle);
    registry.add("logo_ink_p", inkTitle);
    registry.add("logo_go_moku_p", gomokuTitle);
}

} // namespace art

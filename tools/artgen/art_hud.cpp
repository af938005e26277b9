// The match's information panel, pop-up panel, veil, difficulty bar, board pictures and side
// markers.
#include "draw_kit.h"
#include "painter_registry.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

using namespace kit;

namespace {

// Paints the furniture around the board onto a cairo canvas and registers each painter under a
// picture name. Most painters size themselves from c.w and c.h and need nothing else, while
// boardPicture and marker serve several pictures through extra arguments that registerHud binds in
// lambdas. Layers go from back to front, with shadows before bodies and gloss or rims last. A
// cairo fill or stroke uses up the current path, which is why shapes are built again between
// layers.
void greyPanel(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.w, c.h);
    fillLinear(cr, {0, 0}, {0, c.h}, hex(0x4A5260), hex(0x262B33));
    cairo_rectangle(cr, 0, 0, c.w, 3);
    fillLinear(cr, {0, 0}, {0, 3}, hex(0xA8B4C4), hex(0x5A6472));
    grain(c, 0.05);
}

void panelDivider(Canvas& c) {
    cairo_t* cr = c.cr;
    // Two strips of 1.5 units meet at the centre line, dark on the left and light on the right, so
    // the pair reads as a groove cut into the panel.
    cairo_rectangle(cr, c.w / 2 - 1.5, 8, 1.5, c.h - 16);
    colour(cr, hex(0x15181D), 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, c.w / 2, 8, 1.5, c.h - 16);
    colour(cr, hex(0x7A8494), 0.8);
    cairo_fill(cr);
}

void popUp(Canvas& c) {
    cairo_t* cr = c.cr;
    // The margin gives the shadow and the outer half of the gold rim room inside the canvas.
    const double m = 18;
    auto shape = [&](cairo_t* p) { roundedRect(p, m, m, c.w - 2 * m, c.h - 2 * m, 34); };
    softShadow(c, shape, 0, 5, 8, 0.55);
    shape(cr);
    fillLinear(cr, {0, m}, {0, c.h - m}, hex(0x27407A), hex(0x13204A), 0.96, 0.96);
    // A few faint stars in the sky of the panel.
    Rng rng(c.seed);
    for (int i = 0; i < 40; ++i) {
        // Along the straight sides a star's edge stays at least 28.4 units in, clear of the thin
        // inner line, which ends at 26.
        circle(cr, rng.range(30, c.w - 30), rng.range(30, c.h - 30), rng.range(0.6, 1.6));
        colour(cr, {1, 1, 1}, rng.range(0.15, 0.45));
        cairo_fill(cr);
    }
    roundedRect(cr, m + 7, m + 7, c.w - 2 * m - 14, c.h - 2 * m - 14, 28);
    colour(cr, hex(0x8FB8FF), 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The gold rim comes after the sky and the inner line so that it covers the edge of the fill.
    // At 5 units wide it reaches 2.5 to either side of that edge.
    shape(cr);
    cairo_set_line_width(cr, 5);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, c.h);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 0.85, 0.62, 0.2);
    cairo_pattern_add_color_stop_rgb(gold, 1, 1.0, 0.85, 0.45);
    cairo_set_source(cr, gold);
    cairo_stroke(cr);
    // Cairo's context holds its own reference to the source pattern, so this only gives up the one
    // returned by the create call.
    cairo_pattern_destroy(gold);
}

void blackSquare(Canvas& c) {
    cairo_rectangle(c.cr, 0, 0, c.w, c.h);
    colour(c.cr, {0, 0, 0});
    cairo_fill(c.cr);
}

void difficultyBar(Canvas& c) {
    cairo_t* cr = c.cr;
    // The bar is inset by 4 units for its shadow, and a corner radius of half the width makes both
    // ends full half circles.
    const double x = 4, w = c.w - 8, y = 4, h = c.h - 8;
    softShadow(
        c, [=](cairo_t* p) { roundedRect(p, x, y, w, h, w / 2); }, 0, 1, 2, 0.5);
    roundedRect(cr, x, y, w, h, w / 2);
    colour(cr, hex(0x1E2430));
    cairo_fill(cr);
    roundedRect(cr, x + 2, y + 2, w - 4, h - 4, (w - 4) / 2);
    // The gradient spans the outer bar rather than the inset one being filled, so the first and
    // last 2 units of its range stay hidden.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0.0, 0.30, 0.85, 0.35); // easy at the top
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.00, 0.85, 0.20);
    cairo_pattern_add_color_stop_rgb(p, 1.0, 0.92, 0.22, 0.18); // hard at the bottom
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The gloss covers the left 45 percent of the inner width, like light falling on a tube from
    // one side.
    roundedRect(cr, x + 4, y + 6, (w - 8) * 0.45, h - 12, (w - 8) * 0.22);
    colour(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    for (int i = 1; i < 4; ++i) { // one notch between each row of opponents
        // Three notches divide the bar into four equal rows. With h at 100 they are centred 25, 50
        // and 75 below y; h is a double, so the division by 4 loses nothing.
        cairo_rectangle(cr, x + 2, y + h * i / 4 - 1, w - 4, 2);
        colour(cr, hex(0x1E2430), 0.7);
        cairo_fill(cr);
    }
}

// Draws a small board with a few moves on it. An n of 15 selects the wooden board with stones on
// the crossings; other values give an n by n grid with marks inside the cells.
void boardPicture(Canvas& c, int n) {
    cairo_t* cr = c.cr;
    const bool gomoku = n == 15;
    const double m = 12, size = c.w - 2 * m;
    softShadow(
        c, [=](cairo_t* p) { roundedRect(p, m, m, size, size, 14); }, 0, 4, 6, 0.5);
    roundedRect(cr, m, m, size, size, 14);
    fillLinear(cr, {m, m}, {m + size, m + size}, gomoku ? hex(0xF2C47E) : hex(0xFFFFFF),
               gomoku ? hex(0xC98E4E) : hex(0xDCE6F2));
    // The wooden board shows 9 lines instead of 15, so that its stones stay large enough to read
    // at this size.
    const int lines = gomoku ? 9 : n;
    // Nine lines enclose 8 gaps, while an n by n grid has n cells across. With 128 units of usable
    // width the spacing is 16 for the wooden board and 32 for n = 4.
    const double inset = 14, cell = (size - 2 * inset) / (gomoku ? lines - 1 : lines);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, gomoku ? 1.4 : 3);
    // The wooden board draws its outer lines too; the plain grid starts at 1 and leaves its border
    // open, so n = 3 gives two lines each way.
    for (int i = gomoku ? 0 : 1; i < (gomoku ? lines : lines); ++i) {
        const double p = m + inset + i * cell;
        cairo_move_to(cr, p, m + inset);
        cairo_line_to(cr, p, m + size - inset);
        cairo_move_to(cr, m + inset, p);
        cairo_line_to(cr, m + size - inset, p);
    }
    colour(cr, gomoku ? hex(0x4A2E12) : hex(0x7A88A8));
    cairo_stroke(cr);
    const int span = gomoku ? lines : n;
    std::vector<int> cells;
    if (gomoku) { // a game under way: a line of four black stones, white blocking around it
        // A cell is stored as row * span + column, so the black diagonal is 20, 30, 40 and 50.
        // Black has to be pushed first, because the drawing loop takes the first four entries as
        // black.
        for (int k = 0; k < 4; ++k) cells.push_back((2 + k) * span + 2 + k);
        // The white stone at 60 is row 6, column 6, which closes the lower end of the diagonal.
        for (const int at : {3 * span + 2, 2 * span + 3, 6 * span + 6, 5 * span + 3})
            cells.push_back(at);
    } else {
        for (int i = 0; i < span * span; ++i) cells.push_back(i);
        // Shuffling the whole list and keeping its front gives distinct cells without checking for
        // repeats. The loop starts at size - 1, so n must be at least 1.
        Rng rng(c.seed);
        for (size_t i = cells.size() - 1; i > 0; --i)
            std::swap(cells[i], cells[static_cast<size_t>(rng.below(static_cast<int>(i) + 1))]);
        // The n + 1 marks alternate, cross first. For n from 3 to 6 that makes 2, 3, 3 and 4
        // crosses, always fewer than n, so the picture can't show a full line.
        cells.resize(static_cast<size_t>(n + 1));
    }
    for (size_t k = 0; k < cells.size(); ++k) {
        const int col = cells[k] % span, row = cells[k] / span;
        const bool first = gomoku ? k < 4 : k % 2 == 0;
        // Stones sit on the crossings, while marks move half a cell to the middle of their square.
        const double cx = m + inset + (col + (gomoku ? 0.0 : 0.5)) * cell;
        const double cy = m + inset + (row + (gomoku ? 0.0 : 0.5)) * cell;
        const double r = cell * (gomoku ? 0.45 : 0.3);
        if (gomoku) {
            circle(cr, cx, cy, r);
            fillRadial(cr, {cx - r * 0.3, cy - r * 0.3}, r * 1.4,
                       first ? hex(0x5A5E66) : hex(0xFFFFFF),
                       first ? hex(0x0B0C0F) : hex(0xCFCBC0));
            // Stones are filled and finished here; the code below strokes outlines for crosses and
            // rings only.
            continue;
        }
        // The floor of 3 units takes over once a cell is narrower than 25, keeping the marks of
        // the larger boards legible.
        cairo_set_line_width(cr, std::max(3.0, cell * 0.12));
        if (!first) {
            circle(cr, cx, cy, r);
            colour(cr, hex(0xFF5A4F));
        } else {
            cairo_move_to(cr, cx - r, cy - r);
            cairo_line_to(cr, cx + r, cy + r);
            cairo_move_to(cr, cx + r, cy - r);
            cairo_line_to(cr, cx - r, cy + r);
            colour(cr, hex(0x2B3A67));
        }
        cairo_stroke(cr);
    }
}

enum class MarkerStyle { Plain, Digital, Zen, Stone };

void marker(Canvas& c, bool cross, MarkerStyle style) {
    cairo_t* cr = c.cr;
    // Every measure below is a fraction of the width, so the marker expects a square canvas.
    const double s = c.w;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (style) {
    case MarkerStyle::Plain:
    case MarkerStyle::Digital: {
        const bool led = style == MarkerStyle::Digital;
        const Rgb tint =
            cross ? (led ? hex(0x3CFF6E) : hex(0x2B3A67)) : (led ? hex(0xFFB020) : hex(0xFF5A4F));
        auto shape = [=](cairo_t* p) {
            cairo_set_line_cap(p, CAIRO_LINE_CAP_ROUND);
            if (cross) {
                cairo_move_to(p, s * 0.22, s * 0.22);
                cairo_line_to(p, s * 0.78, s * 0.78);
                cairo_move_to(p, s * 0.78, s * 0.22);
                cairo_line_to(p, s * 0.22, s * 0.78);
            } else if (led) {
                roundedRect(p, s * 0.25, s * 0.18, s * 0.5, s * 0.64, s * 0.1);
            } else {
                circle(p, s / 2, s / 2, s * 0.3);
            }
        };
        // The halo is a wider, fainter stroke of the same shape. The save and restore keep its
        // width and colour from leaking, and the shape is then built again for the tube.
        if (led) {
            cairo_save(cr);
            shape(cr);
            cairo_set_line_width(cr, s * 0.26);
            colour(cr, tint, 0.35);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        shape(cr);
        // On a canvas 100 wide the plain marker gets a white stroke of 16 and a coloured one of 10
        // on top, leaving 3 units of rim on each side. The LED marker has just the one tinted
        // stroke.
        cairo_set_line_width(cr, s * 0.16);
        colour(cr, led ? tint : Rgb{1, 1, 1});
        if (!led) {
            cairo_stroke_preserve(cr); // a white rim keeps the marker readable on the dark panel
            cairo_set_line_width(cr, s * 0.1);
            colour(cr, tint);
        }
        cairo_stroke(cr);
        break;
    }
    case MarkerStyle::Zen:
        if (cross) {
            brushStroke(
                c, {{s * 0.2, s * 0.2}, {s * 0.8, s * 0.8}}, hex(0xF4EEE0), s * 0.16,
                [](double t) { return 1.1 - 0.6 * t; }, c.seed);
            // The second stroke takes the next seed so that it needn't repeat the first one's
            // texture. Both thin out from 1.1 of the base width at t = 0 to 0.5 at t = 1.
            brushStroke(
                c, {{s * 0.8, s * 0.2}, {s * 0.2, s * 0.8}}, hex(0xF4EEE0), s * 0.16,
                [](double t) { return 1.1 - 0.6 * t; }, c.seed + 1);
        } else {
            brushStroke(
                c, ellipsePoints({s / 2, s / 2}, s * 0.3, s * 0.3, -1.8, 2 * M_PI - 0.5, 1),
                hex(0xE0483C), s * 0.16, [](double t) { return 1.1 - 0.7 * t; }, c.seed);
        }
        break;
    case MarkerStyle::Stone: {
        const double r = s * 0.4;
        circle(cr, s / 2, s / 2, r);
        // The highlight sits up and to the left of the centre, so the disc looks round and lit
        // from that side. The cross side gets the black stone.
        fillRadial(cr, {s * 0.4, s * 0.38}, r * 1.5, cross ? hex(0x5A5E66) : hex(0xFFFFFF),
                   cross ? hex(0x0B0C0F) : hex(0xC9C4B8));
        break;
    }
    }
}

} // namespace

void registerHud(PainterRegistry& registry) {
    registry.add("grey_panel", greyPanel);
    registry.add("grey_panel_v_divider", panelDivider);
    registry.add("pop_up", popUp);
    registry.add("black_square", blackSquare);
    registry.add("difficulty_bar", difficultyBar);
    // Each lambda copies n, so a painter still draws its own size when it is called after the loop
    // has ended.
    for (int n : {3, 4, 5, 6})
        registry.add("board-select-" + std::to_string(n) + "x" + std::to_string(n),
                     [n](Canvas& c) { boardPicture(c, n); });
    registry.add("board-select-gomoku", [](Canvas& c) { boardPicture(c, 15); });
    const struct {
        const char* suffix;
        MarkerStyle style;
    } markers[] = {{"", MarkerStyle::Plain},
                   {"digital", MarkerStyle::Digital},
                   {"zen", MarkerStyle::Zen},
                   {"gomoku", MarkerStyle::Stone}};
    for (const auto& m : markers) {
        // The style is copied out of the local table for the same reason. Each row yields two
        // names, such as Xdigital and Odigital, that differ only in the cross flag.
        const MarkerStyle style = m.style;
        registry.add(std::string("X") + m.suffix, [style](Canvas& c) { marker(c, true, style); });
        registry.add(std::string("O") + m.suffix, [style](Canvas& c) { marker(c, false, style); });
    }
}

} // namespace art

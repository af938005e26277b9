// A glowing LED display: segmented pieces, dotted grid lines, pixel decorations.
#include "draw_kit.h"
#include "piece_set.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace art {

using namespace kit;

namespace {

// Paints one LED-style set of pieces and board dressing and hands it over as a PieceSetArt filled
// with callbacks. ledBar is the basic unit: the nought calls it directly, while the cross and the
// winning line reach it through segmentedLine, which cuts a line into bars. Decorations take
// another path, as rows of text turned into dots. Bars and dots both lay their halo first and the
// brighter layers over it, so the order of the calls is the stacking order.
const Rgb kGreen = hex(0x3CFF6E);
const Rgb kAmber = hex(0xFFB020);
const Rgb kCyan = hex(0x38D8FF);

// One LED bar from a to b: a soft halo, a coloured body and a hot white core.
void ledBar(Canvas& c, Pt a, Pt b, double width, Rgb tint) {
    auto bar = [=](cairo_t* cr) {
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // The vector (nx, ny) is half the width, at right angles to the bar: a level bar of width
        // 8 gives (0, 4). The ends must differ, because len divides here.
        const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
        cairo_move_to(cr, a.x + nx, a.y + ny);
        cairo_line_to(cr, b.x + nx, b.y + ny);
        cairo_line_to(cr, b.x - nx, b.y - ny);
        cairo_line_to(cr, a.x - nx, a.y - ny);
        cairo_close_path(cr);
        // A disc at each end gives the halo's outline the same footprint as the round-capped
        // stroke drawn below.
        circle(cr, a.x, a.y, width / 2);
        circle(cr, b.x, b.y, width / 2);
    };
    glow(c, bar, width * 1.2, tint, 0.9);
    cairo_t* cr = c.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    colour(cr, tint);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    colour(cr, lighter(tint, 0.75));
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
}

void segmentedLine(Canvas& c, Pt a, Pt b, int segments, double width, Rgb tint) {
    // The gap is a share of the whole line, not of one segment, and half of it is taken from both
    // ends of a bar. With 3 segments the first bar runs from 0.04 to 0.293. A bar keeps 1/segments
    // - 0.08 of the line, so 12 segments is the limit before the ends swap over.
    const double gap = 0.08;
    for (int i = 0; i < segments; ++i) {
        const double t0 = static_cast<double>(i) / segments + gap / 2;
        const double t1 = static_cast<double>(i + 1) / segments - gap / 2;
        ledBar(c, {a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
               {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, width, tint);
    }
}

void ledX(Canvas& c) {
    segmentedLine(c, {20, 20}, {76, 76}, 3, 9, kGreen);
    segmentedLine(c, {76, 20}, {20, 76}, 3, 9, kGreen);
}

void ledO(Canvas& c) {
    // The "0" of a seven-segment display: six bars around a rounded box.
    const double l = 24, r = 72, t = 18, m = 48, b = 78;
    const Rgb a = kAmber;
    ledBar(c, {l + 7, t}, {r - 7, t}, 8, a);
    ledBar(c, {l + 7, b}, {r - 7, b}, 8, a);
    // Upright bars stop 4 units short of the middle, which is half their width, so the round caps
    // of the upper and lower bars just meet at m.
    ledBar(c, {l, t + 7}, {l, m - 4}, 8, a);
    ledBar(c, {l, m + 4}, {l, b - 7}, 8, a);
    ledBar(c, {r, t + 7}, {r, m - 4}, 8, a);
    ledBar(c, {r, m + 4}, {r, b - 7}, 8, a);
}

// A picture made of lit dots, from rows of '#'.
void dotPicture(Canvas& c, const std::vector<const char*>& rows, Rgb tint) {
    size_t columns = 0;
    for (const char* row : rows) columns = std::max(columns, std::strlen(row));
    // Room for the glow: the picture keeps 8 units clear of the frame's edge.
    const double cell = 80.0 / static_cast<double>(std::max(columns, rows.size()));
    // The longer side fills 80 units and the shorter one is centred. The heart has 9 columns and 8
    // rows, so a cell is 8.89, left is 8 and top is 12.4.
    const double left = (96 - static_cast<double>(columns) * cell) / 2;
    const double top = (96 - static_cast<double>(rows.size()) * cell) / 2;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; rows[y][x]; ++x)
            if (rows[y][x] == '#') {
                const double cx = left + (static_cast<double>(x) + 0.5) * cell;
                const double cy = top + (static_cast<double>(y) + 0.5) * cell;
                glow(
                    c, [=](cairo_t* cr) { circle(cr, cx, cy, cell * 0.42); }, 2, tint, 0.7);
                // The lit dot is a little smaller than the shape given to the glow, and at 0.76 of
                // a cell across it leaves dark space between neighbours.
                circle(c.cr, cx, cy, cell * 0.38);
                colour(c.cr, lighter(tint, 0.3));
                cairo_fill(c.cr);
            }
}

void ledDecoration(Canvas& c, int index) {
    switch (index) {
    case 1:
        dotPicture(c,
                   {" ##   ## ", "#### ####", "#########", "#########", " ####### ", "  #####  ",
                    "   ###   ", "    #    "},
                   hex(0xFF4F7A));
        break;
    case 2:
        dotPicture(c,
                   {"        ##", "        ##", "     ## ##", "     ## ##", "  ## ## ##",
                    "  ## ## ##", "## ## ## ##", "## ## ## ##"},
                   kGreen);
        break;
    case 3:
        dotPicture(c,
                   {" ######### ", "#         #", "# ## ## ## ##", "# ## ## ## ##", "# ## ## ## ##",
                    "#         #", " ######### "},
                   kCyan);
        break;
    // The fourth picture sits in the default, so an index outside 1 to 3 still draws something.
    // Keep the number of pictures in step with set.decorations.
    default:
        dotPicture(c,
                   {"   ###   ", "  #####  ", " ## # ## ", "#########", "# ##### #", "# #   # #",
                    "   # #   "},
                   kAmber);
        break;
    }
}

} // namespace

void registerDigitalPieces(PainterRegistry& registry) {
    PieceSetArt set;
    set.sheet = "OX-digital";
    set.pieces = 1;
    set.dividers = 1;
    set.decorations = 4;
    // There is one variant of each piece, so the callbacks ignore the index they receive.
    set.x = [](Canvas& c, int) { ledX(c); };
    set.o = [](Canvas& c, int) { ledO(c); };
    set.divider = [](Canvas& c, int, double len, double th) {
        // Dots are 1.6 thicknesses apart and start one thickness in. With len 100 and th 10 they
        // sit at 10, 26, 42, 58, 74 and 90.
        for (double x = th; x < len - th / 2; x += th * 1.6) {
            circle(c.cr, x, th / 2, th * 0.36);
            colour(c.cr, kCyan, 0.9);
            cairo_fill(c.cr);
        }
    };
    set.decoration = ledDecoration;
    set.win = [](Canvas& c) { segmentedLine(c, {16, 24}, {16, 296}, 6, 8, lighter(kGreen, 0.3)); };
    set.lastMove = [](Canvas& c) {
        // Corner brackets like a camera's focus frame.
        cairo_t* cr = c.cr;
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        for (int corner = 0; corner < 4; ++corner) {
            // The low bit of corner picks right over left and the high bit bottom over top; the
            // signs turn the arms inward. Corner 3 runs from (88, 70) to (88, 88) to (70, 88).
            const double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
            const double x = corner % 2 ? 88 : 8, y = corner / 2 ? 88 : 8;
            cairo_move_to(cr, x, y + sy * 18);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + sx * 18, y);
        }
        colour(cr, kCyan);
        cairo_stroke(cr);
    };
    set.stroke = [](Canvas& c, const std::vector<Pt>& path, Rgb ink, double width) {
        // A lit tube: a faint bloom around a bright core.
        lineStroke(c, path, ink, width * 1.7, 0.3);
        // The core has to follow the wide pass, or the bloom would lie over it.
        lineStroke(c, path, ink, width);
    };
    // The set is local, but its callbacks capture nothing, so none of them depends on it after
    // this call.
    registerPieceSet(registry, set);
}

} // namespace art

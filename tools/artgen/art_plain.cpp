// Plain pieces: clean rounded shapes, for players who like it tidy.
#include "draw_kit.h"
#include "piece_set.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

const Rgb kNavy = hex(0x2B3A67);
const Rgb kCoral = hex(0xFF5A4F);

// Adds the two diagonals to the current path without stroking them. cairo_stroke clears the path,
// so callers must call this again before each stroke. The round cap stays set on the context until
// a restore.
void crossPath(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 72, 72);
    cairo_move_to(cr, 72, 24);
    cairo_line_to(cr, 24, 72);
}

} // namespace

void registerPlainPieces(PainterRegistry& registry) {
    PieceSetArt set;
    set.sheet = "OX-plain";
    set.pieces = 1;
    set.dividers = 1;
    set.decorations = 0;
    // Three passes build the cross from the bottom up: a shadow shifted by (1.5, 2.5), the body,
    // then a thin paler line along its middle.
    set.x = [](Canvas& c, int) {
        cairo_t* cr = c.cr;
        cairo_save(cr);
        cairo_translate(cr, 1.5, 2.5);
        crossPath(cr);
        cairo_set_line_width(cr, 15);
        colour(cr, {0, 0, 0}, 0.18);
        cairo_stroke(cr);
        cairo_restore(cr);
        crossPath(cr);
        // The restore above also undid the line width, so it has to be set again.
        cairo_set_line_width(cr, 15);
        colour(cr, kNavy);
        cairo_stroke(cr);
        crossPath(cr);
        cairo_set_line_width(cr, 5);
        colour(cr, lighter(kNavy, 0.25));
        cairo_stroke(cr);
    };
    set.o = [](Canvas& c, int) {
        cairo_t* cr = c.cr;
        cairo_set_line_width(cr, 14);
        // Same shadow shift as the cross, written straight into the centre.
        circle(cr, 49.5, 50.5, 27);
        colour(cr, {0, 0, 0}, 0.18);
        cairo_stroke(cr);
        circle(cr, 48, 48, 27);
        colour(cr, kCoral);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 4);
        // Runs from 189 to 288 degrees, which is the upper left with y growing downwards, so the
        // ring seems lit from there.
        cairo_arc(cr, 48, 48, 27, M_PI * 1.05, M_PI * 1.6);
        colour(cr, lighter(kCoral, 0.45));
        cairo_stroke(cr);
    };
    set.divider = [](Canvas& c, int, double len, double th) {
        // Centres a bar 4 thick: a th of 20 puts it between 8 and 12.
        roundedRect(c.cr, 1, th / 2 - 2, len - 2, 4, 2);
        colour(c.cr, hex(0x7A88A8));
        cairo_fill(c.cr);
    };
    set.win = [](Canvas& c) {
        roundedRect(c.cr, 10, 6, 12, 308, 6);
        colour(c.cr, hex(0xFF9F1C), 0.85);
        cairo_fill(c.cr);
        roundedRect(c.cr, 13, 10, 4, 300, 2);
        colour(c.cr, hex(0xFFE2A8), 0.9);
        cairo_fill(c.cr);
    };
    set.lastMove = [](Canvas& c) {
        roundedRect(c.cr, 8, 8, 80, 80, 18);
        colour(c.cr, hex(0xFFE066), 0.6);
        cairo_fill(c.cr);
    };
    set.stroke = [](Canvas& c, const std::vector<Pt>& path, Rgb ink, double width) {
        lineStroke(c, path, ink, width);
    };
    registerPieceSet(registry, set);
}

} // namespace art

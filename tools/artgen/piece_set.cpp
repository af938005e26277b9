/*
 * Registers painters for a piece set under names that start with its sheet name, then hands the
 * same sheet and stroke to the keyboard and reading marks.
 */
#include "piece_set.h"

#include "reading_marks.h"

#include <cmath>

namespace art {

void registerPieceSet(PainterRegistry& registry, const PieceSetArt& set) {
    const std::string p = set.sheet + "_";
    for (int i = 0; i < set.pieces; ++i) {
        // The lambda holds its own copy of set, because painters run later, when the caller's set
        // may be gone.
        registry.add(p + "X-" + std::to_string(i), [set, i](Canvas& c) { set.x(c, i); });
        registry.add(p + "O-" + std::to_string(i), [set, i](Canvas& c) { set.o(c, i); });
    }
    for (int k = 0; k < set.dividers; ++k) {
        registry.add(p + "H-" + std::to_string(k),
                     [set, k](Canvas& c) { set.divider(c, k, c.w, c.h); });
        registry.add(p + "V-" + std::to_string(k), [set, k](Canvas& c) {
            // Moves the origin to the top right and turns a quarter clockwise, so a point (l, t)
            // lands at (c.w - t, l): length runs down the frame, thickness leftwards.
            cairo_translate(c.cr, c.w, 0);
            cairo_rotate(c.cr, M_PI / 2);
            set.divider(c, k, c.h, c.w);
        });
    }
    for (int d = 1; d <= set.decorations; ++d)
        registry.add(p + "decoration_" + std::to_string(d),
                     [set, d](Canvas& c) { set.decoration(c, d); });
    registry.add(p + "win", set.win);
    registry.add(p + "lastmove", set.lastMove);
    registerKeyboardMarks(registry, set.sheet, set.stroke);
    registerReadingMarks(registry, set.sheet, set.stroke);
}

} // namespace art

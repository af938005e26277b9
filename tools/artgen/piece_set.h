#pragma once

#include "keyboard_marks.h"
#include "painter_registry.h"

#include <functional>
#include <string>

namespace art {

// The pictures of one piece set. Dividers are drawn lying down in a length x thickness box; the
// vertical ones are the same drawing turned upright.
struct PieceSetArt {
    std::string sheet;
    int pieces = 1, dividers = 1, decorations = 0;
    std::function<void(Canvas&, int variant)> x, o;
    std::function<void(Canvas&, int variant, double length, double thickness)> divider;
    std::function<void(Canvas&, int index)> decoration; // index from 1
    Painter win;      // a vertical stroke; the game scales and turns it along the winning row
    Painter lastMove; // drawn under the most recent piece
    KeyStroke stroke; // the set's tool, for the keyboard's cursor and focus ring
};

// Adds "<sheet>_X-n", "_O-n", "_V-k", "_H-k", "_decoration_i", "_win", "_lastmove", and the
// keyboard's "_cursor" and "_focus", and the reading aids' "_glyph_<c>".
void registerPieceSet(PainterRegistry& registry, const PieceSetArt& set);

} // namespace art

#pragma once

#include "keyboard_marks.h"
#include "painter_registry.h"

#include <string>

namespace art {

// The characters of the reading aids: move numbers on the stones and coordinates along the
// edges, single strokes written with the set's own tool, white on a dark rim so that they read
// on X and O, on light and dark boards alike.
inline constexpr const char* kReadingGlyphs = "0123456789abcdefghijklmno";

// "<sheet>_glyph_<c>" for every character c of kReadingGlyphs.
void registerReadingMarks(PainterRegistry& registry, const std::string& sheet,
                          const KeyStroke& stroke);

} // namespace art

#pragma once

#include "draw_kit.h"
#include "painter_registry.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

// A piece set's own drawing tool (pen, chalk, brush, LED, ...) along a path, in a colour.
using KeyStroke =
    std::function<void(Canvas&, const std::vector<kit::Pt>& path, kit::Rgb ink, double width)>;

// The border of "<sheet>_focus" that the game keeps unstretched when it slices the ring around a
// button; the ring's corners lie inside it.
constexpr double kFocusRingInset = 24;

// The keyboard's marks drawn with the set's tool, white on a dark rim so that the game can tint
// them with the design's colour and they show on light and dark boards alike:
// "<sheet>_cursor" frames the cell the keyboard points at, "<sheet>_focus" rings a button.
void registerKeyboardMarks(PainterRegistry& registry, const std::string& sheet,
                           const KeyStroke& stroke);

} // namespace art

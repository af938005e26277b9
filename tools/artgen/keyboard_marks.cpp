#include "keyboard_marks.h"

#include <cmath>

namespace art {

namespace {

using kit::Pt;

// A closed rounded rectangle, starting and ending in the middle of the top-left corner: where a
// hand-drawn stroke overlaps itself, the overlap stays inside a corner the game never stretches.
std::vector<Pt> roundedLoop(double x, double y, double w, double h, double r) {
    std::vector<Pt> points;
    const auto arc = [&](double cx, double cy, double from, double to) {
        for (int i = 0; i <= 8; ++i) {
            const double a = from + (to - from) * i / 8;
            points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    const double quarter = M_PI / 2;
    arc(x + r, y + r, 2.5 * quarter, 3 * quarter);
    arc(x + w - r, y + r, 3 * quarter, 4 * quarter);
    arc(x + w - r, y + h - r, 0, quarter);
    arc(x + r, y + h - r, quarter, 2 * quarter);
    arc(x + r, y + r, 2 * quarter, 2.6 * quarter);
    return points;
}

// The dark rim first, the white line on it.
void rimmedStroke(Canvas& c, const KeyStroke& stroke, const std::vector<Pt>& path, double width) {
    stroke(c, path, kit::hex(0x141414), width + 3);
    stroke(c, path, kit::hex(0xFFFFFF), width);
}

} // namespace

void registerKeyboardMarks(PainterRegistry& registry, const std::string& sheet,
                           const KeyStroke& stroke) {
    // The cursor: a square just inside the cell, open enough to show the piece under it.
    registry.add(sheet + "_cursor", [stroke](Canvas& c) {
        rimmedStroke(c, stroke, roundedLoop(12, 12, c.w - 24, c.h - 24, 14), 5);
    });
    registry.add(sheet + "_focus", [stroke](Canvas& c) {
        const double margin = 9;
        rimmedStroke(c, stroke,
                     roundedLoop(margin, margin, c.w - 2 * margin, c.h - 2 * margin,
                                 kFocusRingInset - margin - 3),
                     4);
    });
}

} // namespace art

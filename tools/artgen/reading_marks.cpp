#include "reading_marks.h"

#include <cmath>
#include <map>

namespace art {

namespace {

using kit::Pt;
using Strokes = std::vector<std::vector<Pt>>;

// The glyphs are drawn on a grid 10 wide and 15.5 high: capitals and digits from 1 to the
// baseline at 12, small letters from 5.5, descenders to 14.5.
constexpr double kGridWidth = 10;
constexpr double kGridHeight = 15.5;

// An arc from one angle to the other in degrees, counter-clockwise when `to` is larger, with
// the y axis pointing up as in geometry (the grid's own y axis points down).
std::vector<Pt> arc(double cx, double cy, double rx, double ry, double from, double to) {
    std::vector<Pt> points;
    const int steps = std::max(4, static_cast<int>(std::fabs(to - from) / 12));
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * M_PI / 180;
        points.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
    }
    return points;
}

std::vector<Pt> ring(double cx, double cy, double rx, double ry) {
    return arc(cx, cy, rx, ry, 0, 360);
}

// Points then an arc, as one stroke.
std::vector<Pt> join(std::vector<Pt> first, const std::vector<Pt>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A dot, as a stroke so short that the tool's round end makes it.
std::vector<Pt> dot(double x, double y) {
    return {{x, y - 0.25}, {x, y + 0.25}};
}

const std::map<char, Strokes>& glyphs() {
    static const std::map<char, Strokes> table{
        {'0', {ring(5, 6.5, 3.5, 5.5)}},
        {'1', {{{2.8, 3.2}, {5.5, 1}, {5.5, 12}}}},
        {'2', {join(arc(5, 4.3, 3.3, 3.3, 160, -40), {{1.6, 12}, {8.6, 12}})}},
        {'3', {join(arc(5, 3.9, 3.1, 2.9, 150, -90), arc(5, 9.4, 3.4, 2.6, 90, -150))}},
        {'4', {{{6.8, 12}, {6.8, 1}, {1.2, 8.6}, {8.8, 8.6}}}},
        {'5', {join({{8.2, 1}, {2.4, 1}, {1.9, 5.6}}, arc(5, 8.4, 3.4, 3.6, 140, -140))}},
        {'6', {join({{7.6, 1.4}, {5, 2.2}, {3, 4}, {1.9, 6.3}}, arc(5, 8.7, 3.3, 3.3, 180, 540))}},
        {'7', {{{1.4, 1}, {8.6, 1}, {3.8, 12}}}},
        {'8', {ring(5, 3.8, 2.8, 2.8), ring(5, 9.2, 3.3, 2.8)}},
        {'9', {join(arc(5, 4.3, 3.3, 3.3, 0, 360), {{8.1, 7.5}, {6.5, 10.3}, {3.4, 12}})}},
        {'a', {ring(4.6, 8.75, 3.25, 3.25), {{7.85, 5.5}, {7.85, 12}}}},
        {'b', {{{1.8, 1}, {1.8, 12}}, ring(5.05, 8.75, 3.25, 3.25)}},
        {'c', {arc(5.3, 8.75, 3.25, 3.25, 45, 315)}},
        {'d', {ring(4.95, 8.75, 3.25, 3.25), {{8.2, 1}, {8.2, 12}}}},
        {'e', {join({{1.7, 8.75}, {8.2, 8.75}}, arc(4.95, 8.75, 3.25, 3.25, 0, 320))}},
        {'f', {join(arc(6.5, 3.2, 2.2, 2.2, 20, 180), {{4.3, 12}}), {{2, 5.5}, {7, 5.5}}}},
        {'g', {ring(4.6, 8.6, 3.1, 3.1), join({{7.7, 5.5}}, arc(4.9, 12.3, 2.8, 2.2, 0, -150))}},
        {'h', {{{1.8, 1}, {1.8, 12}}, join(arc(4.8, 8.2, 3, 3, 180, 0), {{7.8, 12}})}},
        {'i', {{{5, 5.5}, {5, 12}}, dot(5, 2.6)}},
        {'j', {join({{6, 5.5}}, arc(3.6, 12.4, 2.4, 2.1, 0, -160)), dot(6, 2.6)}},
        {'k', {{{2, 1}, {2, 12}}, {{7.5, 5.5}, {2, 9.5}}, {{3.8, 8.3}, {8, 12}}}},
        {'l', {join({{4.5, 1}}, arc(6.3, 10.4, 1.8, 1.6, 180, 300))}},
        {'m',
         {{{1.3, 12}, {1.3, 5.5}},
          join(arc(3.15, 7.5, 1.85, 2, 180, 0), {{5, 12}}),
          join(arc(6.85, 7.5, 1.85, 2, 180, 0), {{8.7, 12}})}},
        {'n', {{{1.8, 12}, {1.8, 5.5}}, join(arc(4.8, 8.5, 3, 3, 180, 0), {{7.8, 12}})}},
        {'o', {ring(5, 8.75, 3.3, 3.3)}},
    };
    return table;
}

// The glyph's strokes in the canvas, centred, with room around for the rim.
Strokes placed(const Strokes& strokes, const Canvas& c, double margin) {
    const double scale =
        std::min((c.w - 2 * margin) / kGridWidth, (c.h - 2 * margin) / kGridHeight);
    const double left = (c.w - scale * kGridWidth) / 2;
    const double top = (c.h - scale * kGridHeight) / 2;
    Strokes out;
    for (const std::vector<Pt>& stroke : strokes) {
        std::vector<Pt> points;
        for (const Pt& p : stroke) points.push_back({left + p.x * scale, top + p.y * scale});
        out.push_back(std::move(points));
    }
    return out;
}

} // namespace

void registerReadingMarks(PainterRegistry& registry, const std::string& sheet,
                          const KeyStroke& stroke) {
    for (const char* g = kReadingGlyphs; *g != 0; ++g) {
        const char character = *g;
        registry.add(sheet + "_glyph_" + character, [stroke, character](Canvas& c) {
            // The lines are bold and their dark rim wide, so that a number reads on a bright
            // piece too; the glyph keeps the size the thinner tool's bloom left it room for.
            const double width = c.h * 0.12;
            const Strokes strokes = placed(glyphs().at(character), c, 1.6 * c.h * 0.09 + 1.5);
            // Every rim first, so that no rim crosses a white line drawn before it.
            for (const std::vector<Pt>& s : strokes) stroke(c, s, kit::hex(0x141414), width + 5);
            for (const std::vector<Pt>& s : strokes) stroke(c, s, kit::hex(0xFFFFFF), width);
        });
    }
}

} // namespace art

#pragma once

#include "stage/backend.h"
#include "stage/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };
// Shrink lowers the font size until the text fits the label's fixed dimensions.
enum class Overflow { None, Shrink };

struct LabelStyle {
    float fontSize = 12;
    float maxLineWidth = 0; // 0: lines are only broken at '\n'
    Size dimensions;        // a zero width or height is free, following the text
    TextHAlignment horizontal = TextHAlignment::Left;
    TextVAlignment vertical = TextVAlignment::Top;
    Overflow overflow = Overflow::None;
    int outlineWidth = 0;
};

// Where each line of a label goes. Line positions are from the top-left corner of the content,
// as the text rasteriser takes them.
struct LabelLayout {
    float fontSize = 0;
    float lineHeight = 0;
    Size contentSize;
    std::vector<TextRaster::Line> lines;
    // The part of the content the lines cover, from the bottom-left corner as nodes measure.
    Rect textBox;
    bool fits = true;
};

using FontAtSize = std::function<std::shared_ptr<Font>(float pixelSize)>;

// Breaks text into lines no wider than `maxWidth` at spaces; a word wider than a line is cut
// between characters, and `cutWord` is set. '\n' always starts a new line.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const Font& font,
                                  bool* cutWord);

// Lays a label out. With Overflow::Shrink and a fixed width or height, the largest font size up
// to the requested one whose layout fits (no cut words, no lines below the bottom) is used;
// whole pixel sizes are tried below the requested size, down to 1.
LabelLayout layoutLabel(std::string_view text, const LabelStyle& style, const FontAtSize& fontAt);

} // namespace stage

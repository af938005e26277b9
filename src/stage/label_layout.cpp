/*
 * Breaks text into lines, places them in a box and, when asked, searches for a font size that
 * fits. layoutLabel gets a font for each size it tries and hands it to layoutAt, which wraps the
 * text, measures the lines and derives content size, offsets and fit. Wrapping splits at newlines
 * first, then at spaces, and inside a word only when the word alone is too wide.
 */
#include "stage/label_layout.h"

#include "stage/utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stage {

namespace {

std::size_t utf8Length(std::string_view text, std::size_t at) {
    return decodeUtf8(text, at).length;
}

// Appends `word` to the lines, cut into pieces that fit; the last piece stays open in `line`.
void placeLongWord(std::string_view word, float maxWidth, const Font& font,
                   std::vector<std::string>& lines, std::string& line) {
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = utf8Length(word, i);
        std::string longer = line + std::string(word.substr(i, n));
        // An empty line accepts a character even if it is too wide, so no empty pieces are made.
        // With characters 10 wide and maxWidth 25, "abcde" gives "ab" and "cd", and "e" stays open
        // for the next word.
        if (!line.empty() && font.textWidth(longer) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::string(word.substr(i, n));
        } else {
            line = std::move(longer);
        }
        i += n;
    }
}

void wrapParagraph(std::string_view paragraph, float maxWidth, const Font& font,
                   std::vector<std::string>& lines, bool* cutWord) {
    std::string line;
    std::size_t start = 0;
    // With <=, an empty paragraph still enters once; start ends up one past the size, which stops
    // the loop.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        // Leading, trailing and repeated spaces give empty words; skipping them collapses each run
        // to one space, or to none at a line's edge.
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (font.textWidth(candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        line.clear();
        if (font.textWidth(word) <= maxWidth) {
            line = std::string(word);
        } else {
            if (cutWord) *cutWord = true;
            placeLongWord(word, maxWidth, font, lines, line);
        }
    }
    // An empty paragraph adds an empty line here, which keeps blank lines in the text's height.
    lines.push_back(std::move(line));
}

LabelLayout layoutAt(std::string_view text, const LabelStyle& style, float fontSize,
                     const Font& font) {
    LabelLayout layout;
    layout.fontSize = fontSize;
    layout.lineHeight = font.lineHeight();
    const float outline = static_cast<float>(style.outlineWidth);
    float wrapWidth = std::numeric_limits<float>::infinity();
    if (style.dimensions.width > 0)
        wrapWidth = style.dimensions.width - 2 * outline;
    else if (style.maxLineWidth > 0)
        wrapWidth = style.maxLineWidth - 2 * outline;
    // An outline can use up the whole width: 6 wide with an outline of 4 leaves 6 - 8 = -2, raised
    // to 1. An infinite width is unaffected.
    wrapWidth = std::max(wrapWidth, 1.0f);

    bool cut = false;
    const std::vector<std::string> lines = wrapText(text, wrapWidth, font, &cut);

    std::vector<float> widths;
    float textWidth = 0;
    for (const auto& line : lines) {
        widths.push_back(font.textWidth(line));
        textWidth = std::max(textWidth, widths.back());
    }
    const float textHeight = layout.lineHeight * static_cast<float>(lines.size());
    const Size& dims = style.dimensions;
    layout.contentSize = {dims.width > 0 ? dims.width : textWidth + 2 * outline,
                          dims.height > 0 ? dims.height : textHeight + 2 * outline};
    // Width is judged only through cut words, since wrapping has already kept the other lines
    // within it.
    layout.fits = !cut && (dims.height <= 0 || textHeight + 2 * outline <= dims.height);

    const Size content = layout.contentSize;
    float top = outline;
    // In a content height of 100, two lines of 20 start at (100 - 40) / 2 = 30 when centred; at
    // the bottom with an outline of 2 they start at 100 - 40 - 2 = 58.
    if (style.vertical == TextVAlignment::Center) top = (content.height - textHeight) / 2;
    if (style.vertical == TextVAlignment::Bottom) top = content.height - textHeight - outline;
    // The range starts inside out and grows with each line that has width; if none has, right
    // stays 0 and textBox stays empty.
    float left = content.width, right = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float x = outline;
        if (style.horizontal == TextHAlignment::Center) x = (content.width - widths[i]) / 2;
        if (style.horizontal == TextHAlignment::Right) x = content.width - widths[i] - outline;
        layout.lines.push_back({lines[i], x, top + layout.lineHeight * static_cast<float>(i)});
        if (widths[i] > 0) {
            left = std::min(left, x);
            right = std::max(right, x + widths[i]);
        }
    }
    if (right > left)
        layout.textBox = {{left, content.height - top - textHeight}, {right - left, textHeight}};
    return layout;
}

} // namespace

// Empty text gives one empty line, and a trailing newline adds one: "a\n" becomes "a" and "".
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const Font& font,
                                  bool* cutWord) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        wrapParagraph(text.substr(start, end - start), maxWidth, font, lines, cutWord);
        start = end + 1;
    }
    return lines;
}

LabelLayout layoutLabel(std::string_view text, const LabelStyle& style, const FontAtSize& fontAt) {
    auto attempt = [&](float size) -> LabelLayout {
        const auto font = fontAt(size);
        // A size whose font does not open counts as not fitting, so the search moves on to smaller
        // sizes.
        if (!font) {
            LabelLayout none;
            none.fontSize = size;
            none.fits = false;
            return none;
        }
        return layoutAt(text, style, size, *font);
    };
    LabelLayout layout = attempt(style.fontSize);
    // With both dimensions free the content grows with the text, so there is nothing to shrink
    // into.
    const bool fixed = style.dimensions.width > 0 || style.dimensions.height > 0;
    if (style.overflow != Overflow::Shrink || !fixed || layout.fits) return layout;
    // Binary search over whole sizes below the requested one for the largest that fits.
    int low = 1, high = static_cast<int>(std::ceil(style.fontSize)) - 1;
    // Size 1 is the result when no size fits, so the returned layout can still have fits false.
    LabelLayout best = attempt(1);
    while (low <= high) {
        const int mid = (low + high) / 2;
        LabelLayout candidate = attempt(static_cast<float>(mid));
        // The search relies on smaller sizes fitting whenever a larger one does. For a requested
        // 24 where 15 is the largest that fits, it tries 12 (fits), 18 (no), 15 (fits) and 16
        // (no), then returns 15.
        if (candidate.fits) {
            best = std::move(candidate);
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

} // namespace stage

/*
 * Cuts text into stretches that one font can draw, and measures text by adding up the widths of
 * those stretches. splitRuns steps through the text with decodeUtf8 and lengthens the last run
 * while the font stays the same. The runs are views into the caller's text, which must outlive
 * them.
 */
#include "stage/text_runs.h"

#include "stage/utf8.h"

#include <algorithm>

namespace stage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The character starting at `at` and how many bytes it takes; a byte that is no character
// stands for U+FFFD.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t at) {
    const Utf8Char c = decodeUtf8(text, at);
    return {c.valid ? c.code : kReplacement, c.length};
}

std::size_t firstFontWith(char32_t character, const std::vector<const Font*>& fonts) {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i]->hasGlyph(character)) return i;
    // Index 0 also stands for "no font has it".
    return 0;
}

} // namespace

std::vector<TextRun> splitRuns(std::string_view text, const std::vector<const Font*>& fonts) {
    std::vector<TextRun> runs;
    if (text.empty()) return runs;
    if (fonts.size() == 1) return {{0, text}};
    for (std::size_t at = 0; at < text.size();) {
        const auto [character, length] = decodeAt(text, at);
        std::size_t font = 0;
        // The length tells a bad byte from a real U+FFFD, which takes three bytes in UTF-8 and is
        // looked up like other characters.
        if (character == kReplacement && length == 1)
            font = 0;
        else if (character == ' ' && !runs.empty() && fonts[runs.back().font]->hasGlyph(' '))
            font = runs.back().font;
        else
            font = firstFontWith(character, fonts);
        // Runs touch each other, so growing the view is enough: a run of 4 bytes at offset 3 plus
        // a 2-byte character becomes substr(3, 6).
        if (!runs.empty() && runs.back().font == font)
            runs.back().text = text.substr(runs.back().text.data() - text.data(),
                                           runs.back().text.size() + length);
        else
            runs.push_back({font, text.substr(at, length)});
        at += length;
    }
    return runs;
}

FallbackFont::FallbackFont(std::vector<std::shared_ptr<Font>> fonts) : m_fonts(std::move(fonts)) {
    // Same order as m_fonts, so a run's index fits both lists.
    for (const auto& font : m_fonts) m_order.push_back(font.get());
}

float FallbackFont::textWidth(std::string_view text) const {
    float width = 0;
    for (const TextRun& run : splitRuns(text, m_order))
        width += m_fonts[run.font]->textWidth(run.text);
    return width;
}

bool FallbackFont::hasGlyph(char32_t character) const {
    return std::any_of(m_order.begin(), m_order.end(),
                       [character](const Font* font) { return font->hasGlyph(character); });
}

} // namespace stage

#include "stage/text_runs.h"

#include <algorithm>

namespace stage {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character starting at `at` and how many bytes it takes; a malformed or cut-off
// sequence is one byte standing for U+FFFD.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return {kReplacement, 1};
    }
    if (at + length > text.size()) return {kReplacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) return {kReplacement, 1};
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, length};
}

std::size_t firstFontWith(char32_t character, const std::vector<const Font*>& fonts) {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i]->hasGlyph(character)) return i;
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
        if (character == kReplacement && length == 1)
            font = 0;
        else if (character == ' ' && !runs.empty() && fonts[runs.back().font]->hasGlyph(' '))
            font = runs.back().font;
        else
            font = firstFontWith(character, fonts);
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

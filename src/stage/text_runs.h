#pragma once

#include "stage/backend.h"

#include <memory>
#include <string_view>
#include <vector>

namespace stage {

// A stretch of text drawn with one font; `font` indexes the fonts it was split by.
struct TextRun {
    std::size_t font = 0;
    std::string_view text;
};

// Splits UTF-8 text into runs, each character going to the first of `fonts` that has a glyph
// for it. A space stays in the run before it when that run's font has one, so a phrase of
// fallback letters is one run with even spacing. A character no font has, and a byte that is
// not UTF-8, go to the first font, which draws its missing-glyph box. With one font the whole
// text is one run. `fonts` must not be empty.
std::vector<TextRun> splitRuns(std::string_view text, const std::vector<const Font*>& fonts);

// A label's font with fallback fonts behind it, all at one pixel size: text is measured run by
// run as the renderer draws it, so wrapping and shrinking see the widths that are drawn. Lines
// are as high as the first font's.
class FallbackFont : public Font {
public:
    // The first font is the label's own; `fonts` must not be empty.
    explicit FallbackFont(std::vector<std::shared_ptr<Font>> fonts);
    float textWidth(std::string_view text) const override;
    float lineHeight() const override { return m_fonts.front()->lineHeight(); }
    bool hasGlyph(char32_t character) const override;

private:
    std::vector<std::shared_ptr<Font>> m_fonts;
    std::vector<const Font*> m_order;
};

} // namespace stage

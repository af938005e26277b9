/*
 * Splits mixed-script text into runs by font, then checks that measuring, wrapping and shrinking
 * follow the same split. Fonts with made-up glyph ranges and fixed widths take the place of real
 * ones, so an expected width can be worked out by hand. The first tests flatten the runs into
 * pairs of font index and text; the later ones put the same fonts into a fallback font and look
 * only at the widths and layouts that come out.
 */
#include "fakes.h"
#include "stage/label_layout.h"
#include "stage/text_runs.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace stage::test {
namespace {

// A font with glyphs for a set of character ranges only, each `advance` pixels wide.
class RangeFont : public Font {
public:
    RangeFont(std::vector<std::pair<char32_t, char32_t>> ranges, float advance)
        : m_ranges(std::move(ranges)), m_advance(advance) {}
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "Да" is four
    // bytes but two advances. A stray 0xFF is no continuation byte, so it counts as one character.
    float textWidth(std::string_view text) const override {
        float width = 0;
        for (char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) width += m_advance;
        return width;
    }
    float lineHeight() const override { return 10; }
    bool hasGlyph(char32_t character) const override {
        for (const auto& [first, last] : m_ranges)
            if (character >= first && character <= last) return true;
        return false;
    }

private:
    std::vector<std::pair<char32_t, char32_t>> m_ranges;
    float m_advance;
};

// Both the Latin and the Cyrillic font have the space, which lets the cases show which of them
// keeps it. Their advances differ, so a width tells which font measured each character.
const RangeFont kLatin({{0x20, 0x7E}}, 5);
const RangeFont kCyrillic({{0x20, 0x20}, {0x400, 0x4FF}}, 8);
const RangeFont kGreek({{0x370, 0x3FF}}, 6);

using Runs = std::vector<std::pair<std::size_t, std::string>>;

// The number in each pair is the font's position in `fonts`. The text is copied, so the result
// does not depend on the run's own storage.
Runs runsOf(std::string_view text, const std::vector<const Font*>& fonts) {
    Runs runs;
    for (const TextRun& run : splitRuns(text, fonts)) runs.emplace_back(run.font, run.text);
    return runs;
}

TEST(TextRuns, EachCharacterGoesToTheFirstFontWithItsGlyph) {
    struct Case {
        const char* title;
        const char* text;
        Runs runs;
    };
    // A space stays with the run before it if that font has one: "Уровень " remains in font 1,
    // while a leading space has no run to join and goes to font 0. Bytes that form no character
    // also go to font 0; in "\xD0\x41" the bad byte and the following "A" both land there and
    // merge into one run.
    const Case cases[] = {
        {"all in the first font", "Play 3", {{0, "Play 3"}}},
        {"all in the fallback", "Играть", {{1, "Играть"}}},
        {"spaces stay in a fallback phrase", "Новая игра", {{1, "Новая игра"}}},
        {"mixed", "Menu Меню", {{0, "Menu "}, {1, "Меню"}}},
        {"digits back in the first font", "Уровень 3", {{1, "Уровень "}, {0, "3"}}},
        {"a leading space", " Да", {{0, " "}, {1, "Да"}}},
        {"the second fallback", "a\xCE\xB1\xD0\xB1", {{0, "a"}, {2, "\xCE\xB1"}, {1, "\xD0\xB1"}}},
        {"no font has it: the first font's box",
         "\xE4\xB8\xAD\xD0\xB1",
         {{0, "\xE4\xB8\xAD"}, {1, "\xD0\xB1"}}},
        {"a stray byte", "\xD0\xB1\xFF\xD0\xB1", {{1, "\xD0\xB1"}, {0, "\xFF"}, {1, "\xD0\xB1"}}},
        {"a sequence cut short", "\xD0\xB1\xD0", {{1, "\xD0\xB1"}, {0, "\xD0"}}},
        {"a lead byte without its follower", "\xD0\x41", {{0, "\xD0\x41"}}},
        {"nothing", "", {}},
    };
    const std::vector<const Font*> fonts{&kLatin, &kCyrillic, &kGreek};
    for (const auto& c : cases) EXPECT_EQ(runsOf(c.text, fonts), c.runs) << c.title;
}

TEST(TextRuns, OneFontKeepsTheWholeTextEvenWithoutItsGlyphs) {
    EXPECT_EQ(runsOf("Да, yes", {&kLatin}), (Runs{{0, "Да, yes"}}));
    EXPECT_EQ(runsOf("Да, yes", {&kGreek}), (Runs{{0, "Да, yes"}}));
}

std::shared_ptr<Font> latinWithCyrillic() {
    return std::make_shared<FallbackFont>(std::vector<std::shared_ptr<Font>>{
        std::make_shared<RangeFont>(kLatin), std::make_shared<RangeFont>(kCyrillic)});
}

TEST(FallbackFont, MeasuresEachRunWithItsFont) {
    const auto font = latinWithCyrillic();
    // The space belongs to the Latin run: 25 + 32 = 57 px. Given to the Cyrillic font it would
    // make 60.
    EXPECT_FLOAT_EQ(font->textWidth("Menu Меню"), 5 * 5 + 4 * 8);
    EXPECT_FLOAT_EQ(font->textWidth("Новая игра"), 10 * 8);
    EXPECT_FLOAT_EQ(font->textWidth("Play"), 4 * 5);
    EXPECT_FLOAT_EQ(font->lineHeight(), 10);
    EXPECT_TRUE(font->hasGlyph(U'ж'));
    EXPECT_FALSE(font->hasGlyph(U'α'));
}

TEST(FallbackFont, WrappingAndShrinkingUseTheFallbackWidths) {
    const auto font = latinWithCyrillic();
    // "да да" is 5 x 8 = 40 px; measured in the Latin font alone all of "да да да" would be.
    bool cut = false;
    EXPECT_EQ(wrapText("да да да", 40, *font, &cut), (std::vector<std::string>{"да да", "да"}));
    EXPECT_FALSE(cut);

    // At size s the Cyrillic font is 0.8 s per character: "данные" (6) fits 60 px from 12 down.
    LabelStyle style;
    style.fontSize = 20;
    style.dimensions = {60, 40};
    style.overflow = Overflow::Shrink;
    // The layout asks for a font by size, so both faces must be built at that same size. At 13 the
    // six letters would need 62.4 px, over the 60 allowed; at 12 they need 57.6.
    const LabelLayout layout = layoutLabel("данные", style, [](float size) {
        return std::make_shared<FallbackFont>(std::vector<std::shared_ptr<Font>>{
            std::make_shared<FakeFont>(size, 0.5f, true), std::make_shared<FakeFont>(size, 0.8f)});
    });
    EXPECT_FLOAT_EQ(layout.fontSize, 12);
    EXPECT_TRUE(layout.fits);
}

} // namespace
} // namespace stage::test

/*
 * Checks text at three levels: wrapText splits it into lines, layoutLabel places the lines in a
 * box and settles the font size, and Label turns the result into a picture. The first two run on a
 * fake font with simple arithmetic, so expected pixels can be worked out by hand. The Label tests
 * use the stage fixture, where font files are short text files and the fakes record what was
 * rendered and drawn; a test changes a label, draws a frame and reads those records.
 */
#include "stage_fixture.h"

#include <string>
#include <vector>

namespace stage::test {
namespace {

// The fake font: each character is size/2 wide, each line `size` high.
FontAtSize fakeFonts() {
    return [](float size) { return std::make_shared<FakeFont>(size); };
}

struct WrapCase {
    const char* text;
    float width; // at size 10: 5 px per character
    std::vector<std::string> lines;
    // True when a word wider than the line had to be split, not when the text merely wrapped at a
    // space.
    bool cut;
};

// A line may fill the width exactly: "one two" takes 7 x 5 = 35 px, so it stays whole at 35 and
// breaks at 34. Width counts characters, not bytes: the three two-byte characters of the escaped
// text's last word take 15 px, where counting bytes would give 30. Empty text still gives one
// empty line.
TEST(LabelLayout, WrapsAtSpacesAndCutsOnlyWordsWiderThanALine) {
    const WrapCase cases[] = {
        {"one two three", 1000, {"one two three"}, false},
        {"one two three", 35, {"one two", "three"}, false}, // "one two" is 7 characters
        {"one two three", 34, {"one", "two", "three"}, false},
        {"a\nb c", 1000, {"a", "b c"}, false},
        {"abcdefgh", 20, {"abcd", "efgh"}, true},
        {"go abcdef", 20, {"go", "abcd", "ef"}, true},
        {"\xD0\xB4\xD0\xB0 \xD0\xBD\xD0\xB5\xD1\x82",
         15,
         {"\xD0\xB4\xD0\xB0", "\xD0\xBD\xD0\xB5\xD1\x82"},
         false},
        {"", 100, {""}, false},
    };
    const FakeFont font(10);
    for (const auto& c : cases) {
        // Fresh for each case, so a flag set by an earlier split word cannot pass for this one's.
        bool cut = false;
        EXPECT_EQ(wrapText(c.text, c.width, font, &cut), c.lines) << c.text;
        EXPECT_EQ(cut, c.cut) << c.text;
    }
}

// Centred, "aaaa" starts at (30 - 20) / 2 = 5 and "bb" at (30 - 10) / 2 = 10, and the two 10 px
// lines start at (100 - 20) / 2 = 40. Here y grows downwards, so the second line lies at top + 10.
TEST(LabelLayout, AlignmentPlacesLinesInsideFixedDimensions) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float firstX, secondX, top;
    };
    // "aaaa bb" (35 px) at size 10 in a 30x100 box: "aaaa" (20 px) over "bb" (10 px).
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, 0, 0, 0},
        {TextHAlignment::Center, TextVAlignment::Center, 5, 10, 40},
        {TextHAlignment::Right, TextVAlignment::Bottom, 10, 20, 80},
    };
    for (const auto& c : cases) {
        LabelStyle style;
        style.fontSize = 10;
        style.dimensions = {30, 100};
        style.horizontal = c.h;
        style.vertical = c.v;
        const LabelLayout layout = layoutLabel("aaaa bb", style, fakeFonts());
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.lines[0].x, c.firstX);
        EXPECT_FLOAT_EQ(layout.lines[1].x, c.secondX);
        EXPECT_FLOAT_EQ(layout.lines[0].y, c.top);
        EXPECT_FLOAT_EQ(layout.lines[1].y, c.top + 10);
        EXPECT_EQ(layout.contentSize, (Size{30, 100}));
    }
}

TEST(LabelLayout, FreeSizeFollowsTheTextAndTheOutline) {
    LabelStyle style;
    style.fontSize = 10;
    style.maxLineWidth = 36; // 32 px for text inside a 2 px outline
    style.outlineWidth = 2;
    style.horizontal = TextHAlignment::Center;
    const LabelLayout layout = layoutLabel("aaaa bbbbbb", style, fakeFonts());
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.contentSize, (Size{34, 24})); // widest line 30 + 2 x 2; two lines + 2 x 2
    // The shorter line is centred against the widest one, then moved in by the outline: 2 + (30 -
    // 20) / 2 = 7.
    EXPECT_FLOAT_EQ(layout.lines[0].x, 7);
    EXPECT_FLOAT_EQ(layout.lines[1].x, 2);
    EXPECT_FLOAT_EQ(layout.lines[0].y, 2);
}

// A dimension of 0 leaves that side free, so "height only" is bound just by four lines in 40 px.
// The expected size is the largest that fits, and a size that already fits is kept.
TEST(LabelLayout, ShrinkLowersTheSizeUntilTheTextFits) {
    struct Case {
        const char* title;
        const char* text;
        Size dimensions;
        Overflow overflow;
        float expectedSize;
    };
    const Case cases[] = {
        // 10 characters at 20 px are 100 px wide: fits 100 x 20 exactly.
        {"already fits", "abcdefghij", {100, 20}, Overflow::Shrink, 20},
        // One word of 10 characters in 60 px: 12 px makes 60.
        {"long word", "abcdefghij", {60, 40}, Overflow::Shrink, 12},
        // Two words need two lines at size s (5 characters of s/2 each in 50 px: s <= 20),
        // which must fit 30 px of height: s <= 15.
        {"lines too tall", "abcde fghij", {50, 30}, Overflow::Shrink, 15},
        {"height only", "a\nb\nc\nd", {0, 40}, Overflow::Shrink, 10},
        {"no shrink without the mode", "abcdefghij", {60, 40}, Overflow::None, 20},
    };
    for (const auto& c : cases) {
        LabelStyle style;
        style.fontSize = 20;
        style.dimensions = c.dimensions;
        style.overflow = c.overflow;
        const LabelLayout layout = layoutLabel(c.text, style, fakeFonts());
        EXPECT_FLOAT_EQ(layout.fontSize, c.expectedSize) << c.title;
        if (c.overflow == Overflow::Shrink) {
            EXPECT_TRUE(layout.fits) << c.title;
        }
    }
}

class LabelTest : public StageTest {
protected:
    // The comic, latin and wide files hold the same text, so the fakes can tell them apart only by
    // path, while broken.ttf differs in content and is refused as a font.
    void SetUp() override {
        StageTest::SetUp();
        folder.write("fonts/comic.ttf", "font");
        folder.write("fonts/broken.ttf", "not a font");
        folder.write("fonts/latin.ttf", "font");
        folder.write("fonts/wide.ttf", "font");
        FileUtils::getInstance()->setSearchPaths({"fonts"});
    }
};

// A refused setFont must leave the label as it was: "hello" stays 5 x 10 = 50 px wide, where size
// 30 would make it 75.
TEST_F(LabelTest, CreationFailsCleanlyWithoutAUsableFont) {
    EXPECT_EQ(Label::createWithTTF("x", "missing.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithTTF("x", "broken.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithTTF("x", "comic.ttf", 0), nullptr);
    auto label = Label::createWithTTF("hello", "comic.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), (Size{50, 20}));
    EXPECT_FALSE(label->setFont("broken.ttf", 30));
    EXPECT_EQ(label->getContentSize(), (Size{50, 20}));
}

TEST_F(LabelTest, PictureIsRenderedOnceUntilTextOrStyleChanges) {
    auto scene = Scene::create();
    auto label = Label::createWithTTF("hello", "comic.ttf", 20);
    scene->addChild(label);
    run(scene);
    Director* d = Director::getInstance();
    d->drawScene();
    d->drawScene();
    EXPECT_EQ(fonts.rendered.size(), 1u);
    label->setString("hello");
    d->drawScene();
    EXPECT_EQ(fonts.rendered.size(), 1u);
    label->setString("world");
    d->drawScene();
    label->enableOutline({0, 0, 100, 150}, 3);
    d->drawScene();
    // One picture each for the first draw, the new text and the outline; setting the same text
    // again added none.
    ASSERT_EQ(fonts.rendered.size(), 3u);
    const TextRaster& last = fonts.rendered.back();
    EXPECT_EQ(last.outlineWidth, 3);
    EXPECT_EQ(last.size, (Size{56, 26}));
    EXPECT_EQ(last.lines.at(0).text, "world");
    // One quad after five draws, so the list holds the last frame's alone. Its corner lies half of
    // 56 x 26 from the origin.
    ASSERT_EQ(graphics.quads.size(), 1u);
    // Anchored in the middle at the origin.
    EXPECT_EQ(graphics.quads[0].corners[0].position, (Vec2{-28, -13}));
}

TEST_F(LabelTest, ShrinkingLabelReportsTheRenderedSize) {
    auto label = Label::createWithTTF("a rather long caption", "comic.ttf", 40, {100, 40},
                                      TextHAlignment::Center, TextVAlignment::Center);
    ASSERT_NE(label, nullptr);
    label->setOverflow(Overflow::Shrink);
    // The size asked for is kept and just the rendered one gives way: at 40 the word "caption"
    // alone is 7 x 20 = 140 px in a box of 100.
    EXPECT_FLOAT_EQ(label->getFontSize(), 40);
    EXPECT_LT(label->getRenderedFontSize(), 40);
    EXPECT_TRUE(label->getLayout().fits);
    EXPECT_EQ(label->getContentSize(), (Size{100, 40}));
}

// The text has six characters with its space, so the second case measures 15 + 24 = 39 px. There
// broken.ttf exists and is handed on, missing.ttf has no file and is left out, and the list keeps
// its order.
TEST_F(LabelTest, CharactersTheFontLacksAreMeasuredAndDrawnWithTheFallbacks) {
    struct Case {
        const char* title;
        std::vector<std::string> fallbacks;
        const char* font;
        float width;                   // at size 10: 5 px per Latin character, 8 per "wide" one
        std::vector<std::string> sent; // fallback files handed to the rasteriser
    };
    const std::string wide = folder.file("fonts/wide.ttf");
    const Case cases[] = {
        {"no fallbacks", {}, "latin.ttf", 6 * 5, {}},
        {"a missing fallback is passed over, a broken one measures nothing",
         {"missing.ttf", "broken.ttf", "wide.ttf"},
         "latin.ttf",
         3 * 5 + 3 * 8,
         {folder.file("fonts/broken.ttf"), wide}},
        {"the label's own font is not its fallback", {"wide.ttf"}, "wide.ttf", 6 * 8, {}},
    };
    for (const auto& c : cases) {
        Director::getInstance()->setFallbackFonts(c.fallbacks);
        auto scene = Scene::create();
        auto label = Label::createWithTTF("ab где", c.font, 10);
        ASSERT_NE(label, nullptr) << c.title;
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width) << c.title;
        scene->addChild(label);
        run(scene);
        Director::getInstance()->drawScene();
        ASSERT_FALSE(fonts.rendered.empty()) << c.title;
        EXPECT_EQ(fonts.rendered.back().fallbackFontPaths, c.sent) << c.title;
    }
}

} // namespace
} // namespace stage::test

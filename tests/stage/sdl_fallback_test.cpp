/*
 * Draws labels with real fonts in an offscreen SDL host and compares the pixels, to show that
 * letters a caption's font lacks come from the fallback fonts in both measuring and drawing. The
 * fixture opens the host and points file lookup at the built content; label() makes a caption,
 * draw() shows it alone and reads it back as a Picture. Tests then compare it with pictures of the
 * same text drawn by one font alone. The Director and FileUtils are shared by all tests, so the
 * fixture and tests restore what they change.
 */
#include "stage/sdl/sdl_graphics.h"
#include "stage/sdl/sdl_host.h"
#include "stage/stage.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace stage::test {
namespace {

// A label's picture as the offscreen renderer shows it on black, rows from the top.
struct Picture {
    // Pixels are stored row by row, width * height of them, as 32-bit ARGB.
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels;

    // Does no bounds check, so x and y must lie inside the picture. Red is enough to find the
    // letters, since label() draws white text on black.
    int red(int x, int y) const { return static_cast<int>((pixels[y * width + x] >> 16) & 0xFF); }
    bool lit(int x, int y) const { return red(x, y) > 127; }
    // The pixel at (x, y), black outside the picture.
    Uint32 at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xFF000000;
        return pixels[y * width + x];
    }
    // How many pixels in columns [left, right) differ from `part` moved by (dx, dy).
    int differences(int left, int right, const Picture& part, int dx, int dy) const {
        int count = 0;
        // Pixel (x, y) is compared with (x - dx, y - dy) of the part: with dx = 100, column 105
        // meets the part's column 5. Beyond the part's edges black is expected, so stray ink
        // around it counts as a difference too.
        for (int y = 0; y < height; ++y)
            for (int x = left; x < right; ++x) count += at(x, y) != part.at(x - dx, y - dy);
        return count;
    }
    // The picture cut down to its lit pixels, to compare glyphs wherever the line box put them.
    Picture lettersOnly() const {
        // The limits start inside out, so the first lit pixel sets all four; right stays -1 if
        // none is lit.
        int left = width, right = -1, top = height, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (lit(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        Picture cut;
        // A blank picture gives an empty 0 x 0 one, so tests that compare cut pictures also check
        // for a minimum width.
        if (right < 0) return cut;
        cut.width = right - left + 1;
        cut.height = bottom - top + 1;
        // Copies the faint edge pixels within the box as well, so a comparison covers the
        // smoothing and not just the lit shape.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) cut.pixels.push_back(pixels[y * width + x]);
        return cut;
    }
};

// Labels in the game's own fonts, found as the game finds them, drawn offscreen with the desktop
// host's fallback fonts.
class FallbackFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path fonts = std::filesystem::path(VAV_CONTENT_ROOT) / "fonts";
        // Skipping leaves the host unopened and the test body unrun, but TearDown still runs and
        // copes with an empty host.
        if (!std::filesystem::exists(fonts / "comic.ttf") ||
            !std::filesystem::exists(fonts / "arial.ttf") ||
            !std::filesystem::exists(fonts / kCyrillic))
            GTEST_SKIP() << "no fonts in " << fonts << ": build the content first";
        Director::getInstance()->reset();
        sdl::HostOptions options;
        // draw() relies on this height of 200 to find the label's rows.
        options.size = {600, 200};
        options.offscreen = true;
        host = std::make_unique<sdl::SdlHost>(options);
        ASSERT_TRUE(host->open("test")) << host->error();
        FileUtils::getInstance()->setResourceRoots({VAV_CONTENT_ROOT});
        FileUtils::getInstance()->setSearchPaths({"fonts"});
    }
    void TearDown() override {
        host.reset();
        // FileUtils outlives the test, so the paths are cleared for whichever test comes next.
        FileUtils::getInstance()->setResourceRoots({});
        FileUtils::getInstance()->setSearchPaths({});
    }

    std::shared_ptr<Label> label(const char* text, const char* font, int outline = 0) {
        auto made = Label::createWithTTF(text, font, kSize);
        if (!made) return nullptr;
        made->setTextColor({255, 255, 255, 255});
        // Magenta keeps red at full, so outline pixels count as lit as well.
        if (outline > 0) made->enableOutline({255, 0, 255, 255}, outline);
        made->setAnchorPoint({0, 0});
        return made;
    }

    // Draws the label alone in the bottom-left corner and reads its rectangle back.
    Picture draw(const std::shared_ptr<Label>& shown) {
        auto scene = Scene::create();
        scene->addChild(shown);
        Director* director = Director::getInstance();
        director->runWithScene(scene);
        director->stepFrame(0);
        director->drawScene();
        Picture picture;
        const Size size = shown->getContentSize();
        picture.width = static_cast<int>(size.width);
        picture.height = static_cast<int>(size.height);
        picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
        // SDL counts rows from the top while the label stands on the bottom edge: a label 60 px
        // high begins at row 200 - 60 = 140.
        const SDL_Rect area{0, 200 - picture.height, picture.width, picture.height};
        SDL_RenderReadPixels(host->graphics().renderer(), &area, SDL_PIXELFORMAT_ARGB8888,
                             picture.pixels.data(), picture.width * 4);
        return picture;
    }

    std::shared_ptr<Font> font(const char* name) const {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        return Director::getInstance()->getFonts()->openFont(path, kSize);
    }

    static int ascent(const char* name) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        // Opened directly through SDL_ttf, so it must be closed here; SDL_ttf has to be
        // initialised already.
        TTF_Font* opened = TTF_OpenFont(path.c_str(), static_cast<int>(kSize));
        const int value = TTF_FontAscent(opened);
        TTF_CloseFont(opened);
        return value;
    }

    static constexpr float kSize = 40;
    // The host's first fallback, the one with Cyrillic letters in the caption font's style.
    static constexpr const char* kCyrillic = "rounded-cyrillic.ttf";
    std::unique_ptr<sdl::SdlHost> host;
};

TEST_F(FallbackFontTest, RussianCaptionsInComicShowTheLettersOfTheRoundedFont) {
    for (const char* text : {"Играть", "Новая игра", "Сыграть ещё раз"}) {
        auto comic = label(text, "comic.ttf");
        auto rounded = label(text, kCyrillic);
        ASSERT_NE(comic, nullptr);
        ASSERT_NE(rounded, nullptr);
        EXPECT_FLOAT_EQ(comic->getContentSize().width, rounded->getContentSize().width) << text;
        // The two fonts have line boxes of their own, so the same letters may sit at different
        // heights; cutting to the lit pixels compares the shapes alone.
        const Picture letters = draw(comic).lettersOnly();
        const Picture expected = draw(rounded).lettersOnly();
        // Rules out a match between two blank or nearly blank pictures.
        EXPECT_GT(expected.width, 40) << text;
        EXPECT_EQ(letters.width, expected.width) << text;
        EXPECT_EQ(letters.height, expected.height) << text;
        EXPECT_TRUE(letters.pixels == expected.pixels) << text << ": other glyphs were drawn";
    }
}

TEST_F(FallbackFontTest, LatinCaptionsDrawExactlyAsWithTheirFontAlone) {
    const char* const texts[] = {"Play", "Options", "Hello, world!", "12:30"};
    for (const char* text : texts)
        for (int outline : {0, 3}) {
            const Picture withFallback = draw(label(text, "comic.ttf", outline));
            // An empty list gives the reference picture, drawn by the caption's font alone.
            Director::getInstance()->setFallbackFonts({});
            const Picture alone = draw(label(text, "comic.ttf", outline));
            // Puts the fallbacks back for the next round; otherwise both pictures would be drawn
            // without them and the comparison would prove nothing.
            Director::getInstance()->setFallbackFonts({kCyrillic, "arial.ttf"});
            EXPECT_EQ(withFallback.width, alone.width) << text;
            EXPECT_EQ(withFallback.height, alone.height) << text;
            EXPECT_TRUE(withFallback.pixels == alone.pixels) << text << ", outline " << outline;
        }
}

TEST_F(FallbackFontTest, MixedCaptionMeasuresItsRunsOnTheCaptionFontsBaseline) {
    auto mixed = label("Menu Меню", "comic.ttf");
    ASSERT_NE(mixed, nullptr);
    // The space belongs to the Latin run, so its width comes from the caption's font and the
    // Russian word starts after it.
    const float latin = font("comic.ttf")->textWidth("Menu ");
    const float cyrillic = font(kCyrillic)->textWidth("Меню");
    EXPECT_FLOAT_EQ(mixed->getContentSize().width, latin + cyrillic);
    EXPECT_EQ(mixed->getContentSize().height, font("comic.ttf")->lineHeight());

    // Each word is drawn exactly as its own font draws it alone, side by side as measured, and
    // the Russian one moved onto the comic font's baseline.
    const Picture picture = draw(mixed);
    const Picture latinAlone = draw(label("Menu", "comic.ttf"));
    const Picture cyrillicAlone = draw(label("Меню", kCyrillic));
    const int split = static_cast<int>(latin);
    // Glyphs hang from the top of the line by their font's ascent. If the comic font had 44 and
    // the other 40, the Russian word would move down 4 rows; a negative difference moves it up.
    const int drop = ascent("comic.ttf") - ascent(kCyrillic);
    // The lone word has no trailing space, so the columns under the space are compared with black
    // wherever they pass its edge.
    EXPECT_EQ(picture.differences(0, split, latinAlone, 0, 0), 0);
    EXPECT_EQ(picture.differences(split, picture.width, cyrillicAlone, split, drop), 0);
    EXPECT_GT(cyrillicAlone.lettersOnly().width, 40);
}

TEST_F(FallbackFontTest, RussianTextWrapsAndShrinksByTheWidthsItIsDrawnWith) {
    const auto rounded = font(kCyrillic);
    // Broad letters such as М, Ш, Ж and Ю are far wider in the rounded font than comic.ttf's
    // boxes.
    auto wrapped = label("Мышь шумит, жюри ждёт", "comic.ttf");
    ASSERT_NE(wrapped, nullptr);
    wrapped->setMaxLineWidth(220);
    const auto& lines = wrapped->getLayout().lines;
    ASSERT_GT(lines.size(), 1u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Measured with the rounded font, since that is the one that draws these letters.
        EXPECT_LE(rounded->textWidth(lines[i].text), 220) << lines[i].text;
        // The last line has no next word to test against.
        if (i + 1 == lines.size()) break;
        // The first word of the next line, or the whole line if it has no space. Adding it must
        // overflow 220 px, which shows that the line was not broken too early.
        const std::string next = lines[i + 1].text.substr(0, lines[i + 1].text.find(' '));
        EXPECT_GT(rounded->textWidth(lines[i].text + " " + next), 220) << lines[i].text;
    }

    auto shrunk = Label::createWithTTF("Уровень сложности подходит", "comic.ttf", kSize, {200, 100},
                                       TextHAlignment::Center, TextVAlignment::Center);
    ASSERT_NE(shrunk, nullptr);
    shrunk->setOverflow(Overflow::Shrink);
    const float size = shrunk->getRenderedFontSize();
    ASSERT_LT(size, kSize);
    ASSERT_TRUE(shrunk->getLayout().fits);
    const std::string roundedPath = FileUtils::getInstance()->fullPathForFilename(kCyrillic);
    // Opened at the shrunk size, because widths measured at 40 would not apply.
    const auto roundedThere = Director::getInstance()->getFonts()->openFont(roundedPath, size);
    for (const auto& line : shrunk->getLayout().lines)
        EXPECT_LE(roundedThere->textWidth(line.text), 160) << line.text;
    // With shrinking off, the label keeps the size it is given, so one step larger must fail to
    // fit; this shows that the shrink did not go further down than needed.
    shrunk->setOverflow(Overflow::None);
    shrunk->setFontSize(size + 1);
    EXPECT_FALSE(shrunk->getLayout().fits) << "a larger size would have fitted";
}

} // namespace
} // namespace stage::test

// Where the desktop window goes: fitted to the screen, and a remembered place only while a
// display still shows it.

#include "stage/sdl/window_placement.h"

#include <gtest/gtest.h>

namespace stage::sdl {
namespace {

TEST(WindowPlacement, TheFirstWindowFitsTheScreenKeepingItsShape) {
    struct Case {
        Size wanted;
        Rect usable;
        Size fitted;
    };
    const Case cases[] = {
        {{540, 960}, {{0, 0}, {1920, 1050}}, {531, 945}}, // the default on a full-HD screen
        {{540, 960}, {{0, 27}, {1366, 741}}, {375, 666}}, // a 768-pixel laptop: 90 % of 741
        {{540, 960}, {{0, 0}, {2560, 1400}}, {540, 960}}, // room enough: unchanged
        {{540, 960}, {{0, 0}, {500, 2000}}, {450, 800}},  // narrow: the width decides
        {{540, 960}, {{0, 0}, {0, 0}}, {540, 960}},       // no usable area known
    };
    for (const Case& c : cases) {
        const Size fitted = fitToArea(c.wanted, c.usable);
        EXPECT_EQ(fitted.width, c.fitted.width)
            << c.usable.size.width << "x" << c.usable.size.height;
        EXPECT_EQ(fitted.height, c.fitted.height);
    }
}

TEST(WindowPlacement, ARememberedPlaceOffEveryDisplayIsDropped) {
    const std::vector<Rect> two = {{{0, 0}, {1920, 1080}}, {{1920, 0}, {1280, 1024}}};
    EXPECT_TRUE(onSomeDisplay({100, 50, 540, 945, false}, two));
    EXPECT_TRUE(onSomeDisplay({2200, 10, 540, 945, false}, two)) << "on the second screen";
    EXPECT_FALSE(onSomeDisplay({3300, 10, 540, 945, false}, two)) << "the second screen is gone";
    EXPECT_FALSE(onSomeDisplay({100, -40, 540, 945, false}, two)) << "title bar above the screen";
    EXPECT_FALSE(onSomeDisplay({100, 50, 540, 945, false}, {})) << "no display known";
}

// A place remembered from a taller screen, on a laptop whose usable area is 1366x740.
TEST(WindowPlacement, ARememberedPlaceLargerThanItsDisplayIsFittedKeepingItsShape) {
    const std::vector<Rect> laptop{{{0, 28}, {1366, 740}}};
    const WindowPlacement tall = fitToDisplay({400, 100, 518, 921, false}, laptop);
    EXPECT_EQ(tall.height, 666);
    EXPECT_NEAR(static_cast<float>(tall.width) / static_cast<float>(tall.height), 518.0f / 921,
                0.01f);
    EXPECT_EQ(tall.x, 400);
    EXPECT_EQ(tall.y, 100) << "the whole window still fits where it was";
    const WindowPlacement low = fitToDisplay({400, 700, 518, 921, false}, laptop);
    EXPECT_EQ(low.y + low.height, 768) << "moved up onto the display";
    // One that fits stays exactly as it was.
    const WindowPlacement small = fitToDisplay({10, 40, 540, 700, false}, laptop);
    EXPECT_EQ(small.width, 540);
    EXPECT_EQ(small.height, 700);
    EXPECT_EQ(small.y, 40);
}

TEST(WindowPlacement, TheRememberedTextReadsBackAndNothingElseDoes) {
    const WindowPlacement place{12, -3, 540, 945, true};
    const std::optional<WindowPlacement> back = parsePlacement(formatPlacement(place));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 12);
    EXPECT_EQ(back->y, -3);
    EXPECT_EQ(back->width, 540);
    EXPECT_EQ(back->height, 945);
    EXPECT_TRUE(back->fullscreen);
    for (const char* bad : {"", "1 2 3", "1 2 0 4 0", "1 2 3 4 2", "1 2 3 4 0 extra", "a b c d e",
                            "1 2 99999 4 0", "1 2 -5 4 0"})
        EXPECT_FALSE(parsePlacement(bad)) << bad;
}

} // namespace
} // namespace stage::sdl

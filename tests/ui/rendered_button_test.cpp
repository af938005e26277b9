// Buttons drawn by the SDL back end offscreen, with the game's fonts: the caption and its
// outline must show, and stay inside the button's picture.
#include "app/globals.h"
#include "app/scripted_system.h"
#include "data/zanty_text.h"
#include "fakes.h"
#include "stage/sdl/sdl_host.h"
#include "stage/sdl/swatch_sheet.h"
#include "stage/stage.h"
#include "surface_pixel.h"
#include "ui/t_button.h"
#include "ui/t_layer.h"

#include <SDL_image.h>
#include <functional>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using stagetest::Pixel;
using PixelTest = bool (*)(Pixel);

// The edges below follow from this size: (400 - 216) / 2 = 92 and 92 + 216 = 308 across, (200 -
// 72) / 2 = 64 and 64 + 72 = 136 upwards. Right and top are exclusive in the pixel loop, so a new
// screen or picture size means new edges too.
constexpr int kScreenW = 400, kScreenH = 200;
// The 216 x 72 button picture centred on the screen.
constexpr int kLeft = 92, kRight = 308, kBottom = 64, kTop = 136;

// One button to draw, with the tests that recognise its caption and outline by colour. The factory
// is handed the layer because the custom button is made by a method of TLayer; the other cases
// ignore it.
struct RenderCase {
    const char* name;
    std::function<std::shared_ptr<stage::Node>(TLayer&)> make;
    PixelTest isText;
    PixelTest isOutline;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs a real SDL host offscreen in place of the fakes, with plain blue pictures written to a
// temporary folder and the fonts taken from the content folder.
class RenderedButton : public ::testing::TestWithParam<RenderCase> {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs, so it has to cope with a
    // host or a system that was not made.
    void SetUp() override {
        stage::Director::getInstance()->reset();
        stage::sdl::HostOptions options;
        options.size = {kScreenW, kScreenH};
        options.offscreen = true;
        host = std::make_unique<stage::sdl::SdlHost>(options);
        ASSERT_TRUE(host->open("test")) << host->error();
        stage::FileUtils::getInstance()->setResourceRoots(
            {folder.path(), std::string(VAV_CONTENT_ROOT) + "/fonts"});
        stage::FileUtils::getInstance()->setSearchPaths({});
        stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        // The colour tests for the outline are tuned to this blue; another picture colour needs
        // other limits in navyOverBlue and lightGrey.
        const stage::Color4B blue{40, 80, 220, 255};
        ASSERT_TRUE(stage::sdl::writeSwatchSheet(
            folder.path(),
            {{"button_big", 216, 72, blue, false}, {"button_big_light", 216, 72, blue, false}}));
        // The sheet is asked for by its bare name, so the folder must already be a resource root
        // and the sheet already written.
        ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
        system = std::make_unique<ScriptedSystem>(folder.path(), ScriptedAnswers{});
        g_system = system.get();
        text.parse(R"(<text><line id="play" ascii="Play"/>
                      <line id="reset15" ascii="Clear Gomoku results?"/></text>)");
        g_text = &text;
    }
    // The globals point at members of this fixture and are cleared before those are destroyed. The
    // director and the frame cache let go of scenes and frames while the host still exists, and
    // the green clear colour set by the test goes back to black because the director outlives the
    // fixture.
    void TearDown() override {
        g_text = nullptr;
        g_system = nullptr;
        stage::Director::getInstance()->reset();
        stage::Director::getInstance()->setClearColor({0, 0, 0, 255});
        stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        host.reset();
        stage::FileUtils::getInstance()->setResourceRoots({});
    }
    static Pixel at(SDL_Surface* surface, int x, int yFromBottom) {
        return stagetest::pixelAt(surface, x, yFromBottom);
    }

    // Declared first and so destroyed last: the system made on its path goes before the folder
    // does.
    stage::test::TempFolder folder;
    std::unique_ptr<stage::sdl::SdlHost> host;
    std::unique_ptr<ScriptedSystem> system;
    ZantyText text;
};

// Draws the button in the middle of the screen, saves the frame as a PNG and reads it back to
// count pixels by colour. Caption pixels are counted both inside and outside the picture, outline
// pixels only inside.
TEST_P(RenderedButton, CaptionAndOutlineShowInsideThePicture) {
    const RenderCase& c = GetParam();
    auto scene = stage::Scene::create();
    auto layer = std::make_shared<TLayer>();
    scene->addChild(layer);
    auto menu = stage::Menu::create();
    layer->addChild(menu);
    auto button = c.make(*layer);
    button->setPosition(kScreenW / 2, kScreenH / 2);
    menu->addChild(button);
    stage::Director* director = stage::Director::getInstance();
    // Green around the button, so that nothing of the caption's colours is there by chance.
    director->setClearColor({0, 160, 0, 255});
    director->runWithScene(scene);
    // A frame of zero length puts the scene on stage before it is drawn, without moving time on.
    director->stepFrame(0);
    director->drawScene();
    const std::string shot = folder.file("shot.png");
    ASSERT_TRUE(host->saveScreenshot(shot));
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr);

    int textInside = 0, outlineInside = 0, textOutside = 0;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            const Pixel p = at(image, x, y);
            const bool inside = x >= kLeft && x < kRight && y >= kBottom && y < kTop;
            // Both branches are int variables, so the conditional yields the chosen counter itself
            // and the increment lands on it.
            if (c.isText(p)) ++(inside ? textInside : textOutside);
            if (inside && c.isOutline(p)) ++outlineInside;
        }
    SDL_FreeSurface(image);
    // The picture has 216 x 72 = 15552 pixels, so 40 is a low bar that tells a drawn caption from
    // a few stray pixels without tying the test to exact glyph shapes.
    EXPECT_GT(textInside, 40) << "the caption shows";
    EXPECT_GT(outlineInside, 40) << "its outline shows";
    EXPECT_EQ(textOutside, 0) << "nothing of it lies outside the picture";
}

// Fits the caption colour 255, 168, 0 but neither the blue picture nor the green surround, both of
// which have too little red.
bool orange(Pixel p) {
    return p.r > 200 && p.g > 130 && p.g < 200 && p.b < 60;
}
// Dark blue: the half-transparent navy outline over the blue picture.
bool navyOverBlue(Pixel p) {
    // The outline 0, 0, 100 with alpha 150 covers about 0.59 of the blue 40, 80, 220, which gives
    // roughly 16, 33, 149. The bare picture fails on red, 40 against a limit of 30, and the green
    // surround fails on blue.
    return p.r < 30 && p.g < 55 && p.b > 100 && p.b < 190;
}
// The green surround fails on its 160 of green and the picture on its 220 of blue.
bool black(Pixel p) {
    return p.r < 25 && p.g < 25 && p.b < 25;
}
// The upper limit on red keeps pure white out; the lower one keeps out the blue picture, whose red
// is 40.
bool lightGrey(Pixel p) {
    return p.r > 120 && p.g > 140 && p.b > 170 && p.r < 215;
}

// The fifth argument of TButton::create decides whether the text is a catalogue id or is shown as
// it stands: "reset15" is looked up, the long word is not. That word also takes the other font
// through the last argument.
INSTANTIATE_TEST_SUITE_P(
    Widgets, RenderedButton,
    ::testing::Values(RenderCase{"short_caption",
                                 [](TLayer&) {
                                     return TButton::create("button_big", "play", true, 0, false,
                                                            false);
                                 },
                                 orange, navyOverBlue},
                      RenderCase{"long_caption",
                                 [](TLayer&) {
                                     return TButton::create("button_big", "reset15", true, 0, false,
                                                            false);
                                 },
                                 orange, navyOverBlue},
                      RenderCase{"long_caption_shrunk",
                                 [](TLayer&) {
                                     return TButton::create("button_big",
                                                            "Supercalifragilisticexpialidocious",
                                                            false, 0, true, true);
                                 },
                                 orange, navyOverBlue},
                      RenderCase{"custom_button",
                                 [](TLayer& layer) {
                                     return layer.createCustomButton("button_big", "play", true,
                                                                     BUTTON_COLOUR_4, 0);
                                 },
                                 black, lightGrey}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace ui_test

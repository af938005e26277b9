/*
 * Checks captioned buttons, labels and key delivery by building widgets on the fixture's fake
 * graphics and fonts and comparing them with hand-worked numbers. Caption tests look from two
 * sides: the Label child inside the button gives the size and box asked for, while drawnCaption
 * runs a scene and returns the raster the fake fonts recorded, with its outline and font file.
 * Label tests watch standard output, where the destructor's line shows when a label dies. The key
 * test drives the director and reads what the probe layers recorded.
 */
#include "base/diagnostics.h"
#include "ui/t_button.h"
#include "ui/t_label.h"
#include "ui_fixture.h"

#include <string>

namespace ui_test {
namespace {

using WidgetTest = UiTest;

// Null when no child has that name or the child is not a Label. ButtonPictures relies on the null
// to show that an empty text makes no caption.
stage::Label* captionOf(TButton& button) {
    return dynamic_cast<stage::Label*>(button.getChildByName("label1"));
}

// The raster of the caption as drawn in a running scene.
stage::TextRaster drawnCaption(UiTest&, stage::test::FakeFonts& fonts,
                               const std::shared_ptr<TButton>& button) {
    auto scene = stage::Scene::create();
    scene->addChild(button);
    stage::Director::getInstance()->runWithScene(scene);
    stage::Director::getInstance()->stepFrame(0);
    // Rasters recorded while the scene was being set up are dropped, so what is left comes from
    // this one draw. If the draw renders no text, a default raster is returned instead of reading
    // the back of an empty vector.
    fonts.rendered.clear();
    stage::Director::getInstance()->drawScene();
    return fonts.rendered.empty() ? stage::TextRaster{} : fonts.rendered.back();
}

struct CaptionSizeCase {
    const char* name;
    std::string text;
    // Expected font size divided by the picture's height, before any shrinking to fit.
    float heightFraction;
    int outlineWidth;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const CaptionSizeCase& c, std::ostream* os) {
    *os << c.name;
}

class CaptionSize : public WidgetTest, public ::testing::WithParamInterface<CaptionSizeCase> {};

TEST_P(CaptionSize, LongCaptionsGetTheSmallerFont) {
    const CaptionSizeCase& c = GetParam();
    auto button = TButton::create("button_big", c.text, true, 0, true, false);
    stage::Label* caption = captionOf(*button);
    ASSERT_TRUE(caption);
    // getFontSize is the size asked for, not the shrunk one. That matters for bytes_19: 19
    // characters of 18 each are 342 wide at size 36, more than the whole 216 of the picture.
    EXPECT_FLOAT_EQ(caption->getFontSize(), kButtonBig.height * c.heightFraction);
    EXPECT_EQ(drawnCaption(*this, fonts, button).outlineWidth, c.outlineWidth);
}

INSTANTIATE_TEST_SUITE_P(
    ByteCounts, CaptionSize,
    ::testing::Values(
        // 0.5 x 72 = 36, outline (int)5.4; 0.3 x 72 = 21.6, outline (int)3.24
        CaptionSizeCase{"bytes_19", std::string(19, 'a'), 0.5f, 5},
        CaptionSizeCase{"bytes_20", std::string(20, 'a'), 0.3f, 3},
        CaptionSizeCase{"short", "Play", 0.5f, 5},
        // Nine Cyrillic letters are 18 bytes, ten are 20: bytes count, not letters.
        CaptionSizeCase{"cyrillic_9_letters", "ИгратьЕщё", 0.5f, 5},
        CaptionSizeCase{"cyrillic_10_letters", "ИгратьЕщёР", 0.3f, 3}),
    [](const auto& test) { return std::string(test.param.name); });

// With 34 bytes the caption starts at 0.3 x 72 = 21.6 and would be 34 x 10.8 = 367.2 wide, but the
// box is 0.8 x 216 = 172.8. One word cannot wrap at a space, so the size has to drop to about 10.
TEST_F(WidgetTest, ButtonCaptionIsOrangeOutlinedAndShrunkIntoThePicture) {
    auto button = TButton::create("button_big", "Supercalifragilisticexpialidocious", false, 0.1f,
                                  true, false);
    stage::Label* caption = captionOf(*button);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getAnchorPoint(), (stage::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(caption->getDimensions(), (stage::Size{0.8f * 216, 72}));
    // The 0.1 given to create shifts the caption by a fraction of the picture's width: 21.6 + 2 +
    // 108 = 131.6.
    EXPECT_FLOAT_EQ(caption->getPositionX(), 216 * 0.1f + 2 + 108);
    EXPECT_FLOAT_EQ(caption->getPositionY(), 35);
    EXPECT_EQ(caption->getTextColor(), (stage::Color4B{255, 168, 0, 255}));
    // Shrunk until it fits the box.
    EXPECT_TRUE(caption->getLayout().fits);
    EXPECT_LT(caption->getRenderedFontSize(), caption->getFontSize());

    const stage::TextRaster raster = drawnCaption(*this, fonts, button);
    EXPECT_EQ(raster.outlineColor, (stage::Color4B{0, 0, 100, 255})) << "an opaque dark rim";
    EXPECT_NE(raster.fontPath.find("comic.ttf"), std::string::npos);
}

TEST_F(WidgetTest, ButtonIsNamedAfterTheCaptionItShows) {
    // With the last two flags false the text is a key into the catalogue, and the name follows the
    // translation, not the key.
    auto translated = TButton::create("button_big", "play", true, 0, false, false);
    EXPECT_EQ(translated->getName(), "Play");
    EXPECT_EQ(captionOf(*translated)->getString(), "Play");

    // With both flags true the same text is shown as given, in arial.ttf instead of comic.ttf.
    auto literal = TButton::create("button_big", "play", true, 0, true, true);
    EXPECT_EQ(literal->getName(), "play");
    EXPECT_EQ(captionOf(*literal)->getString(), "play");
    EXPECT_NE(drawnCaption(*this, fonts, literal).fontPath.find("arial.ttf"), std::string::npos);
}

TEST_F(WidgetTest, ButtonPictures) {
    auto light = TButton::create("button_small", "", true, 0, false, false);
    auto* pressed = dynamic_cast<stage::Sprite*>(light->getSelectedImage());
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->getSpriteFrame()->name, "button_small_light");

    // Without a light picture the pressed picture is a second copy of the normal one.
    auto plain = TButton::create("button_small", "", false, 0, false, false);
    auto* normal = dynamic_cast<stage::Sprite*>(plain->getNormalImage());
    auto* copy = dynamic_cast<stage::Sprite*>(plain->getSelectedImage());
    ASSERT_TRUE(normal && copy);
    EXPECT_NE(normal, copy);
    EXPECT_EQ(copy->getSpriteFrame()->name, "button_small");
    EXPECT_EQ(plain->getAnchorPoint(), (stage::Vec2{0.5f, 0.5f}));
    // No text: no caption and no name.
    EXPECT_EQ(captionOf(*plain), nullptr);
    EXPECT_EQ(plain->getName(), "");
}

TEST_F(WidgetTest, LabelIsMadeWithoutDimensionsAlignedLeftAndTop) {
    testing::internal::CaptureStdout();
    {
        auto label = TLabel::createWithTTF("Hello", "comic.ttf", 20);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getDimensions(), (stage::Size{0, 0}));
        EXPECT_FLOAT_EQ(label->getFontSize(), 20);
        // Five characters, each half of 20 wide, make 50; a single line makes 20.
        EXPECT_EQ(label->getLayout().contentSize, (stage::Size{50, 20}));
        // Read while the label is still alive, so nothing may have been printed yet. Only one
        // capture can be open at a time, so this one is closed before the next starts; the next
        // catches the destructor's line at the closing brace.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        testing::internal::CaptureStdout();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "~TLABEL!!\n");
    // The line is the game's log: a silenced log silences it.
    DebugFlag::m_flag = kDebugSilent;
    testing::internal::CaptureStdout();
    TLabel::createWithTTF("Hello", "comic.ttf", 20).reset();
    // The flag is static and outlives the test, so it is put back here; otherwise later tests
    // would run with a silenced log.
    DebugFlag::m_flag = 0;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(WidgetTest, LabelWithAFontThatCannotBeSetUpIsNothing) {
    folder.write("broken.ttf", "not a font");
    for (const char* font : {"missing.ttf", "broken.ttf"}) {
        testing::internal::CaptureStdout();
        // Both a file that does not exist and one that is no font give null. The destructor's line
        // shows that a label was made first and then freed on failure.
        EXPECT_EQ(TLabel::createWithTTF("Hello", font, 20), nullptr) << font;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "~TLABEL!!\n") << "destroyed at once";
    }
}

TEST_F(WidgetTest, BackKeyReachesTheLayerOnlyInTheRunningScene) {
    stage::Director* director = stage::Director::getInstance();
    // Not yet running: nothing is delivered.
    director->keyReleased(stage::KeyCode::Back);
    runLayer();
    director->keyReleased(stage::KeyCode::Back);
    director->keyPressed(stage::KeyCode::Enter);
    // A single Back proves two things: the release sent before the scene ran was lost, and the
    // press of Enter was not recorded, since ProbeLayer stores releases.
    EXPECT_EQ(layer->keys, (std::vector<stage::KeyCode>{stage::KeyCode::Back}));

    // Covered by another screen, the layer hears nothing; back on top, it hears again.
    auto above = stage::Scene::create();
    // Held here as well as by its scene, so its keys can still be read whatever the director does
    // with the scene.
    auto aboveLayer = std::make_shared<ProbeLayer>();
    above->addChild(aboveLayer);
    director->pushScene(above);
    director->stepFrame(0);
    director->keyReleased(stage::KeyCode::Back);
    EXPECT_EQ(layer->keys.size(), 1u);
    EXPECT_EQ(aboveLayer->keys, (std::vector<stage::KeyCode>{stage::KeyCode::Back}));
    director->popScene();
    director->stepFrame(0);
    director->keyReleased(stage::KeyCode::Left);
    EXPECT_EQ(layer->keys,
              (std::vector<stage::KeyCode>{stage::KeyCode::Back, stage::KeyCode::Left}));

    // Taken off its scene, the layer's listener is gone with it.
    layer->removeFromParent();
    director->keyReleased(stage::KeyCode::Back);
    EXPECT_EQ(layer->keys.size(), 2u);
}

} // namespace
} // namespace ui_test

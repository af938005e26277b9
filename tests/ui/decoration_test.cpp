/*
 * Checks the logos, backgrounds and captioned buttons that a screen's layer puts up, by calling
 * the layer and reading back the nodes it made. Where a place or scale depends on the screen, the
 * render size is set before the call and the expected value is worked out from it and the
 * picture's own size. Captions are found through the tag they carry, pictures through the name of
 * their sprite frame. Presses are made by activating the item directly, and one test draws a whole
 * scene to see the text as the font back end receives it.
 */
#include "ui/button_scale.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using DecorationTest = UiTest;

// A caption is the child with tag 0. The result is null when there is no such child or it is not a
// label.
stage::Label* captionOf(stage::Node& node) {
    return dynamic_cast<stage::Label*>(node.getChildByTag(0));
}

// Accepts null: no picture, a node that is not a sprite and a sprite without a frame all give an
// empty name.
std::string frameOf(stage::Node* picture) {
    auto* sprite = dynamic_cast<stage::Sprite*>(picture);
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->name : "";
}

// The parameter is the screen size. The unnamed namespace closes after this class because
// GoogleTest looks for PrintTo in the namespace of the printed type, here stage.
class GameLogo : public DecorationTest, public ::testing::WithParamInterface<stage::Size> {};

} // namespace
} // namespace ui_test

namespace stage {
// A screen size in test lists, as its width by its height.
void PrintTo(const Size& size, std::ostream* os) {
    *os << size.width << "x" << size.height;
}
} // namespace stage

namespace ui_test {
namespace {

// Both pictures are anchored at the middle of their top edge, so each y position is a top edge:
// the subtitle starts where the logo ends. The returned value is the subtitle's lower edge.
TEST_P(GameLogo, SpansSixtyPercentWithTheSubtitleRightUnderIt) {
    const stage::Size screen = GetParam();
    setRenderSize(screen.width, screen.height);
    const float bottom = layer->addGameLogo(false);

    // One scale serves both pictures, taken from the logo: on a 540 px wide screen the logo is
    // drawn 324 px wide.
    const float s = 0.6f * screen.width / kLogo.width;
    stage::Sprite* logo = layer->gameLogo();
    stage::Sprite* subtitle = layer->subtitleLogo();
    ASSERT_TRUE(logo && subtitle);
    EXPECT_EQ(frameOf(logo), "logo");
    EXPECT_EQ(frameOf(subtitle), "universe");
    EXPECT_FLOAT_EQ(logo->getScale(), s);
    EXPECT_FLOAT_EQ(subtitle->getScale(), s);
    EXPECT_EQ(logo->getAnchorPoint(), (stage::Vec2{0.5f, 1}));
    EXPECT_EQ(subtitle->getAnchorPoint(), (stage::Vec2{0.5f, 1}));
    EXPECT_FLOAT_EQ(logo->getPositionX(), screen.width / 2);
    // The gap above the logo is a fifth of its drawn height, so it grows with the screen's width,
    // not its height.
    EXPECT_FLOAT_EQ(logo->getPositionY(), screen.height - 0.2f * s * kLogo.height);
    EXPECT_FLOAT_EQ(subtitle->getPositionX(), screen.width / 2);
    EXPECT_FLOAT_EQ(subtitle->getPositionY(), logo->getPositionY() - s * kLogo.height);
    EXPECT_FLOAT_EQ(bottom, subtitle->getPositionY() - s * kUniverse.height);
    EXPECT_EQ(logo->getParent(), layer.get());
    EXPECT_EQ(subtitle->getParent(), layer.get());
}

// Two 9:16 screens of different size and one 3:4 screen, where width and height no longer grow
// together.
INSTANTIATE_TEST_SUITE_P(RenderSizes, GameLogo,
                         ::testing::Values(stage::Size{540, 960}, stage::Size{1080, 1920},
                                           stage::Size{768, 1024}));

TEST_F(DecorationTest, MakersLogoSitsInTheBottomLeftCorner) {
    setRenderSize(1080, 1920);
    layer->addQorvLogo();
    ASSERT_EQ(layer->getChildren().size(), 1u);
    auto* logo = dynamic_cast<stage::Sprite*>(layer->getChildren()[0].get());
    ASSERT_TRUE(logo);
    EXPECT_EQ(frameOf(logo), "qorv_logo");
    // Four tenths of the screen's width, 432 px here, whatever the picture's own size.
    EXPECT_FLOAT_EQ(logo->getScale(), 0.4f * 1080 / kQorvLogo.width);
    EXPECT_EQ(logo->getAnchorPoint(), (stage::Vec2{0, 0}));
    EXPECT_EQ(logo->getPosition(), (stage::Vec2{0, 0}));
}

// Width and height are scaled separately, so the picture fills the screen without keeping its
// shape.
TEST_F(DecorationTest, BackgroundIsStretchedOverTheScreenWithHardEdges) {
    setRenderSize(720, 1280);
    layer->tileBackground("menu");
    ASSERT_EQ(layer->getChildren().size(), 1u);
    auto* background = dynamic_cast<stage::Sprite*>(layer->getChildren()[0].get());
    ASSERT_TRUE(background);
    EXPECT_EQ(frameOf(background), "menu");
    EXPECT_EQ(background->getSampling(), stage::Sampling::Nearest);
    EXPECT_EQ(background->getAnchorPoint(), (stage::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(background->getScaleX(), 720 / kMenuBackground.width);
    EXPECT_FLOAT_EQ(background->getScaleY(), 1280 / kMenuBackground.height);
    // A fixed tolerance, since EXPECT_FLOAT_EQ allows almost no rounding error next to zero.
    EXPECT_NEAR(background->getPositionX(), 0, 1e-3f);
    EXPECT_NEAR(background->getPositionY(), 0, 1e-3f);
    EXPECT_EQ(background->getLocalZOrder(), 0);
}

using DecorationDeathTest = DecorationTest;

// EXPECT_EXIT runs the call in a child process, so the exit does not end the test program.
// GoogleTest runs suites whose name ends in DeathTest before the others.
TEST_F(DecorationDeathTest, MissingBackgroundStopsTheGame) {
    EXPECT_EXIT(layer->tileBackground("no_such_frame"), ::testing::ExitedWithCode(1),
                "^ERROR: can't find background sprite\\?\n$");
}

TEST_F(DecorationTest, BackButtonSitsAtTheBottomCentreWithItsCaption) {
    // The scale is set before the button is made, and both its size and its height above the edge
    // are expected to follow it.
    setButtonScale(0.75f);
    setRenderSize(1080, 1920);
    auto menu = stage::Menu::create();
    int presses = 0;
    layer->addBackButton(menu.get(), BUTTON_COLOUR_4, [&presses] { ++presses; });

    stage::MenuItemSprite* back = layer->backButton();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getParent(), menu.get());
    EXPECT_EQ(frameOf(back->getNormalImage()), "button_small");
    EXPECT_EQ(frameOf(back->getSelectedImage()), "button_small_light");
    EXPECT_EQ(back->getAnchorPoint(), (stage::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(back->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(back->getPositionX(), 540);
    // The centre stands 0.8 of the drawn height above the screen's edge. Half the button reaches
    // below the centre, which leaves 0.3 of its height free.
    EXPECT_FLOAT_EQ(back->getPositionY(), kButtonSmall.height * 0.75f * 0.8f);

    stage::Label* caption = captionOf(*back);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getString(), "Back");
    EXPECT_FLOAT_EQ(caption->getFontSize(), kButtonSmall.height * 0.5f);
    EXPECT_EQ(caption->getTextColor(), (stage::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(caption->getAnchorPoint(), (stage::Vec2{0.5f, 0.5f}));
    // The middle of a 160 x 64 picture in the item's own coordinates, so the button's 0.75 scale
    // does not enter.
    EXPECT_EQ(caption->getPosition(), (stage::Vec2{80, 32}));
    back->activate();
    EXPECT_EQ(presses, 1) << "the press reaches the screen's callback";
}

// The name also becomes part of the test's name, so it may hold letters, digits and underscores
// only. The offset is a fraction of the button's width, negative to the left.
struct CustomButtonCase {
    const char* name;
    bool withLight;
    float labelOffset;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const CustomButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomButton : public DecorationTest,
                     public ::testing::WithParamInterface<CustomButtonCase> {};

TEST_P(CustomButton, HasItsPicturesAndABlackCaption) {
    const CustomButtonCase& c = GetParam();
    auto item = layer->createCustomButton("button_big", "stats", c.withLight, BUTTON_COLOUR_4,
                                          c.labelOffset);
    EXPECT_EQ(frameOf(item->getNormalImage()), "button_big");
    // Without a light twin there is no selected picture at all, for which frameOf gives an empty
    // name.
    EXPECT_EQ(frameOf(item->getSelectedImage()), c.withLight ? "button_big_light" : "");
    EXPECT_EQ(item->getSelectedImage() != nullptr, c.withLight);
    EXPECT_EQ(item->getAnchorPoint(), (stage::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(item->getScale(), 1);
    // The item is handed over without a parent; putting it in a menu is left to the caller.
    EXPECT_EQ(item->getParent(), nullptr);

    stage::Label* caption = captionOf(*item);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getString(), "Statistics");
    // Half the picture's height, smaller only as far as the one word needs to stay whole.
    EXPECT_LE(caption->getFontSize(), kButtonBig.height * 0.5f);
    // In the fake font "Statistics" is 10 x 18 = 180 px wide at 36 px, over the 172.8 px allowed
    // on a 216 px button. It fits at about 34.5 px, between the bounds of 28.8 and 36.
    EXPECT_GT(caption->getFontSize(), kButtonBig.height * 0.4f);
    EXPECT_EQ(caption->getLayout().lines.size(), 1u) << "never cut inside the word";
    EXPECT_EQ(caption->getDimensions(), (stage::Size{0, 0})) << "height free";
    // The offset is counted from the middle: 0.1 gives 21.6 + 108 = 129.6, and -0.05 gives 97.2.
    EXPECT_FLOAT_EQ(caption->getPositionX(), kButtonBig.width * c.labelOffset + 108);
    EXPECT_FLOAT_EQ(caption->getPositionY(), 36);
    EXPECT_EQ(caption->getTextColor(), (stage::Color4B{0, 0, 0, 255}));

    // Pressed, the item shows its light picture when it has one and its normal one otherwise.
    item->selected();
    // A button without a light twin must keep its normal picture while pressed, or it would vanish
    // under the finger.
    stage::Node* shown = c.withLight ? item->getSelectedImage() : item->getNormalImage();
    EXPECT_TRUE(shown->isVisible());
}

// The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Variants, CustomButton,
                         ::testing::Values(CustomButtonCase{"light", true, 0},
                                           CustomButtonCase{"plain", false, 0},
                                           CustomButtonCase{"offset", true, 0.1f},
                                           CustomButtonCase{"offset_back", false, -0.05f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DecorationTest, CaptionWrapsAtEightTenthsOfTheButtonBetweenWordsAndIsOutlined) {
    // With the fake font a character is half the size wide and a line as tall as the size. At
    // 36 px on a 216 x 72 button, "Two players" is 198 px, wider than 0.8 x 216 = 172.8: it
    // would wrap between its words, but two lines of 36 px stand taller than the button, so it
    // is drawn smaller, on one line. "Statistics" (180 px) is one word, drawn a little smaller
    // instead of being cut; "Play" keeps its size.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"twoplayer", {"Two players"}},
        {"stats", {"Statistics"}},
        {"play", {"Play"}},
    };
    for (const auto& [id, lines] : cases) {
        SCOPED_TRACE(id);
        auto item = layer->createCustomButton("button_big", id, true, BUTTON_COLOUR_0, 0);
        ASSERT_TRUE(captionOf(*item));
        // Cleared just before drawing, so that the last raster found below belongs to this
        // button's caption.
        fonts.rendered.clear();
        auto scene2 = stage::Scene::create();
        scene2->addChild(item);
        // Text reaches the fonts only when a scene is drawn, so the button is put in a running
        // scene, stepped once and drawn.
        stage::Director::getInstance()->runWithScene(scene2);
        stage::Director::getInstance()->stepFrame(0);
        stage::Director::getInstance()->drawScene();
        ASSERT_FALSE(fonts.rendered.empty());
        const stage::TextRaster& raster = fonts.rendered.back();
        EXPECT_EQ(raster.outlineColor, (stage::Color4B{200, 200, 200, 255}));
        EXPECT_EQ(raster.outlineWidth, 1);
        EXPECT_NE(raster.fontPath.find("comic.ttf"), std::string::npos);
        std::vector<std::string> shown;
        for (const auto& line : raster.lines) shown.push_back(line.text);
        EXPECT_EQ(shown, lines) << id;
        const stage::Label* caption = captionOf(*item);
        // The limit is 61.2 px, which two lines of 36 px, 72 px together, would break.
        EXPECT_LE(caption->getContentSize().height, 0.85f * 72) << "on the button";
        // Says both things at once: "Play", 72 px wide, must keep its 36 px, and the two longer
        // captions must have been made smaller.
        EXPECT_EQ(caption->getFontSize() < 36, std::string(id) != "play") << id;
    }
}

// An empty id makes no label at all, not a label with empty text.
TEST_F(DecorationTest, CustomButtonWithoutTextIdIsPictureOnly) {
    auto item = layer->createCustomButton("button_big", "", true, BUTTON_COLOUR_0, 0);
    EXPECT_EQ(captionOf(*item), nullptr);
    for (const auto& child : item->getChildren())
        EXPECT_EQ(dynamic_cast<stage::Label*>(child.get()), nullptr);
    // The normal and the light picture are children of the item themselves, so a count of two
    // leaves no room for anything else.
    EXPECT_EQ(item->getChildren().size(), 2u) << "the two pictures";
}

TEST_F(DecorationTest, AMenuButtonIsNamedInItsMenuAndAnswersItsPress) {
    auto menu = stage::Menu::create();
    int presses = 0;
    stage::MenuItemSprite* item =
        layer->addMenuButton(*menu, {"button_big", "stats", "stats", false, BUTTON_COLOUR_4, 0.1f},
                             [&presses] { ++presses; });
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getParent(), menu.get());
    EXPECT_EQ(item->getName(), "stats");
    EXPECT_EQ(frameOf(item->getNormalImage()), "button_big");
    EXPECT_EQ(item->getSelectedImage(), nullptr) << "no lit twin asked for";
    ASSERT_TRUE(captionOf(*item));
    EXPECT_EQ(captionOf(*item)->getString(), "Statistics");
    // Activated once while enabled and once after being disabled: only the first may count.
    item->activate();
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(presses, 1) << "a disabled button does not answer";
}

TEST_F(DecorationTest, LabelOnASpriteIsDrawnJustAboveIt) {
    auto sprite = stage::Sprite::createWithSpriteFrameName("button_small");
    // The caption takes its global order from the sprite, 30 + 1, so the sprite's order is set
    // before the label is added.
    sprite->setGlobalZOrder(30);
    layer->addLabelToSprite("play", sprite.get(), 0.25f);
    stage::Label* caption = captionOf(*sprite);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getString(), "Play");
    EXPECT_FLOAT_EQ(caption->getGlobalZOrder(), 31);
    EXPECT_FLOAT_EQ(caption->getFontSize(), 32);
    // A quarter of the 160 px width to the right of the middle: 40 + 80 = 120.
    EXPECT_FLOAT_EQ(caption->getPositionX(), 160 * 0.25f + 80);
    EXPECT_FLOAT_EQ(caption->getPositionY(), 32);
}

// The button keeps its caption label and only the text and size change, which is why the pointer
// taken after the first reset still serves after the second.
TEST_F(DecorationTest, ResetLabelChangesTextAndSize) {
    auto item = layer->createCustomButton("button_big", "stats", true, BUTTON_COLOUR_4, 0);
    layer->resetLabel(item.get(), "options");
    stage::Label* caption = captionOf(*item);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getString(), "Options");
    // An upper bound, not the expected size: at 0.9 x 72 = 64.8 px the fake font would make
    // "Options" 226.8 px wide, more than the 216 px button.
    EXPECT_LE(caption->getFontSize(), 0.9f * kButtonBig.height);
    EXPECT_EQ(caption->getLayout().lines.size(), 1u);
    // An unknown id shows nothing.
    layer->resetLabel(item.get(), "no_such_id");
    EXPECT_EQ(caption->getString(), "");
}

} // namespace
} // namespace ui_test

#include "ui_fixture.h"

#include <cmath>

namespace ui_test {
namespace {

class LayoutTest : public UiTest {
protected:
    // A picture-only item of the given unscaled size at (x, 0), registered for the layout.
    stage::MenuItemSprite* addItem(stage::Size size, float x = 270) {
        auto item = layer->createCustomButton("button_big", "", false, BUTTON_COLOUR_0, 0);
        item->setContentSize(size);
        item->setPosition(x, 0);
        item->setTag(layer->getRefAndRegisterForCompute());
        menu->addChild(item);
        return item.get();
    }
    void SetUp() override {
        UiTest::SetUp();
        menu = stage::Menu::create();
        layer->addChild(menu);
    }
    std::shared_ptr<stage::Menu> menu;
};

TEST_F(LayoutTest, TagsAreHandedOutFromOneInRegistrationOrder) {
    EXPECT_EQ(layer->getRefAndRegisterForCompute(), 1);
    EXPECT_EQ(layer->getRefAndRegisterForCompute(), 2);
    EXPECT_EQ(layer->getRefAndRegisterForCompute(), 3);
    EXPECT_EQ(layer->layoutTags(), (std::vector<std::int32_t>{1, 2, 3}));
    // Another layer counts on its own.
    EXPECT_EQ(ProbeLayer().getRefAndRegisterForCompute(), 1);
}

TEST_F(LayoutTest, WithoutRegisteredTagsNothingMoves) {
    auto item = layer->createCustomButton("button_big", "", false, BUTTON_COLOUR_0, 0);
    item->setPosition(11, 22);
    item->setTag(1); // tagged, but the tag was never handed out
    menu->addChild(item);
    layer->computeRelatives(menu.get(), true, 0.6f, 0, true);
    layer->computeRelatives(menu.get(), false, 0.6f, 0, false);
    EXPECT_EQ(item->getPosition(), (stage::Vec2{11, 22}));
}

// Hand-worked centred columns: the y of each item, top first.
struct ColumnCase {
    const char* name;
    stage::Size screen;
    float span, start;
    std::vector<float> heights;
    std::vector<float> expectedY;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

class CentredColumn : public LayoutTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(CentredColumn, PlacesItemsTopDownWithWholePointGaps) {
    const ColumnCase& c = GetParam();
    setRenderSize(c.screen.width, c.screen.height);
    std::vector<stage::MenuItemSprite*> items;
    for (float h : c.heights) items.push_back(addItem({216, h}, 123));
    layer->computeRelatives(menu.get(), true, c.span, c.start, true);
    ASSERT_EQ(items.size(), c.expectedY.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_NEAR(items[i]->getPositionY(), c.expectedY[i], 0.01f) << "item " << i;
        EXPECT_EQ(items[i]->getPositionX(), 123) << "the other coordinate is left alone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScreensArguments, CentredColumn,
    ::testing::Values(
        // options menu: span 576, gap (576 - 216) / 3 = 120, block 456 tall around 480
        ColumnCase{"options_540x960", {540, 960}, 0.6f, 0, {72, 72, 72}, {672, 480, 288}},
        // board-size menu: gap 272 / 5 = 54.4 cut to 54; block centred on 480 - 96 = 384
        ColumnCase{"board_size_540x960",
                   {540, 960},
                   0.7f,
                   0.1f,
                   {80, 80, 80, 80, 80},
                   {653, 519, 385, 251, 117}},
        // quit dialog with items taller than the span: gap -266 / 3 = -88.67 cut towards zero
        ColumnCase{"quit_dialog_overfull", {540, 960}, 0.4f, 0, {216, 216, 218}, {608, 480, 351}},
        // opponent menu on a large screen: span 1459.2, gap (1459.2 - 400) / 4 = 264.8 -> 264
        ColumnCase{"opponent_1080x1920",
                   {1080, 1920},
                   0.76f,
                   0,
                   {100, 100, 100, 100},
                   {1507.6f, 1143.6f, 779.6f, 415.6f}},
        // an odd height: the half height is the services' whole-pixel half (640 of 1281)
        ColumnCase{"in_match_options_720x1281", {720, 1281}, 0.6f, 0, {90, 90}, {833.3f, 449.3f}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LayoutTest, CentredColumnIsCentredOnTheStartLine) {
    for (stage::Size screen : {stage::Size{540, 960}, stage::Size{768, 1024}, {1440, 2560}}) {
        setRenderSize(screen.width, screen.height);
        menu->removeAllChildren();
        auto* top = addItem({216, 72});
        addItem({250, 80});
        auto* bottom = addItem({160, 64});
        layer->computeRelatives(menu.get(), true, 0.7f, 0.1f, true);
        const float blockTop = top->getPositionY() + 36;
        const float blockBottom = bottom->getPositionY() - 32;
        const float centreLine = std::floor(screen.height / 2) - screen.height * 0.1f;
        // The gap is cut to whole points, so the block may sit up to half a point per item off.
        EXPECT_NEAR((blockTop + blockBottom) / 2, centreLine, 1.5f) << screen.height;
    }
}

TEST_F(LayoutTest, UsesUnscaledSizesAndLeavesUnregisteredItemsAlone) {
    auto* first = addItem({216, 72});
    auto* second = addItem({216, 72});
    auto* third = addItem({216, 72});
    first->setScale(3);
    auto loose = layer->createCustomButton("button_big", "", false, BUTTON_COLOUR_0, 0);
    loose->setPosition(5, 6);
    menu->addChild(loose); // no registered tag
    layer->computeRelatives(menu.get(), true, 0.6f, 0, true);
    EXPECT_FLOAT_EQ(first->getPositionY(), 672);
    EXPECT_FLOAT_EQ(second->getPositionY(), 480);
    EXPECT_FLOAT_EQ(third->getPositionY(), 288);
    EXPECT_EQ(loose->getPosition(), (stage::Vec2{5, 6}));
}

TEST_F(LayoutTest, UncentredColumnStartsAtTheStartFractionFromTheTop) {
    // span 480, gap (480 - 144) / 2 = 168; starts at 960 - 96 = 864
    auto* first = addItem({216, 72});
    auto* second = addItem({216, 72});
    layer->computeRelatives(menu.get(), true, 0.5f, 0.1f, false);
    EXPECT_FLOAT_EQ(first->getPositionY(), 828);
    EXPECT_FLOAT_EQ(second->getPositionY(), 588);
}

TEST_F(LayoutTest, RowRunsRightwardsAndLeavesYAlone) {
    // span 270, gap (270 - 150) / 2 = 60; start 540 - 54 = 486, centred: + 270 - 105 = 651
    auto* first = addItem({100, 50});
    first->setPositionY(77);
    auto* second = addItem({50, 50});
    layer->computeRelatives(menu.get(), false, 0.5f, 0.1f, true);
    EXPECT_FLOAT_EQ(first->getPositionX(), 701);
    EXPECT_FLOAT_EQ(second->getPositionX(), 836);
    EXPECT_EQ(first->getPositionY(), 77);
}

struct BesideCentreCase {
    int position;
    float scale, gap;
    float expectedX;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const BesideCentreCase& c, std::ostream* os) {
    *os << (c.position == 0 ? "left" : "right") << " at scale " << c.scale << " gap " << c.gap;
}

class BesideCentre : public LayoutTest, public ::testing::WithParamInterface<BesideCentreCase> {};

TEST_P(BesideCentre, SetsOnlyX) {
    const BesideCentreCase& c = GetParam();
    auto button = layer->createCustomButton("button_small", "", true, BUTTON_COLOUR_3, 0);
    button->setScale(c.scale);
    button->setPosition(1, 2);
    layer->setRelativeToVerticalCentre(button.get(), static_cast<MenuRelativePosition>(c.position),
                                       c.gap);
    EXPECT_FLOAT_EQ(button->getPositionX(), c.expectedX);
    EXPECT_EQ(button->getPositionY(), 2);
}

// The small button is 160 wide; at scale 0.5 it is 80 on screen.
INSTANTIATE_TEST_SUITE_P(
    Sides, BesideCentre,
    ::testing::Values(BesideCentreCase{LEFT_OF_CENTRE, 1, 0.2f, 270 - 80 - 32},
                      BesideCentreCase{RIGHT_OF_CENTRE, 1, 0.2f, 270 + 80 + 32},
                      BesideCentreCase{LEFT_OF_CENTRE, 0.5f, 0, 270 - 40},
                      BesideCentreCase{RIGHT_OF_CENTRE, 0.5f, 1, 270 + 120},
                      BesideCentreCase{2, 1, 0.2f, 1}, BesideCentreCase{-1, 1, 0.2f, 1}));

TEST_F(LayoutTest, SavedPositionsComeBackLastInFirstOut) {
    auto a = layer->createCustomButton("button_small", "", true, BUTTON_COLOUR_4, 0);
    auto b = layer->createCustomButton("button_small", "", true, BUTTON_COLOUR_4, 0);
    a->setPosition(10, 20);
    b->setPosition(30, 40);
    layer->pushButtonPosition(a.get());
    layer->pushButtonPosition(b.get());
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    a->setPosition(-500, -500);
    b->setPosition(900, 900);

    layer->popButtonPosition(b.get());
    EXPECT_EQ(b->getPosition(), (stage::Vec2{30, 40}));
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(a->isEnabled());
    layer->popButtonPosition(a.get());
    EXPECT_EQ(a->getPosition(), (stage::Vec2{10, 20}));
    EXPECT_TRUE(a->isEnabled());

    // Nothing saved any more: the item stays where it is and as it is.
    a->setEnabled(false);
    layer->popButtonPosition(a.get());
    EXPECT_EQ(a->getPosition(), (stage::Vec2{10, 20}));
    EXPECT_FALSE(a->isEnabled());
}

} // namespace
} // namespace ui_test

/*
 * Checks how a layer moves, fades and blinks a node by stepping the clock by hand and reading
 * position, opacity, visibility and the number of running actions at chosen moments. A shared
 * fixture puts one node at a known spot in a running scene. Tables of cases feed the parameterised
 * tests: a member pointer or small function picks the animation, and the row holds the values
 * expected of it. Starting values are read right after the call, before any time passes.
 */
#include "ui_fixture.h"

#include <functional>
#include <string>

namespace ui_test {
namespace {

using Move = void (TLayer::*)(stage::Node*, int, float);

// The node sits at (200, 300) on a 540 x 960 screen.
constexpr stage::Vec2 kHome{200, 300};

class AnimationTest : public UiTest {
protected:
    // The base set-up has to come first, because the layer is used right after it. The node joins
    // the layer before the layer is run.
    void SetUp() override {
        UiTest::SetUp();
        node = stage::Node::create();
        node->setPosition(kHome);
        layer->addChild(node);
        runLayer();
    }
    // Held by the fixture, so the raw pointers the tests hand to the layer stay valid for the
    // whole test.
    std::shared_ptr<stage::Node> node;
};

struct MoveCase {
    const char* name;
    Move move;
    int direction;
    // Both ends are absolute positions. An entrance ends at kHome and an exit starts there.
    stage::Vec2 from, to;
    // Maps the share of the time gone to the share of the way covered. It is asked only for the
    // halfway point, where a back curve need not give a half.
    std::function<float(float)> curve;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class Moves : public AnimationTest, public ::testing::WithParamInterface<MoveCase> {};

// With no delay the node must stand at its start as soon as the call returns. The halfway point is
// the start plus the curve's share of the distance: flyOut_left is linear, so after 0.25 seconds x
// is 200 + (-270 - 200) * 0.5 = -35.
TEST_P(Moves, RunFromStartToTargetInHalfASecondAlongTheirCurve) {
    const MoveCase& c = GetParam();
    (layer.get()->*c.move)(node.get(), c.direction, 0);
    EXPECT_EQ(node->getPosition(), c.from);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    advance(0.25f);
    const float halfway = c.curve(0.5f);
    EXPECT_NEAR(node->getPositionX(), c.from.x + (c.to.x - c.from.x) * halfway, 0.01f);
    EXPECT_NEAR(node->getPositionY(), c.from.y + (c.to.y - c.from.y) * halfway, 0.01f);

    advance(0.25f);
    EXPECT_NEAR(node->getPositionX(), c.to.x, 0.001f);
    EXPECT_NEAR(node->getPositionY(), c.to.y, 0.001f);
    // One more frame passes before the count is read, so that the action, which has reached its
    // target by now, has had time to be removed.
    advance(1.0f / 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Wrapped so that the curves share one shape, float to float; the two that need a rate have it
// fixed here.
const auto backOut = [](float t) { return stage::ease::backOut(t); };
const auto backIn = [](float t) { return stage::ease::backIn(t); };
const auto easeOutHalf = [](float t) { return stage::ease::out(t, 0.5f); };
const auto easeInTenth = [](float t) { return stage::ease::in(t, 0.1f); };
const auto linear = [](float t) { return t; };

INSTANTIATE_TEST_SUITE_P(
    EveryDirection, Moves,
    ::testing::Values(
        MoveCase{"bounceIn_left", &TLayer::bounceIn, BOUNCE_FROM_LEFT, {-810, 300}, kHome, backOut},
        MoveCase{
            "bounceIn_right", &TLayer::bounceIn, BOUNCE_FROM_RIGHT, {810, 300}, kHome, backOut},
        MoveCase{"bounceIn_top", &TLayer::bounceIn, BOUNCE_FROM_TOP, {200, 1056}, kHome, backOut},
        MoveCase{
            "bounceIn_bottom", &TLayer::bounceIn, BOUNCE_FROM_BOTTOM, {200, -1056}, kHome, backOut},
        MoveCase{
            "slideIn_left", &TLayer::slideIn, BOUNCE_FROM_LEFT, {-810, 300}, kHome, easeOutHalf},
        MoveCase{
            "slideIn_right", &TLayer::slideIn, BOUNCE_FROM_RIGHT, {810, 300}, kHome, easeOutHalf},
        MoveCase{"slideIn_top", &TLayer::slideIn, BOUNCE_FROM_TOP, {200, 1056}, kHome, easeOutHalf},
        MoveCase{"slideIn_bottom",
                 &TLayer::slideIn,
                 BOUNCE_FROM_BOTTOM,
                 {200, -1056},
                 kHome,
                 easeOutHalf},
        MoveCase{"flyIn_left", &TLayer::flyIn, BOUNCE_FROM_LEFT, {-810, 300}, kHome, easeInTenth},
        MoveCase{"flyIn_right", &TLayer::flyIn, BOUNCE_FROM_RIGHT, {810, 300}, kHome, easeInTenth},
        MoveCase{"flyIn_top", &TLayer::flyIn, BOUNCE_FROM_TOP, {200, 1056}, kHome, easeInTenth},
        MoveCase{
            "flyIn_bottom", &TLayer::flyIn, BOUNCE_FROM_BOTTOM, {200, -1056}, kHome, easeInTenth},
        // Leaving to the left stops at half a screen beyond the edge, the others further.
        MoveCase{"bounceOut_left", &TLayer::bounceOut, BOUNCE_TO_LEFT, kHome, {-270, 300}, backIn},
        MoveCase{"bounceOut_right", &TLayer::bounceOut, BOUNCE_TO_RIGHT, kHome, {810, 300}, backIn},
        MoveCase{"bounceOut_top", &TLayer::bounceOut, BOUNCE_TO_TOP, kHome, {200, 1056}, backIn},
        MoveCase{
            "bounceOut_bottom", &TLayer::bounceOut, BOUNCE_TO_BOTTOM, kHome, {200, -1056}, backIn},
        MoveCase{"flyOut_left", &TLayer::flyOut, BOUNCE_TO_LEFT, kHome, {-270, 300}, linear},
        MoveCase{"flyOut_right", &TLayer::flyOut, BOUNCE_TO_RIGHT, kHome, {810, 300}, linear},
        MoveCase{"flyOut_top", &TLayer::flyOut, BOUNCE_TO_TOP, kHome, {200, 1056}, linear},
        MoveCase{"flyOut_bottom", &TLayer::flyOut, BOUNCE_TO_BOTTOM, kHome, {200, -1056}, linear}),
    [](const auto& test) { return std::string(test.param.name); });

struct WrongDirectionCase {
    const char* name;
    Move move;
    // Run one after another on the same node, so a direction that moved it would also fail the
    // checks of those after it.
    std::vector<int> directions;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const WrongDirectionCase& c, std::ostream* os) {
    *os << c.name;
}

class WrongDirections : public AnimationTest,
                        public ::testing::WithParamInterface<WrongDirectionCase> {};

// A refused direction must leave no trace, with or without a delay. No time is advanced here: an
// animation waiting for its delay would already show in the count of running actions.
TEST_P(WrongDirections, NeitherMoveNorAnimate) {
    const WrongDirectionCase& c = GetParam();
    for (int direction : c.directions) {
        (layer.get()->*c.move)(node.get(), direction, 0);
        (layer.get()->*c.move)(node.get(), direction, 0.3f);
        EXPECT_EQ(node->getPosition(), kHome) << direction;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << direction;
    }
}

// Entrances must ignore 4 to 7 and exits 0 to 3. The values 8 and -1 lie just outside both groups
// and are tried on both kinds.
const std::vector<int> kLeaving = {4, 5, 6, 7, 8, -1};
const std::vector<int> kEntering = {0, 1, 2, 3, 8, -1};

INSTANTIATE_TEST_SUITE_P(
    EveryAnimation, WrongDirections,
    ::testing::Values(WrongDirectionCase{"bounceIn", &TLayer::bounceIn, kLeaving},
                      WrongDirectionCase{"slideIn", &TLayer::slideIn, kLeaving},
                      WrongDirectionCase{"flyIn", &TLayer::flyIn, kLeaving},
                      WrongDirectionCase{"bounceOut", &TLayer::bounceOut, kEntering},
                      WrongDirectionCase{"flyOut", &TLayer::flyOut, kEntering}),
    [](const auto& test) { return std::string(test.param.name); });

// The delay holds back the movement but not the jump to the starting point, so the node is out of
// sight while it waits. The whole run takes 0.3 + 0.5 = 0.8 seconds.
TEST_F(AnimationTest, DelayedEntranceWaitsOffScreen) {
    layer->bounceIn(node.get(), BOUNCE_FROM_RIGHT, 0.3f);
    EXPECT_EQ(node->getPosition(), (stage::Vec2{810, 300}));
    advance(0.3f);
    EXPECT_NEAR(node->getPositionX(), 810, 0.001f);
    advance(0.25f);
    EXPECT_NEAR(node->getPositionX(), 810 + (200 - 810) * stage::ease::backOut(0.5f), 0.01f);
    advance(0.25f);
    EXPECT_NEAR(node->getPositionX(), 200, 0.001f);
}

// An exit starts where the node already is, so during the delay it stays at y 300; the half-second
// move to 1056 follows.
TEST_F(AnimationTest, DelayedExitStaysUntilItsTime) {
    layer->flyOut(node.get(), BOUNCE_TO_TOP, 0.5f);
    advance(0.5f);
    EXPECT_NEAR(node->getPositionY(), 300, 0.001f);
    advance(0.5f);
    EXPECT_NEAR(node->getPositionY(), 1056, 0.001f);
}

struct FadeCase {
    const char* name;
    // A function rather than a member pointer, because the fades take different arguments.
    std::function<void(TLayer&, stage::Node*)> fade;
    // Opacities from 0 to 255: set before the call, expected right after it, and expected once the
    // duration is over. The first two differ only for fadeInFromZero, which drops the node to 0 at
    // once.
    std::uint8_t initial, atStart, atEnd;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class Fades : public AnimationTest, public ::testing::WithParamInterface<FadeCase> {};

// Each row fades over 0.8 seconds, so the two steps of 0.4 land on the middle and the end.
TEST_P(Fades, ReachTheirOpacityAfterTheDuration) {
    const FadeCase& c = GetParam();
    node->setOpacity(c.initial);
    c.fade(*layer, node.get());
    EXPECT_EQ(node->getOpacity(), c.atStart);
    advance(0.4f);
    EXPECT_NE(node->getOpacity(), c.atEnd) << "not there before the duration";
    advance(0.4f);
    EXPECT_EQ(node->getOpacity(), c.atEnd);
}

// The last row uses the form that takes the duration before the opacity. Its extra argument, 123,
// must affect neither the final 77 nor the time taken.
INSTANTIATE_TEST_SUITE_P(
    EveryFade, Fades,
    ::testing::Values(
        FadeCase{"fadeOut", [](TLayer& l, stage::Node* n) { l.fadeOut(n, 0.8f); }, 200, 200, 0},
        FadeCase{"fadeIn", [](TLayer& l, stage::Node* n) { l.fadeIn(n, 0.8f); }, 100, 100, 255},
        FadeCase{"fadeInFromZero", [](TLayer& l, stage::Node* n) { l.fadeInFromZero(n, 0.8f); },
                 100, 0, 255},
        FadeCase{"fadeTo", [](TLayer& l, stage::Node* n) { l.fadeTo(n, 77, 0.8f); }, 255, 255, 77},
        FadeCase{"fadeToDurationFirst",
                 [](TLayer& l, stage::Node* n) { l.fadeTo(n, 0.8f, 77, 123.0f); }, 0, 0, 77}),
    [](const auto& test) { return std::string(test.param.name); });

// Counts changes from visible to hidden. Fifty in two seconds is one per 40 ms, so frames of 1 ms
// are fine enough to see them one by one.
TEST_F(AnimationTest, BlinkHidesTheNodeFiftyTimesAndShowsItAtTheEnd) {
    layer->blink(node.get(), 2.0f);
    int hidings = 0;
    bool wasVisible = node->isVisible();
    for (int frame = 0; frame < 2000; ++frame) {
        stage::Director::getInstance()->stepFrame(0.001f);
        if (wasVisible && !node->isVisible()) ++hidings;
        wasVisible = node->isVisible();
    }
    // Adding 0.001f two thousand times may fall a little short of two seconds, so one more frame
    // carries the blink past its end.
    stage::Director::getInstance()->stepFrame(0.001f);
    EXPECT_EQ(hidings, 50);
    EXPECT_TRUE(node->isVisible());
}

} // namespace
} // namespace ui_test

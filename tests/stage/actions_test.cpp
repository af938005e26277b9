/*
 * Checks easing curves as plain functions, then drives actions on a node frame by frame and
 * compares its position, opacity, scale and visibility with values worked out by hand. The fixture
 * creates a scene holding one node and passes it to run before a test body starts, since actions
 * advance only for nodes in the running scene. A test sets the node's state, starts actions, moves
 * time on with step and reads the node back. Time comes from the dt values alone, so the expected
 * numbers follow from their sum.
 */
#include "stage_fixture.h"

#include <cmath>
#include <vector>

namespace stage::test {
namespace {

// A curve takes only the time, so the easings that also need a rate are wrapped in functions with
// the rate fixed.
struct EaseCase {
    const char* name;
    float (*curve)(float);
    float t;
    float expected;
};

// At t = 0.7, u is -0.3, and 0.09 * (2.70158 * -0.3 + 1.70158) + 1 gives the 1.0802 expected
// below.
float backOut(float t) {
    return ease::backOut(t);
}
float backIn(float t) {
    return ease::backIn(t);
}
// The rate is the exponent: 0.25 to the power 0.5 is 0.5.
float inHalf(float t) {
    return ease::in(t, 0.5f);
}
float inTenth(float t) {
    return ease::in(t, 0.1f);
}
float inLinear(float t) {
    return ease::in(t, 1.0f);
}
// Here the exponent is one over the rate: rate 0.5 squares, so 0.5 gives 0.25, and rate 2 takes
// the root, so 0.25 gives 0.5.
float outHalf(float t) {
    return ease::out(t, 0.5f);
}
float outTwo(float t) {
    return ease::out(t, 2.0f);
}

TEST(Easing, CurvesAtChosenTimes) {
    const EaseCase cases[] = {
        {"back-out start", backOut, 0.0f, 0.0f},
        {"back-out end", backOut, 1.0f, 1.0f},
        // u = -0.5: 0.25 * (2.70158 * -0.5 + 1.70158) + 1
        {"back-out middle overshoots", backOut, 0.5f, 1.0876975f},
        {"back-out late", backOut, 0.7f, 1.0802f},
        {"back-in start", backIn, 0.0f, 0.0f},
        {"back-in end", backIn, 1.0f, 1.0f},
        // 0.25 * (2.70158 * 0.5 - 1.70158)
        {"back-in middle pulls back", backIn, 0.5f, -0.0876975f},
        {"ease-in 0.5", inHalf, 0.25f, 0.5f},
        {"ease-in 0.1", inTenth, 0.5f, 0.93303f},
        {"ease-in 1.0 is linear", inLinear, 0.3f, 0.3f},
        {"ease-out 0.5 squares", outHalf, 0.5f, 0.25f},
        {"ease-out 2 roots", outTwo, 0.25f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve(c.t), c.expected, 1e-4f) << c.name;
}

class ActionsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        run(scene);
    }
    // Runs several frames of dt each, not one long frame, so actions see the intermediate times.
    void step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) Director::getInstance()->stepFrame(dt);
    }
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Node> node;
};

TEST_F(ActionsTest, IntervalActionsReachTheirTargets) {
    node->setPosition(10, 20);
    node->setOpacity(200);
    node->runAction(MoveTo::create(1, {110, 220}));
    node->runAction(FadeTo::create(1, 100));
    node->runAction(ScaleTo::create(1, 2, 3));
    // A quarter of the way: x is 10 + 0.25 * 100 = 35, opacity 200 - 0.25 * 100 = 175, and the x
    // scale 1 + 0.25 * 1 = 1.25.
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 35);
    EXPECT_FLOAT_EQ(node->getPositionY(), 70);
    EXPECT_EQ(node->getOpacity(), 175);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.25f);
    // Time reaches 1.25 s, past the 1 s durations, so this also checks that values stop at their
    // targets and finished actions are dropped.
    step(0.25f, 4);
    EXPECT_EQ(node->getPosition(), (Vec2{110, 220}));
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, MoveByAddsToTheStartAndFadesGoToTheEnds) {
    node->setPosition(5, 5);
    node->setOpacity(40);
    node->runAction(MoveBy::create(0.5f, {10, -5}));
    node->runAction(FadeIn::create(0.5f));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), (Vec2{15, 0}));
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(FadeOut::create(0.2f));
    // Longer than the 0.2 s fade: opacity must end at 0 and not run below it.
    step(0.3f);
    EXPECT_EQ(node->getOpacity(), 0);
}

// From 350 to 10 the short way is +20 degrees, not -340, so half-way is 360, the same direction as
// 0.
TEST_F(ActionsTest, RotateToTurnsTheShortWay) {
    node->setRotation(350);
    node->runAction(RotateTo::create(1, 10));
    step(0.5f);
    // Taking the remainder accepts either 0 or 360 as the half-way angle.
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.0f), 0, 1e-3);
    step(0.5f);
    // The end is the angle asked for, 10, and not the 370 that adding 20 to 350 would leave.
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
}

TEST_F(ActionsTest, BackOutMoveOvershootsThenSettles) {
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    step(0.5f);
    // The curve gives 1.0876975 at half time, which puts x at 108.77 on a move of 100.
    EXPECT_NEAR(node->getPositionX(), 108.77f, 0.01f);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

// A screen laid out again mid-animation: the node's resting place moves and the animation
// carries on from where it was in time.
TEST_F(ActionsTest, PlacingANodeShiftsItsMovesAndKeepsTheirTime) {
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    step(0.5f);
    const Vec2 halfway = node->getPosition();
    // The move was to rest at (100, 0) and must now rest at (200, 50), so the current position
    // shifts by the difference, (100, 50).
    node->placeAt({200, 50});
    EXPECT_EQ(node->getPosition(), (halfway + Vec2{100, 50}));
    // At 0.75 s the curve is at about 1.064, still overshooting. With the start shifted to x = 100
    // as well, x is about 206.4.
    step(0.25f);
    EXPECT_GT(node->getPositionX(), 200);
    step(0.25f);
    EXPECT_EQ(node->getPosition(), (Vec2{200, 50}));

    // A sequence in the middle of a move by an offset, with a move still to come.
    node->runAction(Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, {0, 10}),
                                     MoveTo::create(0.5f, {-40, -40})));
    // The delay takes 0.5 s, so the move by an offset is 0.1 s in. The resting position still
    // comes from the last move, (-40, -40).
    step(0.6f);
    const Vec2 resting = node->getActionManager().restingPosition(node->getPosition());
    EXPECT_EQ(resting, (Vec2{-40, -40}));
    // The shift of (40, 40) must reach the move that has not begun, or the node would end at (-40,
    // -40).
    node->placeAt({0, 0});
    step(2);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));

    // Nothing running: the node simply moves there.
    node->placeAt({7, 8});
    EXPECT_EQ(node->getPosition(), (Vec2{7, 8}));
}

TEST_F(ActionsTest, BlinkTogglesAndRestoresVisibility) {
    node->runAction(Blink::create(1, 2));
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        step(0.2f);
        seen.push_back(node->isVisible());
    }
    // Slices of 0.5 s: hidden for the first half of each, shown for the second.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    step(0.2f);
    EXPECT_TRUE(node->isVisible());

    node->runAction(Blink::create(1, 2));
    // Stops the blink in its hidden part, where leaving visibility alone would keep the node
    // invisible.
    step(0.1f);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

// A function call takes no time of its own: after 0.5 s the 1 s move is half done, although a call
// came before it.
TEST_F(ActionsTest, SequenceRunsStepsInOrderAndCallsFunctionsOnTime) {
    std::vector<std::string> log;
    node->runAction(Sequence::create(CallFunc::create([&] { log.push_back("first"); }),
                                     MoveTo::create(1, {100, 0}), DelayTime::create(0.5f),
                                     CallFunc::create([&] { log.push_back("last"); })));
    step(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    // At 1.25 s the move is over and the delay, from 1 s to 1.5 s, is still running, so the second
    // call has to wait.
    step(0.75f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(log.size(), 1u);
    step(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, BigStepFinishesEverySkippedStepOfASequence) {
    int calls = 0;
    node->runAction(Sequence::create(MoveTo::create(0.1f, {10, 0}),
                                     CallFunc::create([&] { ++calls; }),
                                     MoveTo::create(0.1f, {10, 30})));
    // One frame covers the whole 0.2 s sequence. The skipped call must happen exactly once, and
    // both moves must leave their end positions.
    step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), (Vec2{10, 30}));
}

TEST_F(ActionsTest, StopAllActionsFreezesTheNode) {
    node->runAction(MoveTo::create(1, {100, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] { FAIL(); })));
    step(0.25f);
    node->stopAllActions();
    // Runs past 0.5 s, when the failing callback would have fired had its sequence survived.
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, StoppingOneActionLeavesTheOthers) {
    auto move = MoveTo::create(1, {100, 0});
    auto fade = FadeTo::create(1, 0);
    fade->setTag(3);
    auto scale = ScaleTo::create(1, 3);
    node->runAction(move);
    node->runAction(fade);
    // runAction returns the pointer that stopAction takes to pick out this one action.
    Action* scaling = node->runAction(scale);
    node->stopActionByTag(3);
    node->stopAction(scaling);
    node->stopActionByTag(99); // no such action
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
}

TEST_F(ActionsTest, RemovingANodeStopsItsActions) {
    auto child = Node::create();
    node->addChild(child);
    child->runAction(MoveTo::create(1, {100, 0}));
    step(0.5f);
    node->removeChild(child.get());
    // The local shared pointer keeps the child alive after removal, so its state can still be
    // read.
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    step(1);
    EXPECT_FLOAT_EQ(child->getPositionX(), 50);
}

TEST_F(ActionsTest, CallbackMayRemoveItsOwnNodeAndStopItsSequence) {
    auto child = Node::create();
    node->addChild(child);
    std::weak_ptr<Node> watch = child;
    // The callback captures a raw pointer, because a shared one held by the child's own action
    // would keep the child alive.
    Node* raw = child.get();
    int after = 0;
    child->runAction(Sequence::create(CallFunc::create([&] { node->removeChild(raw); }),
                                      CallFunc::create([&] { ++after; })));
    // Leaves the parent as the owner, so the callback's removeChild releases the node while its
    // own sequence is being run. The second call must then be skipped.
    child.reset();
    step(0.1f);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ActionsTest, ActionsOfNodesOutsideTheRunningSceneWait) {
    auto loose = Node::create();
    loose->runAction(MoveTo::create(1, {100, 0}));
    step(0.5f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    // The half second spent outside the scene does not count: x is 50 after this frame, not 100.
    step(0.5f);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 50);
}

TEST_F(ActionsTest, PerFrameUpdateRunsOnlyWhileScheduledAndRunning) {
    struct Counter : Node {
        float total = 0;
        void update(float dt) override { total += dt; }
    };
    auto counter = std::make_shared<Counter>();
    // Scheduling alone is not enough: the total stays at 0 until the node joins the running scene.
    counter->scheduleUpdate();
    step(1);
    EXPECT_FLOAT_EQ(counter->total, 0);
    scene->addChild(counter);
    step(0.5f, 2);
    EXPECT_FLOAT_EQ(counter->total, 1);
    counter->unscheduleUpdate();
    step(1);
    EXPECT_FLOAT_EQ(counter->total, 1);
}

} // namespace
} // namespace stage::test

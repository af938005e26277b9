/*
 * Checks that going back uncovers the screen beneath with a slide, and that going back from the
 * last screen ends the director. The tests stack named scenes, call popSceneWithTransition and
 * then step frames by hand: a frame of zero length lets the pending scene change take effect, and
 * later frames use up the 0.25 s of the slide. The director is a singleton, so the UiTest base
 * resets it before and after a test.
 */
#include "ui/pop_scene_with_transition.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class PopSceneTest : public UiTest {
protected:
    std::shared_ptr<stage::Scene> named(const std::string& name) {
        auto s = stage::Scene::create();
        s->setName(name);
        return s;
    }
    stage::Director* director = stage::Director::getInstance();
};

TEST_F(PopSceneTest, ScreenUnderneathSlidesInFromTheLeft) {
    auto title = named("title");
    auto options = named("options");
    director->runWithScene(title);
    director->stepFrame(0);
    director->pushScene(options);
    director->stepFrame(0);

    popSceneWithTransition(0.25f);
    ASSERT_EQ(director->getSceneStack().size(), 1u);
    auto* transition =
        dynamic_cast<stage::TransitionScene*>(director->getSceneStack().back().get());
    ASSERT_TRUE(transition) << "the transition stands in the stack for the scene underneath";
    EXPECT_EQ(transition->getInScene(), title);

    director->stepFrame(0);
    EXPECT_EQ(director->getRunningScene(), transition);
    EXPECT_EQ(transition->getOutScene(), options);
    // Half of the 0.25 s has passed, so both scenes are half of the 540 wide render size from
    // UiTest away from rest: 540 x 0.5 = 270.
    director->stepFrame(0.125f);
    EXPECT_FLOAT_EQ(title->getPositionX(), -270) << "half way in, from the left";
    EXPECT_FLOAT_EQ(options->getPositionX(), 270) << "half way out, to the right";

    director->stepFrame(0.125f);
    EXPECT_EQ(director->getRunningScene(), title.get());
    // The finished transition has handed its place in the stack to the scene it brought in.
    EXPECT_EQ(director->getSceneStack(), (std::vector<std::shared_ptr<stage::Scene>>{title}));
    EXPECT_EQ(title->getPosition(), (stage::Vec2{0, 0}));
    EXPECT_FALSE(options->isRunning());
    EXPECT_FALSE(director->isEnded());
}

TEST_F(PopSceneTest, LeavingTheLastScreenEndsTheGame) {
    auto title = named("title");
    director->runWithScene(title);
    director->stepFrame(0);
    popSceneWithTransition(0.25f);
    EXPECT_TRUE(director->getSceneStack().empty());
    EXPECT_TRUE(director->isEnded());
    director->stepFrame(0);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_FALSE(title->isRunning());
}

TEST_F(PopSceneTest, GoingBackTwiceSlidesTwice) {
    auto a = named("a");
    auto b = named("b");
    auto c = named("c");
    director->runWithScene(a);
    director->pushScene(b);
    director->pushScene(c);
    director->stepFrame(0);
    popSceneWithTransition(0.25f);
    director->stepFrame(0);
    // One frame as long as the whole slide finishes it, so the next pop starts from a plain scene
    // and not from a transition.
    director->stepFrame(0.25f);
    EXPECT_EQ(director->getRunningScene(), b.get());
    popSceneWithTransition(0.25f);
    director->stepFrame(0);
    director->stepFrame(0.25f);
    EXPECT_EQ(director->getRunningScene(), a.get());
    EXPECT_FALSE(b->isRunning());
    EXPECT_FALSE(c->isRunning());
}

} // namespace
} // namespace ui_test

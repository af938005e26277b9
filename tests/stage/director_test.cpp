/*
 * Exercises the director's scene stack: pushing, popping, replacing, sliding transitions, input,
 * size changes and drawing. A requested scene change waits for the next stepFrame, so tests often
 * call stepFrame(0) to apply it without spending time. LoggingScene writes its entries and exits
 * to the fixture's log, which shows the order of the hand-over, while stackNames and running show
 * the resulting state. During a transition the wrapper is the running scene, and when it ends the
 * wrapped scene takes its place in the stack.
 */
#include "stage_fixture.h"

#include <string>
#include <vector>

namespace stage::test {
namespace {

// A scene that records its entries and exits.
struct LoggingScene : Scene {
    // The log is kept by reference and must outlive the scene.
    LoggingScene(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log) {
        // Sets the node's name too, since stackNames and running see plain scenes and read
        // getName.
        setName(m_name);
    }
    void onEnter() override {
        Scene::onEnter();
        m_log.push_back("enter " + m_name);
    }
    void onExit() override {
        Scene::onExit();
        m_log.push_back("exit " + m_name);
    }
    std::string m_name;
    std::vector<std::string>& m_log;
};

class DirectorTest : public StageTest {
protected:
    std::shared_ptr<LoggingScene> scene(const std::string& name) {
        return std::make_shared<LoggingScene>(name, log);
    }
    // Lists the stack from bottom to top, so the last name is the scene on top.
    std::vector<std::string> stackNames() {
        std::vector<std::string> names;
        for (const auto& s : director->getSceneStack()) names.push_back(s->getName());
        return names;
    }
    // Gives an empty string when no scene is running.
    std::string running() const {
        Scene* s = director->getRunningScene();
        return s ? s->getName() : "";
    }
    Director* director = Director::getInstance();
    std::vector<std::string> log;
};

TEST_F(DirectorTest, PushPopAndReplaceTakeEffectOnTheNextFrame) {
    director->runWithScene(scene("title"));
    director->stepFrame(0);
    director->pushScene(scene("menu"));
    EXPECT_EQ(running(), "title");
    director->stepFrame(0);
    EXPECT_EQ(running(), "menu");
    // Replacing affects only the top of the stack: the title below stays and is not entered until
    // the pop.
    director->replaceScene(scene("options"));
    director->stepFrame(0);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"title", "options"}));
    director->popScene();
    director->stepFrame(0);
    EXPECT_EQ(running(), "title");
    // The outgoing scene exits before the incoming one enters, at each change.
    EXPECT_EQ(log, (std::vector<std::string>{"enter title", "exit title", "enter menu", "exit menu",
                                             "enter options", "exit options", "enter title"}));
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheDirector) {
    auto title = scene("title");
    run(title);
    auto child = Node::create();
    title->addChild(child);
    child->runAction(MoveTo::create(1, {1, 1}));
    director->popScene();
    // The end is reported at once, but the scene is let go and its actions are stopped only by the
    // next frame.
    EXPECT_TRUE(director->isEnded());
    director->stepFrame(0);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_TRUE(director->getSceneStack().empty());
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(DirectorTest, SceneLeavingTheStackIsCleanedUp) {
    run(scene("title"));
    // Holding the menu and its node here lets the test inspect them after the stack has dropped
    // them.
    auto menu = scene("menu");
    auto node = Node::create();
    menu->addChild(node);
    node->runAction(MoveTo::create(1, {1, 1}));
    node->addEventListener(EventListenerTouchOneByOne::create());
    director->pushScene(menu);
    director->stepFrame(0);
    director->popScene();
    director->stepFrame(0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(node->getEventListeners().empty());
}

TEST_F(DirectorTest, SceneUnderAPushedOneKeepsItsActionsForLater) {
    auto title = scene("title");
    run(title);
    auto node = Node::create();
    title->addChild(node);
    node->runAction(MoveTo::create(1, {100, 0}));
    director->pushScene(scene("menu"));
    // The push is applied before the frame's time is spent, so the title's node gets none of this
    // half second.
    director->stepFrame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0); // paused while covered
    director->popScene();
    // The pop is likewise applied first, so the whole half second reaches the waiting action: 0.5
    // of a move to 100 is 50.
    director->stepFrame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}

TEST_F(DirectorTest, SlideInTransitionEndsWithTheNewSceneRunning) {
    struct Case {
        bool fromRight;
        float inX;  // in-scene x half-way
        float outX; // out-scene x half-way
    };
    // The visible width is 540, so half-way each scene is 270 from its resting place. From the
    // right, the new scene goes from 540 to 0 and the old one from 0 to -540.
    const Case cases[] = {{true, 270, -270}, {false, -270, 270}};
    for (const auto& c : cases) {
        // Starts each case with an empty stack, so the names and log of the previous one do not
        // mix in.
        director->reset();
        log.clear();
        auto title = scene("title");
        auto menu = scene("menu");
        run(title);
        director->pushScene(c.fromRight ? TransitionSlideInR::create(0.25f, menu)
                                        : TransitionSlideInL::create(0.25f, menu));
        director->stepFrame(0); // the transition starts
        director->stepFrame(0.125f);
        EXPECT_FLOAT_EQ(menu->getPositionX(), c.inX);
        EXPECT_FLOAT_EQ(title->getPositionX(), c.outX);
        EXPECT_TRUE(menu->isRunning());
        // The old scene exits when the transition starts, although it is still moved across the
        // screen.
        EXPECT_FALSE(title->isRunning());
        director->stepFrame(0.125f);
        EXPECT_EQ(running(), "menu");
        EXPECT_EQ(stackNames(), (std::vector<std::string>{"title", "menu"}));
        EXPECT_EQ(title->getPositionX(), 0);
        EXPECT_EQ(menu->getPositionX(), 0);
        // The new scene enters once, at the start of the slide. Ending the transition must not
        // enter it again.
        EXPECT_EQ(log, (std::vector<std::string>{"enter title", "exit title", "enter menu"}));
    }
}

TEST_F(DirectorTest, ChangeDuringATransitionEndsItAtOnce) {
    run(scene("title"));
    auto menu = scene("menu");
    director->pushScene(TransitionSlideInR::create(0.25f, menu));
    director->stepFrame(0);
    director->stepFrame(0.1f);
    // Only 0.1 s of the 0.25 s slide has passed. The menu must first be put in its final place at
    // x = 0 and replace the wrapper in the stack, so that the options go on top of it.
    director->pushScene(scene("options"));
    director->stepFrame(0);
    EXPECT_EQ(running(), "options");
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"title", "menu", "options"}));
    EXPECT_FALSE(menu->isRunning());
    EXPECT_EQ(menu->getPositionX(), 0);
}

TEST_F(DirectorTest, ReplaceWithATransitionCleansUpTheReplacedScene) {
    run(scene("title"));
    auto menu = scene("menu");
    auto node = Node::create();
    menu->addChild(node);
    director->pushScene(menu);
    director->stepFrame(0);
    // Lasts 5 s, far longer than the slide, so only the clean-up can bring the count to 0.
    node->runAction(MoveTo::create(5, {1, 1}));
    director->replaceScene(TransitionSlideInL::create(0.25f, scene("board")));
    director->stepFrame(0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u); // still sliding out
    // Clean-up waits for the end of the transition because the replaced scene is on screen until
    // then.
    director->stepFrame(0.25f);
    EXPECT_EQ(running(), "board");
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"title", "board"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(DirectorTest, InputWaitsUntilTheTransitionHasEnded) {
    run(scene("title"));
    auto menu = scene("menu");
    int touches = 0;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](const Touch&) {
        ++touches;
        return false;
    };
    menu->addEventListener(listener);
    director->pushScene(TransitionSlideInR::create(0.25f, menu));
    director->stepFrame(0);
    // The menu is already running here, yet its listener must not hear the touch.
    director->touchBegan(0, {1, 1});
    EXPECT_EQ(touches, 0);
    director->stepFrame(0.3f);
    director->touchBegan(0, {1, 1});
    EXPECT_EQ(touches, 1);
}

// Going back with a slide from the left, built from the stack the director exposes: the top
// scene leaves the stack, the one below returns wrapped in a transition.
TEST_F(DirectorTest, PopWithTransitionThroughTheSceneStack) {
    auto title = scene("title");
    run(title);
    auto menu = scene("menu");
    auto node = Node::create();
    menu->addChild(node);
    node->runAction(MoveTo::create(5, {1, 1}));
    director->pushScene(menu);
    director->stepFrame(0);

    // A reference to the director's own stack: the edits below change what it will run.
    auto& stack = director->getSceneStack();
    // The menu must go first, so that back() is the title that the transition has to wrap.
    stack.pop_back();
    auto transition = TransitionSlideInL::create(0.25f, stack.back());
    stack.back() = transition;
    // Editing the stack does not switch scenes by itself; the director has to be told what to run
    // next.
    director->setNextScene(transition);
    director->stepFrame(0);
    director->stepFrame(0.125f);
    // The title comes in from the left, from -540 to 0, while the menu leaves to the right, so
    // half-way they are at -270 and 270.
    EXPECT_FLOAT_EQ(title->getPositionX(), -270);
    EXPECT_FLOAT_EQ(menu->getPositionX(), 270);
    director->stepFrame(0.125f);
    EXPECT_EQ(running(), "title");
    EXPECT_EQ(stackNames(), std::vector<std::string>{"title"});
    // The menu was taken out of the stack by hand, and still its actions must be cleaned up when
    // the slide ends.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A node that counts the times it was told of a new visible size.
struct SizeListener : Node {
    void visibleSizeChanged() override { ++told; }
    int told = 0;
};

TEST_F(DirectorTest, ANewVisibleSizeReachesEveryNodeOfEveryScene) {
    auto title = scene("title");
    auto underneath = std::make_shared<SizeListener>();
    auto child = std::make_shared<SizeListener>();
    underneath->addChild(child);
    title->addChild(underneath);
    run(title);
    auto menu = scene("menu");
    auto onTop = std::make_shared<SizeListener>();
    menu->addChild(onTop);
    director->pushScene(TransitionSlideInL::create(0.25f, menu));
    director->stepFrame(0);

    director->setVisibleSize({1366, 768});
    // Setting the same size again must tell no one, so each count stays at 1.
    director->setVisibleSize({1366, 768});
    EXPECT_EQ(director->getVisibleSize().width, 1366);
    EXPECT_EQ(underneath->told, 1);
    EXPECT_EQ(child->told, 1);
    EXPECT_EQ(onTop->told, 1) << "a scene inside a transition is told too";
    // Tells every node even though the size is unchanged: three nodes told twice make 6.
    director->layOutAgain();
    EXPECT_EQ(director->getVisibleSize().width, 1366);
    EXPECT_EQ(underneath->told + child->told + onTop->told, 6) << "laid out again, same size";
}

TEST_F(DirectorTest, TransitionDrawsBothScenesAndStoppedAnimationFreezesTheLoop) {
    // The text is the format that FakeGraphics reads as a picture of 10 by 10.
    folder.write("p.png", "picture 10 10");
    folder.write("p.plist",
                 "<plist><dict><key>frames</key><dict><key>dot</key><dict><key>frame</key>"
                 "<string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}</string>"
                 "<key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>"
                 "</dict><key>metadata</key><dict><key>size</key><string>{10,10}</string>"
                 "<key>textureFileName</key><string>p.png</string></dict></dict></plist>");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("p.plist"));
    auto title = scene("title");
    auto menu = scene("menu");
    title->addChild(Sprite::createWithSpriteFrameName("dot"));
    menu->addChild(Sprite::createWithSpriteFrameName("dot"));
    run(title);
    director->pushScene(TransitionSlideInR::create(1, menu));
    director->stepFrame(0);
    director->stopAnimation();
    // With the animation stopped this half second is ignored, and the menu stays at its starting
    // place, one screen width to the right.
    director->mainLoop(0.5f);
    EXPECT_FLOAT_EQ(menu->getPositionX(), 540);
    director->startAnimation();
    // Only this half second counts towards the 1 s slide, so the scenes are half-way, at -270 and
    // 270.
    director->mainLoop(0.5f);
    ASSERT_EQ(graphics.quads.size(), 2u);
    // The old scene is drawn first. The sprite is 10 wide and centred on its position, so its left
    // edge is 5 further left.
    EXPECT_FLOAT_EQ(graphics.quads[0].corners[0].position.x, -270 - 5);
    EXPECT_FLOAT_EQ(graphics.quads[1].corners[0].position.x, 270 - 5);
}

} // namespace
} // namespace stage::test

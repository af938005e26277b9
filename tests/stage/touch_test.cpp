/*
 * Drives the director with touches and keys as the platform would, and compares what listeners
 * heard with an expected log. Probes attached to nodes write into one shared log, so the order of
 * its entries shows who was asked first as well as who was asked at all. Scenes are built before
 * they are run, and a scene change is followed by a frame step of zero seconds before the next
 * input is sent. The last tests do the same for keys, including a navigation object that can take
 * presses before the listeners get them.
 */
#include "stage_fixture.h"

#include <string>
#include <vector>

namespace stage::test {
namespace {

// A node with one touch listener that logs what it sees as "name:phase".
struct Probe {
    std::shared_ptr<Node> node;
    std::shared_ptr<EventListenerTouchOneByOne> listener;
};

class TouchTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene = Scene::create();
    }
    // `claims` is what the began callback returns, and it decides whether the probe hears the
    // later phases. The callbacks write to the fixture's log through `this`, so they must not run
    // after the fixture is gone. Without a parent the node goes straight into the current scene,
    // which must therefore exist already.
    Probe probe(const std::string& name, bool claims, bool swallows, Node* parent = nullptr) {
        Probe p{Node::create(), EventListenerTouchOneByOne::create()};
        p.node->setName(name);
        p.listener->setSwallowTouches(swallows);
        p.listener->onTouchBegan = [this, name, claims](const Touch&) {
            log.push_back(name + ":began");
            return claims;
        };
        p.listener->onTouchMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        p.listener->onTouchEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        p.listener->onTouchCancelled = [this, name](const Touch&) {
            log.push_back(name + ":cancelled");
        };
        p.node->addEventListener(p.listener);
        (parent ? parent : scene.get())->addChild(p.node);
        return p;
    }
    void tap() {
        Director* d = Director::getInstance();
        d->touchBegan(0, {10, 10});
        d->touchMoved(0, {12, 12});
        d->touchEnded(0, {12, 12});
    }
    std::shared_ptr<Scene> scene;
    std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostIsAskedFirstAndOnlyClaimersFollowTheTouch) {
    auto low = probe("low", true, false);
    // Refuses the touch, so it must be asked first and then hear nothing more, while the lower
    // probe still gets its turn.
    auto high = probe("high", false, false);
    high.node->setGlobalZOrder(5);
    run(scene);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "low:began", "low:moved", "low:ended"}));
}

TEST_F(TouchTest, SwallowingClaimHidesTheTouchFromLowerListeners) {
    struct Case {
        bool swallow;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, {"b:began", "b:moved", "b:ended"}},
        {false, {"b:began", "a:began", "b:moved", "a:moved", "b:ended", "a:ended"}},
    };
    for (const auto& c : cases) {
        // Each row needs its own director state, scene and log; otherwise the listeners of the row
        // before could add entries. The order matters, since probe() attaches to whatever `scene`
        // holds at that moment.
        Director::getInstance()->reset();
        scene = Scene::create();
        log.clear();
        auto a = probe("a", true, false);
        auto b = probe("b", true, c.swallow); // added later: drawn above a
        run(scene);
        tap();
        EXPECT_EQ(log, c.expected) << "swallow " << c.swallow;
    }
}

TEST_F(TouchTest, ListenersFireOnlyInTheRunningSceneAndUnderVisibleParents) {
    auto hiddenParent = Node::create();
    scene->addChild(hiddenParent);
    auto underHidden = probe("hidden", true, false, hiddenParent.get());
    auto shown = probe("shown", false, false);
    // Only the parent is hidden; the probe's own node keeps its visible flag. The probe would
    // claim the touch, so had it been reached it would have left three entries.
    hiddenParent->setVisible(false);
    run(scene);
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"shown:began"});

    log.clear();
    auto other = Scene::create();
    Director::getInstance()->pushScene(other);
    // A step of zero seconds lets the pushed scene take over without moving time on.
    Director::getInstance()->stepFrame(0);
    tap();
    EXPECT_TRUE(log.empty());

    Director::getInstance()->popScene();
    Director::getInstance()->stepFrame(0);
    tap();
    EXPECT_EQ(log, std::vector<std::string>{"shown:began"});
}

TEST_F(TouchTest, RemovedNodesAndDisabledListenersHearNothing) {
    auto gone = probe("gone", true, false);
    auto off = probe("off", true, false);
    off.listener->setEnabled(false);
    run(scene);
    // The probe still holds a shared pointer, so the node outlives its removal and can be added
    // again below.
    scene->removeChild(gone.node.get());
    EXPECT_TRUE(gone.node->getEventListeners().empty());
    scene->addChild(gone.node); // back in the scene, but its listener went with the clean-up
    tap();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, ClaimedTouchIsCancelledWhenTheSceneChanges) {
    auto a = probe("a", true, false);
    run(scene);
    Director* d = Director::getInstance();
    d->touchBegan(0, {1, 1});
    d->pushScene(Scene::create());
    d->stepFrame(0);
    // The claim ended with the scene change, so this release must not add "a:ended" after the
    // cancellation.
    d->touchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:cancelled"}));
}

TEST_F(TouchTest, KeyReleasedReachesKeyListenersOfTheRunningSceneOnly) {
    std::vector<KeyCode> released;
    int pressed = 0;
    auto layer = Layer::create();
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k) { released.push_back(k); };
    keys->onKeyPressed = [&](KeyCode) { ++pressed; };
    layer->addEventListener(keys);
    scene->addChild(layer);
    run(scene);
    Director* d = Director::getInstance();
    d->keyPressed(KeyCode::Back);
    d->keyReleased(KeyCode::Back);
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
    d->pushScene(Scene::create());
    d->stepFrame(0);
    // The pushed scene has no key listener, so this second pair must leave both records at one
    // entry.
    d->keyPressed(KeyCode::Back);
    d->keyReleased(KeyCode::Back);
    EXPECT_EQ(released, std::vector<KeyCode>{KeyCode::Back});
    EXPECT_EQ(pressed, 1);
}

// Takes Tab and Enter, as a focus ring would; counts what it hears.
struct TakingNavigation : KeyboardNavigation {
    // Records each key it is offered, refused ones too, so `taken` counts offers rather than keys
    // actually taken.
    bool takeKeyPress(KeyCode key) override {
        taken.push_back(key);
        return key == KeyCode::Tab || key == KeyCode::BackTab || key == KeyCode::Enter;
    }
    void touchBegan() override { ++touches; }
    void frameStepped() override { ++frames; }
    std::vector<KeyCode> taken;
    int touches = 0;
    int frames = 0;
};

TEST_F(TouchTest, KeyboardNavigationTakesItsKeysTogetherWithTheirReleases) {
    std::vector<KeyCode> released;
    std::vector<KeyCode> pressed;
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k) { released.push_back(k); };
    keys->onKeyPressed = [&](KeyCode k) { pressed.push_back(k); };
    scene->addEventListener(keys);
    run(scene);
    TakingNavigation navigation;
    Director* d = Director::getInstance();
    d->setKeyboardNavigation(&navigation);
    d->keyPressed(KeyCode::Enter);
    d->keyPressed(KeyCode::Enter); // held: the press repeats
    d->keyReleased(KeyCode::Enter);
    d->keyPressed(KeyCode::BackTab);
    // The taken BackTab press must also claim this release, although the key arrives under another
    // code; otherwise listeners would hear a Tab release they never saw pressed.
    d->keyReleased(KeyCode::Tab); // Shift was let go first
    d->keyPressed(KeyCode::Back);
    d->keyReleased(KeyCode::Back);
    // The earlier release closed the taken press, so this one belongs to nobody and passes on to
    // the listeners.
    d->keyReleased(KeyCode::Enter); // a release without a taken press
    EXPECT_EQ(pressed, std::vector<KeyCode>{KeyCode::Back});
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Enter}));
    // Enter twice, BackTab and Back: only presses are offered, never releases.
    EXPECT_EQ(navigation.taken.size(), 4u);
    d->touchBegan(0, {1, 1});
    d->touchEnded(0, {1, 1});
    d->stepFrame(0);
    EXPECT_EQ(navigation.touches, 1);
    EXPECT_EQ(navigation.frames, 1);
    // The director holds a plain pointer to the local `navigation`, so it must let go before that
    // object leaves scope. The count staying at 4 after the Tab press shows that it did.
    d->reset();
    d->keyPressed(KeyCode::Tab);
    EXPECT_EQ(navigation.taken.size(), 4u) << "reset uninstalls the navigation";
}

} // namespace
} // namespace stage::test

/*
 * Counts how many frames a scene's changes cost, using fake back ends that record each frame begun
 * and quad drawn. RedrawTest::frames plays the host loop: it steps the director, draws if
 * something changed, and returns the number of frames begun. The tests set this against
 * timeUntilNextStep, which tells a host how long it may sleep: zero while something runs, infinity
 * at rest. The last test lets the fake keep its picture and looks at the areas that are redrawn.
 */
#include "stage_fixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace stage::test {
namespace {

// A host loop over fake back ends: each frame is a step and a draw when the scene changed.
class RedrawTest : public StageTest {
protected:
    // The board covers 70 to 170 on both axes and the piece 80 to 120, so they overlap, while the
    // far sprite and the label touch neither. The partial redraw test depends on this layout.
    void SetUp() override {
        StageTest::SetUp();
        folder.write("font.ttf", "a font");
        scene = Scene::create();
        board = sprite(100, 100, {120, 120});
        piece = sprite(40, 40, {100, 100});
        faraway = sprite(20, 20, {500, 900});
        hidden = sprite(20, 20, {300, 600});
        hidden->setVisible(false);
        label = Label::createWithTTF("Your turn", "font.ttf", 20);
        label->setPosition(270, 800);
        for (std::shared_ptr<Node> node :
             std::vector<std::shared_ptr<Node>>{board, piece, faraway, hidden, label})
            scene->addChild(std::move(node));
        run(scene);
        // Draws the first frame here, so that the tests start from a scene at rest and count only
        // what their own changes cause.
        frames(1);
    }
    std::shared_ptr<Sprite> sprite(float width, float height, Vec2 at) {
        auto frame = std::make_shared<SpriteFrame>(SpriteFrame{
            "frame", texture, {{0, 0}, {width, height}}, false, {}, {width, height}, 1});
        auto made = Sprite::createWithSpriteFrame(frame);
        made->setPosition(at);
        return made;
    }
    // Steps `count` frames of a sixtieth of a second; the frames drawn among them.
    int frames(int count) {
        // The fake's counter goes up for whole and partial frames alike, so the difference covers
        // both.
        const int before = graphics.frames;
        for (int i = 0; i < count; ++i) {
            director->stepFrame(1.0f / 60);
            director->drawSceneIfChanged();
        }
        return graphics.frames - before;
    }

    Director* director = Director::getInstance();
    std::shared_ptr<Texture> texture = std::make_shared<FakeTexture>(Size{256, 256});
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Sprite> board, piece, faraway, hidden;
    std::shared_ptr<Label> label;
};

TEST_F(RedrawTest, NothingChangingDrawsNothingAndTheLoopMaySleepForever) {
    const std::uint64_t drawn = director->getDrawnFrames();
    EXPECT_EQ(frames(120), 0);
    // Infinity means there is nothing to wait for: only an outside event can call for another
    // step.
    EXPECT_TRUE(std::isinf(director->timeUntilNextStep()));
    EXPECT_EQ(director->getDrawnFrames(), drawn);
}

TEST_F(RedrawTest, EachKindOfChangeDrawsOneFrame) {
    // The entries run in order on one scene and build on each other: "shown" undoes "hidden", so
    // that later changes to the piece can be seen, and "a node removed" takes away the node added
    // just before.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved", [&] { piece->setPosition(120, 100); }},
        {"laid out with placeAt", [&] { piece->placeAt({130, 110}); }},
        {"scaled", [&] { piece->setScale(1.5f); }},
        {"turned", [&] { piece->setRotation(30); }},
        {"tinted", [&] { piece->setColor({255, 0, 0}); }},
        {"faded", [&] { piece->setOpacity(128); }},
        {"mirrored", [&] { piece->setFlippedX(true); }},
        {"hidden", [&] { piece->setVisible(false); }},
        {"shown", [&] { piece->setVisible(true); }},
        {"raised", [&] { piece->setGlobalZOrder(5); }},
        {"reordered", [&] { board->setLocalZOrder(3); }},
        {"a node added", [&] { scene->addChild(sprite(10, 10, {50, 50}), 0, "added"); }},
        {"a node removed", [&] { scene->removeChildByName("added"); }},
        {"another frame", [&] { piece->setSpriteFrame(board->getSpriteFrame()); }},
        {"smoothed otherwise", [&] { piece->setSampling(Sampling::Nearest); }},
        {"resized", [&] { piece->setContentSize({60, 60}); }},
        {"a text", [&] { label->setString("Thinking"); }},
        {"a text colour", [&] { label->setTextColor({255, 255, 0, 255}); }},
        {"another clear colour", [&] { director->setClearColor({10, 10, 10, 255}); }},
        {"a redraw asked for (an exposed window)", [&] { director->setNeedsRedraw(); }},
        {"a new window size", [&] { director->setVisibleSize({600, 900}); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Five steps with one frame expected catch both a change that is missed and one that keeps
        // drawing.
        EXPECT_EQ(frames(5), 1) << what;
    }
}

TEST_F(RedrawTest, ChangesNoOneCanSeeDrawNothing) {
    // The last entry adds a child that is itself visible; its hidden parent keeps it off the
    // screen. The "same" entries set values that are already in force, so a setter has to compare
    // before it asks for a redraw.
    const std::vector<std::pair<const char*, std::function<void()>>> unseen = {
        {"a hidden node moved", [&] { hidden->setPosition(10, 10); }},
        {"the same text again", [&] { label->setString("Your turn"); }},
        {"the same colour again", [&] { piece->setColor(piece->getColor()); }},
        {"the same frame again", [&] { piece->setSpriteFrame(piece->getSpriteFrame()); }},
        {"a node added hidden", [&] { hidden->addChild(sprite(5, 5, {0, 0})); }},
    };
    for (const auto& [what, change] : unseen) {
        change();
        EXPECT_EQ(frames(5), 0) << what;
    }
}

TEST_F(RedrawTest, ARunningActionDrawsEveryFrameUntilItEnds) {
    // Half a second at 60 steps a second is 30 frames, and the piece goes from x 100 to 160.
    piece->runAction(MoveBy::create(0.5f, {60, 0}));
    EXPECT_EQ(director->timeUntilNextStep(), 0);
    EXPECT_EQ(frames(30), 30);
    EXPECT_EQ(frames(30), 0) << "at rest after its last frame";
    EXPECT_FLOAT_EQ(piece->getPositionX(), 160);
    EXPECT_TRUE(std::isinf(director->timeUntilNextStep()));

    // A wait draws nothing, but the loop keeps stepping so that what follows it comes on time.
    bool called = false;
    piece->runAction(Sequence::create(DelayTime::create(0.25f),
                                      CallFunc::create([&called] { called = true; })));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(frames(1), 0);
        EXPECT_EQ(director->timeUntilNextStep(), 0);
    }
    // The wait of 0.25 seconds is 15 steps: ten have passed in the loop above and these ten go
    // beyond it.
    frames(10);
    EXPECT_TRUE(called);
}

// Asks, on every step, for a wake-up in `wait` seconds, or for none.
struct WaitingNode : Node {
    double wait = -1;
    // Asks again on each step, since a wake-up holds only until the next one. A negative wait asks
    // for nothing.
    void update(float) override {
        if (wait >= 0) Director::getInstance()->wakeWithin(wait);
    }
};

TEST_F(RedrawTest, PerFrameUpdatesSleepUntilTheirWakeUpOrAHeartbeat) {
    auto waiting = std::make_shared<WaitingNode>();
    scene->addChild(waiting);
    waiting->scheduleUpdate();
    frames(2);
    EXPECT_EQ(director->timeUntilNextStep(), Director::kUpdateHeartbeat)
        << "updates that wait on no one may still poll";
    // The earlier of the request and the heartbeat wins: 0.1 is shorter and is used, while the 5
    // seconds below are cut to the heartbeat.
    waiting->wait = 0.1;
    frames(1);
    EXPECT_DOUBLE_EQ(director->timeUntilNextStep(), 0.1);
    waiting->wait = 5;
    frames(1);
    EXPECT_EQ(director->timeUntilNextStep(), Director::kUpdateHeartbeat);
    waiting->wait = -1;
    frames(1);
    EXPECT_EQ(director->timeUntilNextStep(), Director::kUpdateHeartbeat) << "asks are forgotten";
    // With no update scheduled the heartbeat stops too, and the loop may sleep without end again.
    waiting->unscheduleUpdate();
    frames(1);
    EXPECT_TRUE(std::isinf(director->timeUntilNextStep()));
}

TEST_F(RedrawTest, ASceneChangeAndATransitionDrawAndKeepTheLoopAwake) {
    director->pushScene(Scene::create());
    EXPECT_EQ(director->timeUntilNextStep(), 0);
    EXPECT_EQ(frames(1), 1);
    director->popScene();
    EXPECT_EQ(frames(1), 1);
    director->replaceScene(std::make_shared<TransitionScene>(0.25f, Scene::create(), TransitionScene::From::Right));
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(director->timeUntilNextStep(), 0);
    // The transition takes 0.25 seconds, or 15 steps, so 20 are enough to finish it.
    frames(20);
    EXPECT_EQ(frames(5), 0) << "the transition over";
}

TEST_F(RedrawTest, AKeptPictureIsRedrawnWhereItChangedOnly) {
    graphics.keeping = true;
    // Asks for the whole picture again; the fake offers to keep a picture only after a whole frame
    // has been drawn.
    director->setNeedsRedraw();
    EXPECT_EQ(frames(1), 1);
    EXPECT_TRUE(graphics.partialAreas.empty()) << "the first frame is whole";

    piece->setPosition(110, 100); // 40x40 about its middle: from 80..120 to 90..130
    EXPECT_EQ(frames(1), 1);
    ASSERT_EQ(graphics.partialAreas.size(), 1u);
    const Rect area = graphics.partialAreas.back();
    // The area has to cover the place the piece left as well as its new one, or the old image
    // would stay behind. Together they are 50 wide, so the limit of 60 below leaves less than 10
    // to spare.
    EXPECT_LE(area.minX(), 80);
    EXPECT_GE(area.maxX(), 130);
    EXPECT_LE(area.minY(), 80);
    EXPECT_GE(area.maxY(), 120);
    EXPECT_LT(area.size.width, 60) << "a pixel or so to spare, no more";
    // The piece and the board under it are drawn again; the far sprite and the text are not.
    EXPECT_EQ(graphics.quads.size(), 2u);

    // Changes far apart are drawn again each in its own area.
    piece->setPosition(100, 100);
    faraway->setOpacity(100);
    EXPECT_EQ(frames(1), 1);
    // partialAreas grows over the whole test: one area from the move before and two from this
    // frame. quads is emptied when a frame begins but not between its areas, so the count below
    // covers both.
    ASSERT_EQ(graphics.partialAreas.size(), 3u);
    EXPECT_FALSE(overlaps(graphics.partialAreas[1], graphics.partialAreas[2]));
    EXPECT_EQ(graphics.quads.size(), 3u) << "the piece and the board, and the far sprite";

    scene->addChild(sprite(10, 10, {50, 50}));
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(graphics.partialAreas.size(), 3u) << "a node added redraws the whole";

    // The board becomes 800 across, from -280 to 520 on both axes. The unchanged count of areas
    // shows that the frame was drawn whole.
    board->setScale(8); // most of the window
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(graphics.partialAreas.size(), 3u);
}

} // namespace
} // namespace stage::test

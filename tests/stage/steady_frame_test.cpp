// A frame that runs steadily (sprites moving, nothing added or removed) allocates nothing: the
// frame step and the drawing keep their room from frame to frame.
#include "counting_new.h"
#include "stage_fixture.h"

namespace stage::test {
namespace {

class SteadyFrameTest : public StageTest {};

TEST_F(SteadyFrameTest, MovingSpritesUnderANodeAllocateNothingAFrame) {
    folder.write("s/sheet.png", "picture 64 64");
    folder.write("s/sheet.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                 "<key>frames</key><dict><key>dot</key><dict>"
                 "<key>frame</key><string>{{0,0},{8,8}}</string>"
                 "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                 "<key>sourceSize</key><string>{8,8}</string></dict></dict>"
                 "<key>metadata</key><dict><key>format</key><integer>2</integer>"
                 "<key>size</key><string>{64,64}</string><key>textureFileName</key>"
                 "<string>sheet.png</string></dict></dict></plist>");
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("s/sheet.plist"));
    auto scene = Scene::create();
    auto group = Node::create();
    scene->addChild(group);
    for (int i = 0; i < 40; ++i) {
        auto sprite = Sprite::createWithSpriteFrameName("dot");
        ASSERT_NE(sprite, nullptr);
        // Layers 0, 1 and 2 are mixed across both parents, so each frame has drawing order to
        // settle: sprites 0 and 3 share layer 0, though 0 hangs under the scene and 3 under the
        // group.
        sprite->setGlobalZOrder(static_cast<float>(i % 3));
        // A hundred seconds outlasts the 33 frames stepped here (0.55 s), so no action finishes
        // inside the measured stretch.
        sprite->runAction(RotateTo::create(100, 180));
        (i % 2 ? group : std::shared_ptr<Node>(scene))->addChild(sprite);
    }
    run(scene);
    Director* director = Director::getInstance();
    // Warm-up: the first frames may allocate while buffers grow to their working size, and that
    // must not enter the count.
    for (int frame = 0; frame < 3; ++frame) {
        director->stepFrame(1.0f / 60);
        director->drawScene();
    }
    const long before = allocationsSoFar();
    for (int frame = 0; frame < 30; ++frame) {
        director->stepFrame(1.0f / 60);
        director->drawScene();
    }
    EXPECT_EQ(allocationsSoFar() - before, 0);
    // After 33 draws, 40 quads means the list holds the last frame alone; it also proves that the
    // zero above was not reached by drawing nothing.
    EXPECT_EQ(graphics.quads.size(), 40u) << "every sprite was drawn";
}

} // namespace
} // namespace stage::test

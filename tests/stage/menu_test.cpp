/*
 * Drives a menu through the Director's touch calls and checks which touches activate an item and
 * which of its pictures is visible. The fixture puts one item with three pictures, cut from a
 * single sheet, into a menu in a running scene. Tests play touch steps at scene positions, then
 * read the activation count raised by the item's callback. No frame is drawn between steps, so a
 * touch or a change of state must switch the pictures at once.
 */
#include "stage_fixture.h"

#include <string>
#include <vector>

namespace stage::test {
namespace {

// A 100x50 item centred at (200, 300): it covers x 150..250, y 275..325.
constexpr Vec2 kInside{200, 300};
// One pixel short of the corner (250, 325), which leaves open whether the border itself belongs to
// the item.
constexpr Vec2 kInsideEdge{249, 324};
constexpr Vec2 kOutside{400, 300};

// A cancelled step carries a position just to fill the struct: touchCancelled takes the touch id
// alone.
struct Step {
    enum Kind { Began, Moved, Ended, Cancelled } kind;
    Vec2 at;
};

struct MenuCase {
    const char* title;
    std::vector<Step> touch;
    bool activated;
};

class MenuTest : public StageTest {
protected:
    // The order matters: the picture and its sheet must exist before the sheet is loaded, and the
    // sheet must be loaded before sprites are made by frame name. The menu is given no position of
    // its own, and the tests rely on the item's position being the scene position they touch.
    void SetUp() override {
        StageTest::SetUp();
        folder.write("pics.png", "picture 300 100");
        folder.write("pics.plist", sheet());
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pics.plist"));
        scene = Scene::create();
        menu = Menu::create();
        item = MenuItemSprite::create(Sprite::createWithSpriteFrameName("normal"),
                                      Sprite::createWithSpriteFrameName("pressed"),
                                      Sprite::createWithSpriteFrameName("off"),
                                      [this](MenuItem*) { ++activations; });
        item->setPosition(kInside);
        menu->addChild(item);
        scene->addChild(menu);
        run(scene);
    }
    // Puts the three 100x50 frames side by side: i * 100 places "pressed" at x 100 and "off" at x
    // 200, inside the 300x100 picture.
    static std::string sheet() {
        std::string frames;
        const char* names[] = {"normal", "pressed", "off"};
        for (int i = 0; i < 3; ++i)
            frames +=
                std::string("<key>") + names[i] + "</key><dict><key>frame</key><string>{{" +
                std::to_string(i * 100) +
                ",0},{100,50}}</string><key>offset</key><string>{0,0}</string>"
                "<key>rotated</key><false/><key>sourceSize</key><string>{100,50}</string></dict>";
        return "<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
               "</dict><key>metadata</key><dict><key>size</key><string>{300,100}</string>"
               "<key>textureFileName</key><string>pics.png</string></dict></dict></plist>";
    }
    // Each step uses touch id 0, so the steps make up one finger's gesture. A gesture may be
    // spread over several calls, which lets a test change the item while it is pressed.
    void play(const std::vector<Step>& steps) {
        Director* d = Director::getInstance();
        for (const Step& s : steps) {
            if (s.kind == Step::Began) d->touchBegan(0, s.at);
            if (s.kind == Step::Moved) d->touchMoved(0, s.at);
            if (s.kind == Step::Ended) d->touchEnded(0, s.at);
            if (s.kind == Step::Cancelled) d->touchCancelled(0);
        }
    }
    // Looks at the normal picture first, so getting the selected or disabled one also proves the
    // normal one hidden. All three pictures must exist, which holds for the fixture's item.
    const Node* shown() const {
        for (const Node* image :
             {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            if (image->isVisible()) return image;
        return nullptr;
    }

    std::shared_ptr<Scene> scene;
    std::shared_ptr<Menu> menu;
    std::shared_ptr<MenuItemSprite> item;
    int activations = 0;
};

TEST_F(MenuTest, ActivationNeedsATouchThatBeganAndEndedOnTheItem) {
    const MenuCase cases[] = {
        {"tap inside", {{Step::Began, kInside}, {Step::Ended, kInside}}, true},
        {"tap at the far corner", {{Step::Began, kInsideEdge}, {Step::Ended, kInsideEdge}}, true},
        {"moved out and ended out",
         {{Step::Began, kInside}, {Step::Moved, kOutside}, {Step::Ended, kOutside}},
         false},
        {"ended outside without a move", {{Step::Began, kInside}, {Step::Ended, kOutside}}, false},
        {"moved out and back in",
         {{Step::Began, kInside},
          {Step::Moved, kOutside},
          {Step::Moved, kInside},
          {Step::Ended, kInside}},
         true},
        {"began outside, ended inside", {{Step::Began, kOutside}, {Step::Ended, kInside}}, false},
        {"cancelled",
         {{Step::Began, kInside}, {Step::Cancelled, kInside}, {Step::Ended, kInside}},
         false},
    };
    // The cases share one item, so each must also leave it released, showing its normal picture,
    // for the next to start from.
    for (const auto& c : cases) {
        activations = 0;
        play(c.touch);
        EXPECT_EQ(activations, c.activated ? 1 : 0) << c.title;
        EXPECT_EQ(shown(), item->getNormalImage()) << c.title;
    }
}

TEST_F(MenuTest, PressedItemShowsItsSelectedPictureUntilTheTouchLeavesIt) {
    Director* d = Director::getInstance();
    d->touchBegan(0, kInside);
    EXPECT_EQ(shown(), item->getSelectedImage());
    d->touchMoved(0, kOutside);
    EXPECT_EQ(shown(), item->getNormalImage());
    d->touchMoved(0, kInside);
    EXPECT_EQ(shown(), item->getSelectedImage());
    d->touchEnded(0, kInside);
    EXPECT_EQ(shown(), item->getNormalImage());
}

TEST_F(MenuTest, DisabledItemIgnoresTouchesAndShowsItsDisabledPicture) {
    item->setEnabled(false);
    EXPECT_EQ(shown(), item->getDisabledImage());
    play({{Step::Began, kInside}, {Step::Ended, kInside}});
    EXPECT_EQ(activations, 0);
    item->setEnabled(true);
    EXPECT_EQ(shown(), item->getNormalImage());
}

// The item is enabled when the touch begins, so being enabled has to count at the end of the touch
// as well.
TEST_F(MenuTest, ItemDisabledWhilePressedDoesNotFire) {
    play({{Step::Began, kInside}});
    item->setEnabled(false);
    play({{Step::Ended, kInside}});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, DisabledMenuHiddenItemOrScaledItem) {
    menu->setEnabled(false);
    play({{Step::Began, kInside}, {Step::Ended, kInside}});
    EXPECT_EQ(activations, 0);
    menu->setEnabled(true);
    item->setVisible(false);
    play({{Step::Began, kInside}, {Step::Ended, kInside}});
    EXPECT_EQ(activations, 0);
    item->setVisible(true);
    // The unscaled item ends at x 250, so a tap at 290 hits it only if the hit test takes the
    // scale into account.
    item->setScale(2); // now covers x 100..300
    play({{Step::Began, {290, 300}}, {Step::Ended, {290, 300}}});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, CallbackMayRemoveItsOwnMenu) {
    // A plain pointer, because a shared one held by the item's own callback would keep the menu
    // alive in a cycle and the expiry check below would fail.
    Node* own = menu.get();
    item->setCallback([this, own](MenuItem*) {
        ++activations;
        scene->removeChild(own);
    });
    std::weak_ptr<Menu> watch = menu;
    // With the fixture's references gone, removal from the scene happens while the menu is still
    // handling the touch. It has to survive until the callback returns and be freed afterwards.
    menu.reset();
    item.reset();
    play({{Step::Began, kInside}, {Step::Ended, kInside}});
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(MenuTest, MenuSwallowsTouchesOnItemsOnly) {
    int below = 0;
    auto under = Node::create();
    auto listener = EventListenerTouchOneByOne::create();
    // Counts the touch but does not claim it.
    listener->onTouchBegan = [&](const Touch&) {
        ++below;
        return false;
    };
    under->addEventListener(listener);
    // The node is added after the menu, so the negative order is what puts it below and lets the
    // menu see the touch first.
    under->setGlobalZOrder(-1);
    scene->addChild(under);
    play({{Step::Began, kInside}, {Step::Ended, kInside}});
    EXPECT_EQ(below, 0);
    play({{Step::Began, kOutside}, {Step::Ended, kOutside}});
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, ItemWithoutSelectedPictureKeepsItsNormalOneAndCascadesOpacity) {
    auto plain = MenuItemSprite::create(Sprite::createWithSpriteFrameName("normal"));
    plain->setPosition(100, 100);
    menu->addChild(plain);
    play({{Step::Began, {100, 100}}});
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    play({{Step::Ended, {100, 100}}});
    plain->setOpacity(50);
    int found = 0;
    for (const DrawItem& d : buildDrawList(*scene)) {
        if (d.node != plain->getNormalImage()) continue;
        EXPECT_EQ(d.opacity, 50);
        ++found;
    }
    // Without the count, a picture absent from the draw list would pass, as the loop would check
    // nothing.
    EXPECT_EQ(found, 1);
}

TEST_F(MenuTest, LabelItemActivatesAndGreysWhenDisabled) {
    folder.write("font.ttf", "any");
    auto label = Label::createWithTTF("Privacy", "font.ttf", 20);
    ASSERT_NE(label, nullptr);
    auto link = MenuItemLabel::create(label, [this](MenuItem*) { ++activations; });
    // Anchored by its bottom-right corner, so the text extends left and up from (500, 10).
    link->setAnchorPoint({1, 0});
    link->setPosition(500, 10); // 7 characters of 10 px: covers x 430..500, y 10..30
    menu->addChild(link);
    play({{Step::Began, {440, 20}}, {Step::Ended, {440, 20}}});
    EXPECT_EQ(activations, 1);
    link->setEnabled(false);
    EXPECT_EQ(link->getColor(), (Color3B{126, 126, 126}));
    play({{Step::Began, {440, 20}}, {Step::Ended, {440, 20}}});
    EXPECT_EQ(activations, 1);
}

} // namespace
} // namespace stage::test

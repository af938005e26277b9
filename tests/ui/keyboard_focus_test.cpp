// The focus ring: which buttons it stops at and in what order, a dialog that owns the keyboard,
// a screen's own focus (the match's cursor) in the cycle, Enter, and a touch that ends it all.
#include "ui/keyboard_focus.h"
#include "ui_fixture.h"

#include <string>

namespace ui_test {
namespace {

using stage::KeyCode;

// A layer with a focus of its own that takes the left arrow and Enter, as the match does.
class CursorLayer : public ProbeLayer {
public:
    bool takeKey(KeyCode key) override {
        taken.push_back(key);
        return key == KeyCode::Left || key == KeyCode::Enter;
    }
    bool hasOwnFocus() const override { return true; }
    std::vector<KeyCode> taken;
};

class ModalLayer : public ProbeLayer {
public:
    bool isModal() const override { return true; }
};

class KeyboardFocusTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        keyboardFocus().reset();
        stage::Director::getInstance()->setKeyboardNavigation(&keyboardFocus());
    }
    void TearDown() override {
        keyboardFocus().reset();
        UiTest::TearDown();
    }

    // A small button of that name at (x, y) in a menu of the layer.
    stage::MenuItemSprite* button(stage::Menu& menu, const std::string& name, stage::Vec2 at) {
        auto item =
            stage::MenuItemSprite::create(stage::Sprite::createWithSpriteFrameName("button_small"));
        item->setName(name);
        item->setPosition(at);
        item->setCallback([this, name](stage::MenuItem*) { pressed.push_back(name); });
        menu.addChild(item);
        return item.get();
    }
    stage::Menu* menuOf(TLayer& on) {
        auto menu = stage::Menu::create();
        stage::Menu* raw = menu.get();
        on.addChild(menu);
        return raw;
    }
    void press(KeyCode key) {
        stage::Director::getInstance()->keyPressed(key);
        stage::Director::getInstance()->keyReleased(key);
        stage::Director::getInstance()->stepFrame(1.0f / 60);
    }
    std::string focused() const {
        stage::Node* node = keyboardFocus().focused();
        return node ? node->getName() : "-";
    }
    // The names the ring stops at over `count` presses of the key.
    std::string walk(KeyCode key, int count) {
        std::string names;
        for (int i = 0; i < count; ++i) {
            press(key);
            names += (names.empty() ? "" : " ") + focused();
        }
        return names;
    }

    std::vector<std::string> pressed;
};

TEST_F(KeyboardFocusTest, TheRingStopsAtWhatATapCouldPressInReadingOrder) {
    stage::Menu* menu = menuOf(*layer);
    button(*menu, "right", {400, 806}); // a row may be a little uneven
    button(*menu, "left", {100, 800});
    button(*menu, "middle", {270, 500});
    button(*menu, "off", {270, 400})->setEnabled(false);
    button(*menu, "hidden", {270, 300})->setVisible(false);
    button(*menu, "bottom", {270, 100});
    stage::Menu* asleep = menuOf(*layer);
    asleep->setEnabled(false);
    button(*asleep, "asleep", {270, 200});
    runLayer();

    EXPECT_FALSE(keyboardFocus().isActive());
    press(KeyCode::Tab);
    EXPECT_EQ(focused(), "left") << "the first press shows the ring where it starts";
    EXPECT_EQ(walk(KeyCode::Tab, 4), "right middle bottom left");
    EXPECT_EQ(walk(KeyCode::BackTab, 2), "bottom middle");
    EXPECT_EQ(walk(KeyCode::Down, 1), "bottom");
    EXPECT_EQ(walk(KeyCode::Left, 1), "middle");
    EXPECT_TRUE(pressed.empty());
    press(KeyCode::Space);
    press(KeyCode::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"middle", "middle"}));

    // The ring is drawn around the button, above everything.
    stage::Node* ring = scene->getChildByName("focus_ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    const stage::Rect box = ring->getBoundingBox();
    EXPECT_LT(box.minX(), 270 - kButtonSmall.width / 2);
    EXPECT_GT(box.maxX(), 270 + kButtonSmall.width / 2);
    EXPECT_LT(box.minY(), 500 - kButtonSmall.height / 2);
    EXPECT_GT(box.maxY(), 500 + kButtonSmall.height / 2);

    // A touch puts the keyboard away; the back key is never the ring's.
    stage::Director::getInstance()->touchBegan(0, {5, 5});
    stage::Director::getInstance()->touchEnded(0, {5, 5});
    stage::Director::getInstance()->stepFrame(1.0f / 60);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_EQ(focused(), "-");
    press(KeyCode::Back);
    EXPECT_FALSE(keyboardFocus().isActive());
    EXPECT_EQ(layer->keys, (std::vector<KeyCode>{KeyCode::Back}));
    press(KeyCode::Enter);
    EXPECT_EQ(focused(), "left");
    EXPECT_EQ(pressed.size(), 2u) << "the first press after a touch presses nothing";
}

TEST_F(KeyboardFocusTest, ADialogOnTopOwnsTheKeyboardAndAHiddenButtonLosesTheRing) {
    stage::Menu* menu = menuOf(*layer);
    button(*menu, "under", {270, 800});
    stage::MenuItemSprite* second = button(*menu, "second", {270, 600});
    auto dialog = std::make_shared<ModalLayer>();
    dialog->setGlobalZOrder(31);
    stage::Menu* dialogMenu = menuOf(*dialog);
    button(*dialogMenu, "yes", {150, 400});
    button(*dialogMenu, "no", {390, 400});
    scene->addChild(dialog);
    runLayer();

    press(KeyCode::Tab);
    EXPECT_EQ(walk(KeyCode::Tab, 3), "no yes no");
    dialog->setVisible(false);
    stage::Director::getInstance()->stepFrame(1.0f / 60);
    EXPECT_EQ(focused(), "under") << "the ring moves to the screen under the closed dialog";
    press(KeyCode::Tab);
    second->setVisible(false);
    stage::Director::getInstance()->stepFrame(1.0f / 60);
    EXPECT_EQ(focused(), "under");
}

TEST_F(KeyboardFocusTest, AScreensOwnFocusSitsBetweenTheLastButtonAndTheFirst) {
    scene->removeChild(layer.get());
    auto board = std::make_shared<CursorLayer>();
    scene->addChild(board);
    stage::Menu* menu = menuOf(*board);
    button(*menu, "top", {270, 800});
    button(*menu, "low", {270, 100});
    runLayer();

    press(KeyCode::Tab);
    EXPECT_EQ(focused(), "-");
    EXPECT_TRUE(keyboardFocus().showsOwnFocus());
    EXPECT_EQ(walk(KeyCode::Tab, 3), "top low -");
    EXPECT_EQ(walk(KeyCode::BackTab, 1), "low");
    // Enter on a button presses it; a key the screen takes brings its own focus back.
    press(KeyCode::Enter);
    EXPECT_EQ(pressed, std::vector<std::string>{"low"});
    press(KeyCode::Left);
    EXPECT_EQ(focused(), "-");
    EXPECT_TRUE(keyboardFocus().showsOwnFocus());
    press(KeyCode::Enter);
    EXPECT_EQ(pressed.size(), 1u) << "Enter went to the screen";
    EXPECT_EQ(board->taken, (std::vector<KeyCode>{KeyCode::Left, KeyCode::Enter}));
}

} // namespace
} // namespace ui_test

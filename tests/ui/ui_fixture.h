#pragma once
// The screen-base tests run on the 2D layer's fake back ends: pictures of known sizes in a
// hand-written sheet, fonts whose characters are half the pixel size wide, a director stepped
// frame by frame, a scripted host for the render size and a small text catalogue.

#include "app/scripted_system.h"
#include "data/zanty_text.h"
#include "fakes.h"
#include "stage/stage.h"
#include "ui/t_layer.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ui_test {

// Frame sizes of the test sheet, the same as the game's low-resolution pictures.
inline constexpr stage::Size kButtonSmall{160, 64};
inline constexpr stage::Size kButtonBig{216, 72};
inline constexpr stage::Size kLogo{324, 132};
inline constexpr stage::Size kUniverse{324, 44};
inline constexpr stage::Size kQorvLogo{200, 64};
inline constexpr stage::Size kMenuBackground{54, 96};
inline constexpr stage::Size kFocusRing{64, 64};

// A layer that shows its members and the keys it was handed.
class ProbeLayer : public TLayer {
public:
    void onKeyReleased(stage::KeyCode key) override { keys.push_back(key); }
    std::vector<stage::KeyCode> keys;

    stage::MenuItemSprite* backButton() const { return m_backButton; }
    stage::Sprite* gameLogo() const { return m_gameLogo; }
    stage::Sprite* subtitleLogo() const { return m_subtitleLogo; }
    const std::vector<std::int32_t>& layoutTags() const { return m_layoutTags; }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the render size W x H for the layout.
    void setRenderSize(float width, float height);
    // Runs a scene holding the layer so that its actions advance and its listeners fire.
    void runLayer();
    // Advances the director by `seconds` in frames of 1/60 s (the last one shorter).
    void advance(float seconds);

    stage::test::TempFolder folder;
    stage::test::FakeGraphics graphics;
    stage::test::FakeFonts fonts;
    std::unique_ptr<ScriptedSystem> system;
    ZantyText text;
    std::shared_ptr<stage::Scene> scene;
    std::shared_ptr<ProbeLayer> layer;
};

} // namespace ui_test

#include "match/level_warn_layer.h"

#include "app/globals.h"
#include "app/system.h"
#include "stage/actions.h"
#include "stage/event_listener.h"
#include "stage/label.h"
#include "ui/button_scale.h"
#include "ui/catalogue_text.h"
#include "ui/frame_sprite.h"
#include "ui/render_size.h"

levelWarnLayer* g_warnLayer = nullptr;

namespace {

// Above the match's buttons, so that the dialog owns the screen while it is up.
constexpr float kVeilZ = 31;
constexpr float kContentZ = 32;

} // namespace

levelWarnLayer::levelWarnLayer() {
    g_warnLayer = this;
    setGlobalZOrder(kVeilZ);
    const float w = render::width();
    const float h = render::height();
    auto veil = frameSprite("black_square");
    veil->setAnchorPoint({0, 0});
    const stage::Size size = veil->getContentSize();
    veil->setScale(size.width > 0 ? 1.1f * w / size.width : 1,
                   size.height > 0 ? 1.1f * h / size.height : 1);
    veil->setPosition(-0.05f * w, -0.05f * h);
    veil->setGlobalZOrder(kVeilZ);
    veil->setOpacity(0);
    m_veil = veil.get();
    addChild(veil);
    veil->runAction(stage::Sequence::create(stage::FadeTo::create(0.5f, 200),
                                            stage::CallFunc::create([this] { m_ready = true; })));

    auto button = frameSprite("button_small");
    button->setScale(buttonScale());
    button->setPosition(w / 2, 0.3f * h);
    button->setGlobalZOrder(kContentZ);
    addLabelToSprite("ok", button.get(), 0);
    button->setName("ok");
    m_button = button.get();
    addChild(button);
    bounceIn(m_button, BOUNCE_FROM_RIGHT, 0);

    if (auto text = stage::Label::createWithTTF(catalogueText("warn"), "comic.ttf", 0.07f * w)) {
        text->setMaxLineWidth(0.8f * w);
        text->setHorizontalAlignment(stage::TextHAlignment::Center);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(w / 2, h / 2);
        text->setGlobalZOrder(kContentZ);
        m_text = text.get();
        addChild(text);
        bounceIn(m_text, BOUNCE_FROM_LEFT, 0);
    }

    auto touches = stage::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](const stage::Touch&) { return true; };
    touches->onTouchEnded = [this](const stage::Touch&) { okCallback(); };
    addEventListener(std::move(touches));
}

levelWarnLayer::~levelWarnLayer() {
    if (g_warnLayer == this) g_warnLayer = nullptr;
}

void levelWarnLayer::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back) okCallback();
}

void levelWarnLayer::okCallback() {
    if (!m_ready) return;
    m_ready = false;
    g_system->playSFX("select.mp3");
    bounceOut(m_button, BOUNCE_TO_RIGHT, 0);
    if (m_text) bounceOut(m_text, BOUNCE_TO_LEFT, 0);
    m_veil->runAction(stage::Sequence::create(
        stage::FadeTo::create(0.5f, 0), stage::CallFunc::create([this] { m_closed = true; })));
}

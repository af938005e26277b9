/*
 * Lays out the credits as one centred column from a fixed table, with headings and entries told
 * apart by colour. The constructor builds the whole screen; after that the back button and the
 * back key are the ways out, and both end in creditsMenuCloseCallback(), which leaves once.
 */
#include "menus/credits_menu.h"

#include "app/globals.h"
#include "app/system.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "ui/catalogue_text.h"
#include "ui/pop_scene_with_transition.h"
#include "ui/render_size.h"
#include "ui/scene_with.h"

#include <cmath>
#include <utility>

creditsMenu* g_creditsMenuTLayer = nullptr;

namespace {

// Top to bottom: a heading (true) or a person's entry.
const std::pair<const char*, bool> kLines[] = {
    {"programming", true},
    {"credit_programmer1", false},
    {"credit_programmer2", false},
    {"art", true},
    {"credit_artist1", false},
    {"credit_artist2", false},
    {"testing", true},
    {"credit_tester1", false},
    {"credit_tester2", false},
    {"credit_tester3", false},
    {"credit_tester4", false},
    {"credit_tester5", false},
    {"credit_engine", true},
};

} // namespace

std::shared_ptr<stage::Scene> creditsMenu::createScene() {
    return sceneWith(std::make_shared<creditsMenu>(), g_creditsMenuTLayer);
}

creditsMenu::creditsMenu() {
    const float w = render::width();
    const float h = render::height();
    stage::Menu* raw = addScreenMenu();
    tileBackground("board-1");
    addBackButton(raw, BUTTON_COLOUR_4);
    m_backButton->setCallback([this](stage::MenuItem*) { creditsMenuCloseCallback(); });
    auto title = stage::Label::createWithTTF(catalogueText("credits"), "comic.ttf", 0.1f * w);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(w / 2, h - 0.05f * h);
    title->enableOutline({0, 0, 0, 255}, 2);
    title->setTextColor({255, 255, 0, 255});
    m_title = title.get();
    addChild(title);
    // The column is spread around the middle of the screen. At 1000 by 1600 the step is 75, and
    // the 13 lines start at 800 + 487.5, cut to 1287; the last one is 12 steps lower, at 387. A
    // line added to the table moves the start up by half a step.
    const float step = 0.075f * w;
    const float n = static_cast<float>(std::size(kLines));
    const float y0 = std::trunc(h / 2 + step * n / 2);
    float y = y0;
    for (const auto& [id, heading] : kLines) {
        auto label = makeLabel(id, heading);
        label->setPosition(w / 2, y);
        // Non-owning: the labels live as children of the layer.
        m_lines.push_back(label.get());
        addChild(label);
        y -= step;
    }
}

creditsMenu::~creditsMenu() {
    // A later credits screen may already hold the global, and then it must keep it.
    if (g_creditsMenuTLayer == this) g_creditsMenuTLayer = nullptr;
}

// Returns a label with no position and no parent, so the caller has to place it and add it.
// Headings come out yellow, entries green.
std::shared_ptr<stage::Label> creditsMenu::makeLabel(const std::string& textId, bool heading) {
    auto label =
        stage::Label::createWithTTF(catalogueText(textId), "comic.ttf", 0.05f * render::width());
    label->setAnchorPoint({0.5f, 0.5f});
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setTextColor(heading ? stage::Color4B{255, 255, 0, 255}
                                : stage::Color4B{0, 255, 0, 255});
    return label;
}

void creditsMenu::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back && m_backButton->isEnabled()) creditsMenuCloseCallback();
}

void creditsMenu::creditsMenuCloseCallback() {
    // The disabled button marks a screen that is already leaving, so a second press during the
    // transition does not pop another scene.
    if (!m_backButton->isEnabled()) return;
    g_system->playSFX("select.mp3");
    m_backButton->setEnabled(false);
    popSceneWithTransition(0.25f);
}

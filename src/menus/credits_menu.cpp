/*
 * Builds the credits from a fixed table of text ids and shows them as one centred list or, in a
 * landscape window, as two columns. The constructor creates the labels once, in table order, and
 * layoutScreen gives them size and place by their index, so it can run again for another window.
 * Closing goes through one callback, shared by the button and the back key.
 */
#include "menus/credits_menu.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "ui/layout_frame.h"
#include "ui/pop_scene_with_transition.h"
#include "ui/scene_with.h"

#include <algorithm>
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
    // kTestingLine: the first line of the second column across a landscape window.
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
    return sceneWith(std::make_shared<creditsMenu>(gameScreenServices()), g_creditsMenuTLayer);
}

// layoutScreen must come last: it uses m_title and walks m_lines.
creditsMenu::creditsMenu(ScreenServices services) : m_services(services) {
    stage::Menu* raw = addScreenMenu();
    tileBackground("board-1");
    addBackButton(raw, BUTTON_COLOUR_4, [this] { creditsMenuCloseCallback(); });
    auto title = stage::Label::createWithTTF(catalogueText("credits"), "comic.ttf", 10);
    title->setAnchorPoint({0.5f, 0.5f});
    title->enableOutline({0, 0, 0, 255}, 2);
    title->setTextColor({255, 255, 0, 255});
    title->setName("title");
    m_title = title.get();
    addChild(title);
    // m_lines keeps the order of kLines, so an index in one is the same line in the other.
    // kTestingLine relies on this: index 6 is the "testing" heading.
    for (const auto& [id, heading] : kLines) {
        auto label = makeLabel(id, heading);
        m_lines.push_back(label.get());
        addChild(label);
    }
    layoutScreen();
}

void creditsMenu::layoutScreen() {
    const bool landscape = layout::shape() == ScreenShape::Landscape;
    const LayoutFrame f = layout::column();
    const float w = layout::paneWidth();
    const float h = f.height;
    m_title->setFontSize(0.1f * w);
    m_title->placeAt({f.centreX(), f.top() - 0.05f * h});
    placeBackButton(layout::screen());
    // One list down the middle; across a landscape window the testers get a column of their own.
    const std::size_t split = landscape ? kTestingLine : m_lines.size();
    // Both columns start at the same height: that of the longer one.
    const std::size_t longest = std::max(split, m_lines.size() - split);
    const auto layOut = [&](std::size_t from, std::size_t to, float x) {
        const float step = 0.075f * w;
        // Starts half the list's height above the middle. With w at 400 a step is 30, so 13 lines
        // start 195 above it. In landscape the columns have 6 and 7 lines, and both start 105
        // above.
        float y = std::trunc(f.y + h / 2 + step * static_cast<float>(longest) / 2);
        for (std::size_t i = from; i < to; ++i) {
            m_lines[i]->setFontSize(0.05f * w);
            m_lines[i]->placeAt({x, y});
            y -= step;
        }
    };
    if (!landscape) {
        layOut(0, split, f.centreX());
        return;
    }
    layOut(0, split, layout::leftHalf().centreX());
    layOut(split, m_lines.size(), layout::rightHalf().centreX());
}

creditsMenu::~creditsMenu() {
    // Leaves the pointer alone if a newer credits screen has already taken it over.
    if (g_creditsMenuTLayer == this) g_creditsMenuTLayer = nullptr;
}

// Headings are yellow, like the title, and entries green. The size of 10 is provisional;
// layoutScreen sets the real one.
std::shared_ptr<stage::Label> creditsMenu::makeLabel(const std::string& textId, bool heading) {
    auto label = stage::Label::createWithTTF(catalogueText(textId), "comic.ttf", 10);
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
    if (!m_backButton->isEnabled()) return;
    m_services.system.playSFX("select.mp3");
    // Disabled before the transition begins, so another press or the back key during it stops at
    // the guard above and cannot pop a second scene.
    m_backButton->setEnabled(false);
    popSceneWithTransition(0.25f);
}

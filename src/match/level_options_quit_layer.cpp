/*
 * Asks for one yes or no in a scene of its own, which stands on the options scene, which in turn
 * stands on the match. The constructor builds the title and the two buttons, places them through
 * layoutScreen() and only then lets the buttons fly in. Both answers start with takeAnswer() and
 * go no further when it refuses. No wakes the options, sends its parts out and pops one scene; yes
 * clears the stored playing mark, pops two scenes and hands over to leaveMatchScene().
 */
#include "match/level_options_quit_layer.h"
#include "match/leave_match.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "match/level_layer.h"
#include "match/level_options_layer.h"
#include "stage/actions.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "ui/layout_frame.h"

levelOptionsQuitLayer* g_levelOptionsQuitTLayer = nullptr;

std::shared_ptr<stage::Scene> levelOptionsQuitLayer::createScene() {
    auto scene = stage::Scene::create();
    scene->addChild(std::make_shared<levelOptionsQuitLayer>(gameScreenServices()));
    return scene;
}

levelOptionsQuitLayer::levelOptionsQuitLayer(ScreenServices services) : m_services(services) {
    g_levelOptionsQuitTLayer = this;
    tileBackground("menu");
    stage::Menu* raw = addScreenMenu();
    addBackButton(raw, BUTTON_COLOUR_4, [this] { noCallback(); });
    if (auto title = stage::Label::createWithTTF(catalogueText("leavegame"), "comic.ttf", 10)) {
        title->setAnchorPoint({0.5f, 0.5f});
        title->setHorizontalAlignment(stage::TextHAlignment::Center);
        title->enableOutline({0, 0, 0, 255}, 3);
        m_title = title.get();
        addChild(title);
        fadeInFromZero(m_title, 0.5f);
    }
    const auto button = [&](const char* id, void (levelOptionsQuitLayer::*callback)()) {
        stage::MenuItemSprite* made =
            addMenuButton(*raw, {"button_big", id, id, true, BUTTON_COLOUR_4},
                          [this, callback] { (this->*callback)(); });
        made->setTag(getRefAndRegisterForCompute());
        return made;
    };
    m_yes = button("yes", &levelOptionsQuitLayer::yesCallback);
    m_no = button("no", &levelOptionsQuitLayer::noCallback);
    m_menu = raw;
    layoutScreen();
    bounceIn(m_yes, BOUNCE_FROM_LEFT, 0);
    bounceIn(m_no, BOUNCE_FROM_RIGHT, 0);
    // It answers at once, while its buttons fly in.
    becomeReady();
}

void levelOptionsQuitLayer::layoutScreen() {
    // In the window's middle column, sized by its width.
    const LayoutFrame f = layout::middlePane();
    float below = f.top();
    if (m_title) {
        m_title->setFontSize(0.1f * f.width);
        m_title->setMaxLineWidth(0.95f * f.width);
        m_title->placeAt({f.centreX(), f.y + 0.95f * f.height});
        // The title is anchored at its centre, so its lower edge is half its height below its
        // resting place: resting at 570 with a height of 40, it leaves the buttons the space below
        // 550.
        below = m_title->restingPosition().y - m_title->getContentSize().height / 2;
    }
    layOutButtonColumn(m_menu, {m_yes, m_no}, {0.4f, 0}, f, below);
}

levelOptionsQuitLayer::~levelOptionsQuitLayer() {
    // If a newer layer has already put itself here, its pointer must survive the end of this one.
    if (g_levelOptionsQuitTLayer == this) g_levelOptionsQuitTLayer = nullptr;
}

void levelOptionsQuitLayer::disableAll() {
    for (stage::MenuItemSprite* item : {m_backButton, m_yes, m_no}) item->setEnabled(false);
}

void levelOptionsQuitLayer::noCallback() {
    if (!takeAnswer()) return;
    disableAll();
    m_services.system.playSFX("select.mp3");
    wakeScreenBelow();
    if (m_title) fadeOut(m_title, 0.5f);
    bounceOut(m_yes, BOUNCE_TO_LEFT, 0);
    bounceOut(m_no, BOUNCE_TO_RIGHT, 0);
    // The pop waits as long as the title's fade; popping at once would cut off the parts on their
    // way out.
    runAction(stage::Sequence::create(stage::DelayTime::create(0.5f), stage::CallFunc::create([] {
                                          stage::Director::getInstance()->popScene();
                                      })));
}

void levelOptionsQuitLayer::yesCallback() {
    if (!takeAnswer()) return;
    disableAll();
    m_services.system.playSFX("select.mp3");
    // Cleared and saved before any scene goes, so the stored settings no longer tell of a match in
    // progress.
    m_services.config.clear(statistics_keys::kPlaying);
    m_services.config.saveToIni();
    if (g_levelTLayer) g_levelTLayer->controller().reportLevelQuitAnalytics();
    // This screen and the options go at once; the match slides away to what lies under it.
    stage::Director* director = stage::Director::getInstance();
    // Two pops leave the match scene on top before leaveMatchScene() runs. Nothing after them
    // touches a member of this layer.
    director->popScene();
    director->popScene();
    leaveMatchScene();
}

#include "menus/char_menu.h"

#include "app/globals.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "data/zanty_text.h"
#include "match/leave_match.h"
#include "match/level_layer.h"
#include "menus/options_menu.h"
#include "menus/pre_menu.h"
#include "stage/actions.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stage/transition.h"
#include "ui/button_scale.h"
#include "ui/catalogue_text.h"
#include "ui/frame_sprite.h"
#include "ui/render_size.h"
#include "ui/scene_with.h"

namespace keys = statistics_keys;

charMenu* g_chrMenuTLayer = nullptr;

namespace {

// The grid's rows, left to right.
constexpr int kRows[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};

} // namespace

std::shared_ptr<stage::Scene> charMenu::createScene(bool) {
    return sceneWith(std::make_shared<charMenu>(), g_chrMenuTLayer);
}

charMenu::charMenu() {
    const float w = render::width();
    const float h = render::height();
    stage::Menu* raw = addScreenMenu();
    tileBackground("menu");
    addBackButton(raw, BUTTON_COLOUR_4);
    m_backButton->setCallback([this](stage::MenuItem*) { boardMenuCloseCallback(); });
    // 3.-4. The board's title and the subtitle.
    const auto title = [&](const std::string& id, float size, float y, int outline) {
        auto label = stage::Label::createWithTTF(catalogueText(id), "comic.ttf", size);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(w / 2, y);
        label->enableOutline({0, 0, 0, 255}, outline);
        stage::Label* made = label.get();
        addChild(label);
        return made;
    };
    m_titleLabel = title("match" + std::to_string(g_confMan->getInt(keys::kBoardSize)), 0.1f * w,
                         h - 0.05f * h, 3);
    m_subtitleLabel =
        title("chr_menu_title", 0.05f * w,
              m_titleLabel->getPositionY() - m_titleLabel->getContentSize().height / 2, 2);
    // 5. Settings, top right.
    auto settings = createCustomButton("button_settings", "", true, BUTTON_COLOUR_0, 0);
    const float sw = settings->getContentSize().width;
    settings->setCallback([this](stage::MenuItem*) { optionsMenuCallback(); });
    settings->setScale(sw > 0 ? 0.1f * w / sw : 1);
    settings->setAnchorPoint({1, 1});
    settings->setPosition(w - sw / 4, h - sw / 4);
    settings->setName("settings");
    m_settingsButton = settings.get();
    raw->addChild(settings);
    // 6.-10. The grid: the middle column and the two-player button laid out, then the sides.
    const stage::Size portrait = frameSprite("character_2")->getContentSize();
    const float g = portrait.width > 0 ? 0.11f * h / portrait.width : 1;
    const auto opponent = [&](int id, bool registered) {
        auto item =
            createCustomButton("character_" + std::to_string(id), "", true, BUTTON_COLOUR_0, 0);
        item->setScale(g);
        item->setCallback([this, id](stage::MenuItem*) { opponentCallback(id); });
        item->setPosition(w / 2, 0);
        item->setName("opponent" + std::to_string(id));
        if (registered) item->setTag(getRefAndRegisterForCompute());
        m_opponentButtons[static_cast<std::size_t>(id - 1)] = item.get();
        raw->addChild(item);
        return item.get();
    };
    for (const auto& row : kRows) opponent(row[1], true);
    auto dual = createCustomButton("button_big_2player", "twoplayer", true, BUTTON_COLOUR_4, 0.1f);
    dual->setCallback([this](stage::MenuItem*) { dualCallback(); });
    dual->setPosition(w / 2, 0);
    dual->setScale(buttonScale());
    dual->setName("twoplayer");
    dual->setTag(getRefAndRegisterForCompute());
    m_twoPlayerButton = dual.get();
    raw->addChild(dual);
    computeRelatives(raw, true, 0.76f, 0, true);
    for (const auto& row : kRows) {
        stage::MenuItemSprite* left = opponent(row[0], false);
        left->setPosition(opponentButton(row[1])->getPosition());
        setRelativeToVerticalCentre(left, LEFT_OF_CENTRE, 0.95f);
        stage::MenuItemSprite* right = opponent(row[2], false);
        right->setPosition(left->getPosition());
        setRelativeToVerticalCentre(right, RIGHT_OF_CENTRE, 0.95f);
    }
    opponentButton(1)->setName("fred");
    // 11. The names under the portraits.
    for (int id = 1; id <= 12; ++id) {
        stage::MenuItemSprite* button = opponentButton(id);
        auto name = stage::Label::createWithTTF(catalogueText(People::giveRefForOpponent(id)),
                                                "comic.ttf", 0.05f * w);
        name->setAnchorPoint({0.5f, 1});
        name->setPosition(button->getPositionX(),
                          button->getPositionY() - 0.45f * g * portrait.height);
        name->enableOutline({0, 0, 0, 255}, 1);
        m_opponentNames[static_cast<std::size_t>(id - 1)] = name.get();
        addChild(name);
    }
    // 12. The difficulty bar beside the right column.
    auto bar = frameSprite("difficulty_bar");
    const float h3 = frameSprite("character_3")->getContentSize().height;
    const float top = opponentButton(3)->getPositionY() + 0.2f * h3;
    const float bottom = opponentButton(12)->getPositionY() - 0.2f * h3;
    const stage::Size barSize = bar->getContentSize();
    bar->setAnchorPoint({0.5f, 1});
    bar->setScale(barSize.height > 0 ? (top - bottom) / barSize.height : 1);
    bar->setPosition(w - barSize.width, top);
    m_difficultyBar = bar.get();
    addChild(bar);
    // The match finds this menu's buttons through the hook while the menu exists.
    g_resetOpponentMenuButtons = [] {
        if (g_chrMenuTLayer) g_chrMenuTLayer->resetButtons();
    };
}

charMenu::~charMenu() {
    if (g_chrMenuTLayer == this) {
        g_chrMenuTLayer = nullptr;
        g_resetOpponentMenuButtons = nullptr;
    }
}

void charMenu::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back && m_backButton->isEnabled()) boardMenuCloseCallback();
}

void charMenu::buttonsIn() {
    bounceIn(m_backButton, BOUNCE_FROM_BOTTOM, 0);
    bounceIn(m_twoPlayerButton, BOUNCE_FROM_BOTTOM, 0);
    for (int r = 0; r < 4; ++r) {
        const int side = r % 2 == 0 ? BOUNCE_FROM_LEFT : BOUNCE_FROM_RIGHT;
        for (int id : {kRows[r][1], kRows[r][0], kRows[r][2]})
            bounceIn(opponentButton(id), side, 0);
    }
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_titleLabel), static_cast<stage::Node*>(m_subtitleLabel),
          static_cast<stage::Node*>(m_difficultyBar)})
        fadeInFromZero(node, kScreenFadeSeconds);
    for (stage::Label* name : m_opponentNames) fadeInFromZero(name, kScreenFadeSeconds);
    fadeIn(m_settingsButton, kScreenFadeSeconds);
}

void charMenu::buttonsOut() {
    bounceOut(m_twoPlayerButton, BOUNCE_TO_BOTTOM, 0);
    for (int r = 0; r < 4; ++r) {
        const int side = r % 2 == 0 ? BOUNCE_TO_LEFT : BOUNCE_TO_RIGHT;
        for (int id : kRows[r]) bounceOut(opponentButton(id), side, 0);
    }
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_titleLabel), static_cast<stage::Node*>(m_subtitleLabel),
          static_cast<stage::Node*>(m_settingsButton), static_cast<stage::Node*>(m_difficultyBar)})
        fadeOut(node, kScreenFadeSeconds);
    for (stage::Label* name : m_opponentNames) fadeOut(name, kScreenFadeSeconds);
}

void charMenu::enableChoices(bool enabled) {
    for (stage::MenuItemSprite* button : m_opponentButtons) button->setEnabled(enabled);
    m_twoPlayerButton->setEnabled(enabled);
    m_settingsButton->setEnabled(enabled);
}

bool charMenu::choicesLive() const {
    return m_backButton->isEnabled() && m_twoPlayerButton->isEnabled() && !m_closing;
}

void charMenu::resetButtons() {
    enableChoices(true);
}

void charMenu::opponentCallback(int id) {
    if (!choicesLive()) return;
    if (!g_people) g_people = new People(*g_confMan, *g_text);
    g_people->changeOpponent(id);
    goToGame();
}

void charMenu::goToGame() {
    g_system->playSFX("select.mp3");
    enableChoices(false);
    g_confMan->set(keys::kPlayers, 1);
    stage::Director::getInstance()->pushScene(
        stage::TransitionSlideInR::create(0.25f, levelLayer::createScene()));
}

void charMenu::dualCallback() {
    if (!choicesLive()) return;
    g_confMan->set(keys::kPlayers, 2);
    g_system->playSFX("select.mp3");
    enableChoices(false);
    stage::Director::getInstance()->pushScene(
        stage::TransitionSlideInR::create(0.25f, levelLayer::createScene()));
}

void charMenu::optionsMenuCallback() {
    if (!choicesLive()) return;
    g_system->playSFX("select.mp3");
    // Saved in this order; returnReset takes them back in reverse.
    pushButtonPosition(m_backButton);
    for (int id : {1, 4, 7, 10, 3, 6, 9, 12, 2, 5, 8, 11}) pushButtonPosition(opponentButton(id));
    pushButtonPosition(m_twoPlayerButton);
    m_settingsButton->setEnabled(false);
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kScreenFadeSeconds), stage::CallFunc::create([] {
            std::shared_ptr<stage::Scene> options = optionsMenu::createScene(false);
            g_optionsMenuTLayer->returnToChr();
            stage::Director::getInstance()->pushScene(options);
        })));
    buttonsOut();
}

void charMenu::returnReset() {
    popButtonPosition(m_twoPlayerButton);
    for (int id : {11, 8, 5, 2, 12, 9, 6, 3, 10, 7, 4, 1}) popButtonPosition(opponentButton(id));
    popButtonPosition(m_backButton);
    m_settingsButton->setEnabled(true);
    buttonsIn();
}

void charMenu::boardMenuCloseCallback() {
    if (!m_backButton->isEnabled() || m_closing) return;
    m_closing = true;
    g_system->playSFX("select.mp3");
    if (g_boardMenuTLayer) g_boardMenuTLayer->returnReset();
    m_backButton->setEnabled(false);
    enableChoices(false);
    buttonsOut();
    bounceOut(m_backButton, BOUNCE_TO_BOTTOM, 0);
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kScreenFadeSeconds),
        stage::CallFunc::create([] { stage::Director::getInstance()->popScene(); })));
}

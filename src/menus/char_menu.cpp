/*
 * Shows the opponents and passes the choice on through shared state: the opponent goes to People
 * and the number of players to the config, both before openMatch creates the match scene.
 * layoutScreen places everything for the window's shape, using one of two grid layouts, and then
 * hangs the names and the difficulty bar on the finished grid. Opening the options saves the
 * button positions, sends the buttons out and pushes the new scene after a delay; returnReset
 * undoes this. The enabled state of the buttons and m_closing keep a second press from starting
 * another action.
 */
#include "menus/char_menu.h"

#include "app/catalogue_text.h"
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
#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"
#include "ui/render_size.h"

#include "ui/scene_with.h"
#include <algorithm>

namespace keys = statistics_keys;

charMenu* g_chrMenuTLayer = nullptr;

namespace {

// The grid's rows, left to right.
constexpr int kRows[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};

} // namespace

std::shared_ptr<stage::Scene> charMenu::createScene(bool) {
    return sceneWith(std::make_shared<charMenu>(gameScreenServices()), g_chrMenuTLayer);
}

// Creates the nodes at provisional sizes and leaves their places to layoutScreen. That call comes
// last because it uses the title, buttons, names and bar through their pointers, and the column
// layout also needs m_menu.
charMenu::charMenu(ScreenServices services) : m_services(services) {
    stage::Menu* raw = addScreenMenu();
    tileBackground("menu");
    addBackButton(raw, BUTTON_COLOUR_4, [this] { boardMenuCloseCallback(); });
    // 3.-4. The board's title and the subtitle.
    const auto title = [&](const std::string& id, int outline) {
        auto label = stage::Label::createWithTTF(catalogueText(id), "comic.ttf", 10);
        label->setAnchorPoint({0.5f, 0.5f});
        label->enableOutline({0, 0, 0, 255}, outline);
        stage::Label* made = label.get();
        addChild(label);
        return made;
    };
    m_titleLabel = title("match" + std::to_string(m_services.config.getInt(keys::kBoardSize)), 3);
    m_titleLabel->setName("title");
    m_subtitleLabel = title("chr_menu_title", 2);
    m_subtitleLabel->setName("subtitle");
    // 5. Settings, top right.
    m_settingsButton =
        addMenuButton(*raw, {"button_settings", "", "settings"}, [this] { optionsMenuCallback(); });
    m_settingsButton->setAnchorPoint({1, 1});
    // 6.-10. The grid: the middle column and the two-player button are laid out as a column,
    // the sides beside them.
    const auto opponent = [&](int id, bool registered) {
        stage::MenuItemSprite* item = addMenuButton(
            *raw, {"character_" + std::to_string(id), "", "opponent" + std::to_string(id)},
            [this, id] { opponentCallback(id); });
        // The middle button of a row is registered for computeRelatives, which spaces the column.
        // The side buttons are not, since they take their height from the middle one.
        if (registered) item->setTag(getRefAndRegisterForCompute());
        m_opponentButtons[static_cast<std::size_t>(id - 1)] = item;
    };
    // Registration runs down the middle column (2, 5, 8, 11) and ends with the two-player button,
    // the order in which they stand on a phone.
    for (const auto& row : kRows) opponent(row[1], true);
    m_twoPlayerButton = addMenuButton(
        *raw, {"button_big_2player", "twoplayer", "twoplayer", true, BUTTON_COLOUR_4, 0.1f},
        [this] { dualCallback(); });
    m_twoPlayerButton->setTag(getRefAndRegisterForCompute());
    m_menu = raw;
    for (const auto& row : kRows) {
        opponent(row[0], false);
        opponent(row[2], false);
    }
    opponentButton(1)->setName("fred");
    // 11. The names under the portraits.
    for (int id = 1; id <= kOpponentCount; ++id) {
        auto name = stage::Label::createWithTTF(catalogueText(People::giveRefForOpponent(id)),
                                                "comic.ttf", 10);
        // Anchored at the top middle, so a name hangs down from the point layoutScreen gives it.
        name->setAnchorPoint({0.5f, 1});
        name->enableOutline({0, 0, 0, 255}, 1);
        m_opponentNames[static_cast<std::size_t>(id - 1)] = name.get();
        addChild(name);
    }
    // 12. The difficulty bar beside the right column.
    auto bar = frameSprite("difficulty_bar");
    // Also anchored at its top: the bar is placed at its upper end and its scaled height reaches
    // down from there.
    bar->setAnchorPoint({0.5f, 1});
    m_difficultyBar = bar.get();
    addChild(bar);
    layoutScreen();
}

// The order matters. The subtitle is placed from the title's height, the column grid reads the
// subtitle's lower edge and the two-player button's scale, and the names and the bar follow the
// portraits' final places and scales.
void charMenu::layoutScreen() {
    const bool landscape = layout::shape() == ScreenShape::Landscape;
    const LayoutFrame f = landscape ? layout::screen() : layout::column();
    // Texts take their sizes from one column of the window, whatever its shape.
    const float w = layout::paneWidth();
    const float h = f.height;
    m_titleLabel->setFontSize(0.1f * w);
    m_titleLabel->placeAt({f.centreX(), f.top() - 0.05f * h});
    m_subtitleLabel->setFontSize(0.05f * w);
    // On a phone the subtitle's middle is on the title's lower edge; across a wide window, with
    // its taller letters, wholly under it.
    const float titleBottom =
        m_titleLabel->restingPosition().y - m_titleLabel->getContentSize().height / 2;
    m_subtitleLabel->placeAt(
        {f.centreX(),
         titleBottom - (landscape ? m_subtitleLabel->getContentSize().height / 2 : 0)});
    const LayoutFrame screen = layout::screen();
    const float sw = m_settingsButton->getContentSize().width;
    // Makes the button a tenth of a pane wide whatever the size of its image; an image without
    // width keeps scale 1 instead of dividing by zero.
    m_settingsButton->setScale(sw > 0 ? 0.1f * w / sw : 1);
    placeItem(m_settingsButton, {screen.right() - sw / 4, screen.top() - sw / 4});
    m_twoPlayerButton->setScale(buttonScale());
    if (landscape)
        layOutGridAcross(f);
    else
        layOutGridInColumn(f);
    // The names under the portraits, the bar beside the hardest ones.
    const stage::Size portrait = frameSprite("character_2")->getContentSize();
    for (int id = 1; id <= kOpponentCount; ++id) {
        stage::MenuItemSprite* button = opponentButton(id);
        stage::Label* name = m_opponentNames[static_cast<std::size_t>(id - 1)];
        name->setFontSize(0.05f * w);
        const stage::Vec2 at = savedOr(button);
        // Just under the portrait; a wide window's larger portraits keep the name off them.
        const float below = landscape ? 0.52f : 0.45f;
        name->placeAt({at.x, at.y - below * button->getScaleY() * portrait.height});
    }
    const float h3 = frameSprite("character_3")->getContentSize().height;
    // Opponents 1 and 3 both stand in the first row of their layout, so either gives the bar its
    // top; opponent 12 is in the last row of both.
    const float top = savedOr(opponentButton(landscape ? 1 : 3)).y + 0.2f * h3;
    const float bottom = savedOr(opponentButton(kOpponentCount)).y - 0.2f * h3;
    const stage::Size barSize = m_difficultyBar->getContentSize();
    // Stretches the bar over the span between the two ends: from 900 down to 300 with an image 200
    // high gives scale 3.
    m_difficultyBar->setScale(barSize.height > 0 ? (top - bottom) / barSize.height : 1);
    m_difficultyBar->placeAt({(landscape ? screen.right() : f.right()) - barSize.width, top});
}

// A phone's grid: four rows of three, the easiest at the top, two players under them.
void charMenu::layOutGridInColumn(const LayoutFrame& f) {
    const stage::Size portrait = frameSprite("character_2")->getContentSize();
    // Ties the portrait's width to the frame's height, 11 percent of it, so that four rows have a
    // chance to fit under each other.
    const float g = portrait.width > 0 ? 0.11f * f.height / portrait.width : 1;
    for (stage::MenuItemSprite* button : m_opponentButtons) button->setScale(g);
    // Centres the middle column sideways and keeps the heights, which computeRelatives then sets.
    for (const auto& row : kRows)
        placeItem(opponentButton(row[1]), {f.centreX(), savedOr(opponentButton(row[1])).y});
    placeItem(m_twoPlayerButton, {f.centreX(), savedOr(m_twoPlayerButton).y});
    computeRelatives(m_menu, true, 0.76f, 0, true, f);
    placeBackButton(f);
    // A wide portrait screen (a tablet) has relatively larger buttons: the rows and the
    // two-player button then share the room between the subtitle and the back button, the
    // portraits a little smaller if they must be.
    const float floor = laidOutEdge(m_backButton, 1);
    // Compares the lower edge of the two-player button with the upper edge of the back button; the
    // fit below runs when they overlap.
    if (laidOutEdge(m_twoPlayerButton, -1) < floor) {
        const float ceiling =
            m_subtitleLabel->restingPosition().y - m_subtitleLabel->getContentSize().height / 2;
        const float nameHeight = m_opponentNames[0]->getContentSize().height;
        const float dualHeight =
            m_twoPlayerButton->getContentSize().height * m_twoPlayerButton->getScaleY();
        const float room = ceiling - floor;
        // Keeps a tenth of the room for gaps and shares the rest after the two-player button and
        // four names. With room 1000, button 100, names 20 and portraits 200 high: (900 - 100 -
        // 80) / 800 = 0.9.
        const float fitted = (0.9f * room - dualHeight - 4 * nameHeight) / (4 * portrait.height);
        // The upper bound keeps the fit from enlarging portraits beyond the normal scale; the
        // lower one keeps the scale positive when there is hardly any room.
        const float rowG = std::clamp(fitted, 0.01f, g);
        const float rowHeight = rowG * portrait.height + nameHeight;
        // Six gaps: one above the first row, one after each of the four rows and one under the
        // two-player button. In the example a row is 0.9 * 200 + 20 = 200 high, so a gap is (1000
        // - 800 - 100) / 6, about 16.7.
        const float gap = (room - 4 * rowHeight - dualHeight) / 6;
        float top = ceiling - gap;
        for (const auto& row : kRows) {
            for (int id : row) opponentButton(id)->setScale(rowG);
            // The portrait's centre lies half its scaled height under the row's top. The name's
            // share of rowHeight stays free below it.
            placeItem(opponentButton(row[1]), {f.centreX(), top - rowG * portrait.height / 2});
            top -= rowHeight + gap;
        }
        placeItem(m_twoPlayerButton, {f.centreX(), top - dualHeight / 2});
    }
    for (const auto& row : kRows) {
        const stage::Vec2 middle = savedOr(opponentButton(row[1]));
        for (const auto& [id, side] :
             {std::pair{row[0], LEFT_OF_CENTRE}, std::pair{row[2], RIGHT_OF_CENTRE}}) {
            stage::MenuItemSprite* button = opponentButton(id);
            // The side button starts on the middle one to take over its height, then
            // setRelativeToVerticalCentre moves it to its side.
            placeItem(button, {middle.x, middle.y});
            setRelativeToVerticalCentre(button, side, 0.95f, f);
        }
    }
}

// A landscape grid: two rows of six under the title, the back and two-player buttons under them,
// the bar at the right.
void charMenu::layOutGridAcross(const LayoutFrame& f) {
    const stage::Size portrait = frameSprite("character_2")->getContentSize();
    // Sevenths of the width put the six column centres at 1/7 to 6/7 and leave a margin at both
    // sides.
    const float columnWidth = f.width / 7;
    // The tighter of two limits wins. In a 1400 by 700 frame with portraits 200 square, the height
    // allows 119 / 200 = 0.595 and the column 160 / 200 = 0.8, so the scale is 0.595.
    const float g = portrait.width > 0 ? std::min(0.17f * f.height / portrait.height,
                                                  0.8f * columnWidth / portrait.width)
                                       : 1;
    const float rowGap = 0.3f * f.height;
    const float firstRow = f.y + 0.62f * f.height;
    for (int id = 1; id <= kOpponentCount; ++id) {
        stage::MenuItemSprite* button = opponentButton(id);
        button->setScale(g);
        const int index = id - 1;
        // Opponents 1 to 6 fill the upper row and 7 to 12 the lower: id 8 has index 7, hence the
        // second column of the second row.
        placeItem(button, {f.x + columnWidth * (1 + static_cast<float>(index % 6)),
                           firstRow - rowGap * static_cast<float>(index / 6)});
    }
    const float buttonY = f.y + 0.12f * f.height;
    placeBackButton(f);
    // Replaces the place that placeBackButton has just given, so this line has to follow it.
    placeItem(m_backButton, {f.x + 0.35f * f.width, buttonY});
    placeItem(m_twoPlayerButton, {f.x + 0.65f * f.width, buttonY});
}

charMenu::~charMenu() {
    // Clears the pointer just when it still names this menu; a newer menu that has already taken
    // it over must keep it.
    if (g_chrMenuTLayer == this) g_chrMenuTLayer = nullptr;
}

void charMenu::onKeyReleased(stage::KeyCode key) {
    // The key obeys the same lock as the button, so it does nothing once the button is disabled.
    if (key == stage::KeyCode::Back && m_backButton->isEnabled()) boardMenuCloseCallback();
}

// The rows enter from alternating sides, the first and third from the left, the second and fourth
// from the right; buttonsOut sends them back the way they came.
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

// Leaves the back button alone. When the whole menu closes, boardMenuCloseCallback sends that
// button out itself.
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

// The back button is not among these: after a match is opened it stays enabled, and choicesLive
// tells the difference by the two-player button.
void charMenu::enableChoices(bool enabled) {
    for (stage::MenuItemSprite* button : m_opponentButtons) button->setEnabled(enabled);
    m_twoPlayerButton->setEnabled(enabled);
    m_settingsButton->setEnabled(enabled);
}

// The two-player button stands for the whole group, because enableChoices switches its buttons
// together.
bool charMenu::choicesLive() const {
    return m_backButton->isEnabled() && m_twoPlayerButton->isEnabled() && !m_closing;
}

void charMenu::resetButtons() {
    enableChoices(true);
}

void charMenu::opponentCallback(int id) {
    if (!choicesLive()) return;
    // The opponent is changed before goToGame, which creates the match scene straight away.
    m_services.people().changeOpponent(id);
    goToGame();
}

void charMenu::goToGame() {
    m_services.system.playSFX("select.mp3");
    // Disabled before the match slides in, so that a second tap during the transition cannot push
    // a second match. They stay off until returnReset or resetButtons.
    enableChoices(false);
    m_services.config.set(keys::kPlayers, 1);
    openMatch();
}

void charMenu::openMatch() {
    std::shared_ptr<stage::Scene> match = levelLayer::createScene();
    // Uses g_levelTLayer directly, so it must come after createScene. The match learns which
    // screen to return to before it is pushed.
    g_levelTLayer->openedBy(this);
    stage::Director::getInstance()->pushScene(stage::TransitionSlideInR::create(0.25f, match));
}

void charMenu::dualCallback() {
    if (!choicesLive()) return;
    m_services.config.set(keys::kPlayers, 2);
    m_services.system.playSFX("select.mp3");
    enableChoices(false);
    openMatch();
}

void charMenu::optionsMenuCallback() {
    if (!choicesLive()) return;
    m_services.system.playSFX("select.mp3");
    // Saved in this order; returnReset takes them back in reverse.
    pushButtonPosition(m_backButton);
    for (int id : {1, 4, 7, 10, 3, 6, 9, 12, 2, 5, 8, 11}) pushButtonPosition(opponentButton(id));
    pushButtonPosition(m_twoPlayerButton);
    m_settingsButton->setEnabled(false);
    // The options are pushed after the fade time, so the buttons are seen leaving first. As in
    // openMatch, the global is used after createScene has run.
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kScreenFadeSeconds), stage::CallFunc::create([this] {
            std::shared_ptr<stage::Scene> options = optionsMenu::createScene(false);
            g_optionsMenuTLayer->openedBy(this);
            g_optionsMenuTLayer->returnToChr();
            stage::Director::getInstance()->pushScene(options);
        })));
    buttonsOut();
}

void charMenu::returnReset() {
    // A match above saved nothing: it only took the choices away.
    if (m_savedPositions.empty()) {
        resetButtons();
        return;
    }
    // The positions form a stack, so this is the exact reverse of the order in
    // optionsMenuCallback: a button added or moved there must change here too. They are restored
    // before buttonsIn, which animates the buttons to their places.
    popButtonPosition(m_twoPlayerButton);
    for (int id : {11, 8, 5, 2, 12, 9, 6, 3, 10, 7, 4, 1}) popButtonPosition(opponentButton(id));
    popButtonPosition(m_backButton);
    m_settingsButton->setEnabled(true);
    buttonsIn();
}

void charMenu::boardMenuCloseCallback() {
    if (!m_backButton->isEnabled() || m_closing) return;
    // Set at once, so a second press or the back key returns at the guard, and choicesLive turns
    // false for the time until the scene is popped.
    m_closing = true;
    m_services.system.playSFX("select.mp3");
    wakeScreenBelow();
    m_backButton->setEnabled(false);
    enableChoices(false);
    buttonsOut();
    bounceOut(m_backButton, BOUNCE_TO_BOTTOM, 0);
    // Waits for the fade before popping. The callback captures nothing, so it does not depend on
    // the menu that the pop removes.
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kScreenFadeSeconds),
        stage::CallFunc::create([] { stage::Director::getInstance()->popScene(); })));
}

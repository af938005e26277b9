/*
 * Lets the player pick one of five boards, stores the choice in the configuration and pushes the
 * opponent menu or the options over its own scene. Both ways forward run through initPostPreScene,
 * which locks the buttons, saves their positions and slides them off; returnReset undoes this when
 * the screen above closes. preTo carries the destination from the one to the other. The enabled
 * state of the hidden back button is the lock that the callbacks check first.
 */
#include "menus/pre_menu.h"

#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "menus/char_menu.h"
#include "menus/hello_world.h"
#include "menus/options_menu.h"
#include "stage/actions.h"
#include "stage/director.h"
#include "stage/scene.h"
#include "ui/button_scale.h"
#include "ui/pop_scene_with_transition.h"
#include "ui/render_size.h"
#include "ui/scene_with.h"

#include <array>

preMenu* g_boardMenuTLayer = nullptr;
int preTo = 0;

namespace {

// Seconds for the fades, and also the wait before the next scene is pushed and before the lock is
// lifted on return, so a change here moves them together.
constexpr float kLeave = 0.5f;

} // namespace

std::shared_ptr<stage::Scene> preMenu::createScene() {
    return sceneWith(std::make_shared<preMenu>(gameScreenServices()), g_boardMenuTLayer);
}

preMenu::preMenu(ScreenServices services) : m_services(services) {
    stage::Menu* raw = addScreenMenu();
    m_menu = raw;
    tileBackground("menu");
    addGameLogo(logoSubtitleInRussian(m_services));
    // 3. Settings, top right, a tenth of the width.
    m_settingsButton =
        addMenuButton(*raw, {"button_settings", "", "settings"}, [this] { optionsMenuCallback(); });
    m_settingsButton->setAnchorPoint({1, 1});
    // 4.-5. The five boards in a column.
    struct BoardButton {
        const char* picture;
        const char* text;
        float offset;
        void (preMenu::*callback)();
        const char* name;
        stage::MenuItemSprite** slot;
    };
    const BoardButton boards[] = {
        {"button_board3x3", "board_3x3", 0.05f, &preMenu::play3x3Callback, "board3", &m_button3x3},
        {"button_board4x4", "board_4x4", 0.05f, &preMenu::play4x4Callback, "board4", &m_button4x4},
        {"button_board5x5", "board_5x5", 0.05f, &preMenu::play5x5Callback, "board5", &m_button5x5},
        {"button_board6x6", "board_6x6", 0.05f, &preMenu::play6x6Callback, "board6", &m_button6x6},
        {"button_gomoku", "board_gomoku", 0.10f, &preMenu::playGomokuCallback, "board15",
         &m_buttonGomoku},
    };
    for (const BoardButton& board : boards) {
        // Copied out of the array because the lambda outlives the constructor, while board refers
        // to a local table that does not.
        const auto callback = board.callback;
        *board.slot = addMenuButton(
            *raw, {board.picture, board.text, board.name, true, BUTTON_COLOUR_4, board.offset},
            [this, callback] { (this->*callback)(); });
        (*board.slot)->setTag(getRefAndRegisterForCompute());
    }
    // 6. A back button nobody sees; its enabled state gates the back key.
    addBackButton(raw, BUTTON_COLOUR_4, [this] { preMenuCloseCallback(); });
    m_backButton->setVisible(false);
    layoutScreen();
}

void preMenu::layoutScreen() {
    // Landscape: the logo on the left, a little below the top; the boards on the right.
    const bool landscape = layout::shape() == ScreenShape::Landscape;
    const LayoutFrame boards = layout::rightHalf();
    const float logoBottom = placeMenuLogo();
    const LayoutFrame screen = layout::screen();
    const float sw = m_settingsButton->getContentSize().width;
    // With a pane of 1080 and a picture 216 wide the scale is 108 / 216 = 0.5. A picture without
    // width gets scale 1 instead of a division by zero.
    const float scale = sw > 0 ? 0.1f * layout::paneWidth() / sw : 1;
    m_settingsButton->setScale(scale);
    // A quarter of the picture's unscaled width in from the corner, as on a phone.
    placeItem(m_settingsButton, {screen.right() - sw / 4, screen.top() - sw / 4});
    for (stage::MenuItemSprite* button :
         {m_button3x3, m_button4x4, m_button5x5, m_button6x6, m_buttonGomoku}) {
        button->setScale(buttonScale());
        placeItem(button, {boards.centreX(), savedOr(button).y});
    }
    // This pass uses the whole boards frame, and its result is then measured. If in portrait the
    // top button reaches above the logo's bottom edge, a second pass takes just the part below:
    // with a frame from 0 to 2000 and the logo ending at 1500, that is 0.75 of the height.
    computeRelatives(m_menu, true, 0.7f, landscape ? 0.0f : 0.1f, true, boards);
    // A wide portrait screen (a tablet) has a taller logo: the boards share what is under it.
    if (!landscape && laidOutEdge(m_button3x3, 1) > logoBottom)
        computeRelatives(m_menu, true, 0.95f, 0, true,
                         boards.bottomPart((logoBottom - boards.y) / boards.height));
    placeItem(m_backButton, {boards.centreX(), 100000});
}

preMenu::~preMenu() {
    // A newer menu may already have taken the global, and its pointer must survive this
    // destructor.
    if (g_boardMenuTLayer == this) g_boardMenuTLayer = nullptr;
}

void preMenu::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back && m_backButton->isEnabled()) preMenuCloseCallback();
}

// The code is the board's side length, 15 for Gomoku. It is stored before the menu starts to
// leave, so it is set when the opponent menu is created.
void preMenu::chooseBoard(int code) {
    if (!m_backButton->isEnabled()) return;
    m_services.config.set(statistics_keys::kBoardSize, code);
    initPostPreScene(0);
}

void preMenu::optionsMenuCallback() {
    if (!m_backButton->isEnabled()) return;
    initPostPreScene(1);
}

// Has no guard of its own: the callers check the back button first, since a second run would save
// the positions twice and push a second scene.
void preMenu::initPostPreScene(int target) {
    m_services.system.playSFX("select.mp3");
    preTo = target;
    m_backButton->setEnabled(false);
    m_settingsButton->setEnabled(false);
    const std::array<std::pair<stage::MenuItemSprite*, int>, 5> buttons = {{
        {m_button3x3, BOUNCE_TO_RIGHT},
        {m_button4x4, BOUNCE_TO_LEFT},
        {m_button5x5, BOUNCE_TO_RIGHT},
        {m_button6x6, BOUNCE_TO_LEFT},
        {m_buttonGomoku, BOUNCE_TO_RIGHT},
    }};
    // Must come before bounceOut moves the buttons, or positions on the way out would be saved.
    for (const auto& [button, side] : buttons) pushButtonPosition(button);
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kLeave), stage::CallFunc::create([this] {
            stage::Director* director = stage::Director::getInstance();
            if (preTo != 0) {
                std::shared_ptr<stage::Scene> options = optionsMenu::createScene(true);
                g_optionsMenuTLayer->openedBy(this);
                director->pushScene(options);
                return;
            }
            std::shared_ptr<stage::Scene> opponents = charMenu::createScene(false);
            g_chrMenuTLayer->openedBy(this);
            g_chrMenuTLayer->buttonsIn();
            director->pushScene(opponents);
        })));
    for (const auto& [button, side] : buttons) bounceOut(button, side, 0);
    if (target == 0) {
        for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
            if (logo) fadeOut(logo, kLeave);
    } else {
        fadeOut(m_settingsButton, kLeave);
    }
}

void preMenu::returnReset() {
    // Saved positions come back in the reverse order, which also enables the buttons.
    for (stage::MenuItemSprite* button :
         {m_buttonGomoku, m_button6x6, m_button5x5, m_button4x4, m_button3x3})
        popButtonPosition(button);
    bounceIn(m_button3x3, BOUNCE_FROM_RIGHT, 0);
    bounceIn(m_button4x4, BOUNCE_FROM_LEFT, 0);
    bounceIn(m_button5x5, BOUNCE_FROM_RIGHT, 0);
    bounceIn(m_button6x6, BOUNCE_FROM_LEFT, 0);
    bounceIn(m_buttonGomoku, BOUNCE_FROM_RIGHT, 0);
    // Mirrors initPostPreScene: what was faded out for this destination, and nothing else, fades
    // in again.
    if (preTo == 0) {
        for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
            if (logo) fadeIn(logo, kLeave);
    } else {
        fadeIn(m_settingsButton, kLeave);
    }
    m_settingsButton->setEnabled(true);
    m_backButton->runAction(
        stage::Sequence::create(stage::DelayTime::create(kLeave), stage::CallFunc::create([] {
                                    // Finds the menu through the global instead of capturing this,
                                    // so a menu destroyed before the delay ends is not touched.
                                    // Until then the back key and the board buttons do nothing.
                                    if (g_boardMenuTLayer)
                                        g_boardMenuTLayer->m_backButton->setEnabled(true);
                                })));
}

void preMenu::preMenuCloseCallback() {
    if (!m_backButton->isEnabled()) return;
    // Locks first, so that a second press during the transition cannot pop another scene.
    m_backButton->setEnabled(false);
    m_services.system.playSFX("select.mp3");
    wakeScreenBelow();
    popSceneWithTransition(0.25f);
}

/*
 * Builds the options screen: a column of buttons that opens the statistics or switches a setting,
 * each switch written to the configuration store at once and saved to disk when the screen closes.
 * The back button's enabled state doubles as the busy flag: every button callback returns early
 * while it is disabled, which covers the time a transition is running. Leaving for the statistics
 * saves the button positions and slides the buttons out, and returnReset undoes this on the way
 * back. The file-level m_returnToPre, set when the scene is created, decides how the screen
 * enters, leaves and picks the statistics' board.
 */
#include "menus/options_menu.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/reading_aids.h"
#include "data/statistics_keys.h"
#include "menus/char_menu.h"
#include "menus/pre_menu.h"
#include "stage/actions.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stats/stats_menu.h"
#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"
#include "ui/scene_with.h"

#include <algorithm>

namespace keys = statistics_keys;

optionsMenu* g_optionsMenuTLayer = nullptr;
bool m_returnToPre = false;

namespace {

// Picture names are "button_" plus the stored avatar value, so that value must match a frame's
// name.
std::string avatarPicture(const ConfigManager& config) {
    return "button_" + keys::storedAvatar(config, keys::kAvatar);
}

} // namespace

std::shared_ptr<stage::Scene> optionsMenu::createScene(bool returnToPre) {
    // Set before the layer is made, because the constructor already reads it to decide whether the
    // back button bounces in.
    m_returnToPre = returnToPre;
    return sceneWith(std::make_shared<optionsMenu>(gameScreenServices()), g_optionsMenuTLayer);
}

optionsMenu::optionsMenu(ScreenServices services) : m_services(services) {
    stage::Menu* raw = addScreenMenu();
    m_menu = raw;
    tileBackground("menu");
    addGameLogo(logoSubtitleInRussian(m_services));
    addBackButton(raw, BUTTON_COLOUR_4, [this] { optionsMenuCloseCallback(); });
    // The inner lambda copies the member pointer, since this helper's parameters are gone by the
    // time a button is pressed.
    const auto big = [&](const std::string& picture, const std::string& text, float offset,
                         const char* name, void (optionsMenu::*callback)()) {
        stage::MenuItemSprite* made =
            addMenuButton(*raw, {picture, text, name, true, BUTTON_COLOUR_4, offset},
                          [this, callback] { (this->*callback)(); });
        made->setTag(getRefAndRegisterForCompute());
        return made;
    };
    m_statsButton = big("button_big", "stats", 0, "stats", &optionsMenu::statsCallback);
    m_avatarButton = big(avatarPicture(m_services.config), "chooseavatar", 0.05f, "avatar",
                         &optionsMenu::avatarCallback);
    m_audioSetting = keys::kAudioFXOn;
    // With nothing stored the sound counts as on. The setting's value also serves as the text id
    // of the button's caption.
    if (m_services.config.exists(keys::kAudioFX))
        m_audioSetting = m_services.config.getString(keys::kAudioFX);
    m_audioButton = big("button_big", m_audioSetting, 0, "sound", &optionsMenu::audioFXCallback);
    // Elsewhere these two buttons are not made, so code that walks the column must go through
    // buttons(), which leaves them out.
    if (m_services.system.desktopEdition()) {
        const ReadingAids aids = storedReadingAids(m_services.config);
        m_numbersButton = big("button_big", moveNumbersTextId(aids.numbers), 0, "numbers",
                              &optionsMenu::moveNumbersCallback);
        m_coordinatesButton = big("button_big", coordinatesTextId(aids.coordinates), 0,
                                  "coordinates", &optionsMenu::coordinatesCallback);
        resetSmallLabel(m_numbersButton, moveNumbersTextId(aids.numbers));
        resetSmallLabel(m_coordinatesButton, coordinatesTextId(aids.coordinates));
    }
    layoutScreen();
    if (m_returnToPre) bounceIn(m_backButton, BOUNCE_FROM_BOTTOM, 0);
    bounceButtonsIn();
}

void optionsMenu::layoutScreen() {
    // Landscape: the logo on the left, the settings on the right.
    const bool landscape = layout::shape() == ScreenShape::Landscape;
    const LayoutFrame settings = layout::rightHalf();
    const float logoBottom = placeMenuLogo();
    // Five buttons take a little more of the screen, a little lower, clear of the logo.
    const float span = landscape ? 0.7f : m_numbersButton ? 0.62f : 0.6f;
    // In portrait, five buttons get a span of 0.62 starting at 0.05, three get 0.6 starting at 0.
    // In landscape the column starts from the top of its half, as the logo stands beside it and
    // not above.
    const float start = landscape ? 0.03f : m_numbersButton ? 0.05f : 0;
    layOutButtonColumn(m_menu, buttons(), {span, start}, settings,
                       landscape ? settings.top() : logoBottom);
}

// The order here is the order of the column, of the alternating bounces, and of saving and
// restoring positions.
std::vector<stage::MenuItemSprite*> optionsMenu::buttons() const {
    std::vector<stage::MenuItemSprite*> all{m_statsButton, m_avatarButton, m_audioButton};
    for (stage::MenuItemSprite* aid : {m_numbersButton, m_coordinatesButton})
        if (aid) all.push_back(aid);
    return all;
}

// From the left and the right by turns.
void optionsMenu::bounceButtonsIn() {
    // Counting from 0, even buttons use the left and odd ones the right: stats left, avatar right,
    // sound left.
    int k = 0;
    for (stage::MenuItemSprite* button : buttons())
        bounceIn(button, k++ % 2 ? BOUNCE_FROM_RIGHT : BOUNCE_FROM_LEFT, 0);
}

void optionsMenu::bounceButtonsOut() {
    int k = 0;
    for (stage::MenuItemSprite* button : buttons())
        bounceOut(button, k++ % 2 ? BOUNCE_TO_RIGHT : BOUNCE_TO_LEFT, 0);
}

optionsMenu::~optionsMenu() {
    // Cleared only if it still points here, so a newer options layer that has taken the global
    // keeps it.
    if (g_optionsMenuTLayer == this) g_optionsMenuTLayer = nullptr;
}

void optionsMenu::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back && m_backButton->isEnabled()) optionsMenuCloseCallback();
}

void optionsMenu::returnToChr() {
    for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
        if (logo) fadeInFromZero(logo, kScreenFadeSeconds);
}

void optionsMenu::avatarCallback() {
    if (!m_backButton->isEnabled()) return;
    // Any stored value other than kMale, a missing one included, turns into kMale.
    const std::string value =
        m_services.config.getString(keys::kAvatar) == keys::kMale ? keys::kFemale : keys::kMale;
    m_services.config.set(keys::kAvatar, value);
    m_avatarButton->setNormalImage(frameSprite("button_" + value));
    m_avatarButton->setSelectedImage(frameSprite("button_" + value + "_light"));
    // The new caption goes over the new picture; the earlier ones stay underneath.
    const stage::Size size = m_avatarButton->getContentSize();
    if (auto caption = stage::Label::createWithTTF(catalogueText("chooseavatar"), "comic.ttf",
                                                   0.5f * size.height)) {
        caption->setAlignment(stage::TextHAlignment::Center, stage::TextVAlignment::Center);
        caption->setMaxLineWidth(0.8f * size.width);
        caption->setTextColor({0, 0, 0, 255});
        caption->enableOutline({200, 200, 200, 255}, 1);
        caption->setTag(0);
        caption->setAnchorPoint({0.5f, 0.5f});
        // The shift of 0.05 of the width matches the offset the button was built with: on a
        // picture 200 wide the caption is centred at 110, not 100.
        caption->setPosition(0.05f * size.width + size.width / 2, size.height / 2);
        m_avatarButton->addChild(caption);
    }
    m_services.system.playSFX("toggle.mp3");
}

void optionsMenu::audioFXCallback() {
    if (!m_backButton->isEnabled()) return;
    m_audioSetting = m_audioSetting == keys::kAudioFXOn ? keys::kAudioFXOff : keys::kAudioFXOn;
    m_services.config.set(keys::kAudioFX, m_audioSetting);
    resetLabel(m_audioButton, m_audioSetting);
    m_services.system.playSFX("toggle.mp3");
}

void optionsMenu::moveNumbersCallback() {
    if (!m_backButton->isEnabled()) return;
    // Both aids are read afresh and stored together, so changing one keeps the other as it was.
    ReadingAids aids = storedReadingAids(m_services.config);
    aids.numbers = nextMoveNumbers(aids.numbers);
    storeReadingAids(m_services.config, aids);
    resetSmallLabel(m_numbersButton, moveNumbersTextId(aids.numbers));
    m_services.system.playSFX("toggle.mp3");
}

void optionsMenu::coordinatesCallback() {
    if (!m_backButton->isEnabled()) return;
    ReadingAids aids = storedReadingAids(m_services.config);
    aids.coordinates = !aids.coordinates;
    storeReadingAids(m_services.config, aids);
    resetSmallLabel(m_coordinatesButton, coordinatesTextId(aids.coordinates));
    m_services.system.playSFX("toggle.mp3");
}

void optionsMenu::statsCallback() {
    if (!m_backButton->isEnabled()) return;
    m_services.system.playSFX("select.mp3");
    // Positions are saved before the buttons slide out; saved later, they could be off-screen
    // ones.
    for (stage::MenuItemSprite* button : buttons()) pushButtonPosition(button);
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kScreenFadeSeconds), stage::CallFunc::create([this] {
            // The board is 0 when this screen was opened with returnToPre, otherwise the stored
            // board size. It is read when the delay ends, just before the scene is pushed.
            const int board = m_returnToPre ? 0 : m_services.config.getInt(keys::kBoardSize);
            std::shared_ptr<stage::Scene> stats = statsMenu::createScene(board);
            g_statsMenuTLayer->openedBy(this);
            stage::Director::getInstance()->pushScene(stats);
        })));
    // Blocks further presses until returnReset enables it again.
    m_backButton->setEnabled(false);
    bounceButtonsOut();
    for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
        if (logo) fadeOut(logo, kScreenFadeSeconds);
}

void optionsMenu::returnReset() {
    // Last in, first out.
    const std::vector<stage::MenuItemSprite*> all = buttons();
    // Restored before the buttons bounce in, so that they head for their resting places.
    for (auto button = all.rbegin(); button != all.rend(); ++button) popButtonPosition(*button);
    for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
        if (logo) fadeInFromZero(logo, kScreenFadeSeconds);
    bounceButtonsIn();
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kScreenFadeSeconds), stage::CallFunc::create([] {
            // Looks the layer up through the global instead of capturing it, and does nothing if
            // there is none. Until this runs, presses and the back key are ignored.
            if (g_optionsMenuTLayer) g_optionsMenuTLayer->m_backButton->setEnabled(true);
        })));
}

void optionsMenu::optionsMenuCloseCallback() {
    // m_closing is not reset here, so a layer closes once and the scene is popped a single time.
    if (!m_backButton->isEnabled() || m_closing) return;
    m_closing = true;
    m_services.system.playSFX("select.mp3");
    m_backButton->setEnabled(false);
    // Nothing changes the store after it is saved below.
    for (stage::MenuItemSprite* button : buttons()) button->setEnabled(false);
    wakeScreenBelow();
    bounceButtonsOut();
    // With returnToPre the back button leaves as it came, by the bottom, and the logos stay;
    // otherwise the logos fade and the back button stays.
    if (m_returnToPre) {
        bounceOut(m_backButton, BOUNCE_TO_BOTTOM, 0);
    } else {
        for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
            if (logo) fadeOut(logo, kScreenFadeSeconds);
    }
    // The switches above only set values in the store; this is where they are written out.
    m_services.config.saveToIni();
    // The pop waits for the fade time, so the exit movements can be seen before the scene goes.
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(kScreenFadeSeconds),
        stage::CallFunc::create([] { stage::Director::getInstance()->popScene(); })));
}

#include "menus/hello_world.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "match/level.h"
#include "match/level_layer.h"
#include "menus/char_menu.h"
#include "menus/credits_menu.h"
#include "menus/gdpr_menu_layer.h"
#include "menus/pre_menu.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "stage/transition.h"
#include "ui/button_scale.h"
#include "ui/frame_sprite.h"
#include "ui/render_size.h"

#include <algorithm>
#include <cstdlib>

namespace keys = statistics_keys;

// This and the node pointers below own nothing; the scene owns the nodes.
DemoLayer* demoLayer = nullptr;
HelloWorld* g_SplashMenu = nullptr;
// Drawn once per title and kept, so that returnReset() can show the same design again.
std::string m_demoBoardDesign;
stage::MenuItemSprite* playButton = nullptr;
stage::MenuItemSprite* creditsButton = nullptr;
stage::MenuItemSprite* soundButton = nullptr;
// The frame shown on the sound button, and also the state that soundCallback() toggles.
std::string sfxButtonName;
stage::Label* copyrightQorv = nullptr;
// The demo's engine. It is empty while the title waits for consent and after Play has given way to
// a saved match, so test it before use.
std::unique_ptr<level> s_level;

namespace {

constexpr stage::Color4B kYellow{255, 255, 0, 255};
constexpr stage::Color4B kBlue{0, 0, 255, 255};
// The version's two colours (high- and low-resolution pictures), light enough for the dark
// designs.
constexpr stage::Color4B kGrey{215, 215, 215, 255};
constexpr stage::Color4B kGreen{170, 255, 170, 255};
constexpr const char* kVersion = "1.61";
constexpr const char* kBuild = "06R";

bool soundIsOff(const ConfigManager& config) {
    return config.exists(keys::kAudioFX) && config.getString(keys::kAudioFX) == keys::kAudioFXOff;
}

bool matchSaved(const ConfigManager& config) {
    return config.exists(keys::kPlaying);
}

void pushWithSlide(std::shared_ptr<stage::Scene> scene) {
    stage::Director::getInstance()->pushScene(stage::TransitionSlideInR::create(0.25f, scene));
}

} // namespace

std::shared_ptr<stage::Scene> HelloWorld::createScene() {
    auto scene = stage::Scene::create();
    auto demo = std::make_shared<DemoLayer>();
    demoLayer = demo.get();
    scene->addChild(demo);
    auto title = std::make_shared<HelloWorld>(gameServices());
    g_SplashMenu = title.get();
    scene->addChild(title);
    return scene;
}

void DemoLayer::layoutScreen() {
    if (s_level) s_level->followWindow();
}

HelloWorld::HelloWorld(MatchServices services) : m_services(services) {
    // 2.-4. The menu, the demo's board design, the background and the logos.
    m_menu = addScreenMenu();
    m_demoBoardDesign = std::rand() % 2 == 0 ? "board-1" : "board-2";
    m_services.ticTacBoards.showBoard(m_demoBoardDesign);
    tileBackground(m_demoBoardDesign);
    addGameLogo(logoSubtitleInRussian(m_services));
    addQorvLogo();
    // 5. The scale every screen's buttons are made at.
    fitButtonScaleToScreen();
    buildButtons();
    layoutScreen();
    scheduleUpdate();
    // 14. The consent decision.
    const bool consentNeeded = !m_services.config.exists(keys::kAgreedGDPR) &&
                               m_services.system.hasAds() && m_services.system.isEU();
    // The storage question is settled once asked, and never arises where there is no copy
    // outside the game's folder to ask about.
    const bool storageSettled = !m_services.system.offersExternalCopy() ||
                                m_services.config.exists(keys::kAskedExternal) ||
                                m_services.system.hasExternalPermission();
    if (!consentNeeded && storageSettled) {
        m_consentDone = true;
        startDemo();
    } else {
        lock();
    }
}

HelloWorld::~HelloWorld() {
    if (g_SplashMenu == this) g_SplashMenu = nullptr;
    // A global, so it would not go with the title by itself.
    s_level.reset();
}

void HelloWorld::buildButtons() {
    // 6. Play, bottom right.
    playButton = addMenuButton(*m_menu, {"button_small", "play", "play", true, BUTTON_COLOUR_4},
                               [this] { playCallback(); });
    playButton->setAnchorPoint({1, 0.5f});
    // 7. Credits, top right.
    creditsButton = addMenuButton(*m_menu, {"button_credits", "", "credits", false},
                                  [this] { creditsCallback(); });
    creditsButton->setOpacity(100);
    // 8.-10. The sound toggle with its caption, just above Play's right end.
    sfxButtonName = soundIsOff(m_services.config) ? "sound_off" : "sound_on";
    auto caption = stage::Label::createWithTTF(catalogueText("audioFXon"), "comic.ttf", 10);
    caption->setAnchorPoint({1, 0.5f});
    // Yellow on the light designs is carried by its dark rim.
    caption->enableOutline({0, 0, 0, 255}, 2);
    caption->setTextColor(kYellow);
    m_soundCaption = caption.get();
    addChild(caption);
    soundButton =
        addMenuButton(*m_menu, {sfxButtonName, "", "sound", false}, [this] { soundCallback(); });
    soundButton->setAnchorPoint({1, 0.5f});
    addCopyrightAndPrivacy();
    // 13. The version, top left.
    auto version =
        stage::Label::createWithTTF(std::string("v") + kVersion + " " + kBuild, "comic.ttf", 10);
    version->setAnchorPoint({0, 1});
    // Its colour tells the pictures' size; a dark rim makes it readable on any design.
    version->enableOutline({0, 0, 0, 255}, 2);
    version->setName("version");
    m_version = version.get();
    addChild(version);
}

// The copyright notice in the bottom-right corner, the privacy link right above it.
void HelloWorld::addCopyrightAndPrivacy() {
    auto copyright = stage::Label::createWithTTF(catalogueText("copyright"), "comic.ttf", 10);
    copyright->setAnchorPoint({1, 0});
    copyright->enableOutline({0, 0, 0, 255}, 1);
    copyrightQorv = copyright.get();
    addChild(copyright);
    // The desktop edition says it in the player's language.
    auto privacy = stage::Label::createWithTTF(
        m_services.system.desktopEdition() ? catalogueText("privacy_policy") : "Privacy Policy",
        "comic.ttf", 10);
    privacy->setAlignment(stage::TextHAlignment::Right, stage::TextVAlignment::Center);
    privacy->setTextColor(kBlue);
    // A light rim keeps the blue link readable on the dark designs too.
    privacy->enableOutline({255, 255, 255, 255}, 2);
    m_privacyLabel = privacy.get();
    auto item =
        stage::MenuItemLabel::create(privacy, [this](stage::MenuItem*) { gdprURLCallback(); });
    item->setAnchorPoint({1, 0});
    item->setEnabled(true);
    item->setName("privacy");
    m_privacyItem = item.get();
    m_menu->addChild(item);
}

void HelloWorld::layoutScreen() {
    // The logo and the buttons keep to one column: the screen on a phone, the right half of a
    // landscape window (the demo plays in the left one).
    const LayoutFrame f = layout::rightHalf();
    placeGameLogo(f);
    const float w = f.width;
    const float h = f.height;
    const stage::Size small = frameSprite("button_small")->getContentSize();
    const float s = small.width > 0 ? 0.3f * w / small.width : 1;
    // The corners are the window's own.
    const LayoutFrame screen = layout::screen();
    copyrightQorv->setFontSize(0.0275f * h);
    copyrightQorv->placeAt({screen.right() - 8 * s, 8 * s});
    m_privacyLabel->setFontSize(0.0275f * h);
    m_privacyItem->setContentSize(m_privacyLabel->getContentSize());
    const float privacyBottom =
        copyrightQorv->restingPosition().y + copyrightQorv->getContentSize().height;
    placeItem(m_privacyItem, {screen.right() - 8 * s, privacyBottom});
    // Play stands clear of the link under it, which small windows draw relatively larger.
    const float privacyTop = privacyBottom + m_privacyItem->getContentSize().height;
    playButton->setScale(s);
    placeItem(playButton,
              {f.right() - 0.2f * s * small.width, std::max(f.bottom() + 2 * 0.2f * s * small.width,
                                                            privacyTop + 0.05f * s * small.height) +
                                                       s * small.height / 2});
    const stage::Size creditsSize = creditsButton->getContentSize();
    creditsButton->setScale(s);
    placeItem(creditsButton,
              {f.right() - 1.5f * s * creditsSize.width, f.top() - 1.5f * s * creditsSize.height});
    m_soundCaption->setFontSize(0.04f * h);
    m_soundCaption->placeAt(
        {f.right() - 0.2f * s * small.width, savedOr(playButton).y + 0.9f * s * small.height});
    soundButton->setScale(s);
    placeItem(soundButton,
              {m_soundCaption->restingPosition().x - m_soundCaption->getContentSize().width,
               m_soundCaption->restingPosition().y});
    m_version->setFontSize(0.02f * h);
    // Its colour tells which pictures are shown, which a resize may have changed.
    m_version->setTextColor(m_services.system.highResolution ? kGrey : kGreen);
    m_version->placeAt({8 * s, screen.top() - 8 * s});
}

// The disabled Play button is also the sign by which update() knows that unlock() and the demo are
// still due. Play is dimmed to about a quarter.
void HelloWorld::lock() {
    for (stage::MenuItemSprite* button : {playButton, creditsButton, soundButton})
        button->setEnabled(false);
    playButton->setOpacity(64);
}

void HelloWorld::unlock() {
    for (stage::MenuItemSprite* button : {playButton, creditsButton, soundButton})
        button->setEnabled(true);
    playButton->setOpacity(255);
}

void HelloWorld::startDemo() {
    s_level = std::make_unique<level>(demoLayer, true, m_services);
}

void HelloWorld::update(float) {
    if (!m_started) {
        m_started = true;
        // Left to the first frame, when the constructor has returned and createScene() has set
        // g_SplashMenu, which the panel needs to report back.
        if (!m_consentDone) buildGDPR();
        return;
    }
    // Done here because returnFromGDPR() is called from inside the panel's own code.
    if (m_removePanel) {
        m_removePanel = false;
        removeChildByName("gdprMenu");
    }
    // After consent a disabled Play means the lock from the constructor. m_playPressed tells that
    // apart from a Play button disabled by its own tap, which must not start the demo again.
    if (!m_playPressed && m_consentDone && !playButton->isEnabled()) {
        unlock();
        startDemo();
    }
    if (m_consentDone && s_level) {
        s_level->cycle();
        // The demo runs without end: a finished game is followed at once by a new one.
        if (s_level->demoComplete()) s_level->initNewGame();
    }
}

stage::Node* HelloWorld::preferredFocus() const {
    return playButton && playButton->isEnabled() ? playButton : nullptr;
}

void HelloWorld::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back) exitGame();
}

void HelloWorld::exitGame() {
    // The demo's worker stops at its next safe point before anything is torn down.
    s_level.reset();
    m_services.config.saveToIni();
    stage::Director::getInstance()->end();
}

void HelloWorld::playCallback() {
    if (!playButton->isEnabled()) return;
    m_services.system.playSFX("select.mp3");
    m_playPressed = true;
    playButton->setEnabled(false);
    if (m_services.system.hasAds()) m_services.system.initAds();
    if (matchSaved(m_services.config)) {
        // The demo gives the engine up, its worker stopped, before the match takes it.
        s_level.reset();
        std::shared_ptr<stage::Scene> match = levelLayer::createScene();
        if (g_levelTLayer->controller().restoreLevelState()) {
            // The scenes under the match as if they had been chosen, each handed the one below.
            stage::Director* director = stage::Director::getInstance();
            director->pushScene(preMenu::createScene());
            g_boardMenuTLayer->openedBy(this);
            director->pushScene(charMenu::createScene(false));
            g_chrMenuTLayer->openedBy(g_boardMenuTLayer);
            g_levelTLayer->openedBy(g_chrMenuTLayer);
            pushWithSlide(match);
            return;
        }
        // Not usable: "playing" is cleared and that scene goes, so nothing finds it later.
        match.reset();
        if (m_services.system.hasAds()) m_services.system.endBannerAds();
    }
    std::shared_ptr<stage::Scene> boards = preMenu::createScene();
    g_boardMenuTLayer->openedBy(this);
    pushWithSlide(boards);
}

void HelloWorld::creditsCallback() {
    m_services.system.playSFX("select.mp3");
    pushWithSlide(creditsMenu::createScene());
}

void HelloWorld::soundCallback() {
    const bool wasOn = sfxButtonName == "sound_on";
    sfxButtonName = wasOn ? "sound_off" : "sound_on";
    m_services.config.set(keys::kAudioFX, wasOn ? keys::kAudioFXOff : keys::kAudioFXOn);
    // Kept at once: the title's back key ends the game and a background saves nothing here.
    m_services.config.saveToIni();
    m_services.system.playSFX("select.mp3");
    soundButton->setNormalImage(frameSprite(sfxButtonName));
}

void HelloWorld::showSoundIcon() {
    sfxButtonName = soundIsOff(m_services.config) ? "sound_off" : "sound_on";
    soundButton->setNormalImage(frameSprite(sfxButtonName));
}

void HelloWorld::gdprURLCallback() {
    m_services.system.playSFX("select.mp3");
    m_services.system.launchURL(VAV_PRIVACY_URL);
}

void HelloWorld::buildGDPR() {
    std::shared_ptr<stage::Scene> panel = GDPRMenuLayer::createScene(false);
    // The name by which update() finds the panel again.
    panel->setName("gdprMenu");
    addChild(panel);
    // lock() covers three buttons only; disabling the menu also stops taps on the privacy link
    // beneath the panel.
    m_menu->setEnabled(false);
}

void HelloWorld::returnFromGDPR() {
    m_consentDone = true;
    m_menu->setEnabled(true);
    m_removePanel = true;
    g_GDPRLayer = nullptr;
    // A store read from the external copy may have another sound setting.
    showSoundIcon();
    m_services.config.saveToIni();
}

void HelloWorld::returnReset() {
    m_services.ticTacBoards.showBoard(m_demoBoardDesign);
    if (s_level) {
        // Its own rebuild replaces its board; nothing else is on the demo's layer.
        s_level->initNewGame();
    } else {
        demoLayer->removeAllChildren();
        startDemo();
    }
    showSoundIcon();
    playButton->setEnabled(true);
}

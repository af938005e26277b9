/*
 * Shows the settings reached from a match and leads on to the statistics and the quit question.
 * Changes go into the configuration at once and are saved when the screen closes, which also makes
 * the match redraw its avatars. Going on to another screen runs through leaveFor, which sends the
 * buttons out and remembers them in m_gone; returnReset later brings the same buttons back. The
 * enabled state of the back button serves as the lock for all these exits.
 */
#include "match/level_options_layer.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "match/level_layer.h"
#include "match/level_options_quit_layer.h"
#include "stage/actions.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/transition.h"
#include "stats/stats_menu.h"
#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"
#include "ui/pop_scene_with_transition.h"

namespace keys = statistics_keys;

// Set by the constructor and cleared by the destructor, but only if it still points to the layer
// being destroyed, so a newer layer's entry survives.
levelOptionsLayer* g_levelOptionsTLayer = nullptr;

namespace {

// The logos' fade and the wait before the next scene share this value, so the scene changes when
// the logos are gone. returnReset uses it again on the way back.
constexpr float kLeave = 0.5f;

// Covers a setting that has not been stored yet, which would otherwise have no value to show.
std::string storedOr(const ConfigManager& config, const char* key, const char* fallback) {
    return config.exists(key) ? config.getString(key) : std::string(fallback);
}

// A button returns from the side it left by: BOUNCE_TO_LEFT gives BOUNCE_FROM_LEFT, and any other
// value counts as the right.
int enteringFrom(int leavingTo) {
    return leavingTo == BOUNCE_TO_LEFT ? BOUNCE_FROM_LEFT : BOUNCE_FROM_RIGHT;
}

} // namespace

std::shared_ptr<stage::Scene> levelOptionsLayer::createScene(bool twoPlayers, bool gameOver) {
    auto scene = stage::Scene::create();
    scene->setName("options_menu");
    scene->addChild(
        std::make_shared<levelOptionsLayer>(gameScreenServices(), twoPlayers, gameOver));
    return scene;
}

levelOptionsLayer::levelOptionsLayer(ScreenServices services, bool twoPlayers, bool gameOver)
    : m_services(services), m_twoPlayers(twoPlayers) {
    g_levelOptionsTLayer = this;
    tileBackground("menu");
    addGameLogo(logoSubtitleInRussian(m_services));
    m_menu = addScreenMenu();
    addBackButton(m_menu, BUTTON_COLOUR_4, [this] { levelOptionsCloseCallback(); });
    m_statsButton =
        addBigButton("button_big", "stats", 0, "stats", &levelOptionsLayer::statsCallback);
    // The stored value doubles as the caption's text id, so the button shows the current state and
    // audioFXCallback can pass the new value straight to resetLabel.
    m_soundButton =
        addBigButton("button_big", storedOr(m_services.config, keys::kAudioFX, keys::kAudioFXOn), 0,
                     "sound", &levelOptionsLayer::audioFXCallback);
    m_avatarButton = addBigButton("button_" + keys::storedAvatar(m_services.config, keys::kAvatar),
                                  twoPlayers ? "player1" : "chooseavatar", 0.05f, "avatar",
                                  &levelOptionsLayer::avatarCallback);
    // Against the computer m_avatar2Button stays null, and after a finished game so does
    // m_quitButton. Code that goes through the buttons has to skip the nulls.
    if (twoPlayers)
        m_avatar2Button =
            addBigButton("button_" + keys::storedAvatar(m_services.config, keys::kAvatar2),
                         "player2", 0.05f, "avatar2", &levelOptionsLayer::avatar2Callback);
    if (!gameOver)
        m_quitButton =
            addBigButton("button_big", "quitgame", 0, "quit", &levelOptionsLayer::quitCallback);
    // Comes last because the layout reads the button handles set above.
    layoutScreen();
}

void levelOptionsLayer::layoutScreen() {
    // Landscape: the logo on the left, the settings on the right.
    const bool landscape = layout::shape() == ScreenShape::Landscape;
    const LayoutFrame settings = layout::rightHalf();
    const float logoBottom = placeMenuLogo();
    // The first three buttons exist in every variant; the optional ones are appended when present,
    // so the column holds three to five without gaps.
    std::vector<stage::MenuItemSprite*> buttons{m_statsButton, m_soundButton, m_avatarButton};
    for (stage::MenuItemSprite* more : {m_avatar2Button, m_quitButton})
        if (more) buttons.push_back(more);
    layOutButtonColumn(m_menu, buttons, {landscape ? 0.7f : 0.6f, 0}, settings,
                       landscape ? settings.top() : logoBottom);
}

levelOptionsLayer::~levelOptionsLayer() {
    if (g_levelOptionsTLayer == this) g_levelOptionsTLayer = nullptr;
}

stage::MenuItemSprite* levelOptionsLayer::addBigButton(const std::string& frame,
                                                       const std::string& textId, float labelOffset,
                                                       const char* name,
                                                       void (levelOptionsLayer::*callback)()) {
    stage::MenuItemSprite* item =
        addMenuButton(*m_menu, {frame, textId, name, true, BUTTON_COLOUR_4, labelOffset},
                      [this, callback] { (this->*callback)(); });
    item->setTag(getRefAndRegisterForCompute());
    return item;
}

void levelOptionsLayer::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back && m_backButton->isEnabled()) levelOptionsCloseCallback();
}

// The back button is disabled on the first call, so a second tap or a Back key during the
// transition returns here and the scene is popped only once.
void levelOptionsLayer::levelOptionsCloseCallback() {
    if (!m_backButton->isEnabled()) return;
    m_services.system.playSFX("select.mp3");
    m_backButton->setEnabled(false);
    popSceneWithTransition(0.25f);
    m_services.config.saveToIni();
    // The match below still shows the avatars it was drawn with; this rebuilds them from the new
    // settings.
    if (g_levelTLayer) g_levelTLayer->controller().resetThinkGraphics();
    m_services.system.startBannerAds();
}

// Flips between the two values. A missing setting counts as on, so the first press turns the sound
// off.
void levelOptionsLayer::audioFXCallback() {
    const std::string now =
        storedOr(m_services.config, keys::kAudioFX, keys::kAudioFXOn) == keys::kAudioFXOn
            ? keys::kAudioFXOff
            : keys::kAudioFXOn;
    m_services.config.set(keys::kAudioFX, now);
    resetLabel(m_soundButton, now);
    m_services.system.playSFX("toggle.mp3");
}

void levelOptionsLayer::avatarCallback() {
    changeAvatar(keys::kAvatar, m_avatarButton, m_twoPlayers ? "player1" : "chooseavatar");
}

void levelOptionsLayer::avatar2Callback() {
    changeAvatar(keys::kAvatar2, m_avatar2Button, "player2");
}

// Any stored value other than kMale, a missing one included, changes to kMale. The value also
// names the button's two images, so each avatar needs a "button_" frame and a "_light" one for the
// pressed state.
void levelOptionsLayer::changeAvatar(const char* key, stage::MenuItemSprite* button,
                                     const char* captionId) {
    const std::string value =
        m_services.config.getString(key) == keys::kMale ? keys::kFemale : keys::kMale;
    m_services.config.set(key, value);
    button->setNormalImage(frameSprite("button_" + value));
    button->setSelectedImage(frameSprite("button_" + value + "_light"));
    // The new caption replaces the old one.
    if (stage::Node* old = button->getChildByTag(0)) old->removeFromParent();
    // The caption is sized from the button: at 200 by 60 the font is 30, lines wrap at 160 and the
    // centre lies at x 10 + 100 = 110. The 0.05 shift repeats the label offset given in the
    // constructor.
    const stage::Size size = button->getContentSize();
    if (auto caption = stage::Label::createWithTTF(catalogueText(captionId), "comic.ttf",
                                                   0.5f * size.height)) {
        caption->setMaxLineWidth(0.8f * size.width);
        caption->setAlignment(stage::TextHAlignment::Center, stage::TextVAlignment::Center);
        caption->setTextColor({0, 0, 0, 255});
        caption->enableOutline({200, 200, 200, 255}, 1);
        caption->setAnchorPoint({0.5f, 0.5f});
        caption->setPosition(0.05f * size.width + 0.5f * size.width, 0.5f * size.height);
        // The next change finds and removes this caption by its tag 0; without the tag, captions
        // would pile up on the button.
        caption->setTag(0);
        button->addChild(caption);
    }
    m_services.system.playSFX("toggle.mp3");
}

void levelOptionsLayer::statsCallback() {
    leaveFor(&levelOptionsLayer::statisticsScene);
}

void levelOptionsLayer::quitCallback() {
    leaveFor(&levelOptionsLayer::quitScene);
}

// Takes a pointer to the method that builds the next scene instead of a finished scene, so the
// scene is created only once the buttons and logos have left.
void levelOptionsLayer::leaveFor(std::shared_ptr<stage::Scene> (levelOptionsLayer::*next)()) {
    if (!m_backButton->isEnabled()) return;
    m_services.system.playSFX("select.mp3");
    // Blocks a second exit, the close callback and the Back key until returnReset enables the
    // button again.
    m_backButton->setEnabled(false);
    // The quit button leaves by the side its predecessor did not.
    const std::pair<stage::MenuItemSprite*, int> buttons[] = {
        {m_statsButton, BOUNCE_TO_LEFT},
        {m_soundButton, BOUNCE_TO_RIGHT},
        {m_avatarButton, BOUNCE_TO_LEFT},
        {m_avatar2Button, BOUNCE_TO_RIGHT},
        {m_quitButton, m_twoPlayers ? BOUNCE_TO_LEFT : BOUNCE_TO_RIGHT}};
    m_gone.clear();
    for (const auto& [button, side] : buttons) {
        if (!button) continue;
        // The position has to be saved before bounceOut moves the button, as returnReset restores
        // it from there.
        pushButtonPosition(button);
        bounceOut(button, side, 0);
        m_gone.emplace_back(button, side);
    }
    for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
        if (logo) fadeOut(logo, kLeave);
    runAction(stage::Sequence::create(
        stage::DelayTime::create(kLeave), stage::CallFunc::create([this, next] {
            stage::Director::getInstance()->pushScene((this->*next)());
        })));
}

std::shared_ptr<stage::Scene> levelOptionsLayer::statisticsScene() {
    // Without a match layer the statistics get board size 0.
    const int board = g_levelTLayer ? g_levelTLayer->controller().boardSize() : 0;
    auto scene = statsMenu::createScene(board);
    // createScene must have published the new layer in g_statsMenuTLayer by now, so these calls
    // cannot come before it.
    g_statsMenuTLayer->openedBy(this);
    g_statsMenuTLayer->setFromMatch(true);
    return scene;
}

std::shared_ptr<stage::Scene> levelOptionsLayer::quitScene() {
    auto scene = levelOptionsQuitLayer::createScene();
    g_levelOptionsQuitTLayer->openedBy(this);
    return scene;
}

// Undoes leaveFor when the player comes back. With an empty m_gone no button moves, but the logos
// still fade in and the back button is still enabled.
void levelOptionsLayer::returnReset() {
    // Positions are popped in the reverse of the order they were pushed: after stats, sound,
    // avatar come avatar, sound, stats. This must precede bounceIn, which needs the buttons' own
    // places.
    for (auto it = m_gone.rbegin(); it != m_gone.rend(); ++it) popButtonPosition(it->first);
    for (const auto& [button, side] : m_gone) bounceIn(button, enteringFrom(side), 0);
    m_gone.clear();
    for (stage::Sprite* logo : {m_gameLogo, m_subtitleLogo})
        if (logo) fadeInFromZero(logo, kLeave);
    // The button is enabled only after the wait, so the screen cannot be left while its buttons
    // are still coming in.
    stage::MenuItemSprite* back = m_backButton;
    back->runAction(
        stage::Sequence::create(stage::DelayTime::create(kLeave),
                                stage::CallFunc::create([back] { back->setEnabled(true); })));
}

// Passes the erasure on to the match, if there is one, so that it drops the loss it could still
// have taken back.
void levelOptionsLayer::resultsErased() {
    if (g_levelTLayer) g_levelTLayer->controller().forgetLossTakeBack();
}

/*
 * Leads the player through consent and storage questions on a panel, as a small state machine over
 * m_gdprPhase. drawMenu clears the page and draws that of the current phase; the button callbacks
 * choose the next phase and redraw, or finish. On a phone the permission is asked outside this
 * layer, so the two wait phases leave the page standing while update polls for the answer. The
 * paths that finish the questions end in complete, which stores the outcome and hands control back
 * to the title.
 */
#include "menus/gdpr_menu_layer.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "menus/hello_world.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "ui/button_scale.h"
#include "ui/frame_sprite.h"
#include "ui/render_size.h"
#include "ui/scene_with.h"
#include "ui/t_button.h"

#include <algorithm>
#include <vector>

namespace keys = statistics_keys;

// Kept outside the layer, so createScene can choose the first page before the constructor draws
// it.
GDPR_type m_gdprPhase = GDPR_INTRO;
GDPRMenuLayer* g_GDPRLayer = nullptr;

namespace {

// Not a MenuRelativePosition: addButton tests for it and leaves the button in the middle.
constexpr int kCentred = -1;
constexpr stage::Color4B kLinkColour{110, 170, 255, 255};

// Accepts null because addText returns null when no label could be made; the texts below then
// simply move up.
float heightOf(const stage::Node* node) {
    return node ? node->getContentSize().height : 0;
}

// A page's sentence: in the desktop edition the catalogue's, in the player's language; on a
// phone the fixed English one.
std::string pageText(const System& system, const char* textId, const char* phoneText) {
    return system.desktopEdition() ? catalogueText(textId) : phoneText;
}

} // namespace

std::shared_ptr<stage::Scene> GDPRMenuLayer::createScene(bool) {
    const ScreenServices services = gameScreenServices();
    // Consent is asked when the game has ads and the player is in the EU. If either is missing,
    // the questions start with storage. This must precede the constructor, which draws the page.
    m_gdprPhase = services.system.hasAds() && services.system.isEU() ? GDPR_INTRO : GDPR_EXTERNAL_1;
    return sceneWith(std::make_shared<GDPRMenuLayer>(services), g_GDPRLayer);
}

GDPRMenuLayer::GDPRMenuLayer(ScreenServices services) : m_services(services) {
    calcAndDraw();
    scheduleUpdate();
}

GDPRMenuLayer::~GDPRMenuLayer() {
    if (g_GDPRLayer == this) g_GDPRLayer = nullptr;
}

// Measures the panel for the window and draws it with its page. At 1600 by 900 the panel is 800 by
// 630 with its left edge at 400 and its bottom at 135; the texts start at 725, a margin of 40
// under its upper edge.
void GDPRMenuLayer::calcAndDraw() {
    const float w = render::width();
    const float h = render::height();
    if (w > h) {
        m_width = 0.5f * w;
        m_height = 0.7f * h;
        m_left = 0.25f * w;
        m_large = static_cast<int>(0.04f * h);
        m_small = static_cast<int>(0.03f * h);
    } else {
        m_width = 0.9f * w;
        m_height = 0.5f * h;
        m_left = 0.05f * w;
        m_large = static_cast<int>(0.04f * w);
        m_small = static_cast<int>(0.03f * w);
    }
    m_lineWidth = 0.9f * m_width;
    m_bottom = (h - m_height) / 2;
    m_top = m_bottom + m_height - 0.05f * m_width;
    auto panel = frameSprite("black_square");
    const stage::Size size = panel->getContentSize();
    panel->setAnchorPoint({0, 0});
    // Width and height are scaled separately, so the image fills the panel whatever its own
    // proportions.
    panel->setScale(size.width > 0 ? m_width / size.width : 1,
                    size.height > 0 ? m_height / size.height : 1);
    panel->setPosition(m_left, m_bottom);
    panel->setOpacity(230);
    m_panel = panel.get();
    addChild(panel);
    m_menu = addScreenMenu();
    // The panel and the menu must exist by now: drawMenu puts the buttons in the menu and may
    // stretch the panel.
    drawMenu();
}

// Example: a panel 500 high from 250, buttons 80 high centred at 350, texts ending at 300. The gap
// is 10, so the buttons' top moves from 390 to 290 and their lower edge from 310 to 210. The panel
// then reaches down to 200 and is 550 high, with its upper edge still at 750.
void GDPRMenuLayer::keepButtonsUnderTexts() {
    // The page's texts may run long for the panel (a wide window's larger letters): the buttons
    // then go under them, and the panel grows down to hold them.
    float textsBottom = m_top;
    for (const char* name : {"label1", "label2", "label3", "label4"})
        if (const stage::Node* text = getChildByName(name))
            textsBottom = std::min(textsBottom, text->getPositionY() - heightOf(text));
    if (const stage::Node* link = m_menu->getChildByName("urlButton"))
        textsBottom =
            std::min(textsBottom, link->getPositionY() - link->getContentSize().height / 2);
    std::vector<stage::Node*> buttons;
    for (const char* name : {"left", "right"})
        if (stage::Node* button = m_menu->getChildByName(name)) buttons.push_back(button);
    // The wait phases draw no buttons, and front() below needs at least one.
    if (buttons.empty()) return;
    const float gap = 0.02f * m_height;
    // The first button is measured for both: addButton gives them the same image, scale and height
    // on the panel, and they drop by the same amount.
    const float top = laidOutEdge(buttons.front(), 1);
    if (top <= textsBottom - gap) return;
    const float drop = top - (textsBottom - gap);
    for (stage::Node* button : buttons) button->setPositionY(button->getPositionY() - drop);
    const float lowest = laidOutEdge(buttons.front(), -1) - gap;
    if (lowest >= m_bottom) return;
    // Height and bottom change by the same amount, so the panel's upper edge and the texts stay
    // where they are.
    m_height += m_bottom - lowest;
    m_bottom = lowest;
    const stage::Size size = m_panel->getContentSize();
    if (size.height > 0) m_panel->setScaleY(m_height / size.height);
    m_panel->setPositionY(m_bottom);
}

void GDPRMenuLayer::layoutScreen() {
    // The panel and its page are drawn anew for the window; the page stays the one it was.
    removeAllChildren();
    calcAndDraw();
}

// Records the phase without drawing. Callers that want a new page call drawMenu next; those that
// enter a wait phase do not, and the old page stays in view.
void GDPRMenuLayer::setMenu(GDPR_type phase) {
    m_gdprPhase = phase;
}

// Texts are children of the layer, while the link and the buttons belong to the menu, hence two
// loops. A name used by a page must be listed here, or its node would stay under the next page.
void GDPRMenuLayer::cleanUIElements() {
    for (const char* name : {"label1", "label2", "label3", "label4"}) removeChildByName(name);
    for (const char* name : {"urlButton", "left", "right"}) m_menu->removeChildByName(name);
}

void GDPRMenuLayer::drawMenu() {
    cleanUIElements();
    switch (m_gdprPhase) {
    case GDPR_INTRO:
        render_GDPR_pro_intro();
        break;
    case GDPR_DECLINED:
        render_GDPR_pro_decline();
        break;
    case GDPR_EXTERNAL_1:
        render_external_1();
        break;
    case GDPR_EXTERNAL_2:
        render_external_2();
        break;
    default:
        break;
    }
    // Runs after the page is complete, since it measures the texts and buttons by name. A panel
    // that has grown keeps its size for later pages until the window is laid out again.
    keepButtonsUnderTexts();
}

stage::Node* GDPRMenuLayer::addText(const char* name, const std::string& text, int size, float y) {
    auto label = stage::Label::createWithTTF(text, "arial.ttf", static_cast<float>(size));
    if (!label) return nullptr;
    label->setMaxLineWidth(m_lineWidth);
    label->setAlignment(stage::TextHAlignment::Center, stage::TextVAlignment::Center);
    // Anchored at its top middle, so y is the upper edge and wrapped lines grow downwards. Callers
    // use the returned node's height to place the next text.
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(render::halfWidth(), y);
    label->setName(name);
    stage::Node* made = label.get();
    addChild(label);
    return made;
}

void GDPRMenuLayer::addButton(const char* name, const char* caption,
                              void (GDPRMenuLayer::*callback)(), int side) {
    auto button = TButton::create("button_big", caption, true, 0, false, false);
    button->setScale(buttonScale());
    button->setAnchorPoint({0.5f, 0.5f});
    // A fifth of the way up the panel at first; keepButtonsUnderTexts lowers the button if the
    // texts reach that far.
    button->setPosition(render::halfWidth(), m_bottom + 0.2f * m_height);
    if (side != kCentred)
        setRelativeToVerticalCentre(button.get(), static_cast<MenuRelativePosition>(side), 0.05f);
    button->setCallback([this, callback](stage::MenuItem*) {
        m_services.system.playSFX("select.mp3");
        (this->*callback)();
    });
    // keepButtonsUnderTexts and cleanUIElements find the button by this name, so it must be "left"
    // or "right", even for a single centred one.
    button->setName(name);
    m_menu->addChild(button);
}

// Each part is placed from the measured heights above it, as the texts wrap differently by
// language and window. With m_top 700, h1 60 and h2 20, the second text starts at 598 and the link
// is centred at 522.
void GDPRMenuLayer::render_GDPR_pro_intro() {
    stage::Node* first = addText(
        "label1",
        pageText(m_services.system, "consent_adverts",
                 "This game includes advertising to fund its development and to allow it to be "
                 "played for free."),
        m_large, m_top);
    const float h1 = heightOf(first);
    stage::Node* second = addText(
        "label2",
        pageText(m_services.system, "consent_agree", "I have read and agree to the Privacy Policy"),
        m_small, m_top - 1.7f * h1);
    const float h2 = heightOf(second);
    if (auto link = stage::Label::createWithTTF(
            pageText(m_services.system, "privacy_policy", "Privacy Policy"), "arial.ttf",
            static_cast<float>(m_large))) {
        // A light blue: a link must be read on the dark panel.
        link->setTextColor(kLinkColour);
        link->setName("label3");
        auto item = stage::MenuItemLabel::create(link, [this](stage::MenuItem*) {
            m_services.system.playSFX("select.mp3");
            gdprURLCallback();
        });
        item->setAnchorPoint({0.5f, 0.5f});
        item->setEnabled(true);
        item->setPosition(render::halfWidth(), m_top - 1.7f * h1 - 3.8f * h2);
        item->setName("urlButton");
        m_menu->addChild(item);
    }
    // After one refusal and a return to this page the same button reads "exit", matching
    // noCallback, which then ends the game.
    addButton("left", m_declinedOnce ? "exit" : "no", &GDPRMenuLayer::noCallback, LEFT_OF_CENTRE);
    addButton("right", "accept", &GDPRMenuLayer::acceptCallback, RIGHT_OF_CENTRE);
}

void GDPRMenuLayer::render_GDPR_pro_decline() {
    stage::Node* first =
        addText("label1",
                pageText(m_services.system, "consent_needed",
                         "To play this game for free you need to agree to the privacy policy."),
                m_large, m_top);
    addText("label2",
            pageText(m_services.system, "consent_paid",
                     "Alternately the paid version can be played without privacy acceptance."),
            m_small, m_top - 2.7f * heightOf(first));
    addButton("left", "view_paid", &GDPRMenuLayer::viewpaidCallback, LEFT_OF_CENTRE);
    addButton("right", "back", &GDPRMenuLayer::backCallback, RIGHT_OF_CENTRE);
}

void GDPRMenuLayer::render_external_1() {
    // The desktop edition asks for the answer on the page itself; a phone announces a permission
    // request that follows.
    if (m_services.system.desktopEdition()) return renderDesktopStorageQuestion();
    renderStorageQuestion(
        "Important: This app requires 'Photos, media and files' permission to allow ANY previous "
        "progress in the game to be recovered. Ads may also be cached outside of the app space "
        "too.",
        "If you are happy with this, please accept the permission on the next popup. "
        "Otherwise any existing progress in the game will be lost.",
        &GDPRMenuLayer::render_external_1_okay_Callback);
}

void GDPRMenuLayer::render_external_2() {
    renderStorageQuestion(
        "Are you sure you do not wish to restore your previous progress?",
        "If you wish to restore your previous progress, please accept the permission on the "
        "next popup.",
        &GDPRMenuLayer::render_external_2_okay_Callback);
}

// Both phone pages share this form: two texts and one button. What differs is the callback, which
// picks the wait phase and with it the result of a refusal.
void GDPRMenuLayer::renderStorageQuestion(const char* first, const char* second,
                                          void (GDPRMenuLayer::*okay)()) {
    stage::Node* top = addText("label1", first, m_large, m_top);
    addText("label2", second, m_large, m_top - 1.5f * heightOf(top));
    addButton("left", "okay", okay, kCentred);
}

// Both answers are given here, so they finish directly and never enter a wait phase.
void GDPRMenuLayer::renderDesktopStorageQuestion() {
    stage::Node* top = addText("label1", catalogueText("storage_copy"), m_large, m_top);
    addText("label2", catalogueText("storage_copy_question"), m_large,
            m_top - 1.5f * heightOf(top));
    addButton("left", "dont_allow", &GDPRMenuLayer::storageRefusedCallback, LEFT_OF_CENTRE);
    addButton("right", "allow", &GDPRMenuLayer::storageAllowedCallback, RIGHT_OF_CENTRE);
}

void GDPRMenuLayer::storageAllowedCallback() {
    // The answer is recorded before the completion, which goes on to use the external directory.
    m_services.system.answerExternalPermission(true);
    completeWithExternalPermission();
}

void GDPRMenuLayer::storageRefusedCallback() {
    m_services.system.answerExternalPermission(false);
    completeWithoutExternalPermission();
}

void GDPRMenuLayer::gdprURLCallback() {
    m_services.system.launchURL(VAV_PRIVACY_URL);
}

// The first refusal leads to the page that explains the choice. m_declinedOnce is set on the way
// back from it, so the second refusal ends the game.
void GDPRMenuLayer::noCallback() {
    if (m_declinedOnce) {
        // Without consent there is no way on: the game closes, storing nothing.
        stage::Director::getInstance()->end();
        return;
    }
    setMenu(GDPR_DECLINED);
    drawMenu();
}

void GDPRMenuLayer::acceptCallback() {
    // Stored before anything else, because complete looks for this key to decide whether to show
    // its popup.
    m_services.config.set(keys::kAgreedGDPR, 1);
    // With the permission already granted, the storage page is skipped.
    if (m_services.system.hasExternalPermission()) {
        completeWithExternalPermission();
        return;
    }
    setMenu(GDPR_EXTERNAL_1);
    drawMenu();
}

void GDPRMenuLayer::viewpaidCallback() {
    m_services.system.launchURL(std::string("market://details?id=") + VAV_PAID_STORE_ID);
}

void GDPRMenuLayer::backCallback() {
    m_declinedOnce = true;
    setMenu(GDPR_INTRO);
    drawMenu();
}

void GDPRMenuLayer::render_external_1_okay_Callback() {
    m_services.system.showAskEXternalPermission();
    // The wait phase remembers which question was asked: a refusal in GDPR_WAIT_1 brings the
    // second page, one in GDPR_WAIT_2 goes on without the permission.
    setMenu(GDPR_WAIT_1);
}

void GDPRMenuLayer::render_external_2_okay_Callback() {
    m_services.system.showAskEXternalPermission();
    setMenu(GDPR_WAIT_2);
}

// Does nothing outside the wait phases. In them it waits until an answer has arrived before
// looking at the permission, as one not yet answered would otherwise count as refused.
void GDPRMenuLayer::update(float) {
    if (m_gdprPhase != GDPR_WAIT_1 && m_gdprPhase != GDPR_WAIT_2) return;
    if (!m_services.system.answeredExternalPermission()) return;
    if (m_services.system.hasExternalPermission()) {
        completeWithExternalPermission();
    } else if (m_gdprPhase == GDPR_WAIT_1) {
        setMenu(GDPR_EXTERNAL_2);
        drawMenu();
    } else {
        completeWithoutExternalPermission();
    }
}

void GDPRMenuLayer::completeWithExternalPermission() {
    complete(true);
}

void GDPRMenuLayer::completeWithoutExternalPermission() {
    complete(false);
}

void GDPRMenuLayer::complete(bool withPermission) {
    // Once only: the panel goes on the title's next frame.
    setMenu(GDPR_INTRO);
    // Together with the phase leaving the wait states, this stops update from finishing a second
    // time.
    unscheduleUpdate();
    m_services.config.set(keys::kAskedExternal, 1);
    // Tests that the key exists, not its value: it is written when the player accepts, so those
    // who were never asked for consent do not get the popup.
    if (m_services.config.exists(keys::kAgreedGDPR)) m_services.system.showMopubPopup();
    if (withPermission) {
        // The directory is fetched before the external copy is read from it.
        m_services.system.retrieveExternalDir();
        // Only a game that found no store of its own takes the external copy: read over a
        // store of its own, an older copy would overwrite newer results.
        if (!m_services.config.foundInternal()) m_services.config.loadFromExternal();
    }
    m_services.system.setFirstBoot();
    // Told last, when the config has its final contents; without a title screen the step is
    // skipped.
    if (g_SplashMenu) g_SplashMenu->returnFromGDPR();
}

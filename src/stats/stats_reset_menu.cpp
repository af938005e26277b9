/*
 * Builds the dialog that asks before a page's results are erased, and carries out the answer. The
 * constructor makes a transparent backdrop, two buttons and the question, lays them out and starts
 * their entrance; the end of the backdrop's fade calls becomeReady. Either answer has to get past
 * takeAnswer and ends in menuOut, and yes first calls resetStats on the statistics screen through
 * g_statsMenuTLayer.
 */
#include "stats/stats_reset_menu.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "stage/actions.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "stats/stats_menu.h"
#include "ui/button_scale.h"
#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"
#include "ui/scene_with.h"

#include <utility>

statsResetMenu* g_statsResetLayer = nullptr;

std::shared_ptr<stage::Scene> statsResetMenu::createScene() {
    return sceneWith(std::make_shared<statsResetMenu>(gameScreenServices()), g_statsResetLayer);
}

statsResetMenu::statsResetMenu(ScreenServices services) : m_services(services) {
    // 1.-2. The backdrop; the dialog answers once it is in.
    auto backdrop = frameSprite("black_square");
    backdrop->setAnchorPoint({0, 0});
    backdrop->setOpacity(0);
    m_backdrop = backdrop.get();
    addChild(backdrop);
    m_backdrop->runAction(stage::Sequence::create(
        stage::FadeTo::create(0.5f, 200), stage::CallFunc::create([this] { becomeReady(); })));
    // 3.-5. Yes and no beside the middle.
    stage::Menu* menu = addScreenMenu();
    // The button's lambda copies the member pointer, because it runs long after this parameter is
    // gone.
    const auto button = [&](const char* id, void (statsResetMenu::*callback)()) {
        return addMenuButton(*menu, {"button_small", id, id, true, BUTTON_COLOUR_3},
                             [this, callback] { (this->*callback)(); });
    };
    m_yesButton = button("yes", &statsResetMenu::quitMenuYesCallback);
    m_noButton = button("no", &statsResetMenu::quitMenuNoCallback);
    // 6. The question for this page.
    auto question = stage::Label::createWithTTF(
        catalogueText("reset" + std::to_string(statsMenu::boardSize())), "comic.ttf", 10);
    // The text id ends in the page's board code: "reset3" for 3x3, "reset0" for all boards. The
    // font size 10 lasts only until layoutScreen sets one.
    question->setAnchorPoint({0.5f, 0.5f});
    question->setHorizontalAlignment(stage::TextHAlignment::Center);
    m_questionLabel = question.get();
    addChild(question);
    // Needs the backdrop, both buttons and the question to exist, as it uses all four without a
    // null check.
    layoutScreen();
    // 7.
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_yesButton), static_cast<stage::Node*>(m_noButton),
          static_cast<stage::Node*>(m_questionLabel)})
        bounceIn(node, BOUNCE_FROM_RIGHT, 0);
}

void statsResetMenu::layoutScreen() {
    // The backdrop covers the window; yes and no beside its middle, the question above them,
    // sized by one column's width.
    const LayoutFrame screen = layout::screen();
    const float w = layout::paneWidth();
    const stage::Size size = m_backdrop->getContentSize();
    // With the lower-left anchor, a 50 wide picture on a 1000 wide screen is scaled by 22 and
    // reaches from -50 to 1050. A picture without a size keeps scale 1 rather than dividing by
    // zero.
    m_backdrop->setScale(size.width > 0 ? 1.1f * screen.width / size.width : 1,
                         size.height > 0 ? 1.1f * screen.height / size.height : 1);
    m_backdrop->setPosition(-0.05f * screen.width, -0.05f * screen.height);
    const LayoutFrame f = layout::middlePane();
    for (const auto& [item, side] :
         {std::pair{m_yesButton, LEFT_OF_CENTRE}, std::pair{m_noButton, RIGHT_OF_CENTRE}}) {
        item->setScale(buttonScale());
        placeItem(item, {f.centreX(), f.centreY() - item->getContentSize().height});
        setRelativeToVerticalCentre(item, side, 0.2f, f);
    }
    m_questionLabel->setFontSize(0.07f * w);
    m_questionLabel->setMaxLineWidth(0.9f * w);
    // The label's height is read only after the font size and line width are set, since both
    // change how the text wraps.
    m_questionLabel->placeAt({f.centreX(), f.centreY() + m_questionLabel->getContentSize().height});
}

statsResetMenu::~statsResetMenu() {
    // Cleared only if it still points here, so that a newer dialog's pointer survives this one's
    // destruction.
    if (g_statsResetLayer == this) g_statsResetLayer = nullptr;
}

void statsResetMenu::quitMenuYesCallback() {
    if (!takeAnswer()) return;
    m_services.system.playSFX("select.mp3");
    // The results go at once, before the fade; the screen's buttons stay locked until the fade
    // ends.
    if (g_statsMenuTLayer) g_statsMenuTLayer->resetStats();
    menuOut();
}

void statsResetMenu::quitMenuNoCallback() {
    if (!takeAnswer()) return;
    m_services.system.playSFX("select.mp3");
    menuOut();
}

void statsResetMenu::menuOut() {
    m_yesButton->setEnabled(false);
    m_noButton->setEnabled(false);
    // Once faded, the screen's buttons come back and the dialog goes: a later reset makes a
    // new one.
    m_backdrop->runAction(
        stage::Sequence::create(stage::FadeTo::create(0.5f, 0), stage::CallFunc::create([this] {
                                    // The removal comes last: it can release the scene's hold on
                                    // this dialog, after which no member may be touched.
                                    if (g_statsMenuTLayer) g_statsMenuTLayer->unlockButtons();
                                    if (g_statsResetLayer == this) g_statsResetLayer = nullptr;
                                    if (stage::Node* scene = getParent()) scene->removeFromParent();
                                })));
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_yesButton), static_cast<stage::Node*>(m_noButton),
          static_cast<stage::Node*>(m_questionLabel)})
        bounceOut(node, BOUNCE_TO_RIGHT, 0);
}

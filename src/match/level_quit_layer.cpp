#include "match/level_quit_layer.h"
#include "match/leave_match.h"

#include "app/globals.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "match/level_layer.h"
#include "ui/layout_frame.h"
#include "ui/render_size.h"

levelQuitLayer* g_quitLayer = nullptr;

levelQuitLayer::levelQuitLayer() {
    g_quitLayer = this;
    // Sizes follow one column of the window; the dialog stands in its middle.
    const LayoutFrame f = layout::middlePane();
    const float w = f.width;
    const float h = f.height;
    addYesAndNo(m_yes, m_no);
    m_title = addText("leavegame", 0.07f * w, {f.centreX(), h / 2}, 2);
    if (m_title) m_title->setPositionY(h / 2 + m_title->getContentSize().height);
    for (stage::Node* node : {m_yes, m_no, m_title})
        if (node) bounceIn(node, BOUNCE_FROM_RIGHT, 0);
}

levelQuitLayer::~levelQuitLayer() {
    if (g_quitLayer == this) g_quitLayer = nullptr;
}

void levelQuitLayer::answerTouch(stage::Vec2 at) {
    if (at.x < render::halfWidth())
        quitMenuYesCallback();
    else
        quitMenuNoCallback();
}

void levelQuitLayer::quitMenuNoCallback() {
    if (!takeAnswer()) return;
    g_system->playSFX("select.mp3");
    for (stage::Node* node : {m_yes, m_no, m_title})
        if (node) bounceOut(node, BOUNCE_TO_RIGHT, 0);
    close([] {
        if (g_levelTLayer) g_levelTLayer->killQuitMenu();
    });
}

void levelQuitLayer::quitMenuYesCallback() {
    if (!takeAnswer()) return;
    g_system->playSFX("select.mp3");
    leave();
}

void levelQuitLayer::leave() {
    if (g_system->hasAds()) g_system->endBannerAds();
    g_confMan->clear(statistics_keys::kPlaying);
    g_confMan->saveToIni();
    if (g_levelTLayer) g_levelTLayer->controller().reportLevelQuitAnalytics();
    leaveMatchScene();
}

/*
 * Shows two lines of text with a yes and a no, all coming in from the right, and turns the side of
 * a touch into an answer. Both answers return at once when takeAnswer() refuses, and both end in
 * closeDialog(), which sends the nodes out again and hands close() a callback for the match. Only
 * yes stores anything.
 */
#include "match/level_rate_layer.h"

#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "match/level_layer.h"
#include "ui/layout_frame.h"
#include "ui/render_size.h"

levelRateLayer* g_rateLayer = nullptr;

levelRateLayer::levelRateLayer(ScreenServices services, std::string storeId)
    : MatchOverlay(services), m_storeId(std::move(storeId)) {
    g_rateLayer = this;
    // Sizes follow one column of the window; the dialog stands in its middle.
    const LayoutFrame f = layout::middlePane();
    const float w = f.width;
    const float h = f.height;
    addYesAndNo(m_yes, m_no);
    m_title1 = addText("ratetitle1", 0.06f * w, {f.centreX(), 0.7f * h}, 0);
    m_title2 = addText("ratetitle2", 0.1f * w, {f.centreX(), 0.6f * h}, 0);
    for (stage::Node* node : {m_yes, m_no, m_title1, m_title2})
        if (node) bounceIn(node, BOUNCE_FROM_RIGHT, 0);
}

levelRateLayer::~levelRateLayer() {
    if (g_rateLayer == this) g_rateLayer = nullptr;
}

void levelRateLayer::answerTouch(stage::Vec2 at) {
    // The middle itself counts as a skip: with a half width of 400, 399 is yes and 400 is not.
    if (at.x < render::halfWidth())
        rateYesCallback();
    else
        rateSkipCallback();
}

void levelRateLayer::rateSkipCallback() {
    if (!takeAnswer()) return;
    closeDialog();
}

void levelRateLayer::rateYesCallback() {
    if (!takeAnswer()) return;
    // Stored first: whatever the store page does, the prompt never comes again.
    services().config.set(statistics_keys::kRated, 1);
    services().config.saveToIni();
    services().system.launchURL("market://details?id=" + m_storeId);
    closeDialog();
}

void levelRateLayer::closeDialog() {
    services().system.playSFX("select.mp3");
    for (stage::Node* node : {m_yes, m_no, m_title1, m_title2})
        if (node) bounceOut(node, BOUNCE_TO_RIGHT, 0);
    // The match layer is looked up when the callback runs, not now, as it may be gone by then.
    close([] {
        if (g_levelTLayer) g_levelTLayer->killQuitMenu();
    });
}

/*
 * Puts one text and one button on MatchOverlay's veil, bounces them in from opposite sides and,
 * once answered, sends each back the way it came while close() fades the veil.
 */
#include "match/level_warn_layer.h"

#include "app/system.h"
#include "stage/label.h"
#include "ui/layout_frame.h"
#include "ui/render_size.h"

levelWarnLayer* g_warnLayer = nullptr;

levelWarnLayer::levelWarnLayer(ScreenServices services) : MatchOverlay(services) {
    g_warnLayer = this;
    // Sizes follow one column of the window; the dialog stands in its middle.
    const LayoutFrame f = layout::middlePane();
    const float w = f.width;
    const float h = f.height;
    m_button = addButton("ok", {f.centreX(), 0.3f * h});
    bounceIn(m_button, BOUNCE_FROM_RIGHT, 0);
    m_text = addText("warn", 0.07f * w, {f.centreX(), h / 2}, 0);
    if (auto* text = dynamic_cast<stage::Label*>(m_text)) text->setMaxLineWidth(0.8f * w);
    if (m_text) bounceIn(m_text, BOUNCE_FROM_LEFT, 0);
}

levelWarnLayer::~levelWarnLayer() {
    // Cleared only if it still points here, so that a newer overlay built before this one is
    // destroyed keeps its entry.
    if (g_warnLayer == this) g_warnLayer = nullptr;
}

void levelWarnLayer::okCallback() {
    if (!takeAnswer()) return;
    services().system.playSFX("select.mp3");
    bounceOut(m_button, BOUNCE_TO_RIGHT, 0);
    if (m_text) bounceOut(m_text, BOUNCE_TO_LEFT, 0);
    close(nullptr);
}

/*
 * Builds the title and the two buttons, and maps a touch to yes or no by screen half alone. Both
 * answers go through takeAnswer; no then clears the dialog away here, while yes leaves everything
 * further to the subclass's answerYes.
 */
#include "match/match_question.h"

#include "app/system.h"
#include "match/level_layer.h"
#include "ui/layout_frame.h"
#include "ui/render_size.h"

MatchQuestion::MatchQuestion(ScreenServices services, const std::string& titleId)
    : MatchOverlay(services) {
    // Sizes follow one column of the window; the dialog stands in its middle.
    const LayoutFrame f = layout::middlePane();
    addYesAndNo(m_yes, m_no);
    m_title = addText(titleId, 0.07f * f.width, {f.centreX(), f.height / 2}, 2);
    // Raised by its own height, which is known only once the label exists.
    if (m_title) m_title->setPositionY(f.height / 2 + m_title->getContentSize().height);
    for (stage::Node* node : {m_yes, m_no, m_title})
        if (node) bounceIn(node, BOUNCE_FROM_RIGHT, 0);
}

void MatchQuestion::answerTouch(stage::Vec2 at) {
    // A touch exactly on the middle line counts as no.
    if (at.x < render::halfWidth())
        quitMenuYesCallback();
    else
        quitMenuNoCallback();
}

void MatchQuestion::quitMenuYesCallback() {
    if (!takeAnswer()) return;
    services().system.playSFX("select.mp3");
    answerYes();
}

void MatchQuestion::quitMenuNoCallback() {
    if (!takeAnswer()) return;
    services().system.playSFX("select.mp3");
    hide();
    close([] {
        // Runs after the veil's fade, when the match layer may already be gone, hence the check.
        if (g_levelTLayer) g_levelTLayer->killQuitMenu();
    });
}

void MatchQuestion::hide() {
    for (stage::Node* node : {m_yes, m_no, m_title})
        if (node) bounceOut(node, BOUNCE_TO_RIGHT, 0);
}

#include "match/level_new_game_layer.h"

#include "app/globals.h"
#include "app/system.h"
#include "match/level_layer.h"
#include "ui/layout_frame.h"
#include "ui/render_size.h"

levelNewGameLayer::levelNewGameLayer() {
    const LayoutFrame f = layout::middlePane();
    addYesAndNo(m_yes, m_no);
    m_title = addText("newgame", 0.07f * f.width, {f.centreX(), f.height / 2}, 2);
    if (m_title) m_title->setPositionY(f.height / 2 + m_title->getContentSize().height);
    for (stage::Node* node : {m_yes, m_no, m_title})
        if (node) bounceIn(node, BOUNCE_FROM_RIGHT, 0);
}

void levelNewGameLayer::answerTouch(stage::Vec2 at) {
    if (at.x < render::halfWidth())
        yesCallback();
    else
        noCallback();
}

void levelNewGameLayer::yesCallback() {
    if (!takeAnswer()) return;
    g_system->playSFX("select.mp3");
    hide();
    close([] {
        if (g_levelTLayer) g_levelTLayer->controller().startAnotherGame();
    });
}

void levelNewGameLayer::noCallback() {
    if (!takeAnswer()) return;
    g_system->playSFX("select.mp3");
    hide();
    close([] {
        if (g_levelTLayer) g_levelTLayer->killQuitMenu();
    });
}

void levelNewGameLayer::hide() {
    for (stage::Node* node : {m_yes, m_no, m_title})
        if (node) bounceOut(node, BOUNCE_TO_RIGHT, 0);
}

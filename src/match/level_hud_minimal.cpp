// What the match flow needs of the rest of the HUD before it is drawn: the start and game-over
// steps with their button changes, the information panel, and one full 1.2 s thinking cycle
// before a computer move or a hint shows. No banner, cloud or bored bubble is drawn yet.

#include "match/level.h"

#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "stage/actions.h"
#include "stage/ease.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/sprite.h"
#include "stage/sprite_frame_cache.h"
#include "ui/frame_sprite.h"
#include "ui/t_layer.h"

namespace {

// One turn of the thinking cloud: four frames of 300 ms.
constexpr std::uint32_t kThinkCycleMs = 1200;

} // namespace

void level::initGameStartImagery() {
    if (m_services.config.exists(statistics_keys::kContinues)) {
        m_services.config.clear(statistics_keys::kContinues);
        m_services.config.saveToIni();
    }
    setState(LS_START_SHOWN);
    m_deadline = now() + 200;
}

void level::initGameOverImagery() {
    static const char* const kSounds[] = {"game_win.mp3", "lose_game.mp3", "lose_game.mp3",
                                          "game_win.mp3", "game_win.mp3"};
    if (m_result >= 0 && m_result <= 4) m_services.system.playSFX(kSounds[m_result]);
    m_undoLossAvailable = m_result == 1;
    if (m_undoButton) {
        m_undoButton->setEnabled(false);
        if (m_result != 1)
            m_layer->fadeOut(m_undoButton, 0.5f);
        else if (m_boardSize == 15)
            m_undoButton->runAction(stage::EaseBackOut::create(stage::MoveTo::create(
                0.5f, {static_cast<float>(m_services.system.renderHalfWidth()),
                       m_undoButton->getPositionY()})));
    }
    // Restart and menu come live once the result has sunk in, or the pop-up has shown.
    const float delay = m_popupKind != 0 ? 2.0f : 0.5f;
    m_layer->runAction(stage::Sequence::create(
        stage::DelayTime::create(delay), stage::CallFunc::create([this] {
            for (stage::MenuItemSprite* button : {m_restartButton, m_menuButton}) {
                if (!button) continue;
                button->setEnabled(true);
                m_layer->fadeIn(button, 0.5f);
            }
            if (m_optionsButton) m_layer->fadeIn(m_optionsButton, 0.5f);
            if (m_undoLossAvailable && m_undoButton) {
                m_undoButton->setEnabled(true);
                m_layer->fadeIn(m_undoButton, 0.5f);
            }
        })));
    if (m_toWinLabel) m_layer->fadeOut(m_toWinLabel, 0.5f);
    if (m_drawButton) {
        m_drawButton->setEnabled(false);
        m_layer->fadeOut(m_drawButton, 0.5f);
        m_drawOfferShown = false;
    }
    if (m_boardButton) m_layer->bounceOut(m_boardButton, BOUNCE_TO_LEFT, 0);
    if (m_menuButton && m_restartButton) {
        m_menuButton->setPosition(m_menuPos);
        m_restartButton->setPosition(m_restartPos);
        for (stage::MenuItemSprite* button : {m_menuButton, m_restartButton}) {
            button->setOpacity(190);
            button->setVisible(true);
            button->setEnabled(false);
        }
        m_layer->bounceIn(m_menuButton, BOUNCE_FROM_LEFT, 0);
        m_layer->bounceIn(m_restartButton, BOUNCE_FROM_RIGHT, 0);
    }
    if (m_boardSize == 15 && m_players != 2 && m_hintButton) m_layer->fadeOut(m_hintButton, 0.5f);
    if (m_result != 2) initWinLineImagery();
    renderInfo();
    renderPeople();
    m_thinkMode = 4;
}

void level::initFadeDemoOut() {
    for (stage::Sprite* piece : m_pieceNodes) m_layer->fadeOut(piece, 0.3f);
    for (stage::Sprite* line : m_dividerNodes) m_layer->fadeOut(line, 0.3f);
    setState(LS_PAUSED);
}

void level::renderPanel() {
    m_panelBase = 0;
    const float rw = static_cast<float>(m_services.system.renderWidth());
    const float rh = static_cast<float>(m_services.system.renderHeight());
    auto panel = frameSprite("grey_panel");
    const stage::Size size = panel->getContentSize();
    const float sx = size.width > 0 ? rw / size.width : 1;
    const float sy = size.height > 0 ? 0.1f * rh / size.height : 1;
    panel->setAnchorPoint({0, 0});
    panel->setPosition(0, m_panelBase);
    panel->setScale(sx, sy);
    panel->setGlobalZOrder(20);
    m_renderRoot->addChild(panel);
    m_panelTop = m_panelBase + 0.1f * rh;
    auto divider = frameSprite("grey_panel_v_divider");
    divider->setAnchorPoint({0.5f, 0});
    divider->setPosition(rw / 2, 0);
    divider->setScale(sx, sy);
    divider->setGlobalZOrder(21);
    m_renderRoot->addChild(divider);
}

// The bubbles, the dimming and the clouds' handles come with the rest of the HUD.
void level::renderBoredThinking() {}
void level::buttonAlphaControl() {}
void level::resetThinkGraphics() {}

void level::renderThinking() {
    const bool computing = m_thinkMode == 2 || m_thinkMode == 3;
    if (!computing) {
        m_thinkCycleRunning = false;
        return;
    }
    if (!m_thinkCycleRunning) {
        m_thinkCycleRunning = true;
        m_thinkCycleStart = now();
        m_thinkCycleDone = 0;
        return;
    }
    if (now() - m_thinkCycleStart < kThinkCycleMs) return;
    m_thinkCycleDone = 1;
    m_thinkCycleStart = now();
}

// The large messages of the match: the start-of-game banner with its board-size line, the
// game-over banner with the button changes that come with it, the grey information panel, and
// the fade-out that ends a demo game on the title.

#include "match/level.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "stage/actions.h"
#include "stage/ease.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/sprite.h"
#include "ui/frame_sprite.h"
#include "ui/t_layer.h"

#include <cmath>

namespace keys = statistics_keys;

namespace {

// A banner: big text in the design's colour with a black outline, invisible until it flies in.
std::shared_ptr<stage::Label> bannerLabel(const std::string& textId, float pointSize,
                                          stage::Color3B colour, stage::Vec2 anchor) {
    // A label that could not be made comes back as null, and both users of this helper test for
    // that before they place anything.
    auto label = stage::Label::createWithTTF(catalogueText(textId), "comic.ttf", pointSize);
    if (!label) return nullptr;
    label->setGlobalZOrder(20);
    label->setAnchorPoint(anchor);
    label->setTextColor({colour.r, colour.g, colour.b, 255});
    label->enableOutline({0, 0, 0, 255}, 3);
    label->setOpacity(0);
    return label;
}

constexpr stage::Vec2 kCentre{0.5f, 0.5f};
constexpr stage::Vec2 kMiddleLeft{0, 0.5f};

} // namespace

std::string level::startMessageId() {
    ConfigManager& config = m_services.config;
    if (config.exists(keys::kContinues)) {
        config.clear(keys::kContinues);
        config.saveToIni();
        return "resume";
    }
    if (m_players == 2) return m_whoFirst == 1 ? "player1start" : "player2start";
    return m_whoFirst == 1 ? "youstart" : m_services.people().player2ref() + "start";
}

void level::initGameStartImagery() {
    const float rw = m_hud.width;
    const float hw = rw / 2;
    const float hh = m_hud.height / 2;
    const stage::Color3B colour = boardManager().getBoardIndex().popColour;
    // 1.-3. Two copies of the message arrive from opposite sides and merge.
    const std::string message = startMessageId();
    auto a = bannerLabel(message, 0.075f * rw, colour, kCentre);
    auto b = bannerLabel(message, 0.075f * rw, colour, kCentre);
    if (a && b) {
        for (const auto& banner : {a, b}) {
            banner->setPosition(hw, hh);
            m_renderRoot->addChild(banner);
        }
        m_bannerA = a.get();
        m_bannerB = b.get();
        m_layer->flyIn(m_bannerA, BOUNCE_FROM_RIGHT, 0);
        m_layer->flyIn(m_bannerB, BOUNCE_FROM_LEFT, 0);
        m_layer->fadeIn(m_bannerA, 0.4f);
        m_layer->fadeIn(m_bannerB, 0.4f);
    }
    // 4.-6. The board-size line, centred under the message.
    const std::string size = "start" + std::to_string(m_boardSize);
    auto sizeLabel = bannerLabel(size, 0.15f * rw, colour, kMiddleLeft);
    auto tail = bannerLabel(size + "append", 0.1f * rw, colour, kMiddleLeft);
    if (sizeLabel && tail && m_bannerA) {
        const float wC = sizeLabel->getContentSize().width;
        const float wD = tail->getContentSize().width;
        const float y = m_bannerA->getPositionY() - 1.2f * m_bannerA->getContentSize().height;
        sizeLabel->setPosition(hw - (wC + wD) / 2, y);
        tail->setPosition(sizeLabel->getPositionX() + wC, y);
        m_boardSizeLabel = sizeLabel.get();
        m_boardSizeTail = tail.get();
        m_renderRoot->addChild(sizeLabel);
        m_renderRoot->addChild(tail);
        for (stage::Label* label : {m_boardSizeTail, m_boardSizeLabel}) {
            m_layer->fadeIn(label, 0.4f);
            m_layer->flyIn(label, BOUNCE_FROM_BOTTOM, 0);
        }
    }
    // 7. The caller plays the sound.
    setState(LS_START_SHOWN);
    m_deadline = now() + 200;
}

void level::showGameOverBanner() {
    static const char* const kSounds[] = {"game_win.mp3", "lose_game.mp3", "lose_game.mp3",
                                          "game_win.mp3", "game_win.mp3"};
    if (m_result < 0 || m_result > 4) return;
    const std::string ids[] = {"youwon", m_services.people().player2ref() + "win", "draw",
                               "player1wins", "player2wins"};
    m_services.system.playSFX(kSounds[m_result], 1);
    // Halfway between the logo's lower edge and the board's top edge; beside a board that
    // stands on its own, in the middle of the column.
    const float p = m_topBarBottom;
    const float y = m_boardBeside ? (m_buttonRowY + m_undoPos.y) / 2
                                  : p + ((m_cellOrigin.y + m_cellSize / 2) - p) / 2;
    const float rw = m_hud.width;
    const stage::Color3B colour = boardManager().getBoardIndex().popColour;
    removeGameOverBanner();
    auto a = bannerLabel(ids[m_result], 0.1f * rw, colour, kCentre);
    auto b = bannerLabel(ids[m_result], 0.1f * rw, colour, kCentre);
    if (!a || !b) return;
    for (const auto& banner : {a, b}) {
        banner->setPosition(m_hud.x + rw / 2, m_hud.y + y);
        m_layer->addChild(banner);
    }
    m_bannerA = a.get();
    m_bannerB = b.get();
    m_gameOverBannerShown = true;
    m_layer->flyIn(m_bannerA, BOUNCE_FROM_TOP, 0);
    m_layer->flyIn(m_bannerB, BOUNCE_FROM_BOTTOM, 0);
    m_layer->fadeIn(m_bannerA, 0.4f);
    m_layer->fadeIn(m_bannerB, 0.4f);
}

void level::removeGameOverBanner() {
    // The game-over banner sits on the match layer, outside the rebuilt root.
    if (!m_gameOverBannerShown) return;
    // m_bannerA and m_bannerB also serve the opening banner, which belongs to the render root. The
    // flag tells the two uses apart, so that pointers to the opening banner are not followed here
    // after the root has been rebuilt.
    m_gameOverBannerShown = false;
    for (stage::Label* banner : {m_bannerA, m_bannerB})
        if (banner) banner->removeFromParent();
    m_bannerA = m_bannerB = nullptr;
}

void level::initGameOverImagery() {
    // 1.-3. The message and its sound.
    showGameOverBanner();
    // 4.-5. A loss to the computer can be taken back; otherwise the undo button goes.
    m_undoLossAvailable = m_result == 1;
    if (m_undoButton) {
        m_undoButton->setEnabled(false);
        if (m_result != 1)
            m_layer->fadeOut(m_undoButton, 0.5f);
        else if (m_boardSize == 15)
            m_undoButton->runAction(stage::EaseBackOut::create(stage::MoveTo::create(
                0.5f, {std::trunc(m_hud.width / 2), m_undoButton->getPositionY()})));
    }
    // 6. Restart and menu come live once the result has sunk in, or the pop-up has shown.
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
    // 7. The goal caption and the draw offer go, the board button leaves.
    if (m_toWinLabel) m_layer->fadeOut(m_toWinLabel, 0.5f);
    if (m_drawButton) {
        m_drawButton->setEnabled(false);
        m_layer->fadeOut(m_drawButton, 0.5f);
        m_drawOfferShown = false;
    }
    if (m_boardButton) m_layer->bounceOut(m_boardButton, BOUNCE_TO_LEFT, 0);
    // 8. Menu and restart arrive, still disabled.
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
    // 9.-11.
    if (gomokuAgainstComputer() && m_hintButton) m_layer->fadeOut(m_hintButton, 0.5f);
    if (m_result != 2) initWinLineImagery();
    renderInfo();
    renderPeople();
    m_thinkMode = 4;
}

// Fades each piece, grid line and mark on its own and then parks the state machine in LS_PAUSED.
// The win line and the last-move marker may be missing, for instance after a drawn demo.
void level::initFadeDemoOut() {
    for (stage::Sprite* piece : m_pieceNodes) m_layer->fadeOut(piece, 0.3f);
    for (stage::Sprite* line : m_dividerNodes) m_layer->fadeOut(line, 0.3f);
    for (stage::Sprite* mark : {m_winLine, m_lastMoveMarker})
        if (mark) m_layer->fadeOut(mark, 0.3f);
    setState(LS_PAUSED);
}

void level::renderPanel() {
    m_panelBase = 0;
    const float rw = m_hud.width;
    const float rh = m_hud.height;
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

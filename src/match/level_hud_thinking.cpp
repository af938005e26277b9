// The turn and thinking indicators over the avatars' heads, their reset after a rebuild, and
// the dimming of the match buttons while they cannot be used.

#include "match/level.h"

#include "app/system.h"
#include "data/people.h"
#include "stage/menu.h"
#include "stage/sprite.h"
#include "ui/frame_sprite.h"
#include "ui/t_layer.h"

namespace {

// One frame of the thinking cloud; a whole cycle is four of them.
constexpr std::uint32_t kCloudFrameMs = 300;
constexpr float kCloudFade = 0.3f;
constexpr int kCloudFrames = 4;

// How far left of the right avatar's edge, in its widths, the character's head is.
float headOffset(int players, int opponentId) {
    // The result is a share of the avatar's width, taken off its right edge: with the edge at 600,
    // a width of 100 and 0.9, the cloud is centred at x 510.
    if (players == 2) return 0.5f;
    switch (opponentId) {
    case 1:
    case 6:
    case 11:
        return 0.9f;
    case 8:
        return 0.8f;
    default:
        return 1.0f;
    }
}

std::string cloudFrame(int frame) {
    return "cloud_" + std::to_string(frame);
}

} // namespace

// Builds the indicators fully transparent; renderThinking lights them later. It reads the avatars'
// positions and sizes, so renderPeople must have run before it.
void level::createIndicators() {
    auto addIndicator = [this](stage::Vec2 at, float scale, float globalZ) {
        auto cloud = frameSprite("current-player");
        cloud->setGlobalZOrder(globalZ);
        cloud->setScale(scale);
        // Anchored at the bottom centre, so the cloud stands on the given point and rises from
        // there.
        cloud->setAnchorPoint({0.5f, 0});
        cloud->setPosition(at);
        cloud->setOpacity(0);
        stage::Sprite* raw = cloud.get();
        m_renderRoot->addChild(cloud);
        return raw;
    };
    const float leftX = m_p1Avatar ? m_p1Avatar->getPositionX() : 0;
    m_p1Cloud = addIndicator({leftX + m_avatarWidth / 2, m_avatarHeight}, m_avatarScale, 20);
    const float rightX = m_p2Avatar ? m_p2Avatar->getPositionX() : 0;
    const float rightWidth = m_p2Avatar ? m_p2Avatar->getContentSize().width * m_avatarScale : 0;
    const int opponent = m_services.people().player2id();
    m_p2Cloud = addIndicator(
        {rightX - headOffset(m_players, opponent) * rightWidth, m_avatarHeight}, m_avatarScale, 30);
    // Stays null except in gomoku against the computer with a hint button, so users of this handle
    // must test it.
    m_hintCloud = nullptr;
    if (gomokuAgainstComputer() && m_hintButton) {
        // Created at the origin first, because its final place depends on its own width.
        m_hintCloud = addIndicator({0, 0}, 1, 20);
        const stage::Vec2 hint = m_hintButton->getPosition();
        const float hintHeight = m_hintButton->getContentSize().height * m_hintButton->getScaleY();
        // With a cloud 100 wide the centre goes 70 left of the button's position, which leaves its
        // right edge 20 short of that position.
        m_hintCloud->setPosition(hint.x - 0.7f * m_hintCloud->getContentSize().width,
                                 hint.y + hintHeight / 2);
    }
}

// Does nothing before the deadline, so it can be called as often as the match is drawn and still
// holds each frame for at least kCloudFrameMs.
void level::advanceCloud(stage::Sprite* cloud) {
    if (!reached(m_thinkFrameDeadline)) return;
    // Counted from now, not from the old deadline: a late call makes one frame last longer and
    // does not skip the next.
    m_thinkFrameDeadline = now() + kCloudFrameMs;
    m_thinkFrame += 1;
    // The frames run 0, 1, 2, 3 and back to 0. The step from 3 to 0 marks the cycle as done, at
    // the earliest 4 * 300 = 1200 ms after startCloud.
    if (m_thinkFrame == kCloudFrames) {
        m_thinkFrame = 0;
        m_thinkCycleDone = 1;
    }
    cloud->setSpriteFrame(cloudFrame(m_thinkFrame));
}

// The hint's cloud and the opponent's share one frame counter, deadline and cycle flag, so only
// one of them can be animated at a time. Starting one resets all three.
void level::startCloud(stage::Sprite* cloud) {
    cloud->setSpriteFrame(cloudFrame(0));
    m_layer->fadeIn(cloud, kCloudFade);
    m_thinkFrame = 0;
    m_thinkFrameDeadline = now() + kCloudFrameMs;
    m_thinkCycleDone = 0;
}

// Can be called repeatedly in the same mode. A phase of 0 means the cloud has still to be faded
// in, 1 that it is lit, and 2 that it must be lit at once without a fade.
void level::renderThinking() {
    if (!m_p1Cloud) createIndicators();
    switch (m_thinkMode) {
    case 1:
        if (m_p1CloudPhase == 0) {
            m_layer->fadeIn(m_p1Cloud, kCloudFade);
            m_layer->fadeOut(m_p2Cloud, kCloudFade);
            if (m_hintCloud) m_layer->fadeOut(m_hintCloud, kCloudFade);
            m_hintCloudPhase = 0;
            m_p1CloudPhase = 1;
            m_p2CloudPhase = 0;
        } else if (m_p1CloudPhase == 2) {
            // Phase 2 comes from resetThinkGraphics. The rebuilt sprite starts at opacity 0, so it
            // is lit directly and the turn mark does not fade in a second time.
            m_p1Cloud->setOpacity(255);
            m_p1CloudPhase = 1;
        }
        break;
    case 2:
        if (!m_hintCloud) break;
        if (m_hintCloudPhase == 0) {
            startCloud(m_hintCloud);
            m_layer->fadeOut(m_p1Cloud, kCloudFade);
            m_layer->fadeOut(m_p2Cloud, kCloudFade);
            m_p1CloudPhase = m_p2CloudPhase = 0;
            m_hintCloudPhase = 1;
        } else {
            advanceCloud(m_hintCloud);
        }
        break;
    case 3:
        // The second player's cloud keeps its "current-player" frame as a turn mark; only the
        // computer's goes through startCloud and advanceCloud.
        if (m_players == 2) {
            if (m_p2CloudPhase == 0) {
                m_layer->fadeIn(m_p2Cloud, kCloudFade);
                m_layer->fadeOut(m_p1Cloud, kCloudFade);
            } else if (m_p2CloudPhase == 2) {
                m_p2Cloud->setOpacity(255);
                m_p1Cloud->setOpacity(0);
            }
            m_p1CloudPhase = 0;
            m_p2CloudPhase = 1;
        } else if (m_p2CloudPhase == 0) {
            startCloud(m_p2Cloud);
            m_layer->fadeOut(m_p1Cloud, kCloudFade);
            m_p1CloudPhase = 0;
            m_p2CloudPhase = 1;
        } else {
            advanceCloud(m_p2Cloud);
        }
        break;
    case 4:
        m_layer->fadeOut(m_p1Cloud, kCloudFade);
        m_layer->fadeOut(m_p2Cloud, kCloudFade);
        // Clearing the mode makes the fade-out a single event; later calls fall through to the
        // default case.
        m_thinkMode = 0;
        break;
    default:
        break;
    }
}

// Run when the options screen closes, as an avatar may have changed there. Nulling the handles
// makes the next renderThinking build new indicators that fit the new avatars.
void level::resetThinkGraphics() {
    renderPeople();
    // Remove what is still on screen through the handles, so nothing stays lit.
    for (stage::Sprite** handle :
         {&m_p1Cloud, &m_p2Cloud, &m_hintCloud, &m_boredCloud1, &m_boredCloud2, &m_boredCloud3}) {
        if (*handle) (*handle)->removeFromParent();
        *handle = nullptr;
    }
    m_boredState = 0;
    m_p1CloudPhase = 2;
    // Phase 0 lets mode 3 fade in the second player's new cloud.
    if (m_players == 2) m_p2CloudPhase = 0;
    if (m_optionsButton) m_optionsButton->setEnabled(true);
}

// Changes only the opacity, from 255 to 50 and back. m_buttonsDimmed holds the last state, so a
// fade starts when the permission changes and not on each call.
void level::buttonAlphaControl() {
    constexpr float kFade = 0.5f;
    const bool allowed = buttonAllowed();
    const int state = topState();
    const bool hinting = state == LS_HINT_SHOWN || state == LS_HINT_THINKING;
    if (!allowed && !m_buttonsDimmed) {
        m_buttonsDimmed = true;
        for (stage::MenuItemSprite* button : {m_optionsButton, m_boardButton})
            if (button) m_layer->fadeTo(button, 50, kFade);
        if (m_undoLive && !gameOver() && m_undoButton) m_layer->fadeTo(m_undoButton, 50, kFade);
        if (gomokuAgainstComputer() && m_hintButton) m_layer->fadeTo(m_hintButton, 50, kFade);
    } else if (allowed && m_buttonsDimmed) {
        m_buttonsDimmed = false;
        if (m_optionsButton) m_layer->fadeTo(m_optionsButton, 255, kFade);
        // On the 15 board this button is not lit again while a hint is being worked out or shown.
        if (m_boardButton && !(m_boardSize == 15 && hinting))
            m_layer->fadeTo(m_boardButton, 255, kFade);
        if (m_undoLive && !hinting && m_undoButton) m_layer->fadeTo(m_undoButton, 255, kFade);
        // Unlike undo, the hint button is lit again while a hint is still being worked out, and is
        // held back only while one is shown.
        if (gomokuAgainstComputer() && state != LS_HINT_SHOWN && m_hintButton)
            m_layer->fadeTo(m_hintButton, 255, kFade);
    }
}

// The information panel's people: the two avatars (the player's own, and the computer
// character with its mood, or the second player's), the X and O markers, the names and the
// scores of the scene.

#include "match/level.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stage/sprite.h"
#include "ui/frame_sprite.h"
#include "ui/t_label.h"
#include "ui/t_layer.h"

#include <optional>

namespace keys = statistics_keys;

namespace {

// Light enough to read on the panel of every design.
constexpr stage::Color3B kNameColour{250, 215, 60};
constexpr stage::Color3B kPlayerOneScore{97, 207, 0};
constexpr stage::Color3B kPlayerTwoScore{255, 110, 80};

// The stored choice becomes part of the frame name, so every value that can be stored under either
// key needs an "avatar_" frame.
std::string avatarFrame(ConfigManager& config, const char* key) {
    return "avatar_" + keys::storedAvatar(config, key);
}

// Returns null when the label cannot be created, so callers must test the result. The global Z of
// 20 matches the avatars and the markers.
std::shared_ptr<stage::Label> infoLabel(const std::string& text, float size, stage::Vec2 anchor) {
    auto label = stage::Label::createWithTTF(text, "comic.ttf", size);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setGlobalZOrder(20);
    return label;
}

} // namespace

// Rebuilds both avatars and refreshes m_avatarScale, m_avatarWidth and m_avatarHeight. renderInfo
// and createIndicators place their own parts by these values, so this has to run before them.
void level::renderPeople() {
    if (!m_renderRoot) return;
    // The previous pair is detached first, or each redraw would stack another pair on top. The
    // handles are cleared at once because they do not keep the sprites alive.
    for (stage::Sprite* avatar : {m_p1Avatar, m_p2Avatar})
        if (avatar) avatar->removeFromParent();
    m_p1Avatar = m_p2Avatar = nullptr;
    ConfigManager& config = m_services.config;
    const float rw = m_hud.width;

    auto left = frameSprite(avatarFrame(config, keys::kAvatar));
    const float height = left->getContentSize().height;
    // The avatar is drawn 1.3 times as tall as m_panelTop: with a panel top of 100 and a frame 260
    // high the scale is 130 / 260 = 0.5. A frame without height gets 1 instead of a division by
    // zero.
    m_avatarScale = height > 0 ? 1.3f * m_panelTop / height : 1;
    left->setScale(m_avatarScale);
    left->setAnchorPoint({0, 0});
    left->setPosition(0, m_panelBase);
    left->setGlobalZOrder(20);
    m_avatarWidth = left->getContentSize().width * m_avatarScale;
    m_avatarHeight = height * m_avatarScale;
    m_p1Avatar = left.get();
    m_renderRoot->addChild(left);

    std::string rightFrame;
    bool mirrored = false;
    if (m_players == 2) {
        rightFrame = avatarFrame(config, keys::kAvatar2);
        mirrored = true;
    } else {
        static const char* const kMoods[] = {"_normal", "_sad", "_happy"};
        // Keeps the index inside kMoods: 1 picks "_sad", 2 picks "_happy", and 0 or a value
        // outside the range picks "_normal".
        const int mood = m_lastWinner >= 0 && m_lastWinner <= 2 ? m_lastWinner : 0;
        rightFrame = m_services.people().player2ref() + kMoods[mood];
        // A mood shows until the next redraw; then the blink takes over again.
        if (mood != 0) resetBlink();
    }
    auto right = frameSprite(rightFrame);
    // The scale comes from the left avatar, so a right frame of another height ends up taller or
    // shorter than the left one.
    right->setScale(m_avatarScale);
    // Anchored by its right edge, unlike the left avatar, so its x position is the panel's right
    // border and createIndicators has to measure leftwards from it.
    right->setAnchorPoint({1, 0});
    right->setPosition(rw, m_panelBase);
    right->setFlippedX(mirrored);
    right->setGlobalZOrder(20);
    m_p2Avatar = right.get();
    m_renderRoot->addChild(right);
}

void level::showBlinkingFace() {
    // There is no character to blink in a two-player match, and the handle is null until
    // renderPeople has run. Only the frame changes; position and scale stay.
    if (m_players == 2 || !m_p2Avatar) return;
    m_p2Avatar->setSpriteFrame(m_services.people().player2ref() + "_blinking");
}

// Can be called again whenever a name or score changes: the old markers and the old score layer
// are found by name and removed before new ones are added.
void level::renderInfo() {
    if (!m_renderRoot) return;
    const float rw = m_hud.width;
    const float hw = rw / 2;
    const float p = m_panelTop;
    const float m = 0.08f * p;
    // 1.-2. The markers: the first mover plays X.
    std::string suffix;
    // The order decides: a digital or zen board wins over the size test. When no case fits, the
    // suffix stays empty and the plain "X" and "O" frames are used.
    if (isDigitalBoard())
        suffix = "digital";
    else if (isZenBoard())
        suffix = "zen";
    else if (m_boardSize == 15 && givePieceTextures() != "OX-plain")
        suffix = "gomoku";
    // With m_whoFirst at 1 on a digital board this gives "Xdigital" on the left and "Odigital" on
    // the right; other values of m_whoFirst swap the letters.
    const std::string leftMark = (m_whoFirst == 1 ? "X" : "O") + suffix;
    const std::string rightMark = (m_whoFirst == 1 ? "O" : "X") + suffix;
    m_renderRoot->removeChildByName("markers");
    auto markers = stage::Node::create();
    markers->setName("markers");
    float markerWidth = 0;
    const auto addMarker = [&](const std::string& frame, float x) {
        auto marker = frameSprite(frame);
        const float width = marker->getContentSize().width;
        // Each marker is made 0.3 of p wide: with p at 100, a frame 60 wide gets scale 0.5 and
        // markerWidth becomes 30. The names are placed by that width, so the markers must be added
        // before them.
        const float scale = width > 0 ? 0.3f * p / width : 1;
        marker->setScale(scale);
        marker->setAnchorPoint({0, 1});
        marker->setPosition(x, p - m);
        marker->setGlobalZOrder(20);
        markerWidth = width * scale;
        markers->addChild(marker);
    };
    addMarker(leftMark, m_avatarWidth);
    addMarker(rightMark, hw + m / 2);
    m_renderRoot->addChild(markers);
    // 3.-7. Names, captions and scores in their own layer on the match layer.
    m_layer->removeChildByName("scoreLayer");
    auto scores = stage::Layer::create();
    scores->setName("scoreLayer");
    scores->setGlobalZOrder(20);
    scores->setPosition(m_hud.x, m_hud.y);
    const float size = 0.05f * textWidth();
    const std::string leftName = catalogueText(m_players == 2 ? "player1" : "you");
    const std::string rightName =
        m_players == 2 ? catalogueText("player2") : m_services.people().oppName();
    const auto addText = [&](const std::string& text, stage::Vec2 at, stage::Vec2 anchor,
                             std::optional<stage::Color3B> colour) -> stage::Label* {
        auto label = infoLabel(text, size, anchor);
        if (!label) return nullptr;
        label->setPosition(at);
        // Without a colour, as for the captions, the label keeps the one it was created with.
        if (colour) label->setTextColor({colour->r, colour->g, colour->b, 255});
        stage::Label* raw = label.get();
        scores->addChild(label);
        return raw;
    };
    // A name longer than the room on its side of the panel (a tall phone's narrow panel, a long
    // name) is drawn smaller rather than over the other side's marker or avatar.
    const float leftNameX = m_avatarWidth + m + markerWidth;
    const float rightNameX = hw + m / 2 + m + markerWidth;
    if (stage::Label* name = addText(leftName, {leftNameX, p - m}, {0, 1}, kNameColour)) {
        // The room ends half a margin before the middle. With hw 300, m 8, an avatar 80 wide and a
        // marker 30 wide, the name starts at 118 and may take 300 - 4 - 118 = 178.
        shrinkToWidth(*name, hw - m / 2 - leftNameX);
        name->setName("name1");
    }
    if (stage::Label* name = addText(rightName, {rightNameX, p - m}, {0, 1}, kNameColour)) {
        shrinkToWidth(*name, rw - m_avatarWidth - m / 2 - rightNameX);
        name->setName("name2");
    }
    stage::Label* caption =
        addText(catalogueText("score"), {m_avatarWidth + m, m_panelBase + 2 * m}, {0, 0.5f}, {});
    addText(catalogueText("score"), {hw + m, m_panelBase + 2 * m}, {0, 0.5f}, {});
    // Both captions have the same text and size, so the left one's width places both scores. If
    // the label could not be made, the width counts as 0.
    const float captionWidth = caption ? caption->getContentSize().width : 0;
    addText(std::to_string(m_player1Score),
            {m_avatarWidth + 2 * m + captionWidth, m_panelBase + 2 * m}, {0, 0.5f},
            kPlayerOneScore);
    addText(std::to_string(m_player2Score), {hw + 2 * m + captionWidth, m_panelBase + 2 * m},
            {0, 0.5f}, kPlayerTwoScore);
    m_layer->addChild(scores);
}

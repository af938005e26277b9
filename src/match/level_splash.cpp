// The pop-ups at the end of a game against the computer: a message with "play" and "skip"
// (or only "skip"), or the ranking chart in which the player climbs past characters. Accepting
// a suggestion starts the next game with the new opponent or board.

#include "match/level.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "base/diagnostics.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "engine/board_tables.h"
#include "stage/actions.h"
#include "stage/ease.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/sprite.h"
#include "ui/frame_sprite.h"
#include "ui/global_z_tree.h"
#include "ui/t_layer.h"

#include <algorithm>

namespace keys = statistics_keys;

namespace {

constexpr stage::Color4B kGreen{0, 255, 0, 255};
constexpr stage::Color4B kYellow{255, 255, 0, 255};
// Shared by the parts of a pop-up, so that they vanish together.
constexpr float kClearFade = 0.4f;

// Null when the label cannot be made; the callers test for it and leave that text out of the row.
std::shared_ptr<stage::Label> chartLabel(const std::string& text, float size, stage::Color4B colour,
                                         stage::Vec2 anchor) {
    auto label = stage::Label::createWithTTF(text, "comic.ttf", size);
    if (!label) return nullptr;
    label->setGlobalZOrder(20);
    label->setTextColor(colour);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setAnchorPoint(anchor);
    return label;
}

// Fades the node out and takes it off the screen, so nothing transparent stays touchable.
void fadeAway(stage::Node* node) {
    if (!node) return;
    // Removal is the last step of the node's own sequence, so it comes after the fade. The parent
    // gives the node up then, and no pointer to it may be kept beyond that.
    node->runAction(
        stage::Sequence::create(stage::FadeOut::create(kClearFade),
                                stage::CallFunc::create([node] { node->removeFromParent(); })));
}

} // namespace

// One button is two nodes: the returned menu item, which takes the touch, and a picture handed
// back through face. They share anchor, place and scale so that the touch area lies under what the
// player sees. Whoever moves, fades or removes one must do the same to the other, as
// buildNormalSplash() and clearSplashes() do. globalZ applies to the menu item only; the picture
// has a fixed order of 30.
stage::MenuItemSprite* level::addSplashButton(const char* caption, const char* name,
                                              void (level::*callback)(), stage::Vec2 anchor,
                                              stage::Vec2 at, float globalZ, stage::Sprite*& face) {
    stage::MenuItemSprite* item = m_layer->addMenuButton(
        *m_buttonMenu, {"button_small", caption, name}, [this, callback] { (this->*callback)(); });
    item->setScale(m_buttonScale);
    item->setAnchorPoint(anchor);
    item->setPosition(at);
    setGlobalZTree(item, globalZ);
    // A picture of the button drawn over the board's pop-up, fading with its caption.
    auto picture = frameSprite("button_small");
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    picture->setScale(m_buttonScale);
    picture->setGlobalZOrder(30);
    picture->setCascadeOpacityEnabled(true);
    m_layer->addLabelToSprite(caption, picture.get(), 0);
    face = picture.get();
    m_renderRoot->addChild(picture);
    return item;
}

// The game-over message stays readable over a pop-up that would cover it: just above the
// panel's top (in the root's terms), if it stood lower.
void level::keepBannerAbove(float panelTop) {
    for (stage::Label* banner : {m_bannerA, m_bannerB}) {
        if (!banner) continue;
        const float half = banner->getContentSize().height / 2;
        const stage::Vec2 at = banner->restingPosition();
        // The banner's place includes the root's offset m_hud.y, so that is added to the panel's
        // top. With an offset of 50, a panel top of 400 and a banner 40 high, the limit for its
        // lower edge is 450: a banner resting at 460 has its edge at 440 and goes to 470, while
        // one at 480 stays. The resting place is used so that a banner still in flight is judged
        // by where it will stop.
        const float lowest = m_hud.y + panelTop + half;
        if (at.y - half < m_hud.y + panelTop) banner->placeAt({at.x, lowest});
    }
}

// Builds popup kinds 1 to 5, of which 5 has no play button. Each part is measured from the one
// before: the panel gives the margins, the message hangs from the top margin, the buttons stand on
// the bottom one and the picture fills what is left. The order of the steps therefore matters.
void level::buildNormalSplash() {
    if (m_popupKind < 1 || m_popupKind > 5) halt("level::buildNormalSplash");
    m_services.system.playSFX("success.mp3");
    const float rw = textWidth();
    const float hw = m_hud.width / 2;
    const float hh = m_hud.height / 2;
    // 1. The panel.
    auto panel = frameSprite("pop_up");
    const stage::Size size = panel->getContentSize();
    // The panel takes nine tenths of the text width and is flattened a little. With a text width
    // of 400 and an image of 300 by 200, sx is 1.2 and the panel measures 360 by 216.
    const float sx = size.width > 0 ? 0.9f * rw / size.width : 1;
    panel->setGlobalZOrder(20);
    panel->setPosition(hw, hh);
    panel->setScale(sx, 0.9f * sx);
    panel->setName("popup");
    m_splashPanel = panel.get();
    m_renderRoot->addChild(panel);
    m_layer->bounceIn(m_splashPanel, BOUNCE_FROM_TOP, 0);
    m_layer->fadeIn(m_splashPanel, 0.4f);
    keepBannerAbove(hh + 0.45f * 0.9f * sx * size.height);
    // Distance from the panel's centre to the message's top and the buttons' foot. It is 0.45 of
    // the panel's height, not half, which keeps a margin of a twentieth: for a panel 216 high, d
    // is 97.2 and the margin 10.8.
    const float d = 0.45f * 0.9f * sx * size.height;
    // 2. The message.
    float textBottom = hh + d;
    if (auto text = stage::Label::createWithTTF(m_popupText, "comic.ttf", 0.05f * rw)) {
        text->setGlobalZOrder(20);
        text->setMaxLineWidth(0.9f * sx * size.width);
        text->setHorizontalAlignment(stage::TextHAlignment::Center);
        // Anchored by its top edge, so a longer message grows downwards and stays within the
        // panel's upper margin. If no label can be made, textBottom keeps its first value and the
        // picture gets that space as well.
        text->setAnchorPoint({0.5f, 1});
        text->setPosition(hw, hh + d);
        text->setOpacity(0);
        const stage::Color3B colour = boardManager().getBoardIndex().popColour;
        text->setTextColor({colour.r, colour.g, colour.b, 255});
        text->enableOutline({0, 0, 0, 255}, 2);
        m_splashText = text.get();
        m_renderRoot->addChild(text);
        // Measured where it comes to rest, before it starts from above the screen.
        textBottom = text->getPositionY() - text->getContentSize().height;
        m_layer->bounceIn(m_splashText, BOUNCE_FROM_TOP, 0);
        m_layer->fadeIn(m_splashText, 0.4f);
    }
    // 3. The buttons.
    const float gapX = 0.05f * sx * size.width;
    stage::MenuItemSprite* lowest = nullptr;
    if (m_popupKind <= 4) {
        // Play is anchored by its lower right corner and skip by its lower left, each gapX from
        // the middle. On a panel 360 wide gapX is 18, so 36 lie between them.
        m_splashPlay = addSplashButton("play", "play", &level::splashCallback, {1, 0},
                                       {hw - gapX, hh - d}, 20, m_splashPlayFace);
        m_splashSkip = addSplashButton("skip", "skip", &level::splashSkipCallback, {0, 0},
                                       {hw + gapX, hh - d}, 30, m_splashSkipFace);
        // Both buttons stand on the same line with the same scale, so either gives the height of
        // the row.
        lowest = m_splashPlay;
    } else {
        m_splashSkip = addSplashButton("skip", "skip", &level::splashSkipCallback, {0.5f, 0},
                                       {hw, hh - d}, 30, m_splashSkipFace);
        lowest = m_splashSkip;
    }
    // 4. The picture between the message and the buttons.
    const float buttonTop =
        lowest->getPositionY() + m_buttonScale * lowest->getContentSize().height;
    // The height left over decides the picture's width: it becomes three quarters of the gap, but
    // the scale stops at 1.5. With a gap of 100, an image 150 wide is scaled by 0.5 to 75, while
    // one 40 wide would need 1.875 and gets 1.5. A missing frame just leaves the pop-up without a
    // picture.
    const float gap = textBottom - buttonTop;
    if (auto picture = stage::Sprite::createWithSpriteFrameName(m_popupPicture)) {
        const float width = picture->getContentSize().width;
        picture->setGlobalZOrder(30);
        picture->setPosition(hw, textBottom - gap / 2);
        picture->setScale(width > 0 ? std::min(0.75f * gap / width, 1.5f) : 1);
        m_splashPicture = picture.get();
        m_renderRoot->addChild(picture);
    }
    // 5.
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_splashPicture), static_cast<stage::Node*>(m_splashPlay),
          static_cast<stage::Node*>(m_splashSkip), static_cast<stage::Node*>(m_splashPlayFace),
          static_cast<stage::Node*>(m_splashSkipFace)})
        if (node) m_layer->bounceIn(node, BOUNCE_FROM_TOP, 0);
    // The buttons answer once the pop-up stands still: a tap meant for the board as the pop-up
    // comes down over it is no choice of the player's.
    for (stage::MenuItemSprite* button : {m_splashPlay, m_splashSkip})
        if (button) button->setEnabled(false);
    // The callback reads the members when it fires. Had the pop-up been cleared before that,
    // forgetSplashNodes() would have set both to null and no fading button would be switched on
    // again.
    m_splashPanel->runAction(stage::Sequence::create(
        stage::DelayTime::create(TLayer::kMoveSeconds), stage::CallFunc::create([this] {
            for (stage::MenuItemSprite* button : {m_splashPlay, m_splashSkip})
                if (button) button->setEnabled(true);
        })));
}

// Draws the ranking as it was before the game, from m_chartBefore and m_statsBefore. Nothing
// changes place here: doSwapChartSplash() later moves the rows to the order of m_chartAfter, and
// zoomSwapSplashText() makes the title grow. The panel stands on the restart button, so without
// that button nothing is built.
void level::buildSwapSplash() {
    const float rw = textWidth();
    const float hw = m_hud.width / 2;
    if (!m_restartButton) return;
    const float restartY = m_restartButton->getPositionY();
    const float yb = restartY + m_restartButton->getContentSize().height;
    // 1. The panel, standing on the restart button.
    auto panel = frameSprite("pop_up");
    const stage::Size size = panel->getContentSize();
    const float e = size.width > 0 ? 0.8f * rw / size.width : 1;
    const float ph = e * size.height;
    panel->setGlobalZOrder(20);
    panel->setScale(e);
    panel->setAnchorPoint({0.5f, 0});
    panel->setPosition(hw, yb);
    panel->setName("popup");
    m_splashPanel = panel.get();
    m_renderRoot->addChild(panel);
    m_layer->bounceIn(m_splashPanel, BOUNCE_FROM_TOP, 0);
    keepBannerAbove(yb + ph);
    // 2.-3. Thirteen rows centred on the panel, in the order before the game.
    const float u = ph * 0.0625f * 1.1f;
    const std::string avatar = keys::storedAvatar(m_services.config, keys::kAvatar);
    // This sprite is made only to read the height of its frame. The scale found from the player's
    // portrait is then used for the characters' portraits too.
    const float portraitHeight = frameSprite("player_" + avatar)->getContentSize().height;
    const float portraitScale = portraitHeight > 0 ? ph * 0.0625f / portraitHeight : 1;
    // Centre of the first row, six rows above the panel's middle, so the seventh of thirteen falls
    // on the middle. For a panel 400 high a row is 27.5, the first centre lies 165 above the
    // middle and the last 165 below; the rows take 357.5 in all and stay inside the panel.
    const float top = yb + ph / 2 + 6 * u;
    const int current = m_services.people().player2id();
    // A faint bar behind one row, eight tenths of the panel wide and one row high. It is made just
    // for the player and the current opponent, and the pointer is returned so that the bar can
    // travel with its row.
    const auto box = [&](float y) {
        auto square = frameSprite("black_square");
        const stage::Size squareSize = square->getContentSize();
        square->setGlobalZOrder(20);
        square->setPosition(hw, y);
        square->setScale(squareSize.width > 0 ? 0.8f * e * size.width / squareSize.width : 1,
                         squareSize.height > 0 ? u / squareSize.height : 1);
        square->setOpacity(48);
        stage::Sprite* raw = square.get();
        m_renderRoot->addChild(square);
        m_layer->bounceIn(raw, BOUNCE_FROM_TOP, 0);
        return raw;
    };
    for (std::size_t i = 0; i < m_chartBefore.size(); ++i) {
        const float y = top - static_cast<float>(i) * u;
        // Either PLAYER_SLOT or an index into m_statsBefore; it is not an opponent's id, which has
        // to be looked up there. The player must be tested for first.
        const int slot = m_chartBefore[i];
        std::string name;
        std::string portrait;
        stage::Color4B colour = kYellow;
        if (slot == PLAYER_SLOT) {
            name = "You";
            portrait = "player_" + avatar;
            colour = kGreen;
            m_chartYouBox = box(y);
        } else {
            const int id = m_statsBefore[static_cast<std::size_t>(slot)].opponentId;
            name = catalogueText(People::giveRefForOpponent(id));
            portrait = "character_" + std::to_string(id);
            if (id == current) m_chartOpponentBox = box(y);
        }
        if (auto label = chartLabel(name, 0.05f * rw, colour, {0, 0.5f})) {
            // Names start two rows' height right of the middle and place numbers end two and a
            // half left of it, with the portrait between them. With a row of 27.5 that is 55 and
            // 68.75.
            label->setPosition(hw + 2 * u, y);
            m_chartNames[i] = label.get();
            m_renderRoot->addChild(label);
        }
        auto picture = frameSprite(portrait);
        picture->setGlobalZOrder(20);
        picture->setScale(portraitScale);
        picture->setPosition(hw, y);
        m_chartPictures[i] = picture.get();
        m_renderRoot->addChild(picture);
        // The number belongs to the row and not to the character in it, so doSwapChartSplash()
        // leaves it where it is.
        if (auto place = chartLabel(std::to_string(i + 1), 0.05f * rw, kYellow, {1, 0.5f})) {
            place->setPosition(hw - 2.5f * u, y);
            m_chartPlaces[i] = place.get();
            m_renderRoot->addChild(place);
        }
        for (stage::Node* node : {static_cast<stage::Node*>(m_chartNames[i]),
                                  static_cast<stage::Node*>(m_chartPictures[i]),
                                  static_cast<stage::Node*>(m_chartPlaces[i])})
            if (node) m_layer->bounceIn(node, BOUNCE_FROM_TOP, 0);
    }
    // 4. The title, zooming in between the panel and the restart button's top.
    const std::string titleId = m_progressAfter.position == 1 ? "splash_top" : "splash2";
    if (auto title = stage::Label::createWithTTF(catalogueText(titleId), "comic.ttf", 0.05f * rw)) {
        const float buttonTop =
            restartY + m_buttonScale * m_restartButton->getContentSize().height / 2;
        title->setGlobalZOrder(20);
        title->setMaxLineWidth(0.9f * rw);
        title->setHorizontalAlignment(stage::TextHAlignment::Center);
        // Halfway between the button's visible top and the panel's foot. With the button at 60, 80
        // high and scaled by 0.5, its top is at 80, the panel's foot at 140 and the title at 110.
        title->setPosition(hw, (yb + buttonTop) / 2);
        title->setOpacity(0);
        const stage::Color3B colour = boardManager().getBoardIndex().popColour;
        title->setTextColor({colour.r, colour.g, colour.b, 255});
        title->enableOutline({0, 0, 0, 180}, m_services.system.highResolution ? 2 : 3);
        title->setScale(0.01f);
        title->runAction(
            stage::Sequence::create(stage::DelayTime::create(0.1f), stage::FadeIn::create(0.2f)));
        m_splashText = title.get();
        m_renderRoot->addChild(title);
    }
    // The title starts at a hundredth of its size. Twenty steps of 0.0495 make up the missing
    // 0.99.
    m_zoomScale = 0.01f;
    m_zoomTarget = 1.0f;
    m_zoomStep = 0.0495f;
}

// Takes one step for each call, so the caller's pace sets the speed of the zoom. The test comes
// before the addition, which lets the last step end slightly above the target. The count goes on
// even when there is no title to scale.
void level::zoomSwapSplashText() {
    if (m_zoomScale >= m_zoomTarget) return;
    m_zoomScale += m_zoomStep;
    if (m_splashText) m_splashText->setScale(m_zoomScale);
}

// The wait and the duration are the same for names, portraits and bars, which keeps the parts of a
// row together on the way.
void level::moveChartItem(stage::Node* node, stage::Vec2 target) {
    if (!node) return;
    node->runAction(
        stage::Sequence::create(stage::DelayTime::create(0.25f),
                                stage::EaseBackOut::create(stage::MoveTo::create(1.0f, target))));
}

// Moves each entry from its row in m_chartBefore to the row where the same value stands in
// m_chartAfter. From A, B, You to You, A, B, the player goes from the third row to the first and
// the other two go down by one. Current positions serve as targets, so the rows of
// buildSwapSplash() must have come to rest before this is called.
void level::doSwapChartSplash() {
    m_services.system.playSFX("swap.mp3");
    const int current = m_services.people().player2id();
    // Every target is read before anything moves.
    std::array<stage::Vec2, kRankingPlaces> names{}, pictures{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (m_chartNames[i]) names[i] = m_chartNames[i]->getPosition();
        if (m_chartPictures[i]) pictures[i] = m_chartPictures[i]->getPosition();
    }
    for (std::size_t i = 0; i < m_chartBefore.size(); ++i) {
        const int value = m_chartBefore[i];
        // An entry that keeps its row needs no move, and one that is absent from the new order
        // stays where it is.
        if (value == m_chartAfter[i]) continue;
        const auto found = std::find(m_chartAfter.begin(), m_chartAfter.end(), value);
        if (found == m_chartAfter.end()) continue;
        const auto j = static_cast<std::size_t>(found - m_chartAfter.begin());
        moveChartItem(m_chartNames[i], names[j]);
        moveChartItem(m_chartPictures[i], pictures[j]);
        // The bars were centred on the same point as the portraits, so the portrait's target
        // serves for them too.
        if (value == PLAYER_SLOT)
            moveChartItem(m_chartYouBox, pictures[j]);
        else if (m_statsBefore[static_cast<std::size_t>(value)].opponentId == current)
            moveChartItem(m_chartOpponentBox, pictures[j]);
    }
}

void level::splashCallback() {
    // The pop-up stays up after the touch that ends the wait; it is live until it is cleared.
    if (!m_splashPlay || !m_splashPlay->isEnabled() || !gameOver() || m_leaving) return;
    // Closed before anything is changed, so a second tap cannot step the opponent or the board
    // twice before the restart.
    for (stage::MenuItemSprite* button :
         {m_restartButton, m_menuButton, m_splashPlay, m_splashSkip})
        if (button) button->setEnabled(false);
    ConfigManager& config = m_services.config;
    // Kinds 1 and 3 change the opponent on the same board, so the count of wins and draws and both
    // scores go back to zero. Kinds 2 and 4 go to the neighbouring board, up or down, and set the
    // opponent to 1. Other kinds have no play button.
    switch (m_popupKind) {
    case 1:
    case 3:
        if (m_popupKind == 1)
            m_services.people().incOpponent();
        else
            m_services.people().decOpponent();
        config.set(keys::kWinsAndDraws, 0);
        m_player1Score = m_player2Score = 0;
        break;
    case 2:
        config.set(keys::kBoardSize, neighbourBoard(m_boardSize, 1));
        m_services.people().changeOpponent(1);
        break;
    case 4:
        config.set(keys::kBoardSize, neighbourBoard(m_boardSize, -1));
        m_services.people().changeOpponent(1);
        break;
    default:
        halt("in level::splashCallback");
    }
    m_services.system.playSFX("select.mp3");
    // Last, because the next game must find the new opponent or board already stored.
    setState(LS_RESTART);
}

// A tap before the pop-up stands still finds the button disabled, and one after it was cleared
// finds a null pointer; both are ignored.
void level::splashSkipCallback() {
    if (!m_splashSkip || !m_splashSkip->isEnabled()) return;
    if (m_popupKind >= 1 && m_popupKind <= 4 && m_splashPlay) m_splashPlay->setEnabled(false);
    m_splashSkip->setEnabled(false);
    clearSplashes();
    // The menu takes this touch from the screen; it still ends the wait for one.
    m_touched = true;
}

// Safe to call twice: m_popupKind keeps its value, but after the first call the pointers are null
// and fadeAway() passes over them. Kinds 1 to 5 and kind 6 own different parts, so each has its
// own list, and a part added to a pop-up has to be added here as well.
void level::clearSplashes() {
    if (m_popupKind == 0) return;
    if (m_popupKind >= 1 && m_popupKind <= 5) {
        // The buttons stay in the menu while they fade, so they are disabled first.
        for (stage::MenuItemSprite* button : {m_splashPlay, m_splashSkip})
            if (button) button->setEnabled(false);
        for (stage::Node* node :
             {static_cast<stage::Node*>(m_splashPanel), static_cast<stage::Node*>(m_splashText),
              static_cast<stage::Node*>(m_splashPicture), static_cast<stage::Node*>(m_splashPlay),
              static_cast<stage::Node*>(m_splashSkip), static_cast<stage::Node*>(m_splashPlayFace),
              static_cast<stage::Node*>(m_splashSkipFace)})
            fadeAway(node);
    } else if (m_popupKind == 6) {
        for (stage::Node* node :
             {static_cast<stage::Node*>(m_splashPanel), static_cast<stage::Node*>(m_splashText),
              static_cast<stage::Node*>(m_chartYouBox),
              static_cast<stage::Node*>(m_chartOpponentBox)})
            fadeAway(node);
        for (std::size_t i = 0; i < m_chartNames.size(); ++i)
            for (stage::Node* node : {static_cast<stage::Node*>(m_chartNames[i]),
                                      static_cast<stage::Node*>(m_chartPictures[i]),
                                      static_cast<stage::Node*>(m_chartPlaces[i])})
                fadeAway(node);
    } else {
        halt("level::clearSplashes");
    }
    // The nodes live on until their fade ends, but the fades hold their own pointers. Dropping the
    // members now keeps later code from reaching a node that is about to be removed.
    forgetSplashNodes();
}

// Only drops the pointers and takes nothing off the screen; called without the fades, it would
// leave the parts visible with no way to reach them.
void level::forgetSplashNodes() {
    m_splashPanel = m_splashPicture = m_splashPlayFace = m_splashSkipFace = nullptr;
    m_splashText = nullptr;
    m_splashPlay = m_splashSkip = nullptr;
    m_chartNames.fill(nullptr);
    m_chartPlaces.fill(nullptr);
    m_chartPictures.fill(nullptr);
    m_chartYouBox = m_chartOpponentBox = nullptr;
}

// The bored opponent: while the player ponders, thought bubbles rise from the computer
// character's head and end in a picture of what it is thinking about.

#include "match/level.h"

#include "base/diagnostics.h"
#include "data/people.h"
#include "engine/characters.h"
#include "stage/sprite.h"
#include "ui/frame_sprite.h"
#include "ui/t_layer.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace {

// In seconds, while the deadlines below are in milliseconds. At 0.3 s a bubble is fully in before
// the next one starts 500 ms later.
constexpr float kBubbleFade = 0.3f;
constexpr float kCancelFade = 0.15f;

// What each character thinks about: rand() % size picks one picture number.
const std::array<std::vector<int>, 12> BOREDOM_ICONS = {{
    {4, 21},                                 // 1: even 4, odd 21
    {4, 17},                                 // 2
    {6, 7, 4, 19},                           // 3
    {4, 20},                                 // 4
    {13, 23},                                // 5
    {4, 18},                                 // 6
    {1, 2, 5, 6, 7, 8, 9, 3, 4, 10, 11, 14}, // 7
    {1, 8, 4},                               // 8
    {1, 11, 14, 12, 22},                     // 9
    {1, 2, 5, 6, 7, 8, 9, 3, 4, 10, 11, 12}, // 10
    {1, 3, 4, 10, 11, 14, 12},               // 11
    {2, 5, 6, 7},                            // 12
}};

int boredomIcon(int opponentId) {
    // The check comes before the index is formed, since an id of 0 would wrap to a huge one. Id 3
    // reads entry 2, {6, 7, 4, 19}; a rand() of 10 gives 10 % 4 = 2, so picture 4. An empty list
    // would divide by zero.
    if (opponentId < 1 || opponentId > kOpponentCount) halt("illegal chr$ id in render bored");
    const std::vector<int>& icons = BOREDOM_ICONS[static_cast<std::size_t>(opponentId - 1)];
    return icons[static_cast<std::size_t>(std::rand()) % icons.size()];
}

} // namespace

// All three start invisible at the cloud's position as it is now; they don't follow it later. The
// render root keeps the sprites alive and the members are plain pointers, so whatever destroys the
// sprites must also null m_boredCloud1, the one tested before building them again.
void level::createBoredBubbles() {
    const stage::Vec2 at = m_p2Cloud ? m_p2Cloud->getPosition() : stage::Vec2{};
    auto bubble = [&](const char* frame, const char* name) {
        auto sprite = frameSprite(frame);
        sprite->setGlobalZOrder(20);
        sprite->setScale(m_avatarScale);
        sprite->setAnchorPoint({0.5f, 0});
        sprite->setPosition(at);
        sprite->setOpacity(0);
        sprite->setName(name);
        stage::Sprite* raw = sprite.get();
        m_renderRoot->addChild(sprite);
        return raw;
    };
    m_boredCloud1 = bubble("cloud_appear_1", "bored1");
    m_boredCloud2 = bubble("cloud_appear_2", "bored2");
    m_boredCloud3 = bubble("cloud_0", "bored3");
}

// A state machine moved on by repeated calls, at most one step each. State 0 is idle, 1 waits for
// the first bubble, 2 to 4 bring the rest, and 5 falls to the default case, which clears up.
void level::renderBoredThinking() {
    if (m_demo || m_players == 2) return;
    if (!m_boredCloud1) createBoredBubbles();
    const std::array<stage::Sprite*, 3> bubbles = {m_boredCloud1, m_boredCloud2, m_boredCloud3};
    // Leaving think mode 1 cancels from any state, even during the wait, when the bubbles are
    // still invisible.
    if (m_boredState != 0 && m_thinkMode != 1) {
        m_boredState = 0;
        for (stage::Sprite* bubble : bubbles) m_layer->fadeOut(bubble, kCancelFade);
        return;
    }
    const std::uint32_t t = now();
    if (m_boredState == 0) {
        if (m_thinkMode != 1) return;
        // A wait of 10 to just under 30 seconds, drawn afresh for each round.
        m_boredDeadline = t + 10000 + static_cast<std::uint32_t>(std::rand() % 20000);
        m_boredState = 1;
        return;
    }
    if (!reached(m_boredDeadline + 1)) return;
    switch (m_boredState) {
    case 1:
        startLongBlink();
        // Counted from this call, not from the old deadline, so a late frame delays the later
        // steps instead of bunching them.
        m_boredDeadline = t + 500;
        m_layer->fadeIn(m_boredCloud1, kBubbleFade);
        break;
    case 2:
        m_boredDeadline = t + 500;
        m_layer->fadeIn(m_boredCloud2, kBubbleFade);
        break;
    case 3:
        m_boredDeadline = t + 500;
        // The previous round left a picture in this sprite, so the plain cloud has to be put back
        // before it fades in.
        m_boredCloud3->setSpriteFrame("cloud_0");
        m_layer->fadeIn(m_boredCloud3, kBubbleFade);
        break;
    case 4:
        m_boredDeadline = t + 2000;
        m_boredCloud3->setSpriteFrame("cloud_icon_" +
                                      std::to_string(boredomIcon(m_services.people().player2id())));
        break;
    default:
        for (stage::Sprite* bubble : bubbles) m_layer->fadeOut(bubble, kBubbleFade);
        m_boredState = 0;
        return;
    }
    m_boredState += 1;
}

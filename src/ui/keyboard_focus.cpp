#include "ui/keyboard_focus.h"

#include "app/globals.h"
#include "data/board_manager.h"
#include "stage/draw_list.h"
#include "stage/scene.h"
#include "stage/sliced_sprite.h"
#include "ui/t_layer.h"

#include <algorithm>
#include <cmath>

namespace {

using stage::KeyCode;

// Above every picture of every screen.
constexpr float kRingZ = 1000;
// The ring's frame keeps this share of its width unstretched on each side (where its corners
// are drawn), and lies this share of its width outside the button.
constexpr float kRingInsetShare = 24.0f / 64;
constexpr float kRingPadShare = 11.0f / 64;

bool movesFocus(KeyCode key) {
    switch (key) {
    case KeyCode::Tab:
    case KeyCode::BackTab:
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Enter:
    case KeyCode::Space:
        return true;
    default:
        return false;
    }
}

bool isPress(KeyCode key) {
    return key == KeyCode::Enter || key == KeyCode::Space;
}

stage::Rect worldBox(const stage::Node& node) {
    const stage::Size size = node.getContentSize();
    const stage::Vec2 corners[4] = {node.convertToWorldSpace({0, 0}),
                                    node.convertToWorldSpace({size.width, 0}),
                                    node.convertToWorldSpace({0, size.height}),
                                    node.convertToWorldSpace({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const stage::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {{left, bottom}, {right - left, top - bottom}};
}

// Rows from the top, each from the left: a stop whose middle is within half a button's height
// of a row's first stop belongs to that row.
void sortInReadingOrder(std::vector<FocusStop>& stops) {
    struct Placed {
        FocusStop stop;
        stage::Rect box;
    };
    std::vector<Placed> placed;
    for (FocusStop& stop : stops)
        if (const auto node = stop.node.lock()) placed.push_back({stop, worldBox(*node)});
    const auto middleY = [](const stage::Rect& r) { return r.origin.y + r.size.height / 2; };
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
        return middleY(a.box) > middleY(b.box);
    });
    std::vector<std::vector<Placed>> rows;
    for (Placed& p : placed) {
        if (!rows.empty()) {
            const stage::Rect& first = rows.back().front().box;
            const float tolerance = std::min(first.size.height, p.box.size.height) / 2;
            if (std::fabs(middleY(first) - middleY(p.box)) <= tolerance) {
                rows.back().push_back(p);
                continue;
            }
        }
        rows.push_back({p});
    }
    stops.clear();
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) {
            return a.box.origin.x < b.box.origin.x;
        });
        for (Placed& p : row) stops.push_back(p.stop);
    }
}

// The look the first screen layer (bottom first) asks for, else the current design of the
// 3x3 to 6x6 boards.
KeyboardLook lookOf(const std::vector<stage::DrawItem>& items) {
    for (const stage::DrawItem& item : items)
        if (auto* layer = dynamic_cast<TLayer*>(item.node))
            if (auto look = layer->keyboardLook()) return *look;
    if (!g_ticTacBoardManager) return {"OX-plain", {255, 255, 255}};
    const Board board = g_ticTacBoardManager->getBoardIndex();
    return {board.pieceSheet, board.popColour};
}

} // namespace

KeyboardFocus& keyboardFocus() {
    static KeyboardFocus focus;
    return focus;
}

bool KeyboardFocus::showsOwnFocus() const {
    return m_active && m_target.expired();
}

KeyboardFocus::Reach KeyboardFocus::reachOf(stage::Scene& scene) const {
    Reach reach;
    const std::vector<stage::DrawItem> items = stage::buildDrawList(scene);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* layer = dynamic_cast<TLayer*>(it->node);
        if (!layer) continue;
        reach.layers.push_back(layer);
        if (layer->isModal()) break;
    }
    for (TLayer* layer : reach.layers) {
        layer->addFocusStops(reach.stops);
        reach.ownFocus = reach.ownFocus || layer->hasOwnFocus();
    }
    sortInReadingOrder(reach.stops);
    reach.look = lookOf(items);
    return reach;
}

int KeyboardFocus::indexOfTarget(const Reach& reach) const {
    const auto target = m_target.lock();
    if (!target) return -1;
    for (std::size_t i = 0; i < reach.stops.size(); ++i)
        if (reach.stops[i].node.lock() == target) return static_cast<int>(i);
    return -1;
}

// A ring on a button that is gone, hidden, disabled or out of reach moves: to the screen's own
// focus if it has one, else where the screen wants it first. Until the player moves it, the
// ring also follows the screen's wishes as they change: to a button that shows up later, or
// back to the screen's own focus.
void KeyboardFocus::settleTarget(const Reach& reach) {
    const bool onStop = indexOfTarget(reach) >= 0;
    if (onStop && m_targetChosen) return;
    stage::Node* preferred = nullptr;
    for (TLayer* layer : reach.layers)
        if ((preferred = layer->preferredFocus())) break;
    for (const FocusStop& stop : reach.stops)
        if (preferred && stop.node.lock().get() == preferred) {
            m_target = stop.node;
            m_targetChosen = false;
            return;
        }
    if (onStop && !reach.ownFocus) return;
    m_target.reset();
    m_targetChosen = false;
    if (!reach.ownFocus && !reach.stops.empty()) m_target = reach.stops.front().node;
}

// Through the stops in reading order and round again; a screen with a focus of its own has it
// between the last stop and the first.
void KeyboardFocus::step(const Reach& reach, int direction) {
    const int own = reach.ownFocus ? 1 : 0;
    const int count = static_cast<int>(reach.stops.size()) + own;
    if (count == 0) return;
    const int index = indexOfTarget(reach);
    const int from = index >= 0 ? index + own : (own ? 0 : (direction > 0 ? -1 : 0));
    const int to = ((from + direction) % count + count) % count;
    if (own && to == 0)
        m_target.reset();
    else
        m_target = reach.stops[static_cast<std::size_t>(to - own)].node;
    m_targetChosen = true;
}

bool KeyboardFocus::takeKeyPress(KeyCode key) {
    stage::Scene* scene = stage::Director::getInstance()->getInputScene();
    if (!scene || key == KeyCode::None || key == KeyCode::Back) return false;
    const Reach reach = reachOf(*scene);
    if (reach.layers.empty()) return false;
    const bool wasActive = m_active;
    settleTarget(reach);
    const bool onButton = indexOfTarget(reach) >= 0;
    const bool tab = key == KeyCode::Tab || key == KeyCode::BackTab;
    if (!tab && !(onButton && isPress(key))) {
        for (TLayer* layer : reach.layers) {
            if (!layer->takeKey(key)) continue;
            m_active = true;
            if (layer->hasOwnFocus()) {
                m_target.reset();
                m_targetChosen = true;
            }
            placeRing(scene, reach.look);
            return true;
        }
    }
    if (!movesFocus(key)) return false;
    m_active = true;
    // The first press only shows where the focus is.
    if (wasActive) {
        if (isPress(key) && onButton) {
            const FocusStop& stop = reach.stops[static_cast<std::size_t>(indexOfTarget(reach))];
            if (!stop.node.expired()) stop.press();
        } else if (!isPress(key)) {
            const bool vertical = key == KeyCode::Up || key == KeyCode::Down;
            const bool forward =
                key == KeyCode::Tab || key == KeyCode::Right || key == KeyCode::Down;
            if (!vertical || !stepVertically(reach, forward ? -1 : 1)) step(reach, forward ? 1 : -1);
        }
    }
    // Pressing may have changed the screen: the next frame places the ring.
    if (!isPress(key)) placeRing(scene, reach.look);
    return true;
}

// In a grid Down goes to the button under this one, not to the next in reading order: the
// nearest row that way, and in it the button closest across.
bool KeyboardFocus::stepVertically(const Reach& reach, int upwards) {
    const auto target = m_target.lock();
    if (!target) return false;
    const stage::Rect from = worldBox(*target);
    const stage::Vec2 middle{from.origin.x + from.size.width / 2,
                             from.origin.y + from.size.height / 2};
    const float rowTolerance = from.size.height / 2;
    std::weak_ptr<stage::Node> best;
    float bestScore = 0;
    for (const FocusStop& stop : reach.stops) {
        const auto node = stop.node.lock();
        if (!node || node == target) continue;
        const stage::Rect box = worldBox(*node);
        const float rise = (box.origin.y + box.size.height / 2 - middle.y) * static_cast<float>(upwards);
        if (rise <= rowTolerance) continue;
        const float across = std::fabs(box.origin.x + box.size.width / 2 - middle.x);
        const float score = rise + 2 * across;
        if (best.expired() || score < bestScore) {
            best = stop.node;
            bestScore = score;
        }
    }
    if (best.expired()) return false;
    m_target = best;
    m_targetChosen = true;
    return true;
}

void KeyboardFocus::reset() {
    touchBegan();
    if (m_ring) m_ring->removeFromParent();
    m_ring.reset();
    m_ringFrame.clear();
}

void KeyboardFocus::touchBegan() {
    m_active = false;
    m_target.reset();
    m_targetChosen = false;
    if (m_ring) m_ring->setVisible(false);
}

void KeyboardFocus::frameStepped() {
    stage::Scene* scene = stage::Director::getInstance()->getInputScene();
    if (!m_active || !scene) {
        if (m_ring) m_ring->setVisible(false);
        return;
    }
    const Reach reach = reachOf(*scene);
    settleTarget(reach);
    placeRing(scene, reach.look);
}

void KeyboardFocus::placeRing(stage::Scene* scene, const KeyboardLook& look) {
    const auto target = m_target.lock();
    if (!target) {
        if (m_ring) m_ring->setVisible(false);
        return;
    }
    const std::string frame = look.pieceSheet + "_focus";
    if (!m_ring || m_ringFrame != frame) {
        if (m_ring) m_ring->removeFromParent();
        m_ring = stage::SlicedSprite::create(frame, 0);
        m_ringFrame = frame;
        if (!m_ring) return;
        m_ring->setAnchorPoint({0, 0});
        m_ring->setGlobalZOrder(kRingZ);
        m_ring->setName("focus_ring");
    }
    if (m_ring->getParent() != scene) {
        m_ring->removeFromParent();
        scene->addChild(m_ring);
    }
    const float frameWidth = m_ring->getSpriteFrame()->originalSize.width;
    const float pad = kRingPadShare * frameWidth;
    m_ring->setInset(kRingInsetShare * frameWidth);
    const stage::Rect box = worldBox(*target);
    m_ring->setPosition(box.origin.x - pad, box.origin.y - pad);
    m_ring->setContentSize({box.size.width + 2 * pad, box.size.height + 2 * pad});
    m_ring->setColor(look.colour);
    m_ring->setVisible(true);
}

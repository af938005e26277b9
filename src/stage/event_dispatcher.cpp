/*
 * Offers touches and keys to the listeners of visible nodes, topmost first. Listeners claim a
 * touch in touchBegan, and its later moves, end or cancel go to those claims alone, found by touch
 * id in finishTouch. Keys are offered afresh each time, with no claim kept. Handlers may change
 * the tree, so nodes are held weakly and mayFire is checked before a listener is called.
 */
#include "stage/event_dispatcher.h"

#include "stage/draw_list.h"
#include "stage/node.h"

#include <algorithm>

namespace stage {

namespace {

// The loops below work on copies, which may still hold a listener that an earlier handler removed;
// this asks the node itself.
bool attached(const Node& node, const EventListener* listener) {
    const auto& listeners = node.getEventListeners();
    return std::any_of(listeners.begin(), listeners.end(),
                       [listener](const auto& l) { return l.get() == listener; });
}

// Only nodes of the drawing order are asked, so hidden subtrees are already left out. A claimed
// touch keeps going to its listener while the node runs, even if it was hidden meanwhile, so
// that a pressed item always sees the end of its touch.
bool mayFire(const Node& node, const EventListener& listener) {
    return listener.isEnabled() && node.isRunning() && attached(node, &listener);
}

} // namespace

template <class L, class F>
void EventDispatcher::forEachListener(Node& scene, bool topmostFirst, F&& call) {
    // Handlers may add, remove or destroy nodes: hold the nodes weakly and the listeners firmly.
    std::vector<std::weak_ptr<Node>> nodes;
    // The list holds bare pointers, so they are made weak here, before any handler can destroy a
    // node.
    for (const DrawItem& item : buildDrawList(scene)) nodes.push_back(item.node->weak_from_this());
    if (topmostFirst) std::reverse(nodes.begin(), nodes.end());
    for (const auto& weak : nodes) {
        const std::shared_ptr<Node> node = weak.lock();
        if (!node) continue;
        // A copy, so that a handler may add or remove listeners on this node during the loop.
        const auto listeners = node->getEventListeners();
        for (const auto& base : listeners) {
            auto listener = std::dynamic_pointer_cast<L>(base);
            if (!listener || !mayFire(*node, *listener)) continue;
            // False ends the whole walk, not just this node; a swallowed touch stops here.
            if (!call(node, listener)) return;
        }
    }
}

void EventDispatcher::touchBegan(Node& scene, int id, Vec2 location) {
    // If the id is still active, its old claims are cancelled first, so those listeners see their
    // touch finish.
    touchCancelled(id);
    ActiveTouch active;
    active.touch = {id, location, location, location};
    forEachListener<EventListenerTouchOneByOne>(
        scene, true, [&](const std::shared_ptr<Node>& node, const auto& listener) {
            // True means keep looking: a listener that declines the touch does not stop it, even
            // if it is set to swallow.
            if (!listener->onTouchBegan || !listener->onTouchBegan(active.touch)) return true;
            active.claims.push_back({node, listener});
            return !listener->isSwallowTouches();
        });
    // An unclaimed touch leaves no entry, so finishTouch ignores its later moves and end.
    if (!active.claims.empty()) m_touches[id] = std::move(active);
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    finishTouch(id, location, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    finishTouch(id, location, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id) {
    auto it = m_touches.find(id);
    // A cancel brings no position of its own, so the last known one is used.
    if (it != m_touches.end()) finishTouch(id, it->second.touch.location, Phase::Cancelled);
}

// Starts again from the first entry each time, as handlers may change the map; finishTouch erases
// an entry before calling its handlers.
void EventDispatcher::cancelAllTouches() {
    while (!m_touches.empty()) touchCancelled(m_touches.begin()->first);
}

// Serves moves as well as ends and cancels; only the last two drop the touch.
void EventDispatcher::finishTouch(int id, Vec2 location, Phase phase) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    // A touch that moves from x = 14 to x = 20 reports 14 as previous and 20 as current.
    it->second.touch.previousLocation = it->second.touch.location;
    it->second.touch.location = location;
    // Handlers get a copy, and a finished touch is already out of the map, so they may call back
    // into the dispatcher without upsetting this loop.
    const ActiveTouch active = it->second;
    if (phase != Phase::Moved) m_touches.erase(it);
    for (const Claim& claim : active.claims) {
        const std::shared_ptr<Node> node = claim.node.lock();
        if (!node || !mayFire(*node, *claim.listener)) continue;
        const auto& listener = *claim.listener;
        const auto& handler = phase == Phase::Moved   ? listener.onTouchMoved
                              : phase == Phase::Ended ? listener.onTouchEnded
                                                      : listener.onTouchCancelled;
        if (handler) handler(active.touch);
    }
}

void EventDispatcher::keyPressed(Node& scene, KeyCode key) {
    forEachListener<EventListenerKeyboard>(scene, true, [key](const auto&, const auto& listener) {
        if (listener->onKeyPressed) listener->onKeyPressed(key);
        // Always goes on, so no listener can keep a key from those below it.
        return true;
    });
}

void EventDispatcher::keyReleased(Node& scene, KeyCode key) {
    forEachListener<EventListenerKeyboard>(scene, true, [key](const auto&, const auto& listener) {
        if (listener->onKeyReleased) listener->onKeyReleased(key);
        return true;
    });
}

} // namespace stage

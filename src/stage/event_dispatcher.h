#pragma once

#include "stage/event_listener.h"

#include <map>
#include <memory>
#include <vector>

namespace stage {

class Node;

// Delivers touches and keys to the listeners attached to the nodes of a scene.
//
// A listener is asked only while its node is running, is visible together with all its
// ancestors, and the listener is enabled; a claimed touch follows its listener while the node
// runs. Touches are offered topmost node first (the reverse of the drawing order); the
// listeners of one node in the order they were added. Key events go to every key listener.
class EventDispatcher {
public:
    void touchBegan(Node& scene, int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    // Cancels every touch in progress (the scene changed under it).
    void cancelAllTouches();
    void keyPressed(Node& scene, KeyCode key);
    void keyReleased(Node& scene, KeyCode key);

private:
    struct Claim {
        std::weak_ptr<Node> node;
        std::shared_ptr<EventListenerTouchOneByOne> listener;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Claim> claims;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void finishTouch(int id, Vec2 location, Phase phase);
    template <class L, class F> void forEachListener(Node& scene, bool topmostFirst, F&& call);

    std::map<int, ActiveTouch> m_touches;
};

} // namespace stage

#pragma once

#include "stage/geometry.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace stage {

class Action;
class Node;

// The running actions of one node. Actions may stop themselves, other actions or the whole
// manager from inside their own step (a call-function in a sequence often does); the manager
// steps a snapshot and skips actions stopped meanwhile. Actions added during a step first
// advance on the next step. The snapshot's room is kept from step to step, so a steady
// animation allocates nothing.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void add(std::shared_ptr<Action> action, Node* target);
    void remove(Action* action);
    void removeByTag(int tag);
    void removeAll();
    void update(float dt);
    std::size_t count() const { return m_actions.size(); }
    // Where the running actions leave a node that is at `from` now.
    Vec2 restingPosition(Vec2 from) const;
    // Moves every place the running actions move from or to by `delta`.
    void translate(Vec2 delta);

private:
    std::vector<std::shared_ptr<Action>> m_actions;
    std::vector<std::shared_ptr<Action>> m_stepping;
};

} // namespace stage

/*
 * Starts, steps and retires the actions of one node. An action begins on its target as it is
 * added, advances with each update and is stopped once it reports being done. Removal takes an
 * action off the list before stopping it, so code run by the stop finds the list already changed.
 */
#include "stage/action_manager.h"

#include "stage/action.h"

#include <algorithm>

namespace stage {

ActionManager::~ActionManager() {
    removeAll();
}

void ActionManager::add(std::shared_ptr<Action> action, Node* target) {
    if (!action) return;
    if (action->isRunning()) action->stop();
    action->startWithTarget(target);
    m_actions.push_back(std::move(action));
}

void ActionManager::remove(Action* action) {
    auto it = std::find_if(m_actions.begin(), m_actions.end(),
                           [action](const auto& a) { return a.get() == action; });
    if (it == m_actions.end()) return;
    // The erase may drop the last other owner, so this reference keeps the action alive through
    // its stop.
    std::shared_ptr<Action> keep = *it;
    m_actions.erase(it);
    keep->stop();
}

// Takes the first match in the order added; further actions with the same tag run on.
void ActionManager::removeByTag(int tag) {
    auto it = std::find_if(m_actions.begin(), m_actions.end(),
                           [tag](const auto& a) { return a->getTag() == tag; });
    if (it != m_actions.end()) remove(it->get());
}

void ActionManager::removeAll() {
    auto stopped = std::move(m_actions);
    m_actions.clear();
    for (auto& action : stopped) action->stop();
}

void ActionManager::update(float dt) {
    m_stepping.assign(m_actions.begin(), m_actions.end());
    for (const auto& action : m_stepping) {
        if (!action->isRunning()) continue;
        action->step(dt);
        if (action->isRunning() && action->isDone()) remove(action.get());
    }
    m_stepping.clear();
}

Vec2 ActionManager::restingPosition(Vec2 from) const {
    Vec2 at = from;
    for (const auto& action : m_actions) at = action->restingPosition(at);
    return at;
}

void ActionManager::translate(Vec2 delta) {
    for (const auto& action : m_actions) action->translate(delta);
}

} // namespace stage

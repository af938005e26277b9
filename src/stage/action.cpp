/*
 * Turns elapsed time into progress: intervals pass on elapsed / duration, capped at 1, while
 * instants pass 1 and are done.
 */
#include "stage/action.h"

#include <algorithm>

namespace stage {

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    const float duration = getDuration();
    // A duration of zero jumps to 1 instead of dividing by it.
    update(duration > 0 ? std::min(1.0f, m_elapsed / duration) : 1.0f);
}

bool ActionInterval::isDone() const {
    return m_elapsed >= getDuration();
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    m_done = true;
    update(1);
}

} // namespace stage

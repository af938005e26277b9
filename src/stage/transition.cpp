/*
 * Places two scenes side by side according to elapsed time; begin comes first, advance follows
 * until isFinished, and finish ends it.
 */
#include "stage/transition.h"

#include <algorithm>

namespace stage {

TransitionScene::TransitionScene(float duration, std::shared_ptr<Scene> inScene, From from)
    : m_duration(duration), m_from(from), m_in(std::move(inScene)) {}

void TransitionScene::begin(std::shared_ptr<Scene> outScene) {
    m_out = std::move(outScene);
    m_elapsed = 0;
    place();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // The check keeps a scene that is already running from being entered twice.
    if (m_in && !m_in->isRunning()) m_in->onEnter();
}

void TransitionScene::advance(float dt) {
    m_elapsed = std::min(m_duration, m_elapsed + dt);
    place();
}

void TransitionScene::place() {
    const float width = getContentSize().width;
    // A zero duration counts as complete. At half time, width 800 and From::Right, the new scene
    // is at 400 and the old at -400.
    const float progress = m_duration > 0 ? m_elapsed / m_duration : 1.0f;
    const float side = m_from == From::Right ? 1.0f : -1.0f;
    if (m_in) m_in->setPosition(side * width * (1 - progress), 0);
    if (m_out) m_out->setPosition(-side * width * progress, 0);
}

void TransitionScene::finish() {
    if (m_in) m_in->setPosition(0, 0);
    if (m_out) m_out->setPosition(0, 0);
    m_out.reset();
}

} // namespace stage

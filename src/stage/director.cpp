#include "stage/director.h"

#include "stage/backend.h"
#include "stage/draw_list.h"
#include "stage/scene.h"
#include "stage/transition.h"

#include <algorithm>

namespace stage {

namespace {

void collect(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Node>>& out) {
    out.push_back(node);
    for (const auto& child : node->getChildren()) collect(child, out);
}

// Actions first, then per-frame updates, each over a snapshot of the tree in `nodes` (whose
// room is kept from frame to frame): handlers may change the tree.
void advanceTree(const std::shared_ptr<Node>& root, float dt,
                 std::vector<std::shared_ptr<Node>>& nodes) {
    nodes.clear();
    collect(root, nodes);
    for (const auto& node : nodes)
        if (node->isRunning()) node->getActionManager().update(dt);
    for (const auto& node : nodes)
        if (node->isRunning() && node->isUpdateScheduled()) node->update(dt);
    nodes.clear();
}

// Shift may be let go before Tab: the release of either Tab is the release of both.
bool sameKey(KeyCode a, KeyCode b) {
    const auto tab = [](KeyCode k) { return k == KeyCode::Tab || k == KeyCode::BackTab; };
    return a == b || (tab(a) && tab(b));
}

TransitionScene* asTransition(const std::shared_ptr<Scene>& scene) {
    return dynamic_cast<TransitionScene*>(scene.get());
}

} // namespace

Director* Director::getInstance() {
    static Director director;
    return &director;
}

void Director::setVisibleSize(Size size) {
    if (size.width == m_visibleSize.width && size.height == m_visibleSize.height) return;
    m_visibleSize = size;
    if (m_sizeObserver) m_sizeObserver(size);
    tellSizeChanged();
}

void Director::tellSizeChanged() {
    std::vector<std::shared_ptr<Scene>> scenes = m_stack;
    if (m_running && !inStack(m_running.get())) scenes.push_back(m_running);
    std::vector<std::shared_ptr<Node>> nodes;
    for (const auto& scene : scenes) {
        // A transition holds the scenes it moves between.
        if (TransitionScene* transition = asTransition(scene)) {
            for (const auto& inner : {transition->getOutScene(), transition->getInScene()})
                if (inner && !inStack(inner.get())) collect(inner, nodes);
        }
        collect(scene, nodes);
    }
    for (const auto& node : nodes) node->visibleSizeChanged();
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    pushScene(std::move(scene));
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    m_stack.push_back(scene);
    m_next = std::move(scene);
}

void Director::popScene() {
    if (m_stack.size() <= 1) return end();
    m_stack.pop_back();
    m_next = m_stack.back();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (m_stack.empty()) return runWithScene(std::move(scene));
    m_stack.back() = scene;
    m_next = std::move(scene);
}

void Director::end() {
    m_ended = true;
}

bool Director::inStack(const Scene* scene) const {
    return std::any_of(m_stack.begin(), m_stack.end(),
                       [scene](const auto& s) { return s.get() == scene; });
}

void Director::stepFrame(float dt) {
    if (m_ended) return purge();
    ++m_frames;
    if (m_next) switchToNext();
    if (!m_running) return;
    if (TransitionScene* transition = asTransition(m_running)) {
        transition->advance(dt);
        if (transition->isFinished()) finishTransition();
    }
    if (TransitionScene* transition = asTransition(m_running))
        advanceTree(transition->getInScene(), dt, m_frameNodes);
    else
        advanceTree(m_running, dt, m_frameNodes);
    if (m_navigation) m_navigation->frameStepped();
}

void Director::switchToNext() {
    std::shared_ptr<Scene> next = std::move(m_next);
    m_next.reset();
    m_events.cancelAllTouches();
    // A transition interrupted by another change ends at once.
    if (asTransition(m_running)) finishTransition();
    std::shared_ptr<Scene> old = m_running;
    if (old == next) return;
    if (old) old->onExit();
    TransitionScene* transition = asTransition(next);
    if (transition) transition->begin(old);
    m_running = next;
    if (!next->isRunning()) next->onEnter();
    if (old && !transition && !inStack(old.get())) old->cleanup();
}

void Director::finishTransition() {
    std::shared_ptr<Scene> transitionScene = m_running;
    TransitionScene* transition = asTransition(transitionScene);
    std::shared_ptr<Scene> in = transition->getInScene();
    std::shared_ptr<Scene> out = transition->getOutScene();
    transition->finish();
    std::replace(m_stack.begin(), m_stack.end(), transitionScene, in);
    m_running = in;
    transition->onExit();
    transition->cleanup();
    if (out && out != in && !inStack(out.get())) out->cleanup();
}

void Director::purge() {
    m_events.cancelAllTouches();
    if (m_running && m_running->isRunning()) m_running->onExit();
    if (TransitionScene* transition = asTransition(m_running)) {
        if (transition->getInScene()->isRunning()) transition->getInScene()->onExit();
        transition->getInScene()->cleanup();
    }
    if (m_running) m_running->cleanup();
    for (auto& scene : m_stack) scene->cleanup();
    m_stack.clear();
    m_running.reset();
    m_next.reset();
}

void Director::drawScene() {
    if (!m_graphics) return;
    m_graphics->beginFrame(m_clearColor);
    std::vector<DrawItem>& items = m_drawItems;
    items.clear();
    if (TransitionScene* transition = asTransition(m_running)) {
        if (transition->getOutScene()) appendDrawList(*transition->getOutScene(), items);
        appendDrawList(*transition->getInScene(), items);
    } else if (m_running) {
        appendDrawList(*m_running, items);
    }
    for (const DrawItem& item : items) item.node->draw(*m_graphics, item);
    m_graphics->endFrame();
}

void Director::mainLoop(float dt) {
    if (!m_animating) return;
    stepFrame(dt);
    drawScene();
}

Scene* Director::getInputScene() const {
    if (!m_running || asTransition(m_running) || m_ended) return nullptr;
    return m_running.get();
}

void Director::touchBegan(int id, Vec2 location) {
    if (m_inputObserver) m_inputObserver({InputEvent::Kind::TouchBegan, location});
    if (m_navigation) m_navigation->touchBegan();
    if (Scene* scene = getInputScene()) m_events.touchBegan(*scene, id, location);
}

void Director::touchMoved(int id, Vec2 location) {
    if (getInputScene()) m_events.touchMoved(id, location);
}

void Director::touchEnded(int id, Vec2 location) {
    if (getInputScene()) m_events.touchEnded(id, location);
}

void Director::touchCancelled(int id) {
    m_events.touchCancelled(id);
}

void Director::keyPressed(KeyCode key) {
    if (m_inputObserver) m_inputObserver({InputEvent::Kind::KeyPressed, {}, key});
    Scene* scene = getInputScene();
    if (!scene) return;
    if (m_navigation && m_navigation->takeKeyPress(key)) {
        if (std::find(m_takenKeys.begin(), m_takenKeys.end(), key) == m_takenKeys.end())
            m_takenKeys.push_back(key);
        return;
    }
    m_events.keyPressed(*scene, key);
}

void Director::keyReleased(KeyCode key) {
    if (m_inputObserver) m_inputObserver({InputEvent::Kind::KeyReleased, {}, key});
    const auto taken = std::find_if(m_takenKeys.begin(), m_takenKeys.end(),
                                    [key](KeyCode k) { return sameKey(k, key); });
    if (taken != m_takenKeys.end()) {
        m_takenKeys.erase(taken);
        return;
    }
    if (Scene* scene = getInputScene()) m_events.keyReleased(*scene, key);
}

void Director::reset() {
    purge();
    m_inputObserver = nullptr;
    m_sizeObserver = nullptr;
    m_navigation = nullptr;
    m_takenKeys.clear();
    m_ended = false;
    m_animating = true;
    m_displayStats = false;
    m_animationInterval = 1.0 / 60;
    m_frames = 0;
}

} // namespace stage

/*
 * Steps and draws a stack of scenes one frame at a time. Pushing or replacing a scene edits
 * m_stack and names m_next; the next stepFrame makes the switch, advances a transition, then runs
 * actions and updates over the tree. Drawing flattens the running scene into m_drawItems and
 * compares it with m_shown, the record of the last frame, to paint nothing, some areas or
 * everything. A key press passes the observer and the navigation before it reaches the scene's
 * listeners. timeUntilNextStep combines what the last step and the last draw found.
 */
#include "stage/director.h"

#include "stage/backend.h"
#include "stage/draw_list.h"
#include "stage/scene.h"
#include "stage/sprite_frame_cache.h"
#include "stage/transition.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Parents come before their children. The shared pointers keep a node alive even if a handler
// removes it from the tree meanwhile.
void collect(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Node>>& out) {
    out.push_back(node);
    for (const auto& child : node->getChildren()) collect(child, out);
}

// What a step of the tree found: actions still running, per-frame updates scheduled.
struct TreeActivity {
    bool actions = false;
    bool updates = false;
};

// Actions first, then per-frame updates, each over a snapshot of the tree in `nodes` (whose
// room is kept from frame to frame): handlers may change the tree.
TreeActivity advanceTree(const std::shared_ptr<Node>& root, float dt,
                         std::vector<std::shared_ptr<Node>>& nodes) {
    nodes.clear();
    collect(root, nodes);
    TreeActivity activity;
    for (const auto& node : nodes) {
        // Asked again for each node, since an earlier handler in this pass may have taken it out
        // of the running scene.
        if (!node->isRunning()) continue;
        node->getActionManager().update(dt);
        // Counted after the update, so an action that ends in this step no longer keeps the frame
        // loop awake.
        activity.actions = activity.actions || node->getNumberOfRunningActions() > 0;
    }
    for (const auto& node : nodes) {
        if (!node->isRunning() || !node->isUpdateScheduled()) continue;
        activity.updates = true;
        node->update(dt);
    }
    // Drops the references but keeps the capacity, so removed nodes do not live on until the next
    // frame.
    nodes.clear();
    return activity;
}

// Shift may be let go before Tab: the release of either Tab is the release of both.
// A key pressed with a modifier may be released without it (Shift or Ctrl let go first).
bool sameKey(KeyCode a, KeyCode b) {
    const auto tab = [](KeyCode k) { return k == KeyCode::Tab || k == KeyCode::BackTab; };
    const auto n = [](KeyCode k) { return k == KeyCode::N || k == KeyCode::CtrlN; };
    return a == b || (tab(a) && tab(b)) || (n(a) && n(b));
}

// The window pixels a node's own picture may cover: its content rectangle, transformed.
Rect boxOf(const DrawItem& item) {
    return transformRect({{0, 0}, item.node->getContentSize()}, item.world);
}

// Null for an ordinary scene and for an empty pointer, so callers may pass m_running unchecked.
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
    m_needsRedraw = true;
    if (m_sizeObserver) m_sizeObserver(size);
    tellSizeChanged();
}

void Director::layOutAgain() {
    m_needsRedraw = true;
    tellSizeChanged();
}

void Director::tellSizeChanged() {
    // Works on copies: visibleSizeChanged may change the stack or the trees, so every node is
    // gathered before the first is told.
    std::vector<std::shared_ptr<Scene>> scenes = m_stack;
    // A popped or replaced scene still runs until the next step and is told too.
    if (m_running && !inStack(m_running.get())) scenes.push_back(m_running);
    std::vector<std::shared_ptr<Node>> nodes;
    for (const auto& scene : scenes) {
        // A transition holds the scenes it moves between.
        if (TransitionScene* transition = asTransition(scene)) {
            // Scenes also in the stack are skipped here, or their nodes would be told twice.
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
    // Two pushes before a step leave both scenes in the stack, but only the second is entered; the
    // first is entered when a pop returns to it.
    m_stack.push_back(scene);
    m_next = std::move(scene);
}

void Director::popScene() {
    // The last scene stays in the stack; purge removes it at the next step.
    if (m_stack.size() <= 1) return end();
    m_stack.pop_back();
    m_next = m_stack.back();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (m_stack.empty()) return runWithScene(std::move(scene));
    // The replaced scene, if it was running, is still held by m_running until switchToNext lets it
    // exit.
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
    // Cleared before any handler runs, so that wakeWithin calls made during this step survive it.
    m_wakeIn = std::numeric_limits<double>::infinity();
    m_moving = false;
    m_updating = false;
    if (m_ended) return purge();
    ++m_frames;
    if (m_next) switchToNext();
    if (!m_running) return;
    if (TransitionScene* transition = asTransition(m_running)) {
        transition->advance(dt);
        // Done before the tree advances, so the incoming scene already runs as m_running in this
        // same step.
        if (transition->isFinished()) finishTransition();
    }
    // Looked up again because finishTransition may have replaced m_running.
    TransitionScene* transition = asTransition(m_running);
    const TreeActivity activity =
        advanceTree(transition ? transition->getInScene() : m_running, dt, m_frameNodes);
    m_moving = transition != nullptr || activity.actions;
    m_updating = activity.updates;
    if (m_navigation) m_navigation->frameStepped();
    SpriteFrameCache::getInstance()->restPictures([this] {
        // Rebuilds the list when called, so the nodes marked are those visible after this step's
        // actions and updates.
        collectDrawItems();
        for (const DrawItem& item : m_drawItems) item.node->markPicturesShown();
    });
}

double Director::timeUntilNextStep() const {
    if (m_ended || m_next || m_moving || m_drewChange) return 0;
    // With updates scheduled, a wake-up asked for in 2 seconds gives 0.25; without them it gives
    // 2.
    return m_updating ? std::min(m_wakeIn, kUpdateHeartbeat) : m_wakeIn;
}

void Director::wakeWithin(double seconds) {
    // The nearest deadline wins: asking for 3, then 0.5, then 1 leaves 0.5. A negative time counts
    // as 0.
    m_wakeIn = std::min(m_wakeIn, std::max(0.0, seconds));
}

void Director::switchToNext() {
    // Taken out first, so a scene change asked for by onExit or onEnter below is kept for the next
    // step.
    std::shared_ptr<Scene> next = std::move(m_next);
    m_next.reset();
    // Comes before onExit, while the old scene's listeners can still hear the cancellation.
    m_events.cancelAllTouches();
    // A transition interrupted by another change ends at once.
    if (asTransition(m_running)) finishTransition();
    std::shared_ptr<Scene> old = m_running;
    // A push undone by a pop before the step names the running scene again: it neither exits nor
    // enters.
    if (old == next) return;
    if (old) old->onExit();
    TransitionScene* transition = asTransition(next);
    // The transition receives the old scene after its exit and before its own onEnter; old is null
    // when nothing ran.
    if (transition) transition->begin(old);
    m_running = next;
    if (!next->isRunning()) next->onEnter();
    // A scene covered by a push is still in the stack and keeps its state. One left through a
    // transition is cleaned up by finishTransition.
    if (old && !transition && !inStack(old.get())) old->cleanup();
}

// Requires m_running to be a transition. The local pointers keep all three scenes alive while the
// stack and m_running let go of them.
void Director::finishTransition() {
    std::shared_ptr<Scene> transitionScene = m_running;
    TransitionScene* transition = asTransition(transitionScene);
    std::shared_ptr<Scene> in = transition->getInScene();
    std::shared_ptr<Scene> out = transition->getOutScene();
    transition->finish();
    // The incoming scene takes the transition's place: a stack of A and the transition becomes A
    // and the incoming scene, so a later pop returns to A.
    std::replace(m_stack.begin(), m_stack.end(), transitionScene, in);
    m_running = in;
    transition->onExit();
    transition->cleanup();
    // After a push the outgoing scene is still in the stack and must survive; after a replace it
    // is not and ends here.
    if (out && out != in && !inStack(out.get())) out->cleanup();
}

void Director::purge() {
    m_events.cancelAllTouches();
    if (m_running && m_running->isRunning()) m_running->onExit();
    if (TransitionScene* transition = asTransition(m_running)) {
        // The incoming scene is not in the stack until the transition finishes, so the loop below
        // would miss it.
        if (transition->getInScene()->isRunning()) transition->getInScene()->onExit();
        transition->getInScene()->cleanup();
    }
    if (m_running) m_running->cleanup();
    for (auto& scene : m_stack) scene->cleanup();
    m_stack.clear();
    m_running.reset();
    m_next.reset();
}

// The items hold plain node pointers, so the list is rebuilt before each draw and not used after
// the tree changes.
void Director::collectDrawItems() {
    std::vector<DrawItem>& items = m_drawItems;
    items.clear();
    if (TransitionScene* transition = asTransition(m_running)) {
        // The outgoing scene goes first, so the incoming one is drawn over it.
        if (transition->getOutScene()) appendDrawList(*transition->getOutScene(), items);
        appendDrawList(*transition->getInScene(), items);
    } else if (m_running) {
        appendDrawList(*m_running, items);
    }
}

const std::vector<Rect>& Director::getRedrawnAreas() const {
    // Static, so that the returned reference stays valid.
    static const std::vector<Rect> none;
    return m_drewPart ? m_redraw.areas() : none;
}

// Needs m_drawItems collected and, for a part, at least one area: the first area is what begins
// the frame.
void Director::paint(bool part) {
    m_drewPart = part;
    // What the frame shows, remembered first: the boxes of the items serve the areas below.
    rememberShown();
    if (!part) {
        m_graphics->beginFrame(m_clearColor);
        for (const DrawItem& item : m_drawItems) item.node->draw(*m_graphics, item);
    }
    for (std::size_t a = 0; part && a < m_redraw.areas().size(); ++a) {
        const Rect& area = m_redraw.areas()[a];
        if (a == 0)
            m_graphics->beginPartialFrame(m_clearColor, area);
        else
            m_graphics->nextPartialArea(m_clearColor, area);
        // Unchanged nodes that overlap the area are drawn again too, in drawing order, so what
        // lies under or over the change comes back. Index i names the same item in both lists.
        for (std::size_t i = 0; i < m_drawItems.size(); ++i)
            if (overlaps(m_shown[i].box, area))
                m_drawItems[i].node->draw(*m_graphics, m_drawItems[i]);
    }
    m_graphics->endFrame();
    ++m_drawnFrames;
    m_needsRedraw = false;
}

void Director::rememberShown() {
    // In the room the list already has: a steady frame allocates nothing.
    m_shown.clear();
    for (const DrawItem& item : m_drawItems)
        m_shown.push_back({item.node, item.world, item.opacity, item.color,
                           item.node->lookRevision(), boxOf(item)});
    m_shownClear = m_clearColor;
}

Director::Change Director::changeSinceShown() {
    m_redraw.clear();
    // Equal sizes also let the loop below use one index for both lists.
    if (m_needsRedraw || !(m_shownClear == m_clearColor) || m_shown.size() != m_drawItems.size())
        return Change::Whole;
    bool changed = false;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const Shown& shown = m_shown[i];
        // The remembered pointer is only compared, never followed: its node may no longer exist.
        const DrawItem& item = m_drawItems[i];
        // Another node in the drawing order: something was added, removed or reordered.
        if (shown.node != item.node) return Change::Whole;
        const Transform& a = shown.world;
        const Transform& b = item.world;
        if (shown.look == item.node->lookRevision() && shown.opacity == item.opacity &&
            shown.color == item.color && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d &&
            a.tx == b.tx && a.ty == b.ty)
            continue;
        changed = true;
        // Both places count: a node that moved must be erased where it was and drawn where it is.
        m_redraw.add(shown.box, m_visibleSize);
        m_redraw.add(boxOf(item), m_visibleSize);
    }
    if (!changed) return Change::None;
    // At 540 by 960 the limit is 259200 pixels; beyond it the whole picture is drawn. A part also
    // needs a back end that keeps the last picture.
    const bool most = m_redraw.pixels() > 0.5f * m_visibleSize.width * m_visibleSize.height;
    if (most || !m_graphics->keepsPicture()) return Change::Whole;
    return Change::Part;
}

void Director::drawScene() {
    if (!m_graphics) return;
    collectDrawItems();
    paint(false);
    m_drewChange = true;
}

bool Director::drawSceneIfChanged() {
    if (!m_graphics) return false;
    collectDrawItems();
    const Change change = changeSinceShown();
    // A change wholly outside the window shows nothing.
    if (change == Change::Part && m_redraw.empty()) {
        // Remembered although nothing is drawn, so the next comparison starts from the new state.
        rememberShown();
        m_drewChange = false;
        return false;
    }
    m_drewChange = change != Change::None;
    if (m_drewChange) paint(change == Change::Part);
    return m_drewChange;
}

void Director::mainLoop(float dt) {
    // Pending scene changes wait as well, since only a step carries them out.
    if (!m_animating) return;
    stepFrame(dt);
    drawScene();
}

Scene* Director::getInputScene() const {
    if (!m_running || asTransition(m_running) || m_ended) return nullptr;
    return m_running.get();
}

void Director::touchBegan(int id, Vec2 location) {
    // The observer and the navigation hear of the touch even when no scene takes input.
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
    // Passed on without asking for an input scene, so a touch can be dropped at any time.
    m_events.touchCancelled(id);
}

void Director::keyPressed(KeyCode key) {
    if (key == KeyCode::None) return;
    if (m_inputObserver) m_inputObserver({InputEvent::Kind::KeyPressed, {}, key});
    Scene* scene = getInputScene();
    if (!scene) return;
    if (m_navigation && m_navigation->takeKeyPress(key)) {
        // A held key repeats its press but is released once, so it is listed once.
        if (std::find(m_takenKeys.begin(), m_takenKeys.end(), key) == m_takenKeys.end())
            m_takenKeys.push_back(key);
        return;
    }
    m_events.keyPressed(*scene, key);
}

void Director::keyReleased(KeyCode key) {
    if (key == KeyCode::None) return;
    if (m_inputObserver) m_inputObserver({InputEvent::Kind::KeyReleased, {}, key});
    // Checked before the input scene, so a release during a transition still clears its entry. A
    // taken BackTab is cleared by the release of Tab.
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
    // purge leaves this set; without clearing it, every later step would only purge again.
    m_ended = false;
    m_animating = true;
    m_displayStats = false;
    m_animationInterval = 1.0 / 60;
    m_frames = 0;
    m_drawnFrames = 0;
    m_needsRedraw = true;
    m_drewChange = true;
    // Makes timeUntilNextStep answer 0, so the first step is not held back by the infinite wait
    // set below.
    m_moving = true;
    m_updating = false;
    m_wakeIn = std::numeric_limits<double>::infinity();
    m_shown.clear();
}

} // namespace stage

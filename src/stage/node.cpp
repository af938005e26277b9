/*
 * Keeps the scene tree: who owns whom, draw order, running state, transforms, and the opacity and
 * colour passed down from ancestors. A parent holds its children by shared pointer and they point
 * back with a raw one, so insertChild and detachChild update both sides together. They also send
 * enter and exit calls, so a child's running state follows its parent's. Sorting is put off:
 * insertions and z-order changes mark the list stale, and sortedChildren sorts it on demand.
 */
#include "stage/node.h"

#include "stage/action.h"
#include "stage/event_listener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

std::shared_ptr<Node> Node::create() {
    return std::make_shared<Node>();
}

namespace {

// Main-thread only, like the scene graph itself.
std::uint64_t g_looks = 0;

} // namespace

// Look stamps come from one counter shared by all nodes, so a new node does not repeat a stamp
// that another node has had.
Node::Node() : m_look(++g_looks) {}

void Node::lookChanged() {
    m_look = ++g_looks;
}

void Node::setContentSize(Size size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    lookChanged();
}

void Node::setFlippedX(bool flipped) {
    if (flipped == m_flippedX) return;
    m_flippedX = flipped;
    lookChanged();
}

Node::~Node() {
    // Children held elsewhere outlive this node, and their raw parent pointer would dangle.
    for (auto& child : m_children) child->m_parent = nullptr;
}

std::uint8_t Node::getDisplayedOpacity() const {
    unsigned opacity = m_opacity;
    // The walk stops at the first ancestor that does not cascade, even if those above it do.
    // Opacity 128 under a cascading parent at 128 shows as 128 * 128 / 255 = 64.
    for (const Node* p = m_parent; p && p->m_cascadeOpacity; p = p->m_parent)
        opacity = opacity * p->m_opacity / 255;
    return static_cast<std::uint8_t>(opacity);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = m_color.r, g = m_color.g, b = m_color.b;
    for (const Node* p = m_parent; p && p->m_cascadeColor; p = p->m_parent) {
        r = r * p->m_color.r / 255;
        g = g * p->m_color.g / 255;
        b = b * p->m_color.b / 255;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

void Node::setLocalZOrder(int z) {
    if (z == m_localZ) return;
    m_localZ = z;
    if (!m_parent) return;
    // A reordered child counts as the latest arrival among its new z-order peers.
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::shared_ptr<Node>& n) { return n.get() == this; });
    // Moving the child to the end lets the stable sort place it after its new peers. With A and B
    // at 0 and C at 1, setting A to 1 gives B, C, A; without the move A would come before C.
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
    m_parent->m_childrenSorted = false;
}

void Node::addChild(std::shared_ptr<Node> child) {
    if (!child) return;
    // Read before the call, because the order of evaluating arguments is unspecified and the move
    // could empty child first.
    const int z = child->m_localZ;
    insertChild(std::move(child), z);
}

void Node::addChild(std::shared_ptr<Node> child, int localZ) {
    insertChild(std::move(child), localZ);
}

void Node::addChild(std::shared_ptr<Node> child, int localZ, int tag) {
    if (!child) return;
    child->m_tag = tag;
    insertChild(std::move(child), localZ);
}

void Node::addChild(std::shared_ptr<Node> child, int localZ, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    insertChild(std::move(child), localZ);
}

void Node::insertChild(std::shared_ptr<Node> child, int localZ) {
    // A node that already has a parent is ignored, not moved; it must be removed from the old
    // parent first.
    if (!child || child->m_parent || child.get() == this) return;
    child->m_localZ = localZ;
    child->m_parent = this;
    m_children.push_back(child);
    m_childrenSorted = false;
    // Entering comes last, so the child's handlers already find it in the tree with its parent
    // set.
    if (m_running) child->onEnter();
}

// Searches direct children only. Among duplicates the first in the current list order wins, and
// sorting can change which that is.
Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : m_children)
        if (child->m_name == name) return child.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : m_children)
        if (child->m_tag == tag) return child.get();
    return nullptr;
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Keeps the child alive until it has left the tree, whatever its exit handlers do.
    std::shared_ptr<Node> child = m_children[index];
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    // The child is already out of the list here, but its parent pointer is cleared only at the
    // end, so exit and cleanup handlers can still reach the parent.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    // Returns straight after detaching, since the indexes have shifted. A null child matches
    // nothing, so removing by an unknown name or tag does nothing.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child) return detachChild(i, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

// Takes the last child each time and checks the list afresh, so exit handlers may change it
// meanwhile.
void Node::removeAllChildren(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // This may destroy the node if the parent held the last reference, so no member may be used
    // afterwards.
    if (m_parent) m_parent->removeChild(this, cleanup);
}

const std::vector<std::shared_ptr<Node>>& Node::sortedChildren() {
    if (!m_childrenSorted) {
        std::stable_sort(m_children.begin(), m_children.end(),
                         [](const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) {
                             return a->m_localZ < b->m_localZ;
                         });
        m_childrenSorted = true;
    }
    return m_children;
}

void Node::onEnter() {
    m_running = true;
    // Handlers may add or remove children, so the loop runs over a copy, which also keeps them
    // alive. A child added meanwhile is entered by insertChild, as m_running is already true, and
    // is not in the copy to be entered twice.
    const auto children = m_children;
    for (const auto& child : children) child->onEnter();
}

void Node::onExit() {
    m_running = false;
    const auto children = m_children;
    for (const auto& child : children) child->onExit();
}

void Node::cleanup() {
    m_actions.removeAll();
    m_listeners.clear();
    m_updateScheduled = false;
    const auto children = m_children;
    for (const auto& child : children) child->cleanup();
}

Transform Node::getNodeToParentTransform() const {
    // Rotation is in degrees and clockwise for positive values: at 90 the x axis maps to (0, -1),
    // which is down.
    const float radians = m_rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    Transform t{cosR * m_scaleX, -sinR * m_scaleX, sinR * m_scaleY,
                cosR * m_scaleY, m_position.x,     m_position.y};
    const Vec2 anchor{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    // Shifts the translation so that the anchor lands on the position. A 100 by 50 node anchored
    // at (0.5, 0.5) and placed at (200, 100), unrotated and unscaled, has its origin at (150, 75).
    const Vec2 shifted = t.apply(anchor);
    t.tx -= shifted.x - m_position.x;
    t.ty -= shifted.y - m_position.y;
    return t;
}

Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    // Each parent multiplies from the left, so its transform applies after those of its
    // descendants.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Transform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    return transformRect({{0, 0}, getContentSize()}, getNodeToParentTransform());
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

Action* Node::runAction(std::shared_ptr<Action> action) {
    // Taken before the move, which leaves action empty.
    Action* raw = action.get();
    m_actions.add(std::move(action), this);
    return raw;
}

void Node::update(float) {}

void Node::addEventListener(std::shared_ptr<EventListener> listener) {
    if (listener) m_listeners.push_back(std::move(listener));
}

void Node::removeEventListener(EventListener* listener) {
    // Adding does not check for duplicates, so this drops every entry for the listener.
    std::erase_if(m_listeners, [listener](const auto& l) { return l.get() == listener; });
}

void Node::removeAllEventListeners() {
    m_listeners.clear();
}

void Node::draw(GraphicsBackend&, const DrawItem&) {}

void Node::placeAt(Vec2 position) {
    // The delta is measured from the resting position, not the current one, and must be read
    // before the actions are translated. At x = 30 with a resting x of 50, placing at 80 gives a
    // delta of 30 and moves the node to 60, keeping its offset of 20.
    const Vec2 delta = position - m_actions.restingPosition(m_position);
    m_position = m_position + delta;
    m_actions.translate(delta);
}

} // namespace stage

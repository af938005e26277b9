#pragma once

#include "stage/action_manager.h"
#include "stage/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class EventListener;
class GraphicsBackend;
struct DrawItem;

// The scene-graph node every drawn or grouping object derives from.
//
// Ownership: nodes live in std::shared_ptr. A parent owns its children (it holds their
// shared_ptr); the child's parent pointer is a plain back pointer. Code outside the graph may
// keep raw pointers to nodes it knows are still attached, or shared_ptr to keep one alive.
//
// Geometry: the position is where the anchor point (a fraction of the content size, (0,0) the
// bottom-left corner) sits in the parent's space. Rotation is in degrees, clockwise.
//
// Drawing order: nodes are drawn by ascending global z-order; among equal global z-orders in
// scene-graph order: children with a negative local z-order before their parent, the others
// after it, each group by local z-order and then by the order they were added.
//
// Running: a node is running while it is attached to the scene the director runs. Its actions
// advance, its per-frame update is called and its event listeners fire only while it runs.
// Removing a node with clean-up (the default) stops its actions and drops its listeners.
class Node : public std::enable_shared_from_this<Node> {
public:
    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    Vec2 getPosition() const { return m_position; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    Vec2 getAnchorPoint() const { return m_anchor; }
    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return m_contentSize; }

    void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    void setScale(float scaleX, float scaleY) { m_scaleX = scaleX, m_scaleY = scaleY; }
    void setScaleX(float scale) { m_scaleX = scale; }
    void setScaleY(float scale) { m_scaleY = scale; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }

    void setColor(Color3B color) { m_color = color; }
    Color3B getColor() const { return m_color; }
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    // When enabled, the children's displayed opacity (colour) is multiplied by this node's.
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Mirrors the node's own picture left to right; children are not affected.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return m_flippedX; }

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZ; }
    void setGlobalZOrder(float z) { m_globalZ = z; }
    float getGlobalZOrder() const { return m_globalZ; }

    // A node that already has a parent is not added again.
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int localZ);
    void addChild(std::shared_ptr<Node> child, int localZ, int tag);
    void addChild(std::shared_ptr<Node> child, int localZ, const std::string& name);
    const std::vector<std::shared_ptr<Node>>& getChildren() const { return m_children; }
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    Node* getParent() const { return m_parent; }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Children in drawing order (local z-order, then order of arrival).
    const std::vector<std::shared_ptr<Node>>& sortedChildren();

    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops the actions and drops the listeners of this node and all its descendants.
    virtual void cleanup();

    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;

    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions() { m_actions.removeAll(); }
    void stopAction(Action* action) { m_actions.remove(action); }
    void stopActionByTag(int tag) { m_actions.removeByTag(tag); }
    std::size_t getNumberOfRunningActions() const { return m_actions.count(); }
    ActionManager& getActionManager() { return m_actions; }
    // Lays the node out at a new place: where it rests (where its running moves leave it, or
    // where it is) becomes `position`, and the moves keep their place in time, shifted with it.
    void placeAt(Vec2 position);
    // Where the node comes to rest when its running moves end.
    Vec2 restingPosition() const { return m_actions.restingPosition(m_position); }

    // The visible size changed: the node lays itself out again. Nothing by default; screens
    // override it. The director calls it on every node of every scene, parents first.
    virtual void visibleSizeChanged() {}

    // Per-frame update, called by the director with the frame's time step while running.
    void scheduleUpdate() { m_updateScheduled = true; }
    void unscheduleUpdate() { m_updateScheduled = false; }
    bool isUpdateScheduled() const { return m_updateScheduled; }
    virtual void update(float dt);

    // Attaches a listener to this node; it lives until the node is cleaned up or it is removed.
    void addEventListener(std::shared_ptr<EventListener> listener);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    const std::vector<std::shared_ptr<EventListener>>& getEventListeners() const {
        return m_listeners;
    }

    // Draws this node's own picture (not its children) with the item's world transform.
    virtual void draw(GraphicsBackend& graphics, const DrawItem& item);
    // Changes whenever the node's own picture may draw differently with the same transform,
    // colour and opacity: its size, mirroring, or what a subclass draws (a frame, a text). No
    // two nodes, nor two states of one node, share a number, so a node made where another was
    // freed never passes for it.
    std::uint64_t lookRevision() const { return m_look; }
    // The pictures this node draws are on the screen now, so they are kept loaded; nothing by
    // default.
    virtual void markPicturesShown() {}

protected:
    // Subclasses call it when what they draw changes.
    void lookChanged();

private:
    void insertChild(std::shared_ptr<Node> child, int localZ);
    void detachChild(std::size_t index, bool cleanup);

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    Color3B m_color;
    std::uint8_t m_opacity = 255;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_visible = true;
    bool m_flippedX = false;
    bool m_running = false;
    bool m_updateScheduled = false;
    bool m_childrenSorted = true;
    std::string m_name;
    int m_tag = -1;
    int m_localZ = 0;
    float m_globalZ = 0;
    std::uint64_t m_look;
    Node* m_parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_children;
    ActionManager m_actions;
    std::vector<std::shared_ptr<EventListener>> m_listeners;
};

} // namespace stage

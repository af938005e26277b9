/*
 * Turns touches into item presses and callbacks, and keeps each item's look in step with its
 * enabled and selected state. A Menu's touch listener picks the topmost usable item when a touch
 * begins and holds it in m_pressed until the touch ends or is cancelled. In between, moves select
 * and unselect that item, and a release on it runs its callback. The item classes override the
 * state setters, call the base version to change the flags, and then update pictures, scale or
 * colour from them.
 */
#include "stage/menu.h"

#include "stage/director.h"
#include "stage/event_listener.h"

#include <algorithm>

namespace stage {

namespace {

// Pictures sit with their bottom-left corner on the item's.
void placeImage(Node& image) {
    image.setAnchorPoint({0, 0});
    image.setPosition(0, 0);
}

} // namespace

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

// The flag changes before the virtual unselected() runs, so an override that redraws the item
// already sees it as disabled.
void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled && m_selected) unselected();
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::activate() {
    if (m_enabled && m_callback) {
        const Callback callback = m_callback; // the callback may replace or destroy the item
        callback(this);
    }
}

// The point is brought into the item's own space, so rotation and scale count. An item 100 wide at
// scale 1.1 is hit across 110 units of its parent.
bool MenuItem::containsWorldPoint(Vec2 point) const {
    const Size size = getContentSize();
    return Rect{{0, 0}, size}.containsPoint(convertToNodeSpace(point));
}

std::shared_ptr<MenuItemSprite> MenuItemSprite::create(std::shared_ptr<Node> normal,
                                                       std::shared_ptr<Node> selected,
                                                       std::shared_ptr<Node> disabled,
                                                       Callback callback) {
    return std::make_shared<MenuItemSprite>(std::move(normal), std::move(selected),
                                            std::move(disabled), std::move(callback));
}

MenuItemSprite::MenuItemSprite(std::shared_ptr<Node> normal, std::shared_ptr<Node> selected,
                               std::shared_ptr<Node> disabled, Callback callback) {
    setCallback(std::move(callback));
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
}

// The new picture must not have a parent yet, since addChild ignores one that has. The old one is
// removed with clean-up, which ends its actions and listeners.
void MenuItemSprite::replaceImage(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image) {
    if (slot == image) return;
    if (slot) removeChild(slot.get());
    slot = std::move(image);
    if (slot) {
        placeImage(*slot);
        addChild(slot);
    }
    showCurrentImage();
}

void MenuItemSprite::setNormalImage(std::shared_ptr<Node> image) {
    // A null picture leaves the item's size as it was. Passing the same picture again still
    // refreshes the size, although replaceImage then returns early.
    if (image) setContentSize(image->getContentSize());
    replaceImage(m_normal, std::move(image));
}

void MenuItemSprite::setSelectedImage(std::shared_ptr<Node> image) {
    replaceImage(m_selectedImage, std::move(image));
}

void MenuItemSprite::setDisabledImage(std::shared_ptr<Node> image) {
    replaceImage(m_disabled, std::move(image));
}

// The normal picture stands in wherever the state has no picture of its own. Without a normal
// picture either, all the others are hidden.
void MenuItemSprite::showCurrentImage() {
    Node* shown = m_normal.get();
    if (!isEnabled() && m_disabled)
        shown = m_disabled.get();
    else if (isEnabled() && isSelected() && m_selectedImage)
        shown = m_selectedImage.get();
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // The base class calls unselected() only for a selected item, so the other cases need this
    // refresh.
    showCurrentImage();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

std::shared_ptr<MenuItemLabel> MenuItemLabel::create(std::shared_ptr<Label> label,
                                                     Callback callback) {
    return std::make_shared<MenuItemLabel>(std::move(label), std::move(callback));
}

MenuItemLabel::MenuItemLabel(std::shared_ptr<Label> label, Callback callback)
    : m_label(std::move(label)) {
    setCallback(std::move(callback));
    // Without a label the item keeps its callback but has no size taken from one.
    if (!m_label) return;
    placeImage(*m_label);
    setContentSize(m_label->getContentSize());
    addChild(m_label);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Repeated calls must stop here: disabling twice would save the grey as the enabled colour.
    if (enabled == isEnabled()) return;
    if (!enabled) m_enabledColor = getColor();
    MenuItem::setEnabled(enabled);
    // The colour cascades to the label, so a white label shows as 255 * 126 / 255 = 126 per
    // channel. A colour set while disabled is replaced by the saved one on enabling.
    setColor(enabled ? m_enabledColor : Color3B{126, 126, 126});
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    // Grows about the middle, where the anchor is. Both scales are absolute, so they replace a
    // scale set from outside.
    setScale(1.1f);
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    setScale(1.0f);
}

std::shared_ptr<Menu> Menu::create() {
    return std::make_shared<Menu>();
}

// Null items and items that already have a parent are skipped by addChild. At equal z-order, later
// items lie above earlier ones.
std::shared_ptr<Menu> Menu::create(const std::vector<std::shared_ptr<MenuItem>>& items) {
    auto menu = std::make_shared<Menu>();
    for (const auto& item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setContentSize(Director::getInstance()->getVisibleSize());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The listener belongs to this menu and dies with it, so it may hold a plain pointer.
    listener->onTouchBegan = [this](const Touch& t) { return touchBegan(t); };
    listener->onTouchMoved = [this](const Touch& t) { touchMoved(t); };
    listener->onTouchEnded = [this](const Touch& t) { touchEnded(t); };
    listener->onTouchCancelled = [this](const Touch&) { touchCancelled(); };
    addEventListener(listener);
}

MenuItem* Menu::itemAt(Vec2 location) {
    const auto& children = sortedChildren();
    // Goes backwards through the drawing order, so where items overlap the one on top gets the
    // touch. Children that are not menu items are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    // While one touch holds an item, a second touch is refused.
    if (!m_enabled || m_pressed) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    // Shared ownership keeps the item alive if it is removed from the menu during the press.
    m_pressed = std::static_pointer_cast<MenuItem>(item->shared_from_this());
    item->selected();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (!m_pressed) return;
    // An item disabled during the press counts as left. The setters below run only when the state
    // changes, not on every move.
    const bool inside = m_pressed->isEnabled() && m_pressed->containsWorldPoint(touch.location);
    if (inside && !m_pressed->isSelected()) m_pressed->selected();
    if (!inside && m_pressed->isSelected()) m_pressed->unselected();
}

void Menu::touchEnded(const Touch& touch) {
    // The menu lets go of the item before any callback runs, while this local keeps the item alive
    // to the end.
    const std::shared_ptr<MenuItem> item = std::move(m_pressed);
    m_pressed.reset();
    if (!item) return;
    // Must be worked out before unselected(), which clears the flag and can shrink the item, and
    // with it the area that is hit.
    const bool activate = item->isSelected() && item->containsWorldPoint(touch.location);
    item->unselected();
    // An item taken out of the menu during the press does not fire. This comes last, so nothing of
    // the menu is used after the callback.
    if (activate && m_enabled && item->getParent() == this) item->activate();
}

void Menu::touchCancelled() {
    if (m_pressed) m_pressed->unselected();
    m_pressed.reset();
}

} // namespace stage

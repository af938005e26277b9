#pragma once

#include "stage/event_listener.h"
#include "stage/label.h"
#include "stage/node.h"

#include <functional>
#include <memory>
#include <vector>

namespace stage {

// A pressable item of a Menu, anchored in its middle. Its opacity and colour cascade to its
// pictures and caption.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    MenuItem();

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    // Runs the callback if the item is enabled.
    void activate();
    // Whether a point in world space falls on the item's content rectangle.
    bool containsWorldPoint(Vec2 point) const;

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

// An item shown by pictures: the normal one, the selected one while pressed (if there is one)
// and the disabled one while disabled (if there is one). Its size is the normal picture's.
class MenuItemSprite : public MenuItem {
public:
    static std::shared_ptr<MenuItemSprite> create(std::shared_ptr<Node> normal,
                                                  std::shared_ptr<Node> selected = nullptr,
                                                  std::shared_ptr<Node> disabled = nullptr,
                                                  Callback callback = {});
    MenuItemSprite(std::shared_ptr<Node> normal, std::shared_ptr<Node> selected,
                   std::shared_ptr<Node> disabled, Callback callback);

    void setNormalImage(std::shared_ptr<Node> image);
    void setSelectedImage(std::shared_ptr<Node> image);
    void setDisabledImage(std::shared_ptr<Node> image);
    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selectedImage.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(std::shared_ptr<Node>& slot, std::shared_ptr<Node> image);
    void showCurrentImage();

    std::shared_ptr<Node> m_normal;
    std::shared_ptr<Node> m_selectedImage;
    std::shared_ptr<Node> m_disabled;
};

// An item shown by a label; it grows a little while pressed and greys while disabled.
class MenuItemLabel : public MenuItem {
public:
    static std::shared_ptr<MenuItemLabel> create(std::shared_ptr<Label> label,
                                                 Callback callback = {});
    MenuItemLabel(std::shared_ptr<Label> label, Callback callback);

    Label* getLabel() const { return m_label.get(); }
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    std::shared_ptr<Label> m_label;
    Color3B m_enabledColor;
};

// Holds menu items and turns touches into item activations. An item is activated when a touch
// that began on it ends on it; moving off the item unselects it until the touch comes back.
// Disabled or hidden items and a disabled menu ignore touches. The menu claims and swallows
// the touches that begin on an item. It sits at (0, 0) and fills the visible area.
class Menu : public Node {
public:
    static std::shared_ptr<Menu> create();
    static std::shared_ptr<Menu> create(const std::vector<std::shared_ptr<MenuItem>>& items);
    Menu();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    MenuItem* itemAt(Vec2 location);
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();

    bool m_enabled = true;
    std::shared_ptr<MenuItem> m_pressed;
};

} // namespace stage

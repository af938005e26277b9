#pragma once

#include "stage/geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace stage {

// One finger (or the mouse) on the screen, in window pixels from the bottom-left corner.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 startLocation;
    Vec2 previousLocation;
    Vec2 getLocation() const { return location; }
    Vec2 getStartLocation() const { return startLocation; }
};

// Key codes as the game knows them; the phone's back key (and Escape/Backspace on a desktop)
// is 6. Letters are their capital ASCII codes.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Enter = 7,
    Space = 8,
    Left = 9,
    Right = 10,
    Up = 11,
    Down = 12,
    Tab = 13,
    BackTab = 14, // Shift+Tab
    Home = 15,
    End = 16,
    CtrlN = 17,
    CtrlQ = 18,
    CtrlZ = 19,
    F1 = 20,
    A = 'A',
    C = 'C',
    D = 'D',
    H = 'H',
    N = 'N',
    R = 'R',
    S = 'S',
    U = 'U',
    W = 'W',
};

// The key's name in scripts ("back", "enter", "tab", "shift+tab", "w" ...), and the key of a
// name (None for an unknown one).
const char* keyName(KeyCode key);
KeyCode keyByName(const std::string& name);

class EventListener {
public:
    virtual ~EventListener() = default;
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_enabled = true;
};

// A single-touch listener. A listener whose began callback returns true claims the touch and
// receives its moves, end or cancellation; with swallowing on, listeners below it are not
// asked about a touch it claimed.
class EventListenerTouchOneByOne : public EventListener {
public:
    static std::shared_ptr<EventListenerTouchOneByOne> create() {
        return std::make_shared<EventListenerTouchOneByOne>();
    }
    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

private:
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static std::shared_ptr<EventListenerKeyboard> create() {
        return std::make_shared<EventListenerKeyboard>();
    }
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

} // namespace stage

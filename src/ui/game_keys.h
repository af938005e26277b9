#pragma once
// GameKeys: the keys that mean the same on every screen of the desktop game, before the
// keyboard's focus ring gets a key. F1 shows the list of keys (and the next key or touch takes
// it away, doing nothing else); Ctrl+Q ends the game as closing its window does.

#include "stage/director.h"

#include <functional>
#include <memory>

class KeyboardFocus;
class KeysHelpLayer;

class GameKeys : public stage::KeyboardNavigation {
public:
    explicit GameKeys(KeyboardFocus& focus) : m_focus(focus) {}
    bool takeKeyPress(stage::KeyCode key) override;
    void touchBegan() override;
    void frameStepped() override;
    // As at the game's start: no list of keys, the keyboard not in use.
    void reset();

    // What Ctrl+Q does: the application keeps what must be kept and ends the game.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }
    // The list of keys while it is up; null otherwise.
    const KeysHelpLayer* help() const { return m_help.get(); }

private:
    void showHelp();
    void closeHelp();

    KeyboardFocus& m_focus;
    std::shared_ptr<KeysHelpLayer> m_help;
    std::function<void()> m_quit;
};

// The game's own, over the one keyboard focus.
GameKeys& gameKeys();

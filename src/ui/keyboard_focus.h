#pragma once
// KeyboardFocus: playing the game's screens from a keyboard. Tab, Shift+Tab and the arrow keys
// move a focus ring between the buttons a tap could reach, in reading order; Enter or Space
// presses the one it is on. A screen may act on keys itself first (the match moves its board
// cursor with the arrows). The ring and the screen's cursor show from the first key press that
// moves the focus and go with the next touch: a player who never uses the keyboard never sees
// them. The back key is the screens' own business and is never taken.

#include "stage/director.h"
#include "ui/focus_stop.h"

#include <memory>
#include <string>
#include <vector>

class TLayer;

namespace stage {
class Scene;
class SlicedSprite;
} // namespace stage

class KeyboardFocus : public stage::KeyboardNavigation {
public:
    bool takeKeyPress(stage::KeyCode key) override;
    void touchBegan() override;
    void frameStepped() override;

    // As at the game's start: the keyboard not in use and no ring anywhere.
    void reset();

    // Whether the keyboard is in use (since a key press, until a touch).
    bool isActive() const { return m_active; }
    // Whether the screen's own focus shows: the keyboard is in use and the ring is on no button.
    bool showsOwnFocus() const;
    // The node the ring is on, or null.
    stage::Node* focused() const { return m_target.lock().get(); }

private:
    // The screen's layers the keyboard can reach (topmost first, down to the first dialog) and
    // their stops in reading order.
    struct Reach {
        std::vector<TLayer*> layers;
        std::vector<FocusStop> stops;
        bool ownFocus = false;
        KeyboardLook look; // how the marks look on this screen
    };
    Reach reachOf(stage::Scene& scene) const;
    int indexOfTarget(const Reach& reach) const;
    void settleTarget(const Reach& reach);
    void step(const Reach& reach, int direction);
    // To the nearest button above (upwards 1) or below (-1) the ring; false when there is none.
    bool stepVertically(const Reach& reach, int upwards);
    void placeRing(stage::Scene* scene, const KeyboardLook& look);

    bool m_active = false;
    std::weak_ptr<stage::Node> m_target;
    bool m_targetChosen = false; // by the player, not by the screen
    std::shared_ptr<stage::SlicedSprite> m_ring;
    std::string m_ringFrame;
};

// The game's one keyboard focus; the game installs it in the director.
KeyboardFocus& keyboardFocus();

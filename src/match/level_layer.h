#pragma once
// levelLayer: the match screen. It owns the match controller, calls it once per frame, hands
// it every touch that begins on the screen and handles the keys: at game over any key leaves
// the match, in play the back key opens the quit dialog. From a keyboard, the board's cursor is
// the screen's own focus while a game is on; between games the ring starts on a pop-up's
// "skip", else on "replay".

#include "match/level.h"
#include "ui/t_layer.h"

#include <memory>

namespace stage {
class Scene;
}

class levelLayer : public TLayer {
public:
    // A new scene holding a new match layer on the game's long-lived objects; the layer is
    // published in g_levelTLayer. The caller pushes the scene.
    static std::shared_ptr<stage::Scene> createScene();

    explicit levelLayer(MatchServices services);
    ~levelLayer() override;

    void update(float dt) override;
    // Back from a screen over the match (the review may have changed the reading aids).
    void onEnter() override;
    void onKeyReleased(stage::KeyCode key) override;
    // The match follows the window (level::followWindow).
    void layoutScreen() override;
    bool takeKey(stage::KeyCode key) override { return m_level->keyboardKey(key); }
    bool hasOwnFocus() const override;
    stage::Node* preferredFocus() const override;
    std::optional<KeyboardLook> keyboardLook() const override;
    // The quit or rate dialog has finished closing.
    void killQuitMenu();

    level& controller() { return *m_level; }

private:
    std::unique_ptr<level> m_level;
};

// The game's long-lived objects, as a match (or the title's demo) uses them.
MatchServices gameServices();

// The match layer while it exists; null otherwise.
extern levelLayer* g_levelTLayer;

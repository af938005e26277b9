#pragma once
// levelWarnLayer: the Gomoku overline warning. A line longer than five does not win; the first
// time a player makes one in a game, this overlay says so over a dimmed board. The match stands
// still under it. A touch, the button or the back key closes it once the veil is in; when the
// veil is out the match removes it on its next frame (never from inside the overlay's own
// animation).

#include "ui/t_layer.h"

class levelWarnLayer : public TLayer {
public:
    levelWarnLayer();
    ~levelWarnLayer() override;

    void onKeyReleased(stage::KeyCode key) override;
    // The player's answer; taken once, and only once the veil has faded in.
    void okCallback();
    bool isReady() const { return m_ready; }
    // The answer was given and the veil has faded out.
    bool isClosed() const { return m_closed; }

private:
    bool m_closed = false;
    stage::Sprite* m_veil = nullptr;
    stage::Node* m_button = nullptr;
    stage::Node* m_text = nullptr;
    bool m_ready = false;
};

// The warning while it is open; null otherwise.
extern levelWarnLayer* g_warnLayer;

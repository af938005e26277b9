#pragma once
// levelWarnLayer: the Gomoku overline warning. A line longer than five does not win; the first
// time a player makes one in a game, this overlay says so over a dimmed board. The match stands
// still under it. A touch, the button or the back key closes it once the veil is in; when the
// veil is out the match removes it on its next frame.

#include "match/match_overlay.h"

class levelWarnLayer : public MatchOverlay {
public:
    explicit levelWarnLayer(ScreenServices services);
    ~levelWarnLayer() override;

    // The player's answer; taken once, and only once the veil has faded in.
    void okCallback();

protected:
    void answerTouch(stage::Vec2) override { okCallback(); }
    void answerBack() override { okCallback(); }

private:
    stage::Node* m_button = nullptr;
    stage::Node* m_text = nullptr;
};

// The warning while it is open; null otherwise.
extern levelWarnLayer* g_warnLayer;

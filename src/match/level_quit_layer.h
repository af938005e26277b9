#pragma once
// levelQuitLayer: "leave the match?" over the match, opened by the exit button or the back key
// in play. A touch that ends on the left half of the screen leaves; anywhere else, or the back
// key, stays.

#include "match/match_overlay.h"

class levelQuitLayer : public MatchOverlay {
public:
    levelQuitLayer();
    ~levelQuitLayer() override;

    void quitMenuYesCallback();
    void quitMenuNoCallback();

protected:
    void answerTouch(stage::Vec2 at) override;
    void answerBack() override { quitMenuNoCallback(); }

private:
    void leave();
    stage::Node* m_yes = nullptr;
    stage::Node* m_no = nullptr;
    stage::Node* m_title = nullptr;
};

// The quit dialog while it is open; null otherwise.
extern levelQuitLayer* g_quitLayer;

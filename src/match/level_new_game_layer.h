#pragma once
// levelNewGameLayer: "start a new game?" over a game that is on, opened by Ctrl+N. Yes leaves
// the game on the board unfinished and starts the next one against the same opponent, as Play
// again does at a game's end; no, or the back key, goes on with it. A touch that ends on the
// left half of the screen says yes.

#include "match/match_overlay.h"

class levelNewGameLayer : public MatchOverlay {
public:
    levelNewGameLayer();

    void yesCallback();
    void noCallback();

protected:
    void answerTouch(stage::Vec2 at) override;
    void answerBack() override { noCallback(); }

private:
    void hide();
    stage::Node* m_yes = nullptr;
    stage::Node* m_no = nullptr;
    stage::Node* m_title = nullptr;
};

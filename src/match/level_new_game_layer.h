#pragma once
// levelNewGameLayer: "start a new game?" over a game that is on, opened by Ctrl+N. Yes leaves
// the game on the board unfinished and starts the next one against the same opponent, as Play
// again does at a game's end; no, or the back key, goes on with it.

#include "match/match_question.h"

class levelNewGameLayer : public MatchQuestion {
public:
    explicit levelNewGameLayer(ScreenServices services) : MatchQuestion(services, "newgame") {}

protected:
    void answerYes() override;
};

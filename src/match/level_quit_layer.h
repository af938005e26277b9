#pragma once
// levelQuitLayer: "leave the match?" over the match, opened by the exit button or the back key
// in play. Yes leaves for the opponent menu; no, or the back key, stays.

#include "match/match_question.h"

class levelQuitLayer : public MatchQuestion {
public:
    explicit levelQuitLayer(ScreenServices services);
    ~levelQuitLayer() override;

protected:
    void answerYes() override;
};

// The quit dialog while it is open; null otherwise.
extern levelQuitLayer* g_quitLayer;

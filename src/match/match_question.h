#pragma once
// MatchQuestion: a yes-or-no question over the match (leave it? start a new game?). Its title
// stands over "yes" and "no"; a touch that ends on the left half of the screen says yes,
// anywhere else, or the back key, says no, after which the question goes and the match goes on.

#include "match/match_overlay.h"

#include <string>

class MatchQuestion : public MatchOverlay {
public:
    void quitMenuYesCallback();
    void quitMenuNoCallback();

protected:
    MatchQuestion(ScreenServices services, const std::string& titleId);
    void answerTouch(stage::Vec2 at) override;
    void answerBack() override { quitMenuNoCallback(); }
    // What yes does, once the answer is taken and its sound played.
    virtual void answerYes() = 0;
    // The title and the buttons leave to the right.
    void hide();

private:
    stage::Node* m_yes = nullptr;
    stage::Node* m_no = nullptr;
    stage::Node* m_title = nullptr;
};

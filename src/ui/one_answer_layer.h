#pragma once
// A dialog that takes one answer, and only once it is ready: the match's questions and
// messages, the leave question of the match's options and the statistics' reset question.
// It becomes ready when its entrance is done (or at once); the first answer after that is
// taken and any other is refused, so a double tap answers once. The back key gives its
// `answerBack`.

#include "ui/t_layer.h"

class OneAnswerLayer : public TLayer {
public:
    void onKeyReleased(stage::KeyCode key) override {
        if (key == stage::KeyCode::Back && m_ready) answerBack();
    }
    bool isReady() const { return m_ready; }

protected:
    void becomeReady() { m_ready = true; }
    // Whether an answer may be taken now; the first one takes it.
    bool takeAnswer() {
        if (!m_ready) return false;
        m_ready = false;
        return true;
    }
    // The back key's answer, the negative one; called only when ready.
    virtual void answerBack() = 0;

private:
    bool m_ready = false;
};

// A dialog takes one answer, and only once it is ready: taps before its entrance is done and a
// second tap after the first answer are refused, and the back key is an answer like the others.
#include "ui/one_answer_layer.h"

#include <gtest/gtest.h>

namespace {

class Question : public OneAnswerLayer {
public:
    void ready() { becomeReady(); }
    void tap() { answers += takeAnswer(); }
    int answers = 0;
    int backs = 0;

private:
    void answerBack() override {
        if (takeAnswer()) ++backs;
    }
};

TEST(OneAnswerLayer, TakesTheFirstAnswerOnceReadyAndNoOther) {
    Question early;
    early.tap();
    early.onKeyReleased(stage::KeyCode::Back);
    EXPECT_EQ(early.answers + early.backs, 0) << "not ready: its entrance is not done";
    early.ready();
    EXPECT_TRUE(early.isReady());
    early.tap();
    early.tap();
    early.onKeyReleased(stage::KeyCode::Back);
    EXPECT_EQ(early.answers, 1);
    EXPECT_EQ(early.backs, 0) << "the back key after the answer is refused";
    EXPECT_FALSE(early.isReady());

    Question back;
    back.ready();
    back.onKeyReleased(stage::KeyCode::Enter);
    EXPECT_TRUE(back.isReady()) << "only the back key answers by itself";
    back.onKeyReleased(stage::KeyCode::Back);
    back.tap();
    EXPECT_EQ(back.backs, 1);
    EXPECT_EQ(back.answers, 0);
}

} // namespace

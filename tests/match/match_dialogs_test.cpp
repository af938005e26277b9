// The dialogs over the match: leaving it, and the prompt to rate the game.

#include "match_fixture.h"

#include "app/globals.h"
#include "data/config_manager.h"
#include "match/level_layer.h"
#include "match/level_quit_layer.h"
#include "match/level_rate_layer.h"
#include "stage/director.h"

#include <algorithm>

namespace match_test {
namespace {

void pressBack() {
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
}

TEST_F(MatchTest, TheQuitDialogAnswersOnceAndOnlyAfterItsVeil) {
    beginMatch({{"players", "2"}, {"board_size", "4"}});
    tapCell("b2");
    waitTurn();
    tapButton("exit");
    frame();
    ASSERT_NE(g_quitLayer, nullptr);
    EXPECT_EQ(match().topState(), LS_SUB_MENU);
    tapAt({10, 400}); // during the veil: nothing
    frame();
    waitMs(600);
    ASSERT_NE(g_quitLayer, nullptr);
    ASSERT_TRUE(g_quitLayer->isReady());
    tapAt({500, 400}); // the right half: stay
    tapAt({10, 400});  // a second tap of the same double tap
    waitMs(700);
    EXPECT_EQ(g_quitLayer, nullptr) << "closed and removed";
    EXPECT_EQ(match().topState(), LS_PLAYER_TWO);
    EXPECT_FALSE(stage::Director::getInstance()->isEnded());
    EXPECT_EQ(g_confMan->getInt("playing"), 1);
    tapCell("c3"); // the game goes on
    waitTurn();
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);

    pressBack(); // the back key opens it as well, and answers "no"
    frame();
    ASSERT_NE(g_quitLayer, nullptr);
    pressBack(); // not ready yet: ignored
    waitMs(600);
    pressBack();
    waitMs(700);
    EXPECT_EQ(g_quitLayer, nullptr);
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
}

TEST_F(MatchTest, TheLeftHalfOfTheScreenLeavesTheMatchOnce) {
    beginMatch({{"players", "1"}, {"board_size", "5"}, {"opponentID", "3"}});
    const int starts = g_confMan->getInt("interCount");
    tapButton("exit");
    waitMs(600);
    tapAt({20, 900}); // anywhere on the left half, not only on "yes"
    tapAt({30, 900});
    waitMs(600);
    EXPECT_TRUE(stage::Director::getInstance()->isEnded()) << "the only scene was popped";
    EXPECT_FALSE(storedFile().contains("playing"));
    EXPECT_EQ(g_confMan->getInt("interCount"), starts);
    EXPECT_EQ(soundsPlayed("select.mp3"), 2) << "the exit button and one answer";
}

// Past the last threshold of games played, a won game brings the prompt once; "yes" stores
// "rated" before the store page opens, and no later game asks again.
TEST_F(MatchTest, TheRatePromptComesAfterTheFourthThresholdAndNeverAgain) {
    beginMatch({{"players", "1"},
                {"board_size", "3"},
                {"opponentID", "1"},
                {"GamesPlayedWeight", "1990"},
                {"currentThresholdLevel", "3"},
                {"rated", "0"}});
    winAgainstOpponentOne();
    const std::int64_t ended = clockMs;
    while (!g_rateLayer) {
        ASSERT_LT(clockMs - ended, 10000) << "no prompt";
        if (match().topState() == LS_SPLASH_WAIT) tapAt({1, 1});
        frame();
    }
    EXPECT_GE(clockMs - ended, 3000);
    EXPECT_EQ(match().topState(), LS_SUB_MENU);
    EXPECT_EQ(g_confMan->getInt("currentThresholdLevel"), 4);
    waitMs(600);
    screenshot("dialog-rate");
    tapAt({100, 500});
    EXPECT_EQ(storedFile().at("rated"), "1") << "on disk before the page opens";
    const auto calls = hostCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(),
                         "launchURL(market://details?id=com.quenra.vavirazav)"),
              1);
    waitMs(700);
    EXPECT_EQ(g_rateLayer, nullptr);
    EXPECT_EQ(match().topState(), LS_GAME_OVER);

    tapButton("replay");
    waitTurn();
    winAgainstOpponentOne();
    waitMs(6000);
    tapAt({1, 1});
    waitMs(4000);
    EXPECT_EQ(g_rateLayer, nullptr) << "never again";
}

} // namespace
} // namespace match_test

// A script played on the frames of a loop that is not its own, as a browser page plays it: the
// steps that act run at once, the ones that wait are looked at again each frame, and what
// cannot be done in a page ends the script saying why.
#include "match_fixture.h"

#include "main/script_player.h"
#include "stage/application.h"

#include <cstdio>

namespace match_test {
namespace {

struct QuietApp : stage::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { log += "background "; }
    void applicationWillEnterForeground() override { log += "foreground "; }
    std::string log;
};

class ScriptPlayerTest : public MatchTest {
protected:
    // Frames until the script has ended; the number of frames it took.
    int playToTheEnd(ScriptPlayer& player) {
        int frames = 0;
        while (!player.advance() && frames < 20000) {
            frame();
            ++frames;
        }
        return frames;
    }
    QuietApp app;
};

TEST_F(ScriptPlayerTest, PlaysAMoveWaitsForTheAnswerAndLogsEachStep) {
    beginMatch({{"board_size", "3"}, {"players", "1"}, {"opponentID", "1"}, {"whoFirst", "1"}});
    ScriptPlayer player(parseScript("tap-cell b2\nwait-turn\nwait 500\nbackground\nforeground\n"),
                        app, [this] { return clockMs; });
    const int frames = playToTheEnd(player);
    EXPECT_GE(frames, 30) << "the waits took frames";
    EXPECT_EQ(engineState().currentPly, 2) << "the move and the computer's answer";
    EXPECT_EQ(app.log, "background foreground ");
    const std::string& log = player.log();
    EXPECT_EQ(log.rfind("line 1: tap-cell b2\nline 2: wait-turn, ", 0), 0u) << log;
    EXPECT_NE(log.find("line 3: wait 500\nline 4: background\nline 5: foreground\n"),
              std::string::npos)
        << log;
}

// A test that touches the page itself asks where first: a touch there plays that cell.
TEST_F(ScriptPlayerTest, LocateSaysWhereACellIsAsTapsFractions) {
    beginMatch({{"board_size", "3"}, {"players", "2"}});
    ScriptPlayer player(parseScript("locate c1\nlocate replay-of-nothing\n"), app,
                        [this] { return clockMs; });
    playToTheEnd(player);
    float x = 0;
    float y = 0;
    ASSERT_EQ(std::sscanf(player.log().c_str(), "line 1: locate c1 at %f %f", &x, &y), 2)
        << player.log();
    EXPECT_NE(player.log().find("script line 2: no visible node replay-of-nothing"),
              std::string::npos);
    const stage::Vec2 cell = match().cellOnScreen({2, 0});
    EXPECT_NEAR(x * windowSize.width, cell.x, 0.1);
    EXPECT_NEAR((1 - y) * windowSize.height, cell.y, 0.1);
    tapAt({x * windowSize.width, (1 - y) * windowSize.height});
    frame();
    EXPECT_EQ(engineState().currentPly, 1);
}

TEST_F(ScriptPlayerTest, WhatAPageCannotDoEndsTheScriptSayingWhy) {
    beginMatch({{"board_size", "3"}, {"players", "2"}});
    const struct {
        const char* script;
        const char* logEnds;
    } cases[] = {
        {"tap-cell a1\nresize 400x400\ntap-cell a2\n",
         "script line 2: a page's size is the browser's: resize it there\n"},
        {"screenshot a.png\n",
         "script line 1: a page's pictures are taken by the browser, not by the script\n"},
        {"tap-node nothing-of-that-name\n", "script line 1: no visible node nothing-of-that-name"},
        {"tap-cell z9\n", "script line 1: tap-cell takes a cell such as c3\n"},
        {"flap\n", "script line 1: not a step: flap\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptPlayer player(parseScript(c.script), app, [this] { return clockMs; });
        playToTheEnd(player);
        EXPECT_NE(player.log().find(c.logEnds), std::string::npos) << player.log();
        EXPECT_EQ(player.log().find("a2"), std::string::npos) << "nothing runs after a failure";
    }
}

} // namespace
} // namespace match_test

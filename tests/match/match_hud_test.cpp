// The match's face: the banners, the turn and thinking clouds, the bored opponent and the
// dimmed buttons, watched frame by frame on the virtual clock, with pictures to look at.

#include "match_fixture.h"

#include <algorithm>
#include <utility>

#include "app/catalogue_text.h"
#include "app/globals.h"
#include "data/config_manager.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/sprite.h"

#include <set>

namespace match_test {
namespace {

// A null sprite or one without a frame gives an empty name, so callers can pass the result of a
// failed cast or a bubble that has no picture yet without checking first.
std::string frameName(const stage::Sprite* sprite) {
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->name : "";
}

struct StartCase {
    const char* name;
    std::map<std::string, std::string> store;
    // This is a key into the text catalogue, so the expected words follow the catalogue and are
    // not repeated here.
    const char* message;
};

TEST_F(MatchTest, TheStartBannerSaysWhoBeginsOnWhichBoard) {
    const StartCase cases[] = {
        {"you", {{"players", "1"}, {"board_size", "4"}, {"opponentID", "7"}}, "youstart"},
        {"computer",
         {{"players", "1"}, {"board_size", "4"}, {"opponentID", "7"}, {"who_first", "2first"}},
         "opponent7start"},
        {"player two",
         {{"players", "2"}, {"board_size", "15"}, {"who_first", "2first"}},
         "player2start"},
        {"continues", {{"players", "2"}, {"board_size", "5"}, {"continues", "1"}}, "resume"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        beginMatch(c.store);
        ASSERT_NE(match().bannerA(), nullptr);
        EXPECT_EQ(match().bannerA()->getString(), catalogueText(c.message));
        // The board's size picks both parts of the text: a board of four uses "start4" and
        // "start4append".
        const std::string size = "start" + std::to_string(match().boardSize());
        EXPECT_EQ(match().boardSizeLabel()->getString(), catalogueText(size));
        EXPECT_EQ(match().boardSizeTail()->getString(), catalogueText(size + "append"));
        EXPECT_FALSE(storedFile().contains("continues")) << "the resume text shows once";
        shutDown();
    }
}

TEST_F(MatchTest, TheStartBannerArrivesHalfASecondInAndLeavesWithTheFirstTouch) {
    store({{"players", "2"}, {"board_size", "15"}});
    startUp();
    // The time is taken before the match opens, so the measured delay includes everything up to
    // the banner's first frame.
    const std::int64_t opened = clockMs;
    openMatch();
    while (!match().bannerA()) frame();
    EXPECT_GE(clockMs - opened, 500);
    EXPECT_EQ(soundsPlayed("new_game.mp3"), 1);
    waitMs(700);
    screenshot("hud-start-banner");
    tapCell("h8"); // ends the hold; it is not a move
    frame();
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    // The ply stays at zero although h8 was free: the touch was used up in ending the message.
    EXPECT_EQ(engineState().currentPly, 0);
}

// Against the computer the cloud runs cloud_0 .. cloud_3 at 300 ms a frame, and the move shows
// only after the whole cycle; with two people player two's indicator never animates.
TEST_F(MatchTest, TheThinkingCloudRunsItsFourFramesBeforeTheComputersStone) {
    beginMatch({{"players", "1"}, {"board_size", "6"}, {"opponentID", "4"}});
    tapCell("c3");
    frame();
    ASSERT_EQ(match().topState(), LS_AI_THINKING);
    const std::int64_t started = clockMs;
    // Each entry holds a frame's name and the time it was first seen, so the gap between
    // neighbours is how long the earlier frame stayed up.
    std::vector<std::pair<std::string, std::int64_t>> shown;
    while (match().topState() == LS_AI_THINKING) {
        const std::string name = frameName(match().p2Cloud());
        if (shown.empty() || shown.back().first != name) {
            shown.emplace_back(name, clockMs);
            if (shown.size() == 3) screenshot("hud-thinking-cloud"); // mid-cycle
        }
        frame();
    }
    // Thinking may last beyond one cycle and record more changes, so only the first four are
    // fixed.
    ASSERT_GE(shown.size(), 4u);
    const char* expected[] = {"cloud_0", "cloud_1", "cloud_2", "cloud_3"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].first, expected[i]);
        if (i > 0) {
            // A change is noticed only when a frame is drawn, so the measured time can be a little
            // off 300 ms.
            EXPECT_NEAR(static_cast<double>(shown[i].second - shown[i - 1].second), 300, 20);
        }
    }
    EXPECT_GE(clockMs - started, 1200);
    EXPECT_EQ(match().p2Cloud()->getOpacity(), 255);
    // The clouds fade and do not switch, so their opacity is read after the fade has had time to
    // finish.
    waitMs(400);
    EXPECT_EQ(match().p2Cloud()->getOpacity(), 0) << "the player's turn: the cloud goes";
    EXPECT_EQ(match().p1Cloud()->getOpacity(), 255);
    shutDown();

    beginMatch({{"players", "2"}, {"board_size", "6"}});
    tapCell("c3");
    // Two seconds' worth of frames at sixty a second would show an animation if one were running,
    // since the cloud changes every 300 ms.
    for (int i = 0; i < 120; ++i) {
        frame();
        EXPECT_EQ(frameName(match().p2Cloud()), "current-player");
    }
    EXPECT_EQ(match().p2Cloud()->getOpacity(), 255);
    EXPECT_EQ(match().p1Cloud()->getOpacity(), 0);
    EXPECT_EQ(match().renderRoot()->getChildByName("bored1"), nullptr) << "nobody is bored";
}

TEST_F(MatchTest, TheComputerGetsBoredTenToThirtySecondsIntoThePlayersTurn) {
    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "5"}});
    const std::int64_t turn = clockMs;
    stage::Node* first = match().renderRoot()->getChildByName("bored1");
    // The bubble exists from the start of the turn and is merely transparent, so its opacity, not
    // its presence, tells when boredom begins.
    ASSERT_NE(first, nullptr);
    while (first->getOpacity() == 0) {
        // One second is allowed beyond the thirty, and the assertion ends the loop if the bubble
        // never appears.
        ASSERT_LT(clockMs - turn, 31000);
        frame();
    }
    EXPECT_GE(clockMs - turn, 10000);
    auto* third = static_cast<stage::Sprite*>(match().renderRoot()->getChildByName("bored3"));
    while (frameName(third).rfind("cloud_icon_", 0) != 0) frame();
    EXPECT_TRUE(frameName(third) == "cloud_icon_13" || frameName(third) == "cloud_icon_23")
        << frameName(third) << " is not one of opponent 5's thoughts";
    waitMs(300);
    screenshot("hud-bored-bubble");
    tapCell("b2"); // the turn changes: the bubbles go within a frame
    frame();
    frame();
    // The state resets at once while the bubbles are still fading, which is why their opacity is
    // checked only after a further wait.
    EXPECT_EQ(match().boredState(), 0);
    waitMs(200);
    EXPECT_EQ(third->getOpacity(), 0);
}

TEST_F(MatchTest, TheButtonsDimWhileTheComputerThinksAndComeBackForThePlayer) {
    beginMatch({{"players", "1"}, {"board_size", "5"}, {"opponentID", "2"}});
    waitMs(600);
    EXPECT_EQ(match().optionsButton()->getOpacity(), 255);
    tapCell("c3");
    // 600 ms is enough for the fade and still inside the 1200 ms thinking cycle, so the computer
    // cannot have answered yet.
    waitMs(600);
    EXPECT_EQ(match().optionsButton()->getOpacity(), 50);
    waitTurn();
    waitMs(600);
    EXPECT_EQ(match().optionsButton()->getOpacity(), 255);
}

// The end of a game in words, sound and the computer's face.
TEST_F(MatchTest, TheGameOverBannerNamesTheWinnerAndTheComputerShowsItsMood) {
    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "12"}});
    loseOnThreeByThree();
    ASSERT_EQ(match().result(), 1);
    EXPECT_EQ(match().bannerA()->getString(), catalogueText("opponent12win"));
    EXPECT_EQ(soundsPlayed("lose_game.mp3"), 1);
    // The face shows the computer's own feelings: happy when the person loses, sad in the second
    // game when the person wins.
    EXPECT_EQ(frameName(match().p2Avatar()), "opponent12_happy");
    waitMs(800);
    screenshot("hud-game-over-computer-happy");
    shutDown();

    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "1"}});
    winAgainstOpponentOne();
    ASSERT_EQ(match().result(), 0);
    EXPECT_EQ(match().bannerA()->getString(), catalogueText("youwon"));
    EXPECT_GE(soundsPlayed("game_win.mp3"), 1);
    EXPECT_EQ(frameName(match().p2Avatar()), "opponent1_sad");
    waitMs(800);
    screenshot("hud-game-over-computer-sad");
}

TEST_F(MatchTest, ADesignChangeLeavesOnlyTheCurrentPlayersIndicatorLit) {
    beginMatch({{"players", "2"}, {"board_size", "4"}});
    tapCell("b2");
    waitTurn();
    waitMs(500);
    tapButton("board");
    // The board is rebuilt by the tap, so the indicators are fetched again afterwards; a pointer
    // from before could belong to the old board.
    frame();
    frame();
    ASSERT_NE(match().p2Cloud(), nullptr);
    EXPECT_EQ(match().p2Cloud()->getOpacity(), 255) << "player two's turn shows at once";
    EXPECT_EQ(match().p1Cloud()->getOpacity(), 0);
    int clouds = 0;
    for (const auto& child : match().renderRoot()->getChildren())
        if (frameName(dynamic_cast<const stage::Sprite*>(child.get())) == "current-player")
            ++clouds;
    // The two are the lit one and the transparent one of the new board. A leftover from the old
    // board would raise the count to three or four.
    EXPECT_EQ(clouds, 2) << "no indicator of the old board is left";
}

// On a tall phone the panel's halves are narrow: each name stays on its own side, clear of the
// other side's marker and avatar.
TEST_F(MatchTest, TheNamesKeepToTheirHalvesOfThePanelOnATallPhone) {
    // The size has to be set before the match begins, because the panel is laid out for the window
    // it starts in.
    windowSize = {1170, 2532};
    beginMatch({{"players", "2"}, {"board_size", "15"}});
    waitMs(500);
    stage::Node* scores = layer().getChildByName("scoreLayer");
    stage::Node* markers = match().renderRoot()->getChildByName("markers");
    ASSERT_TRUE(scores && markers);
    ASSERT_EQ(markers->getChildren().size(), 2u);
    // A node's left and right edges on the screen, whichever way it is turned.
    const auto edges = [](stage::Node* node) {
        const float a = node->convertToWorldSpace({0, 0}).x;
        const float b = node->convertToWorldSpace({node->getContentSize().width, 0}).x;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto rightEdge = [&](stage::Node* node) { return edges(node).second; };
    stage::Node* name1 = scores->getChildByName("name1");
    stage::Node* name2 = scores->getChildByName("name2");
    ASSERT_TRUE(name1 && name2);
    // The second marker belongs to the other side, so the first name must end before that marker
    // begins. The second name is held to the avatar beside it in the same way.
    EXPECT_LE(rightEdge(name1), edges(markers->getChildren()[1].get()).first);
    EXPECT_LE(rightEdge(name2), edges(match().p2Avatar()).first);
    screenshot("hud-names-tall-phone");
}

} // namespace
} // namespace match_test

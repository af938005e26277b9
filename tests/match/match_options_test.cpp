// The options inside a match: the sound and avatars, the statistics of the match's board and
// leaving the match, all above the match and back to it.

#include "match_fixture.h"

#include "app/globals.h"
#include "data/config_manager.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "match/level_options_layer.h"
#include "match/level_options_quit_layer.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stats/stats_menu.h"
#include "stats/stats_reset_menu.h"

namespace match_test {
namespace {

// The match alone counts 1, the options over it 2, and the question about quitting over those 3.
std::size_t scenes() {
    return stage::Director::getInstance()->getSceneStack().size();
}

// The helpers search and tap the scene on top of the director's stack, so one call serves the
// options, the statistics and the questions alike.
class OptionsTest : public MatchTest {
protected:
    // The options, pushed and in place.
    void openOptions() {
        tapButton("settings");
        // The wait lets the pushed options come into place before a test looks for their buttons.
        waitMs(400);
    }
    // Taps a node of the top scene by name: the match below is not running.
    void tapOnTop(const std::string& name) {
        stage::Node* top = stage::Director::getInstance()->getSceneStack().back().get();
        // A failed ASSERT leaves only this helper: the test that called it goes on with its next
        // line.
        ASSERT_NE(top, nullptr);
        stage::Node* node = findIn(top, name);
        ASSERT_NE(node, nullptr) << name;
        // The tap lands on the node's centre, taken in its own space and then carried to world
        // space, so the node's place and scale are counted in.
        tapAt(node->convertToWorldSpace(
            {node->getContentSize().width / 2, node->getContentSize().height / 2}));
    }
    // Searches depth first, the node before its children, and gives the first visible one of that
    // name. Null means that none is visible, which the tests also use to show that a button is
    // absent.
    static stage::Node* findIn(stage::Node* node, const std::string& name) {
        if (node->getName() == name && node->isVisibleInTree()) return node;
        for (const auto& child : node->getChildren())
            if (stage::Node* found = findIn(child.get(), name)) return found;
        return nullptr;
    }
};

// With two players c3 is the first ply and leaves the turn with player two. The same turn, cloud
// and board must be there after the options close, and d4 then makes the second ply.
TEST_F(OptionsTest, SoundAndAvatarsChangeAndTheMatchComesBackAsItWas) {
    beginMatch({{"players", "2"}, {"board_size", "5"}});
    tapCell("c3");
    waitTurn();
    waitMs(600);
    openOptions();
    ASSERT_EQ(scenes(), 2u);
    ASSERT_NE(g_levelOptionsTLayer, nullptr);
    // The quit button is among the five because the game is still going on; once a game is over it
    // is missing.
    for (const char* name : {"stats", "sound", "avatar", "avatar2", "quit"})
        EXPECT_NE(findIn(stage::Director::getInstance()->getSceneStack().back().get(), name),
                  nullptr)
            << name;
    screenshot("options-in-match");
    tapOnTop("sound");
    {
        // The caption says the new setting at the size it had, inside its button.
        stage::Node* sound =
            findIn(stage::Director::getInstance()->getSceneStack().back().get(), "sound");
        ASSERT_NE(sound, nullptr);
        const stage::Node* caption = sound->getChildByTag(0);
        ASSERT_NE(caption, nullptr);
        // Both boxes go through their own node's world transform, so a scale on the caption or on
        // the button counts in the comparison.
        const stage::Rect text = stage::transformRect({{0, 0}, caption->getContentSize()},
                                                      caption->getNodeToWorldTransform());
        const stage::Rect button = stage::transformRect({{0, 0}, sound->getContentSize()},
                                                        sound->getNodeToWorldTransform());
        EXPECT_LE(text.size.height, button.size.height);
        EXPECT_LE(text.size.width, button.size.width);
        screenshot("options-in-match-after-the-sound-pressed");
    }
    tapOnTop("avatar2");
    frame();
    // The new settings are read from the config manager while the options are still on top; the
    // stored file is looked at only after the Back key.
    EXPECT_EQ(g_confMan->getString("audioFX"), "audioFXoff");
    EXPECT_EQ(g_confMan->getString("avatar2"), "male");
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
    waitMs(400);
    EXPECT_EQ(scenes(), 1u);
    EXPECT_EQ(storedFile().at("audioFX"), "audioFXoff") << "saved on the way back";
    EXPECT_TRUE(match().optionsButton()->isEnabled());
    EXPECT_EQ(match().topState(), LS_PLAYER_TWO);
    EXPECT_EQ(match().p2Cloud()->getOpacity(), 255) << "player two's turn still shows";
    EXPECT_EQ(match().p1Cloud()->getOpacity(), 0);
    tapCell("d4");
    waitTurn();
    EXPECT_EQ(engineState().currentPly, 2);
}

// A loss, its results erased from the options, then the undo: the erased results stay erased.
TEST_F(OptionsTest, AResetAfterALossCannotBeUndoneByTakingTheLossBack) {
    // Two earlier losses are stored, under the key for the 3x3 board and under the one for all
    // boards, so the reset has both to erase.
    beginMatch({{"players", "1"},
                {"board_size", "3"},
                {"opponentID", "12"},
                {"3_opponent12_lost", "2"},
                {"opponent12_lost", "2"}});
    loseOnThreeByThree();
    ASSERT_EQ(match().result(), 1);
    waitMs(600);
    // The undo must be on offer before the reset, or its doing nothing at the end would prove
    // nothing.
    ASSERT_TRUE(match().undoLossAvailable());
    openOptions();
    EXPECT_EQ(findIn(stage::Director::getInstance()->getSceneStack().back().get(), "quit"), nullptr)
        << "no quit button at game over";
    tapOnTop("stats");
    waitMs(1200);
    ASSERT_NE(g_statsMenuTLayer, nullptr);
    EXPECT_EQ(statsMenu::boardSize(), 3) << "the match's board";
    EXPECT_TRUE(g_statsMenuTLayer->fromMatch());
    tapOnTop("reset");
    waitMs(600);
    tapOnTop("yes");
    waitMs(600);
    EXPECT_FALSE(storedFile().contains("3_opponent12_lost"));
    tapOnTop("back");
    waitMs(1200); // the options' own animations run once they are on top again
    EXPECT_EQ(scenes(), 2u) << "back in the options";
    EXPECT_TRUE(g_levelOptionsTLayer->backButton()->isEnabled());
    tapOnTop("back");
    waitMs(400);
    EXPECT_EQ(scenes(), 1u);
    // The ply is noted before the undo, since an undo that worked would take moves back and change
    // it.
    const int ply = engineState().currentPly;
    tapButton("undo");
    frame();
    EXPECT_EQ(engineState().currentPly, ply) << "the loss is no longer there to take back";
    // The keys must be absent and not merely zero: an undo that wrote a lowered count would create
    // them again.
    EXPECT_FALSE(g_confMan->exists("3_opponent12_lost"));
    EXPECT_FALSE(g_confMan->exists("opponent12_lost"));
}

// Answers the question twice, first with no, which uncovers the options again, then with yes,
// which ends the match and the director with it.
TEST_F(OptionsTest, LeavingFromTheOptionsAsksFirstAndNoGoesBack) {
    beginMatch({{"players", "1"}, {"board_size", "4"}, {"opponentID", "2"}});
    openOptions();
    tapOnTop("quit");
    waitMs(900);
    ASSERT_NE(g_levelOptionsQuitTLayer, nullptr);
    EXPECT_EQ(scenes(), 3u);
    tapOnTop("no");
    waitMs(900);
    EXPECT_EQ(scenes(), 2u);
    // The options' back button is checked only after this further wait, 1500 ms after the no.
    waitMs(600);
    EXPECT_TRUE(g_levelOptionsTLayer->backButton()->isEnabled());
    tapOnTop("quit");
    waitMs(900);
    tapOnTop("yes");
    frame();
    // The tap is given as a point because tapOnTop reads the last scene of the stack and so needs
    // one to be there.
    tapAt({270, 480}); // a second tap of a double tap finds nothing to answer
    waitMs(600);
    EXPECT_TRUE(stage::Director::getInstance()->isEnded()) << "the match was the only screen";
    EXPECT_FALSE(storedFile().contains("playing"));
}

} // namespace
} // namespace match_test

// The front end walked as a player walks it: from the title through the menus into a match and
// back, a saved match resumed under its menus, the back key on every screen, taps that come
// too fast, and pictures of every screen in both languages.

#include "menus_fixture.h"

#include "app/globals.h"
#include "data/config_manager.h"
#include "data/reading_aids.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "match/level_quit_layer.h"
#include "menus/char_menu.h"
#include "menus/hello_world.h"
#include "menus/options_menu.h"
#include "menus/pre_menu.h"
#include "stage/director.h"
#include "stage/geometry.h"
#include "stage/sprite.h"
#include "stats/stats_menu.h"

namespace menus_test {
namespace {

using Screens = std::vector<std::string>;

// Gives the frame name of the picture the sound button shows now, so a test can compare it with
// names such as sound_off. A picture that is no sprite, or a sprite without a frame, gives an
// empty string, so the comparison fails instead of crashing. The button itself is not checked:
// call this only while the title exists.
std::string soundIcon() {
    auto* picture = dynamic_cast<stage::Sprite*>(soundButton->getNormalImage());
    return picture && picture->getSpriteFrame() ? picture->getSpriteFrame()->name : "";
}

// One long walk on a single store, so each step relies on the ones before it: the board and the
// opponent tapped on the way in are looked for again in the match, in the settings and on the
// statistics page. screens() lists the stack from the bottom up, so back() is the screen on top.
TEST_F(MenusTest, FromTheTitleIntoAMatchAndBackThroughEveryMenu) {
    openSettledTitle();
    waitMs(500);
    ASSERT_NE(s_level, nullptr) << "the demo plays behind the title";
    tapNode("play");
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title", "boards"}));
    tapNode("board4");
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards", "opponents"}));
    EXPECT_EQ(g_confMan->getInt("board_size"), 4);
    tapNode("opponent5");
    waitTurn();
    EXPECT_EQ(screens(), (Screens{"title", "boards", "opponents", "match"}));
    EXPECT_EQ(match().boardSize(), 4);
    EXPECT_EQ(g_confMan->getInt("opponentID"), 5);
    tapNode("exit");
    waitMs(600);
    tapAt({20, 400}); // the left half: leave
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards", "opponents"}));
    // Opponent 5 is the button that started the match, so it is the one a tap could have left
    // disabled.
    EXPECT_TRUE(g_chrMenuTLayer->opponentButton(5)->isEnabled()) << "its buttons are live again";
    tapNode("settings");
    waitMs(700);
    EXPECT_EQ(screens().back(), "options");
    tapNode("stats");
    waitMs(1200);
    EXPECT_EQ(screens().back(), "statistics");
    EXPECT_EQ(statsMenu::boardSize(), 4) << "the page of the chosen board";
    pressBack();
    waitMs(1200);
    EXPECT_EQ(screens().back(), "options");
    // The desktop edition's reading aids, back with the other buttons from the statistics.
    tapNode("numbers");
    // The second of two taps, each moving one step on from the default: None becomes LastTen, then
    // LastTen becomes All. Coordinates are a plain switch and need one tap.
    tapNode("numbers");
    tapNode("coordinates");
    const ReadingAids aids = storedReadingAids(*g_confMan);
    EXPECT_EQ(aids.numbers, MoveNumbers::All) << "off, the last ten, all";
    EXPECT_TRUE(aids.coordinates);
    pressBack();
    waitMs(700);
    // The settings in memory were checked above while the options were open; the stored file is
    // looked at only once they have closed.
    EXPECT_EQ(storedFile().at("move_numbers"), "all") << "kept in the store";
    EXPECT_EQ(screens(), (Screens{"title", "boards", "opponents"}));
    for (int id = 1; id <= 12; ++id) EXPECT_TRUE(g_chrMenuTLayer->opponentButton(id)->isEnabled());
    pressBack();
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards"}));
    // The boards ignore the back key for half a second after they return, and part of the 700 ms
    // above went on the closing. Without this wait the next press could be swallowed.
    waitMs(600);
    pressBack();
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title"}));
    EXPECT_TRUE(playButton->isEnabled());
    ASSERT_NE(s_level, nullptr);
    EXPECT_TRUE(s_level->isDemo());
}

// A match left in progress (saved as going to the background saves it) survives the demo games
// on the title and resumes with the menus under it.
TEST_F(MenusTest, ASavedMatchSurvivesTheDemoAndResumesUnderItsMenus) {
    // With two people at the board no computer reply comes in between, so the two taps below make
    // exactly two plies.
    beginMatch({{"players", "2"}, {"board_size", "3"}, {"askedExternal", "1"}});
    tapCell("b2");
    waitTurn();
    tapCell("a1");
    waitTurn();
    match().saveLevelState();
    shutDown();
    openTitle();
    waitMs(30000); // several demo games end meanwhile
    EXPECT_EQ(g_confMan->getInt("playing"), 1) << "the demo never ends a saved match";
    tapNode("play");
    waitMs(400);
    // One tap brings back all four screens: neither a board nor an opponent was chosen in this
    // run, yet both menus must lie under the match for the way back.
    EXPECT_EQ(screens(), (Screens{"title", "boards", "opponents", "match"}));
    waitTurn();
    // b2 and a1 make two plies, an even number, so the first player is to move again.
    EXPECT_EQ(engineState().currentPly, 2);
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    tapNode("exit");
    waitMs(600);
    tapAt({20, 400});
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards", "opponents"}));
    EXPECT_TRUE(g_chrMenuTLayer->opponentButton(1)->isEnabled());
    pressBack();
    waitMs(700);
    pressBack();
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title"}));
    EXPECT_TRUE(playButton->isEnabled());
    waitMs(2000);
    EXPECT_NE(s_level, nullptr) << "a new demo after the resume took the old one";
}

// Play must fall back to the boards alone and also clear what it found. The second round through
// Play shows that nothing of the first attempt is left to change the outcome.
TEST_F(MenusTest, AnUnusableSavedMatchOpensTheMenusAndIsForgotten) {
    // "playing" without a saved match to go with it.
    store({{"askedExternal", "1"}, {"playing", "1"}, {"board_size", "4"}});
    openTitle();
    frame();
    tapNode("play");
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title", "boards"}));
    EXPECT_EQ(g_levelTLayer, nullptr) << "the discarded match is not found later";
    EXPECT_FALSE(g_confMan->exists("playing"));
    pressBack();
    waitMs(400);
    tapNode("play");
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title", "boards"})) << "the second Play opens the menus too";
}

TEST_F(MenusTest, TheBackKeyWaitsForEveryScreenToSettle) {
    openSettledTitle();
    tapNode("play");
    waitMs(400);
    tapNode("board3");
    pressBack(); // during the exit: nothing
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards", "opponents"}));
    // No frame runs between the two presses, so the second meets a screen already closing. If both
    // counted, the boards would go too and only the title would be left.
    pressBack();
    pressBack(); // twice during the close: one pop
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards"}));
    pressBack(); // within 0.5 s of coming back: nothing
    frame();
    EXPECT_EQ(screens(), (Screens{"title", "boards"}));
    waitMs(600);
    pressBack();
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title"}));
    tapNode("credits");
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title", "credits"}));
    // Here a second press that got through would reach the title, where the back key ends the
    // game; hence the check that the director has not ended.
    pressBack();
    pressBack();
    waitMs(400);
    EXPECT_EQ(screens(), (Screens{"title"}));
    EXPECT_FALSE(stage::Director::getInstance()->isEnded());
    pressBack(); // the title: the game ends, its demo stopped first
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
    EXPECT_EQ(s_level, nullptr);
}

// A button's caption lies inside the button, as a new one does.
void expectCaptionInside(const stage::Node* button, const char* when) {
    ASSERT_NE(button, nullptr) << when;
    const stage::Node* caption = button->getChildByTag(0);
    ASSERT_NE(caption, nullptr) << when;
    // Both rectangles go through their node's world transform, so they share one coordinate system
    // and include the scale of the node and its parents. Content sizes alone would not show a
    // caption that was scaled up.
    const auto box = [](const stage::Node* node) {
        return stage::transformRect({{0, 0}, node->getContentSize()},
                                    node->getNodeToWorldTransform());
    };
    const stage::Rect text = box(caption), owner = box(button);
    EXPECT_GE(text.minX(), owner.minX()) << when;
    EXPECT_LE(text.maxX(), owner.maxX()) << when;
    EXPECT_GE(text.minY(), owner.minY()) << when;
    EXPECT_LE(text.maxY(), owner.maxY()) << when;
}

// The button is pressed twice so that both states of the switch are measured, the changed one and
// the first one again. It is looked up anew for each measurement.
TEST_F(MenusTest, TheSoundButtonsCaptionKeepsItsSizeWhenPressed) {
    openSettledTitle();
    tapNode("play");
    waitMs(400);
    tapNode("settings");
    waitMs(700);
    ASSERT_EQ(screens().back(), "options");
    expectCaptionInside(topNode("sound"), "before a press");
    for (const char* when : {"after a press", "after a second press"}) {
        tapNode("sound");
        waitMs(100);
        expectCaptionInside(topNode("sound"), when);
    }
    screenshot("options-after-the-sound-pressed");
}

// The sound is followed through two screens: switched off on the title, still off when the options
// open, switched on there, and on again in the title's icon after the way back.
TEST_F(MenusTest, TapsThatComeTooFastOpenOneScreenAndTheSoundIsKept) {
    openSettledTitle();
    tapNode("sound");
    EXPECT_EQ(storedFile().at("audioFX"), "audioFXoff") << "kept at once";
    EXPECT_EQ(soundIcon(), "sound_off");
    tapNode("play");
    waitMs(400);
    // Both taps come before any frame has run. If each opened a screen, the list below would hold
    // options twice.
    tapNode("settings");
    tapNode("settings");
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards", "options"})) << "one options screen";
    EXPECT_EQ(g_optionsMenuTLayer->audioSetting(), "audioFXoff");
    tapNode("sound");
    tapNode("avatar");
    tapNode("avatar");
    EXPECT_EQ(g_confMan->getString("audioFX"), "audioFXon");
    EXPECT_EQ(g_confMan->getString("avatar"), "male") << "twice is the first picture again";
    pressBack();
    waitMs(700);
    EXPECT_EQ(screens(), (Screens{"title", "boards"}));
    waitMs(600);
    pressBack();
    waitMs(400);
    // The title stayed at the bottom of the stack while the options changed the sound, so its icon
    // has to be brought up to date when it returns.
    EXPECT_EQ(soundIcon(), "sound_on") << "the title shows the sound as it is now";
}

// Every screen in English and Russian, for people to look at.
TEST_F(MenusTest, ScreenshotsOfEveryScreenInBothLanguages) {
    for (const char* language : {"0", "5"}) {
        // The stored language is a number in text form; its first character is enough to tell the
        // two apart and to name the pictures.
        const std::string tag = language[0] == '0' ? "english" : "russian";
        openSettledTitle(
            {{"language", language}, {"3_opponent4_beat", "2"}, {"opponent4_beat", "2"}});
        waitMs(5000);
        screenshot("title-" + tag);
        tapNode("credits");
        waitMs(500);
        screenshot("credits-" + tag);
        pressBack();
        waitMs(400);
        tapNode("play");
        waitMs(900);
        screenshot("boards-" + tag);
        tapNode("board3");
        waitMs(1200);
        screenshot("opponents-" + tag);
        tapNode("settings");
        waitMs(1200);
        screenshot("options-" + tag);
        tapNode("stats");
        waitMs(1500);
        screenshot("statistics-" + tag);
        // Takes down the whole stack, from the statistics to the title, so that the next language
        // starts from a new title.
        shutDown();
    }
}

} // namespace
} // namespace menus_test

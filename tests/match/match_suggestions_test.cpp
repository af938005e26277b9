// The pop-ups at the end of a game against the computer, played through the match from a
// prepared store: the chart climb, a suggestion accepted and one declined.

#include "match_fixture.h"

#include "app/globals.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "engine/tic_tac_engine.h"
#include "stage/label.h"
#include "stage/menu.h"

namespace match_test {
namespace {

// Follows the climb through its states: a wait, the moving of the rows, a second wait that a touch
// ends, then game over.
TEST_F(MatchTest, AFirstWinClimbsTheChartAndTheRowsMoveAfterTwoSeconds) {
    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "1"}});
    // Twelve opponents and the player make thirteen rows. Positions count from 1 and the chart's
    // slots from 0, so position 13 is slot 12 and, after the climb, position 12 is slot 11.
    EXPECT_EQ(match().progressBefore().position, 13) << "nobody met: the player is last";
    // Opponent 1 plays at random; the first game the player wins or draws is a climb.
    playUntilAGameIsNotLost();
    // A result of 1 is a loss; a win or a draw both pass here.
    ASSERT_NE(match().result(), 1);
    ASSERT_EQ(match().popupKind(), 6);
    EXPECT_EQ(match().topState(), LS_SWAP_SPLASH_WAIT);
    EXPECT_EQ(match().progressAfter().position, 12) << "above opponent 1, below the unmet";
    EXPECT_EQ(match().chartBefore()[12], PLAYER_SLOT);
    EXPECT_EQ(match().chartAfter()[11], PLAYER_SLOT);
    waitMs(1300);
    EXPECT_EQ(match().topState(), LS_SWAP_SPLASH);
    waitMs(600);
    screenshot("suggestion-chart-climb-start");
    // The waits so far add up to 1900 ms, just short of the two seconds, so the rows have not
    // swapped yet. The next 1500 ms take the time past it, and the sound must have played exactly
    // once.
    EXPECT_EQ(soundsPlayed("swap.mp3"), 0);
    waitMs(1500);
    EXPECT_EQ(match().topState(), LS_SPLASH_WAIT);
    EXPECT_EQ(soundsPlayed("swap.mp3"), 1);
    waitMs(1500);
    screenshot("suggestion-chart-climb-end");
    // A touch in the corner, away from any row, is enough to end the wait.
    tapAt({10, 10});
    frame();
    EXPECT_EQ(match().topState(), LS_GAME_OVER);
}

// Five earlier losses to Kelvan on 3x3 and one more: Kelvan suggests a weaker character.
class WeakerOpponentTest : public MatchTest {};

// Goes from the pop-up's words and stored counts to the touch that ends the wait, and then to the
// new game that Play starts against character 11.
TEST_F(WeakerOpponentTest, TheSuggestionNamesBothCharactersAndPlayStartsAgainstTheWeakerOne) {
    loseASixthGameToKelvan();
    EXPECT_EQ(match().popupText(),
              "Kelvan is clearly on a roll. Isolde thinks she can give you a better game.");
    EXPECT_EQ(match().popupPicture(), "character_11");
    // The keys end in the pop-up's kind and the board's size: seen_popup3_3 is kind 3 on 3x3.
    const auto saved = g_confMan->entries();
    EXPECT_EQ(saved.at("seen_popup3_3"), "11") << "10 games on 3x3, plus once offered";
    EXPECT_EQ(saved.at("shown_popup3_3"), "1");
    EXPECT_EQ(saved.at("seen_popup1_15"), "0") << "all forty holds are written";
    frame();
    EXPECT_EQ(match().topState(), LS_SPLASH_WAIT);
    EXPECT_EQ(soundsPlayed("success.mp3"), 1);
    waitMs(1000);
    screenshot("suggestion-weaker-opponent");
    tapButton("replay"); // not live before 2 s with a pop-up: only a touch of the screen
    frame();
    EXPECT_EQ(match().topState(), LS_GAME_OVER);
    tapButton("play");
    frame();
    // Play itself changes the opponent; the tap on replay before it only moved the state to game
    // over.
    EXPECT_EQ(g_people->player2id(), 11);
    EXPECT_EQ(g_confMan->getInt("wins_and_draws"), 0);
    EXPECT_EQ(match().player2Score(), 0);
    waitTurn();
    EXPECT_EQ(match().popupKind(), 3) << "kept until the next game's end";
    // When the player begins, no ply has been made yet; otherwise the computer has already made
    // one by the time waitTurn returns.
    EXPECT_EQ(engineState().currentPly, match().whoFirst() == 1 ? 0 : 1);
    EXPECT_EQ(g_confMan->getInt("opponentID"), 11);
}

// In Russian the pop-up says it in Russian, the game's own words for its characters in it; a
// phone's pop-ups keep their English words.
TEST_F(WeakerOpponentTest, ThePopUpSpeaksThePlayersLanguageOnTheDesktop) {
    loseASixthGameToKelvan({{"language", "5"}});
    EXPECT_EQ(match().popupText(),
              "Кельван сегодня в ударе. Изольда может предложить вам игру поровнее.");
    waitMs(1000);
    screenshot("suggestion-weaker-opponent-russian");
    // The first match is shut down before the edition is changed, so that the second one starts
    // under the new answer.
    shutDown();
    answers.desktopEdition = false;
    loseASixthGameToKelvan({{"language", "5"}});
    EXPECT_EQ(match().popupText(), "Кельван is clearly on a roll. "
                                   "Изольда thinks she can give you a better game.");
}

// The pop-up comes down over the board: a tap there before it stands still is not its Play.
TEST_F(WeakerOpponentTest, ThePopUpsButtonsAnswerOnlyOnceItStandsStill) {
    loseASixthGameToKelvan();
    frame();
    ASSERT_TRUE(shows("play"));
    // The centre is read while the button is still moving and is tapped at once, so the tap is
    // refused for its time and not because it missed.
    const stage::Vec2 play = centreOf("play");
    tapAt(play);
    frame();
    EXPECT_EQ(g_people->player2id(), 12) << "the opponent is not changed";
    EXPECT_TRUE(shows("play"));
    waitMs(600);
    tapButton("play");
    frame();
    EXPECT_EQ(g_people->player2id(), 11) << "once it stands still, Play plays";
}

TEST_F(WeakerOpponentTest, SkipChangesNothingStoredAndThePopUpGoes) {
    loseASixthGameToKelvan();
    frame();
    waitMs(500);
    // The place of Play is kept while the button can still be found; the later tap there shows
    // that a button that has gone no longer answers.
    const stage::Vec2 play = centreOf("play");
    tapButton("skip");
    frame();
    EXPECT_EQ(match().topState(), LS_GAME_OVER) << "the touch also ends the wait";
    EXPECT_EQ(g_people->player2id(), 12);
    waitMs(500);
    EXPECT_FALSE(shows("play"));
    EXPECT_FALSE(shows("skip"));
    tapAt(play);
    frame();
    EXPECT_EQ(match().topState(), LS_GAME_OVER);
    EXPECT_EQ(g_confMan->getInt("opponentID"), 12);
    // With the waits above, this passes the two seconds before which replay is not live under a
    // pop-up.
    waitMs(1500);
    tapButton("replay");
    waitTurn();
    EXPECT_EQ(g_people->player2id(), 12);
}

// The undo must remove the pop-up's kind as well as its buttons, since the game goes on and a Play
// left behind would change the opponent in the middle of it.
TEST_F(WeakerOpponentTest, TakingTheLossBackClearsThePopUpForGood) {
    loseASixthGameToKelvan();
    // The wait goes past the two seconds in which the buttons below the pop-up do not answer.
    waitMs(2100);
    const stage::Vec2 play = centreOf("play");
    tapButton("undo");
    frame();
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    EXPECT_EQ(match().popupKind(), 0);
    waitMs(500);
    // The ply is noted after the undo has settled, so the tap on Play's old place must neither
    // change the opponent nor make a move.
    const int ply = engineState().currentPly;
    EXPECT_FALSE(shows("play"));
    tapAt(play);
    frame();
    EXPECT_EQ(g_people->player2id(), 12) << "no opponent change mid-game";
    EXPECT_EQ(engineState().currentPly, ply);
}

// One row of the table: the records stored before the game and the pop-up that the win must bring.
// The name appears in the trace of a failed check.
struct WinCase {
    const char* name;
    std::map<std::string, std::string> store;
    int kind;
    const char* text; // the start of the message
    const char* picture;
};

// A won game against opponent 1 on 3x3 from prepared records.
TEST_F(MatchTest, AWinFromPreparedRecordsBringsItsSuggestion) {
    // Each of the twelve characters has been beaten once on 3x3, which leaves no unbeaten one to
    // suggest, so the bigger board is expected.
    std::map<std::string, std::string> allBeaten;
    for (int id = 1; id <= 12; ++id) allBeaten["3_opponent" + std::to_string(id) + "_beat"] = "1";
    allBeaten["3_opponent1_total"] = "5";
    allBeaten["seen_popup1_3"] = "5"; // the stronger opponent is held back
    // In the win rate case one win and one loss are stored; the win played here makes it two of
    // three games, which is 67%.
    const WinCase cases[] = {
        {"stronger opponent",
         {{"3_opponent1_beat", "5"}, {"3_opponent1_total", "5"}},
         1,
         "Minka",
         "character_2"},
        {"bigger board", allBeaten, 2, "Wow! You\u2019ve clearly mastered 3x3, why not try 4x4!",
         "board-select-4x4"},
        {"win rate",
         {{"3_opponent1_beat", "1"}, {"3_opponent1_lost", "1"}},
         5,
         "You are now at 67% win rate against Tobbi",
         "character_1"},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> entries = c.store;
        // insert leaves keys that are already there alone, so a case's own record would win over
        // these common ones.
        entries.insert({{"players", "1"},
                        {"board_size", "3"},
                        {"opponentID", "1"},
                        {"previous_opponentID", "1"}});
        beginMatch(entries);
        playSimplyToTheEnd();
        ASSERT_EQ(match().result(), 0) << "the seeded first game is a win";
        EXPECT_EQ(match().popupKind(), c.kind);
        // The text may stand anywhere in the message, so the first case needs only the name of the
        // suggested character.
        EXPECT_NE(match().popupText().find(c.text), std::string::npos) << match().popupText();
        EXPECT_EQ(match().popupPicture(), c.picture);
        frame();
        EXPECT_TRUE(shows("skip"));
        EXPECT_EQ(shows("play"), c.kind != 5) << "a word on the rate has only skip";
        // Each case ends its match here, so that the next one begins from its own store.
        shutDown();
    }
}

// Kelvan on 4x4 after four earlier losses, the weaker character held back: a smaller board.
TEST_F(MatchTest, ALossOnFourByFourWithTheWeakerCharacterHeldBackSuggestsASmallerBoard) {
    beginMatch({{"players", "1"},
                {"board_size", "4"},
                {"opponentID", "12"},
                {"previous_opponentID", "12"},
                {"4_opponent12_lost", "4"},
                {"4_opponent12_total", "4"},
                {"seen_popup3_4", "5"}});
    // The player tries these cells in order without defending, until the computer has won. Should
    // the list run out first, the check of the result below stops the test.
    for (const char* cell : {"a1", "b1", "c1", "d1", "a3", "b3", "c3", "d3", "a2", "b4", "c2"}) {
        if (match().gameOver()) break;
        // The engine's rows are 20 cells apart whatever the size of the board: b3 is 2 * 20 + 1 =
        // 41.
        const int index = (cell[1] - '1') * 20 + (cell[0] - 'a');
        // A cell taken by either side is passed over, so each tap is a real move that waitTurn can
        // wait on.
        if (engineState().cells[index] != kEmptyCell) continue;
        tapCell(cell);
        waitTurn();
    }
    ASSERT_EQ(match().result(), 1);
    EXPECT_EQ(match().popupKind(), 4);
    EXPECT_EQ(match().popupText(), "Want to try 3x3?");
    EXPECT_EQ(match().popupPicture(), "board-select-3x3");
    // The hold stored as 5 goes down by one at the end of this game and is still above zero, which
    // keeps kind 3 back and lets kind 4 come.
    EXPECT_EQ(g_confMan->getInt("seen_popup3_4"), 4) << "counted down, still held";
    EXPECT_EQ(g_confMan->getInt("seen_popup4_4"), 9);
    frame();
    waitMs(500);
    tapButton("play");
    frame();
    // Play changes the stored board size at once; the match's own size is checked after the new
    // game has reached its turn.
    EXPECT_EQ(g_confMan->getInt("board_size"), 3);
    EXPECT_EQ(g_people->player2id(), 1) << "a new board starts with the first character";
    waitTurn();
    EXPECT_EQ(match().boardSize(), 3);
}

} // namespace
} // namespace match_test

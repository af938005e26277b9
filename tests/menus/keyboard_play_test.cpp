// The game played from a keyboard: a whole match with the cursor, undo and hint by their keys,
// the focus order of every screen, the quit dialog, and pictures of the cursor and the ring.

#include "menus_fixture.h"

#include "app/globals.h"
#include "data/config_manager.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "stage/director.h"
#include "stage/sprite.h"
#include "ui/game_keys.h"
#include "ui/keyboard_focus.h"

namespace menus_test {
namespace {

using stage::KeyCode;

// Drives the match and the menus by key presses alone, reading back the focus ring by node name
// and the board's cursor by its cell.
class KeyboardPlayTest : public MenusTest {
protected:
    // Press and release arrive together, and one frame then runs, so a caller can check the effect
    // at once. Anything animated still needs waitMs.
    void key(KeyCode code) {
        stage::Director::getInstance()->keyPressed(code);
        stage::Director::getInstance()->keyReleased(code);
        frame();
    }
    // Gives "-" when no node has the focus, so that state can be compared and listed like a named
    // stop.
    std::string focused() const {
        stage::Node* node = keyboardFocus().focused();
        return node ? node->getName() : "-";
    }
    // The ring's stops from where it is, Tab by Tab, until it comes back.
    std::string tabCycle() {
        // Relies on stop names being different within a ring, since the first repeat of the
        // starting name ends the walk. From "yes" in a ring of two, Tab reaches "no", then "yes"
        // again, giving "yes no" with the focus back where it began. After 40 presses without a
        // return, the dots make the comparison fail.
        const std::string first = focused();
        std::string names = first;
        for (int i = 0; i < 40; ++i) {
            key(KeyCode::Tab);
            if (focused() == first) return names;
            names += " " + focused();
        }
        return names + " ...";
    }
    bool cursorShows() {
        stage::Node* cursor = topNode("cursor");
        return cursor && cursor->isVisible();
    }
    // Walks the cursor to the cell named as tapCell names it and presses Enter there.
    void playByKeys(const std::string& cell) {
        // The letter is the column and the number the row, both from zero: "h8" becomes column 7,
        // row 7. Taking the rest of the string lets two-digit rows through, so "a15" is row 14.
        const BoardCell target{cell[0] - 'a', std::stoi(cell.substr(1)) - 1};
        // The press that brings up the cursor does not move it, so this Down costs no step.
        if (!cursorShows()) key(KeyCode::Down);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(cursorShows());
        // Corner to corner on a 15 by 15 board is 14 + 14 = 28 steps, so 40 is enough, and a
        // cursor that is stuck cannot hang the test.
        for (int step = 0; step < 40; ++step) {
            const BoardCell at = match().keyboardCursor();
            if (at.column == target.column && at.row == target.row) break;
            // The column is settled first, then the row, which grows downwards. Letters serve
            // right and down and arrows serve left and up, so both sets of keys get used.
            key(at.column < target.column   ? KeyCode::D
                : at.column > target.column ? KeyCode::Left
                : at.row < target.row       ? KeyCode::S
                                            : KeyCode::Up);
        }
        // Enter and Space both play.
        key(m_played++ % 2 ? KeyCode::Space : KeyCode::Enter);
    }

private:
    // Counts the moves of one test, as a new fixture is built for each; the first move therefore
    // goes by Enter.
    int m_played = 0;
};

TEST_F(KeyboardPlayTest, AWholeMatchPlayedWithTheKeyboard) {
    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "1"}});
    EXPECT_FALSE(cursorShows()) << "no cursor before the keyboard is used";
    key(KeyCode::Right);
    ASSERT_TRUE(cursorShows());
    // Column 1, row 1 is the centre of the 3 by 3 board, so Right has not moved the cursor yet.
    EXPECT_EQ(match().keyboardCursor().column, 1) << "the first press only shows the cursor";
    EXPECT_EQ(match().keyboardCursor().row, 1);
    key(KeyCode::Right);
    key(KeyCode::Right); // the edge holds it
    EXPECT_EQ(match().keyboardCursor().column, 2);

    int moves = 0;
    // Each round must find the person to move and must add a stone, so a match that stalls fails
    // an ASSERT instead of looping on.
    while (!match().gameOver()) {
        ASSERT_TRUE(match().waitsForPerson());
        const std::string cell = match_test::simpleMove(engineState());
        const int plies = engineState().currentPly;
        playByKeys(cell);
        waitTurn();
        // Greater, not one more: the opponent's reply may be on the board too by now.
        ASSERT_GT(engineState().currentPly, plies) << "the stone went on " << cell;
        const BoardCell c{cell[0] - 'a', std::stoi(cell.substr(1)) - 1};
        // Rows are kGridWidth apart whatever the board size, so "b2" is looked up at kGridWidth +
        // 1.
        EXPECT_NE(engineState().cells[c.row * kGridWidth + c.column], kEmptyCell) << cell;
        ++moves;
    }
    EXPECT_GE(moves, 3);
    waitMs(3500);
    EXPECT_FALSE(cursorShows()) << "no cursor once the game is over";
    if (match().popupKind() != 0) {
        // A pop-up with buttons starts the ring on "skip"; one without goes with Enter.
        EXPECT_EQ(focused(), shows("skip") ? "skip" : "-") << match().popupKind();
        key(KeyCode::Enter);
        waitMs(1000);
    }
    EXPECT_EQ(focused(), "replay") << "the ring starts on the next game";
    key(KeyCode::Enter);
    waitTurn();
    EXPECT_FALSE(match().gameOver());
    // Zero when the person opens the new game, one when the opponent has already done so.
    EXPECT_LE(engineState().currentPly, 1) << "a new game began";
    EXPECT_TRUE(cursorShows());

    // A touch puts the cursor away.
    tapAt({5, 5});
    frame();
    EXPECT_FALSE(cursorShows());
}

TEST_F(KeyboardPlayTest, UTakesBackAndHAsksForAHintAsTheirButtonsDo) {
    beginMatch({{"players", "1"}, {"board_size", "15"}, {"opponentID", "3"}});
    if (!match().waitsForPerson() || engineState().currentPly == 0) {
        playByKeys("h8");
        waitTurn();
    }
    playByKeys("g7");
    waitTurn();
    const int plies = engineState().currentPly;
    ASSERT_TRUE(match().undoLive());
    key(KeyCode::U);
    waitTurn();
    EXPECT_EQ(engineState().currentPly, plies - 2) << "the player's move and the reply";
    key(KeyCode::H);
    for (int i = 0; i < 600 && !match().hintPiece(); ++i) frame();
    EXPECT_NE(match().hintPiece(), nullptr);
    // Ctrl+Z is the desktop's own name for taking back.
    playByKeys("g9");
    waitTurn();
    key(KeyCode::CtrlZ);
    waitTurn();
    EXPECT_EQ(engineState().currentPly, plies - 2);
}

// Ctrl+N during a game asks first: no goes on with it, yes leaves it unfinished and uncounted
// for the next; at a game's end it is Play again. A key nobody takes is no back key there.
TEST_F(KeyboardPlayTest, CtrlNStartsTheNextGameAskingFirstWhileOneIsOn) {
    beginMatch({{"players", "2"}, {"board_size", "3"}, {"who_first", "1first"}});
    tapCell("b2");
    waitTurn();
    ASSERT_EQ(engineState().currentPly, 1);
    key(KeyCode::CtrlN);
    waitMs(700);
    ASSERT_TRUE(shows("yes"));
    EXPECT_EQ(tabCycle(), "yes no") << "the question owns the keyboard";
    key(KeyCode::Back);
    waitMs(800);
    EXPECT_FALSE(shows("yes"));
    EXPECT_EQ(engineState().currentPly, 1) << "no: the game goes on";
    EXPECT_TRUE(match().waitsForPerson());

    key(KeyCode::CtrlN);
    waitMs(700);
    tapButton("yes");
    waitMs(800);
    waitTurn();
    EXPECT_FALSE(shows("yes"));
    EXPECT_EQ(screens().back(), "match");
    EXPECT_EQ(engineState().currentPly, 0) << "yes: an empty board";
    EXPECT_EQ(match().whoFirst(), 2) << "the other player begins, as after a finished game";
    EXPECT_EQ(match().player1Score() + match().player2Score(), 0) << "the left game counts not";
    EXPECT_EQ(g_confMan->getInt("playing"), 1);

    for (const char* cell : {"b2", "a2", "a1", "c3", "c1", "b1", "a3"}) {
        tapCell(cell);
        waitTurn();
    }
    ASSERT_TRUE(match().gameOver());
    waitMs(3000);
    key(KeyCode::Home);
    waitMs(600);
    EXPECT_EQ(screens().back(), "match") << "only back leaves the game's end for the menu";
    key(KeyCode::CtrlN);
    waitTurn();
    EXPECT_FALSE(match().gameOver());
    EXPECT_EQ(engineState().currentPly, 0);
    EXPECT_EQ(match().player1Score() + match().player2Score(), 1);
}

// F1 lists the keys over any screen; the next key or touch takes the list away and does
// nothing else.
TEST_F(KeyboardPlayTest, F1ListsTheKeysUntilTheNextKeyOrTouch) {
    openSettledTitle();
    waitMs(1500);
    key(KeyCode::F1);
    ASSERT_NE(gameKeys().help(), nullptr);
    screenshot("keys-help-title");
    key(KeyCode::Enter);
    EXPECT_EQ(gameKeys().help(), nullptr);
    key(KeyCode::F1);
    ASSERT_NE(gameKeys().help(), nullptr);
    tapAt(centreOf("play"));
    frame();
    EXPECT_EQ(gameKeys().help(), nullptr);
    waitMs(1200);
    EXPECT_EQ(screens(), (std::vector<std::string>{"title"})) << "neither pressed Play";
    shutDown();
    // In Russian, on a laptop's window.
    windowSize = {1366, 768};
    openSettledTitle({{"language", "5"}});
    waitMs(1500);
    key(KeyCode::F1);
    ASSERT_NE(gameKeys().help(), nullptr);
    screenshot("keys-help-title-russian-1366x768");
}

TEST_F(KeyboardPlayTest, EveryScreenHasItsFocusOrder) {
    openSettledTitle();
    waitMs(1500);
    key(KeyCode::Tab);
    EXPECT_EQ(focused(), "play") << "the title's first Tab lands on Play";
    EXPECT_EQ(tabCycle(), "play privacy credits sound");
    while (focused() != "play") key(KeyCode::Tab);
    key(KeyCode::Enter);
    waitMs(1200);
    EXPECT_EQ(screens(), (std::vector<std::string>{"title", "boards"}));
    EXPECT_EQ(tabCycle(), "settings board3 board4 board5 board6 board15");
    while (focused() != "board4") key(KeyCode::Tab);
    key(KeyCode::Enter);
    waitMs(1200);
    EXPECT_EQ(tabCycle(), "settings fred opponent2 opponent3 opponent4 opponent5 opponent6 "
                          "opponent7 opponent8 opponent9 opponent10 opponent11 opponent12 "
                          "twoplayer back");
    // Up and Down go by the grid's columns, Left and Right by its reading order.
    while (focused() != "opponent2") key(KeyCode::Tab);
    const std::pair<KeyCode, const char*> walk[] = {
        {KeyCode::Down, "opponent5"}, {KeyCode::Down, "opponent8"}, {KeyCode::Right, "opponent9"},
        {KeyCode::Up, "opponent6"},   {KeyCode::Up, "opponent3"},   {KeyCode::Left, "opponent2"}};
    for (const auto& [step, expected] : walk) {
        key(step);
        EXPECT_EQ(focused(), expected) << stage::keyName(step);
    }
    while (focused() != "settings") key(KeyCode::Tab);
    key(KeyCode::Enter);
    waitMs(1200);
    EXPECT_EQ(screens().back(), "options");
    EXPECT_EQ(tabCycle(), "stats avatar sound numbers coordinates back") << "the desktop edition";
    while (focused() != "stats") key(KeyCode::Tab);
    key(KeyCode::Enter);
    waitMs(1500);
    EXPECT_EQ(screens().back(), "statistics");
    EXPECT_EQ(tabCycle(), "back");
}

TEST_F(KeyboardPlayTest, TheMatchButtonsAndTheQuitDialogFromTheKeyboard) {
    // The settings have to be stored before start-up, and the match is opened only after it.
    store({{"askedExternal", "1"}, {"players", "1"}, {"board_size", "4"}, {"opponentID", "2"}});
    startUp();
    openMatch();
    waitTurn();
    key(KeyCode::Tab);
    EXPECT_EQ(focused(), "-") << "the board's cursor comes first";
    // Here "-" is a stop of its own: after "undo" the ring lets go of the buttons and the keys
    // belong to the board again.
    EXPECT_EQ(tabCycle(), "- board exit settings undo");
    key(KeyCode::Back);
    waitMs(700);
    // Must stop the test if the dialog is not there, because the loop below tabs until it meets
    // "no".
    ASSERT_TRUE(shows("yes"));
    EXPECT_EQ(tabCycle(), "yes no") << "the dialog owns the keyboard";
    while (focused() != "no") key(KeyCode::Tab);
    key(KeyCode::Enter);
    waitMs(800);
    EXPECT_FALSE(shows("yes"));
    EXPECT_EQ(screens().back(), "match") << "no: the match goes on";
    EXPECT_TRUE(cursorShows());
}

// Pictures for people to look at: the ring on the title, and the cursor in three designs.
TEST_F(KeyboardPlayTest, PicturesOfTheRingAndTheCursor) {
    openSettledTitle({{"selectedBoard-graphics.xml", "board-0"}});
    waitMs(1500);
    key(KeyCode::Tab);
    key(KeyCode::BackTab);
    EXPECT_EQ(focused(), "sound");
    screenshot("keyboard-title-ring");
    shutDown();

    const std::pair<const char*, const char*> designs[] = {
        {"graphics.xml", "board-2"}, {"graphics.xml", "board-6"}, {"graphics-gomoku.xml", ""}};
    for (const auto& [file, design] : designs) {
        const bool gomoku = std::string(file) == "graphics-gomoku.xml";
        std::map<std::string, std::string> entries{
            {"askedExternal", "1"}, {"players", "2"}, {"board_size", gomoku ? "15" : "4"}};
        if (*design) entries[std::string("selectedBoard-") + file] = design;
        store(entries);
        startUp();
        openMatch();
        waitTurn();
        waitMs(2500); // the start messages leave
        playByKeys(gomoku ? "h8" : "b2");
        waitTurn();
        waitMs(500);
        key(KeyCode::Right);
        key(KeyCode::Down);
        ASSERT_TRUE(cursorShows());
        screenshot(std::string("keyboard-cursor-") + (gomoku ? "gomoku" : design));
        shutDown();
    }
}

} // namespace
} // namespace menus_test

// The statistics screen read as a player reads it: the table's rows top to bottom, the reset
// and its confirmation, and the store it leaves behind; opened on its own and from a match.

#include "match_fixture.h"

#include "app/catalogue_text.h"
#include "app/globals.h"
#include "data/config_manager.h"
#include "data/game_records.h"
#include "data/zanty_text.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "match/level_options_layer.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stats/stats_menu.h"
#include "stats/stats_reset_menu.h"
#include "ui/screen_below.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace match_test {
namespace {

using Row = std::vector<std::string>;

// The table's texts, row by row from the top, each row left to right.
std::vector<Row> tableRows() {
    // The row height is the first sort key, rounded so that labels of one row whose heights differ
    // by a fraction still compare equal. Nodes that are not labels are left out.
    std::vector<std::pair<float, std::pair<float, std::string>>> cells;
    for (stage::Node* node : g_statsMenuTLayer->rowNodes())
        if (auto* label = dynamic_cast<stage::Label*>(node))
            cells.push_back(
                {std::round(label->getPositionY()), {label->getPositionX(), label->getString()}});
    // Heights count upwards, so the greater y comes first. Within a row the pair compares by x,
    // which gives left to right.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<Row> rows;
    // NAN differs from every number, so the first cell opens a row and rows.back() is never called
    // on an empty list.
    float y = NAN;
    for (const auto& [rowY, cell] : cells) {
        if (rowY != y) rows.emplace_back();
        y = rowY;
        rows.back().push_back(cell.second);
    }
    return rows;
}

// The name comes from the catalogue in the current language, so this must be called after
// startUp(). The figures are the texts as shown, percent sign included.
Row character(int id, const char* success, const char* won, const char* lost, const char* drawn) {
    return {catalogueText("opponent" + std::to_string(id)), success, won, lost, drawn};
}

// A character with no games on the page shows dashes, not zeroes.
Row unmet(int id) {
    return character(id, "-", "-", "-", "-");
}

// Four cells against a character's five: the player's row has no success cell.
Row player(int won, int lost, int drawn) {
    return {catalogueText("yourrank"), std::to_string(won), std::to_string(lost),
            std::to_string(drawn)};
}

// Stands in for the screen that opened the page and counts how often it is handed control back.
struct Opener : ScreenBelow {
    int returns = 0;
    void returnReset() override { ++returns; }
};

// Opens the page over a store with chosen counters. The order in openPage matters: the entries are
// stored before startUp(), and createScene() has to run before g_statsMenuTLayer is used.
class StatsScreenTest : public MatchTest {
protected:
    void openPage(const std::map<std::string, std::string>& entries, int board) {
        store(entries);
        startUp();
        scene = statsMenu::createScene(board);
        g_statsMenuTLayer->openedBy(&opener);
        stage::Director::getInstance()->runWithScene(std::static_pointer_cast<stage::Scene>(scene));
        frame();
    }
    // The page is given this object's address, so it is a member and not a local of openPage.
    Opener opener;
};

TEST_F(StatsScreenTest, AnEmptyPageListsEveryCharacterAboveThePlayersZeroes) {
    openPage({}, 5);
    std::vector<Row> expected = {{catalogueText("success"), catalogueText("won"),
                                  catalogueText("lost"), catalogueText("drawn")}};
    // With no results to rank by, the characters stand by falling id.
    for (int id = 12; id >= 1; --id) expected.push_back(unmet(id));
    expected.push_back(player(0, 0, 0));
    EXPECT_EQ(tableRows(), expected);
    EXPECT_EQ(g_statsMenuTLayer->resetButton(), nullptr) << "nothing to reset";
}

// The keys are told from the player's side and the rows from the character's: "3_opponent12_lost"
// = 2 is two wins for character 12. With one loss that is 2 of 3, 66.67 %, shown as 66%. The
// player's row adds up the board: 1 + 3 won, 2 lost, 2 drawn. The board 4 entry must not show
// here, so character 5 counts as unmet.
TEST_F(StatsScreenTest, CharactersStandBySuccessWithThePlayerAmongThem) {
    openPage({{"3_opponent12_lost", "2"},
              {"3_opponent12_beat", "1"},
              {"3_opponent3_drew", "2"},
              {"3_opponent7_beat", "3"},
              {"4_opponent5_lost", "29"}},
             3);
    const std::vector<Row> rows = tableRows();
    // The heading, twelve characters and the player.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[1], character(12, "66%", "2", "1", "0"));
    // Nine unmet characters fill rows 2 to 10, which puts the player in row 11.
    int row = 2;
    for (int id : {11, 10, 9, 8, 6, 5, 4, 2, 1}) EXPECT_EQ(rows[row++], unmet(id));
    EXPECT_EQ(rows[11], player(4, 2, 2));
    EXPECT_EQ(rows[12], character(3, "50%", "0", "0", "2")) << "met only in draws: below";
    EXPECT_EQ(rows[13], character(7, "0%", "0", "3", "0"));
    // openPage() calls startUp() again, so the first run is closed before it.
    shutDown();

    // 29 of 100 catches a rounding slip: in double arithmetic 0.29 * 100 is slightly below 29 and
    // would be cut to 28.
    openPage({{"4_opponent5_lost", "29"}, {"4_opponent5_beat", "71"}}, 4);
    EXPECT_EQ(tableRows().back(), character(5, "29%", "29", "71", "0")) << "exactly 29";
}

// Each total loses the board's own count: 2 - 2 leaves nothing and 3 - 1 leaves 2, while 1 - 4
// would fall below zero and drops the key instead.
TEST_F(StatsScreenTest, ResettingABoardPageTakesItOutOfTheTotalsToo) {
    openPage({{"4_opponent5_lost", "2"},
              {"opponent5_lost", "2"},
              {"4_opponent6_beat", "1"},
              {"opponent6_beat", "3"},
              {"3_opponent6_beat", "2"},
              {"4_opponent6_total", "1"},
              {"seen_popup1_4", "5"},
              {"4_opponent7_drew", "4"},
              {"opponent7_drew", "1"}},
             4);
    // Both pointers are used until the end of the test, so the page has to keep these button
    // objects when it redraws its table.
    stage::MenuItemSprite* reset = g_statsMenuTLayer->resetButton();
    stage::MenuItemSprite* back = g_statsMenuTLayer->backButton();
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->isEnabled()) << "nothing is live while the screen comes in";
    waitMs(600);
    ASSERT_TRUE(reset->isEnabled());
    ASSERT_TRUE(back->isEnabled());
    // "No" first, with the back key pressed while the dialog fades in.
    tapAt(centreOf("reset"));
    frame();
    ASSERT_NE(g_statsResetLayer, nullptr);
    EXPECT_FALSE(back->isEnabled());
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
    frame();
    EXPECT_NE(g_statsMenuTLayer, nullptr) << "the screen stays while the dialog is up";
    EXPECT_EQ(opener.returns, 0);
    // The dialog gets time to fade in before its button is tapped, and again to fade out before it
    // is expected to be gone.
    waitMs(600);
    tapButton("no");
    waitMs(600);
    EXPECT_EQ(g_statsResetLayer, nullptr);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(reset->isEnabled()) << "after no, both buttons are live again";
    EXPECT_EQ(g_confMan->getInt("4_opponent5_lost"), 2);
    // Then "yes".
    tapAt(centreOf("reset"));
    waitMs(600);
    tapButton("yes");
    // Read straight after the tap, before the wait for the dialog to leave: the store must be
    // written by then.
    const auto saved = storedFile();
    EXPECT_FALSE(saved.contains("opponent5_lost")) << "equal counts: the key goes";
    EXPECT_EQ(saved.at("opponent6_beat"), "2") << "a smaller count is subtracted";
    EXPECT_FALSE(saved.contains("opponent7_drew")) << "never below nothing";
    EXPECT_EQ(saved.at("3_opponent6_beat"), "2");
    for (const char* key : {"4_opponent5_lost", "4_opponent6_beat", "4_opponent6_total",
                            "seen_popup1_4", "4_opponent7_drew"})
        EXPECT_FALSE(saved.contains(key)) << key;
    waitMs(600);
    // With nothing left to reset the button is hidden and disabled, and the table is back in its
    // empty order.
    EXPECT_FALSE(reset->isVisible());
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_EQ(tableRows()[1], unmet(12));
    // The same key that was ignored under the dialog now leaves the page, exactly once.
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
    frame();
    EXPECT_EQ(opener.returns, 1);
}

// Board 0 is the page over all boards. Counters go whether they carry a board number or not.
TEST_F(StatsScreenTest, ResettingAllBoardsClearsEveryBoardsCountersAndHolds) {
    openPage({{"opponent2_lost", "3"},
              {"3_opponent2_lost", "1"},
              {"15_opponent2_lost", "2"},
              {"15_opponent2_total", "2"},
              {"shown_popup4_15", "1"},
              {"wins_and_draws", "4"},
              {"GamesPlayedWeight", "700"},
              {"move_numbers", "all"}},
             0);
    const std::string records =
        "when=2026-12-26T18:04:11 board=3 x=you o=opponent2 result=o moves=b2,a1,c3,b1,c1,c2\n";
    // The record names a game against the very character being reset, so a reset that touched the
    // file would show.
    folder.write(kRecordsFileName, records);
    waitMs(600);
    tapAt(centreOf("reset"));
    waitMs(600);
    tapButton("yes");
    const auto saved = storedFile();
    for (const char* key : {"opponent2_lost", "3_opponent2_lost", "15_opponent2_lost",
                            "15_opponent2_total", "shown_popup4_15"})
        EXPECT_FALSE(saved.contains(key)) << key;
    EXPECT_EQ(saved.at("wins_and_draws"), "4");
    EXPECT_EQ(saved.at("GamesPlayedWeight"), "700");
    EXPECT_EQ(saved.at("move_numbers"), "all") << "a setting, not a statistic";
    EXPECT_EQ(folder.read(kRecordsFileName), records) << "the records of games stay";
}

// The English and Russian pages, one with a character's name far longer than any shipped.
TEST_F(StatsScreenTest, ScreenshotsInEnglishAndRussianWithALongName) {
    for (const auto& [language, file] :
         {std::pair{"0", "english.xml"}, std::pair{"5", "russian.xml"}}) {
        // The language is part of the store, so it has to be there before startUp().
        store({{"language", language},
               {"6_opponent12_lost", "3"},
               {"6_opponent12_beat", "1"},
               {"6_opponent4_beat", "2"},
               {"6_opponent9_drew", "1"}});
        startUp();
        std::ifstream in(std::string(VAV_CONTENT_ROOT) + "/globals/" + file);
        std::stringstream text;
        text << in.rdbuf();
        std::string xml = text.str();
        const std::string name = catalogueText("opponent12");
        // The quotes are searched for too, so only a whole attribute value matches, and the + 2
        // covers them: a three-letter name replaces five characters.
        xml.replace(xml.find("\"" + name + "\""), name.size() + 2,
                    "\"" + name + " " + name + " " + name + "\"");
        // Parsed after startUp() and before createScene(), so that the labels are made with the
        // long name.
        ASSERT_TRUE(g_text->parse(xml));
        scene = statsMenu::createScene(6);
        stage::Director::getInstance()->runWithScene(std::static_pointer_cast<stage::Scene>(scene));
        waitMs(800);
        screenshot(std::string("stats-6x6-") + (language[0] == '0' ? "english" : "russian"));
        shutDown();
    }
}

} // namespace
} // namespace match_test

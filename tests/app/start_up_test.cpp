/*
 * Drives the game's start-up and shut-down, initRAV and closeRAV, against a scripted system and
 * checks the globals, search paths, store and messages they leave behind. Two tests need no
 * running game and go through tables for the functions that pick the picture folder. The others
 * share a fixture holding a temporary folder, the system's answers and a clock; a test changes
 * these first and then calls initRAV, which makes the system from them. closeRAV keeps that
 * system, so a test wanting a different screen must delete g_system before starting again. The
 * last tests run initRAV in a child process, because start-up is expected to exit there.
 */
#include "app/globals.h"
#include "app/scripted_system.h"
#include "app/start_up.h"
#include "app_fixture.h"
#include "base/diagnostics.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/zanty_text.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace app_test {
namespace {

// A phone's screen: its size in pixels and its diagonal in inches.
int dpiFor(int width, int height, double inches) {
    // Pixels along the diagonal divided by its inches, rounded to the nearest whole number:
    // 480x800 at 4.0 inches gives 932.95 / 4 = 233.2, so 233.
    return static_cast<int>(std::lround(std::hypot(width, height) / inches));
}

TEST(ResolutionChoice, SmallNarrowScreensUseTheLowFolder) {
    // The density is in dots per inch; zero or a negative number stands for an unknown one, and
    // then the inches cannot be worked out.
    struct Case {
        int width, height, dpi;
        const char* folder;
    };
    // The inches noted beside the rows are the diagonal in pixels over the density: for 600x1024
    // that is 1186.8 / 160 = 7.4.
    const Case cases[] = {
        {720, 1280, dpiFor(720, 1280, 5.0), "high"}, // wide enough for high, however small
        {480, 800, dpiFor(480, 800, 4.0), "low"},
        {639, 1136, dpiFor(639, 1136, 4.0), "low"},
        {640, 1136, dpiFor(640, 1136, 4.0), "high"},
        {600, 1024, 160, "high"}, // 7.4 inches across
        {540, 960, 160, "high"},  // 6.9 inches
        {540, 960, 200, "low"},   // 5.5 inches
        {480, 800, 145, "low"},   // 6.43 inches
        {480, 800, 140, "high"},  // 6.66 inches
        {480, 800, 0, "low"},     // no density known: by the width alone
        {720, 1280, -1, "high"},
    };
    for (const Case& c : cases) {
        // The folder is compared as text, and the message names the row, since every row fails on
        // the same line.
        EXPECT_EQ(chooseResolutionFolder(c.width, c.height, c.dpi), c.folder)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
}

// Neither the window's width nor its shorter side decides alone: 1000x600 is "low" though it is
// wider than 640, and 1366x768 is "low" while 768x1024, with the same shorter side, is "high".
TEST(StartUp, TheDesktopPicksThePicturesByThePixelsOneColumnShows) {
    const std::pair<stage::Size, const char*> cases[] = {
        {{375, 666}, "low"},    {{540, 960}, "low"},    {{639, 1200}, "low"},
        {{640, 1200}, "high"},  {{768, 1024}, "high"},  {{1000, 600}, "low"},
        {{1366, 768}, "low"},   {{1920, 1080}, "high"}, {{2560, 1440}, "high"},
        {{1080, 1920}, "high"}, {{3840, 2160}, "high"},
    };
    for (const auto& [window, folder] : cases)
        EXPECT_EQ(chooseDesktopResolutionFolder(window), folder)
            << window.width << "x" << window.height;
}

// Gives each test its own folder, answers and clock, and a system factory that reads them. Nothing
// is started here: the tests call initRAV themselves, after changing whatever they need.
class StartUpTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        answers.externalFileLocation = folder.path() + "external";
        // The lambda runs when start-up asks for a system, not here, so answers changed between
        // SetUp and initRAV still take effect. Once the system is made, a test goes through the
        // system's own answers() instead.
        setSystemFactory(
            [this] { return std::make_unique<ScriptedSystem>(folder.path(), answers, clock()); });
        // Tests that prepare their own content replace this root before they call initRAV.
        stage::FileUtils::getInstance()->setResourceRoots({contentRoot});
        // A 4-inch phone.
        stage::Director::getInstance()->setVisibleSize({480, 800});
        // The density dpiFor gives for 480x800 at 4.0 inches. With a width below 640 and so small
        // a screen, the default start uses the "low" folder.
        answers.screenDpi = 233;
    }
    // closeRAV comes first, while the system it saves through still exists, and it leaves g_system
    // for the test to delete. The factory is cleared because its lambda holds a pointer to this
    // fixture. Some tests have already called closeRAV, and the death tests never start a game in
    // this process, so it has to accept both.
    void TearDown() override {
        closeRAV();
        delete g_system;
        g_system = nullptr;
        setSystemFactory(nullptr);
        AppTest::TearDown();
    }
    // The clock reads `startMillis` at construction and `laterMillis` afterwards.
    WallClock clock() {
        // The count lives inside the lambda, so each call of clock() hands out a clock that starts
        // from its first reading. The two times are read through the fixture at each call, which
        // lets a test set startMillis after SetUp.
        return [this, calls = 0]() mutable {
            const int millis = calls++ == 0 ? startMillis : laterMillis;
            // Splits milliseconds into seconds and microseconds: 6234 becomes 6 s and 234 * 1000 =
            // 234000 us.
            return WallTime{millis / 1000, (millis % 1000) * 1000};
        };
    }

    // Store, external location and any content a test prepares lie under this folder.
    TempFolder folder;
    ScriptedAnswers answers;
    std::string contentRoot = kContentRoot;
    int startMillis = 5000;
    int laterMillis = 5000 + 1234;
};

using Entries = std::map<std::string, std::string>;

// With no store in the folder, everything in the configuration comes from start-up itself.
// g_people is the one global checked here that start-up leaves null.
TEST_F(StartUpTest, FreshStartBuildsEveryGlobalAndHoldsOnlyTheDefaults) {
    initRAV();
    ASSERT_NE(g_system, nullptr);
    ASSERT_NE(g_confMan, nullptr);
    ASSERT_NE(g_text, nullptr);
    ASSERT_NE(g_ticTacBoardManager, nullptr);
    ASSERT_NE(g_gomokuBoardManager, nullptr);
    EXPECT_NE(g_QorvTicTac, nullptr);
    EXPECT_EQ(g_people, nullptr);
    // The whole map is compared, so a default that is added, dropped or changed shows up here.
    EXPECT_EQ(g_confMan->entries(), (Entries{{"GamesPlayedWeight", "0"},
                                             {"avatar", "male"},
                                             {"avatar2", "female"},
                                             {"currentThresholdLevel", "0"},
                                             {"interCount", "0"},
                                             {"rated", "0"}}));
    // English is in use, yet no language is stored: the key's absence is what lets the device's
    // language count on a later start.
    EXPECT_FALSE(g_confMan->exists("language"));
    EXPECT_EQ(g_text->languageId(), kEnglish);
    EXPECT_EQ(g_text->findString("play"), "Play");
    // Each board manager keeps its choice under a key made from its own design file's name, so the
    // two choices do not overwrite each other.
    EXPECT_EQ(g_ticTacBoardManager->selectionKey(), "selectedBoard-graphics.xml");
    EXPECT_EQ(g_gomokuBoardManager->selectionKey(), "selectedBoard-graphics-gomoku.xml");
    EXPECT_FALSE(stage::Director::getInstance()->isDisplayStats());
    EXPECT_FALSE(folder.read("VavIraZav.stats")) << "start-up saves nothing";
}

// Start-up puts the resolution folder first in the search paths and records the same choice in
// highResolution; the three folders after it do not depend on the screen.
TEST_F(StartUpTest, SearchPathsAndResolutionFollowTheScreen) {
    initRAV();
    EXPECT_EQ(stage::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"low", "fonts", "audio", "globals"}));
    EXPECT_FALSE(g_system->highResolution);
    closeRAV();
    // A system that survives closeRAV is used again by the next initRAV, and it would still give
    // the old density. Deleting it makes the factory run with the new answers.
    delete g_system;
    g_system = nullptr;
    stage::Director::getInstance()->setVisibleSize({720, 1280});
    // 1468.6 pixels over 5.0 inches round to 294; the width of 720 is enough for "high" by itself.
    answers.screenDpi = dpiFor(720, 1280, 5.0);
    initRAV();
    EXPECT_EQ(stage::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"high", "fonts", "audio", "globals"}));
    EXPECT_TRUE(g_system->highResolution);
}

// A browser page has the large pictures only once it has fetched them: the small ones serve
// meanwhile, and the large ones are taken when they have come.
TEST_F(StartUpTest, LargePicturesNotHereYetAreFetchedAndTakenOnceTheyHaveCome) {
    stage::Director::getInstance()->setVisibleSize({720, 1280});
    // This screen calls for "high", but the system reports that folder as missing, so start-up has
    // to fall back and ask for it.
    answers.missingContent = {"high"};
    initRAV();
    // The cast holds because the fixture's factory makes a ScriptedSystem and nothing else. The
    // reference is good until g_system is deleted.
    auto& host = static_cast<ScriptedSystem&>(*g_system);
    EXPECT_EQ(stage::FileUtils::getInstance()->getSearchPaths().front(), "low");
    EXPECT_FALSE(g_system->highResolution);
    // The request goes out once, during start-up, while the game already runs on the small
    // pictures.
    EXPECT_EQ(std::count(host.calls().begin(), host.calls().end(), "fetchContent(high)"), 1);
    // The window has not changed; the call looks again whether the large pictures can be used, and
    // as long as they are missing it must leave the small ones in place.
    followWindowResolution({720, 1280});
    EXPECT_FALSE(g_system->highResolution) << "still not here";
    // From here the folder counts as present, and the same call with the same window now makes the
    // switch.
    host.answers().missingContent.clear();
    followWindowResolution({720, 1280});
    EXPECT_TRUE(g_system->highResolution);
    EXPECT_EQ(stage::FileUtils::getInstance()->getSearchPaths().front(), "high");
    // Changing the search path is not enough: the frames must still be in the cache after the
    // switch.
    EXPECT_NE(stage::SpriteFrameCache::getInstance()->getSpriteFrameByName("logo"), nullptr);
}

TEST_F(StartUpTest, StoredLanguageAndChoicesAreUsed) {
    // Three choices are stored but none for gomoku, so its manager must stay on board-1 while the
    // tic-tac-toe one takes board-3.
    folder.write("VavIraZav.stats",
                 "avatar=female\nlanguage=5\nselectedBoard-graphics.xml=board-3\n");
    initRAV();
    EXPECT_EQ(g_text->languageId(), kRussian);
    EXPECT_EQ(g_confMan->getString("avatar"), "female");
    EXPECT_EQ(g_ticTacBoardManager->currentBoardKey(), "board-3");
    EXPECT_EQ(g_gomokuBoardManager->currentBoardKey(), "board-1");
}

// A stored value is the player's file, not the program: whatever it holds, the game starts, in
// its defaults, and stores them in place of what it could not use.
TEST_F(StartUpTest, StoredValuesTheGameCannotUseFallBackToTheDefaults) {
    // One stored line, what the running game makes of it, and the line expected in the file after
    // shut-down.
    struct Case {
        const char* stored;
        LanguageID language;
        const char* design;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"language=1\n", kEnglish, "board-1", "language=0\n"},
        {"language=-1\n", kEnglish, "board-1", "language=0\n"},
        // Read as atoi reads it: 0, English, which the game has.
        {"language=russian\n", kEnglish, "board-1", "language=russian\n"},
        {"language=5\n", kRussian, "board-1", "language=5\n"},
        {"selectedBoard-graphics.xml=board-99\n", kEnglish, "board-1",
         "selectedBoard-graphics.xml=board-1\n"},
        {"selectedBoard-graphics.xml=board-4\n", kEnglish, "board-4",
         "selectedBoard-graphics.xml=board-4\n"},
    };
    // Each round overwrites the store and goes through a full start and stop, so nothing corrected
    // in one row reaches the next.
    for (const Case& c : cases) {
        folder.write("VavIraZav.stats", c.stored);
        initRAV();
        EXPECT_EQ(g_text->languageId(), c.language) << c.stored;
        EXPECT_NE(g_text->findString("play"), "") << c.stored;
        EXPECT_EQ(g_ticTacBoardManager->currentBoardKey(), c.design) << c.stored;
        // A design that was really found has a background; the right key alone would not show
        // that.
        EXPECT_FALSE(g_ticTacBoardManager->getBoardIndex().background.empty());
        closeRAV();
        // Looks for the line inside the file, because the saved store also holds the defaults.
        // "language=russian" stays as written: it reads as 0, a language the game has, so there is
        // nothing to replace.
        EXPECT_NE(folder.read("VavIraZav.stats")->find(c.storedAfter), std::string::npos)
            << c.stored;
    }
}

// A board the game does not have would halt the match left on it at every start, or draw a
// board of that many cells: 3x3 instead, and the match is forgotten, saying so.
TEST_F(StartUpTest, AStoredBoardTheGameDoesNotHaveGivesThreeByThreeAndForgetsItsMatch) {
    // The last two flags are separate because the message depends on the board size alone:
    // "board_size=42" without a match is still reported. Sizes 15 and 6 are accepted, and a match
    // on 15 is kept.
    const struct {
        const char* stored;
        int board;
        bool playingAfter;
        bool said;
    } cases[] = {
        {"board_size=42\nplaying=1\n", 3, false, true},
        {"board_size=42\n", 3, false, true},
        {"board_size=-6\nplaying=1\n", 3, false, true},
        {"board_size=banana\nplaying=1\n", 3, false, true},
        {"board_size=15\nplaying=1\n", 15, true, false},
        {"board_size=6\n", 6, false, false},
    };
    for (const auto& c : cases) {
        folder.write("VavIraZav.stats", c.stored);
        // Start-up runs inside messagesDuring, so the text holds what was written during this
        // start and not during the rows before.
        const std::string said = messagesDuring(initRAV);
        EXPECT_EQ(g_confMan->getInt("board_size"), c.board) << c.stored;
        EXPECT_EQ(g_confMan->exists("playing"), c.playingAfter) << c.stored;
        EXPECT_EQ(said.find("is not one the game has; 3x3 instead") != std::string::npos, c.said)
            << c.stored << said;
        closeRAV();
        // The corrected size has to reach the file too, or the next start would meet the unusable
        // value again.
        EXPECT_NE(folder.read("VavIraZav.stats")->find("board_size=" + std::to_string(c.board)),
                  std::string::npos)
            << c.stored;
    }
}

TEST_F(StartUpTest, WithNoLanguageStoredTheDevicesLanguageIsUsedAndAStoredOneWins) {
    // The device asks for language 5, Russian, and keeps asking for it in the second half of the
    // test.
    answers.preferredLanguage = 5;
    initRAV();
    EXPECT_EQ(g_text->findString("play"), "Играть");
    EXPECT_FALSE(g_confMan->exists("language")) << "nothing chosen, nothing stored";
    closeRAV();
    delete g_system;
    g_system = nullptr;
    // A stored 0 is a choice like any other. English must win here although the device still
    // prefers Russian, so "stored as 0" and "not stored" have to be told apart.
    folder.write("VavIraZav.stats", "language=0\n");
    initRAV();
    EXPECT_EQ(g_text->findString("play"), "Play");
}

// From the clock's reading at start-up in microseconds (5 s here), not from the few
// milliseconds since then, which are the same at nearly every launch.
TEST_F(StartUpTest, RandomGeneratorIsSeededFromTheClocksReading) {
    startMillis = 5000;
    initRAV();
    // The first number drawn after start-up. It matches a fresh generator seeded with 5 s *
    // 1,000,000 = 5,000,000, which holds only if start-up draws no number itself after seeding.
    const int afterStartUp = std::rand();
    std::srand(5'000'000);
    EXPECT_EQ(afterStartUp, std::rand());
}

TEST_F(StartUpTest, EverySpriteSheetIsLoaded) {
    // The positions pin the order of the list: opponent1 to opponent12 fill 22 to 33, and "promo"
    // takes 34, the last of 35.
    const std::vector<std::string>& sheets = startUpSpriteSheets();
    ASSERT_EQ(sheets.size(), 35u);
    EXPECT_EQ(sheets.front(), "background-0");
    EXPECT_EQ(sheets[21], "OX-zen");
    EXPECT_EQ(sheets[22], "opponent1");
    EXPECT_EQ(sheets[33], "opponent12");
    EXPECT_EQ(sheets.back(), "promo");
    initRAV();
    EXPECT_GT(stage::SpriteFrameCache::getInstance()->size(), 300u);
    for (const char* frame : {"menu", "board-8", "button_big", "avatar_male"})
        EXPECT_NE(stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr)
            << frame;
    // Each sheet on its own, in both resolutions.
    for (const char* resolution : {"low", "high"}) {
        // With a single search path a sheet missing from one resolution cannot be found in the
        // other.
        stage::FileUtils::getInstance()->setSearchPaths({resolution});
        for (const std::string& sheet : sheets) {
            // Emptying the cache first makes the size check speak for this one sheet; frames left
            // by the sheet before would hide one that adds none.
            stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
            EXPECT_TRUE(g_system->initSpriteSheet(sheet)) << resolution << "/" << sheet;
            EXPECT_GT(stage::SpriteFrameCache::getInstance()->size(), 0u);
        }
    }
}

// closeRAV destroys the game's objects and sets their globals to null, but keeps the system, and
// the next initRAV goes on with that same object.
TEST_F(StartUpTest, ShutDownDestroysAllButThePlatformServicesAndSaves) {
    initRAV();
    System* system = g_system;
    // Changed in memory only; finding it in the file afterwards shows that shut-down saves.
    g_confMan->set("board_size", 4);
    closeRAV();
    EXPECT_EQ(g_confMan, nullptr);
    EXPECT_EQ(g_text, nullptr);
    EXPECT_EQ(g_ticTacBoardManager, nullptr);
    EXPECT_EQ(g_gomokuBoardManager, nullptr);
    EXPECT_EQ(g_QorvTicTac, nullptr);
    EXPECT_EQ(g_people, nullptr);
    EXPECT_EQ(g_system, system);
    const auto saved = folder.read("VavIraZav.stats");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("board_size=4\n"), std::string::npos);
    // A second start in the same process has to rebuild every global and read back what the first
    // one saved.
    initRAV();
    EXPECT_EQ(g_system, system) << "made once per process";
    EXPECT_EQ(g_confMan->getInt("board_size"), 4);
}

TEST_F(StartUpTest, SheetsThatCannotBeLoadedAreNamed) {
    // The texts and designs, but no picture at all and one broken sheet.
    std::filesystem::create_directories(folder.path() + "content/globals");
    // Without these three files start-up would exit, as the death tests below show; pictures are
    // the part it can do without.
    for (const char* file : {"english.xml", "graphics.xml", "graphics-gomoku.xml"})
        std::filesystem::copy_file(contentRoot + "/globals/" + file,
                                   folder.path() + "content/globals/" + file);
    folder.write("content/low/ui/sheet.plist", "not a sheet");
    stage::FileUtils::getInstance()->setResourceRoots({folder.path() + "content"});
    const std::string written = messagesDuring(initRAV);
    std::string expected;
    for (const std::string& sheet : startUpSpriteSheets())
        expected += "could not load the sprite sheet " + sheet + "\n";
    // The whole output is compared: one line for each sheet, in the list's order, and nothing
    // else. Start-up carries on with an empty cache.
    EXPECT_EQ(written, expected);
    EXPECT_EQ(stage::SpriteFrameCache::getInstance()->size(), 0u);
}

// Shut-down may come while the computer is thinking. closeRAV destroys the engine, so it must not
// return before the thread has ended and its pointer is cleared.
TEST_F(StartUpTest, ShutDownWaitsForARunningComputerMove) {
    initRAV();
    CNewGameSettings gomoku(1, 6, 1);
    ASSERT_EQ(g_QorvTicTac->Kv_InitialiseNewGame(kLiveState, &gomoku), 1);
    // A cell's number is one coordinate times 20 plus the other, whatever the board's size: 7 * 20
    // + 7 = 147, then 168 and 166. The side is read from the state before each move, so the moves
    // alternate.
    for (const int cell : {7 * 20 + 7, 8 * 20 + 8, 8 * 20 + 6}) {
        CGameSpecificMove move{cell, g_QorvTicTac->state().sideToMove};
        ASSERT_EQ(g_QorvTicTac->Kv_AddMoveToHistory(kLiveState, move, kRealMove), 1);
    }
    s_calcBoardSize = 15;
    // The strongest opponent on the largest board thinks longest.
    ASSERT_EQ(startAiMoveThread(*g_QorvTicTac, 12, false), 0);
    // Called straight after the thread has started, with no wait in the test itself.
    closeRAV();
    EXPECT_EQ(g_QorvTicTac, nullptr);
    EXPECT_TRUE(isAIMoveThreadComplete());
    EXPECT_EQ(s_calcThread.load(), nullptr);
}

// The shipped texts and designs in a content folder of the test's own, with `file` replaced.
std::string contentWith(const TempFolder& folder, const std::string& file,
                        const std::string& text) {
    // The folder gets texts and designs but no pictures. Tests call this in a loop on the same
    // folder, so the shipped files are copied over those of the round before.
    const std::string content = folder.path() + "content/";
    std::filesystem::create_directories(content + "globals");
    for (const char* shipped :
         {"english.xml", "russian.xml", "graphics.xml", "graphics-gomoku.xml"})
        std::filesystem::copy_file(std::string(kContentRoot) + "/globals/" + shipped,
                                   content + "globals/" + shipped,
                                   std::filesystem::copy_options::overwrite_existing);
    // Written last, so that it replaces the shipped copy of the same name.
    folder.write("content/globals/" + file, text);
    return content;
}

TEST_F(StartUpTest, ADamagedLanguageFileGivesTheEnglishTextsAndSaysSo) {
    // In UTF-8 the byte D0 begins a two-byte character; here a quotation mark follows it, so the
    // text is not valid. The English file stays whole, which is what the fallback needs.
    stage::FileUtils::getInstance()->setResourceRoots(
        {contentWith(folder, "russian.xml", "<text><line id=\"play\" ascii=\"\xD0\"/></text>")});
    folder.write("VavIraZav.stats", "language=5\n");
    const std::string written = messagesDuring(initRAV);
    EXPECT_EQ(g_text->findString("play"), "Play");
    EXPECT_NE(written.find("text: damaged file [russian.xml]: "), std::string::npos) << written;
}

using StartUpDeathTest = StartUpTest;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why these tests
// use the fixture under a second name. English has no language to fall back on, so damage to it
// ends the program with status 1.
TEST_F(StartUpDeathTest, ADamagedEnglishFileStopsStartUpSayingWhy) {
    // The damage differs by row: a byte that UTF-8 never uses, a zero byte between tags, a root
    // left open, and 100,000 opening brackets. The second row needs its length, 36 + 1 + 7 = 44,
    // because a string made from the bare literal would end at the zero byte.
    const std::string cases[] = {
        "<text><line id=\"play\" ascii=\"Pl\xFFy\"/></text>",
        std::string("<text><line id=\"play\" ascii=\"Play\"/>\0</text>", 44),
        "<text><line id=\"play\" ascii=\"Play\"/>",
        "<text>" + std::string(100000, '<') + "</text>",
    };
    for (const std::string& text : cases) {
        stage::FileUtils::getInstance()->setResourceRoots(
            {contentWith(folder, "english.xml", text)});
        // initRAV runs in a child process, so this process still has no game and the next round
        // needs no closeRAV.
        EXPECT_EXIT(initRAV(), ::testing::ExitedWithCode(1),
                    "^ERROR: damaged file \\[english.xml\\]: .+\n$");
    }
}

TEST_F(StartUpDeathTest, ACraftedDesignFileStopsStartUpSayingWhyInsteadOfCrashing) {
    // Each round opens 30 elements and puts 32 closing tags inside a quoted value. Counted as
    // plain text, a round comes to 30 - 32 = -2 levels; with the quoted text left out, 3000 rounds
    // nest 3000 * 30 = 90,000 deep.
    std::string crafted = "<graphics>";
    for (int i = 0; i < 3000; ++i) {
        for (int k = 0; k < 30; ++k) crafted += "<a>";
        crafted += "<?xml version=\"";
        for (int k = 0; k < 32; ++k) crafted += "</a>";
        crafted += "\"?>";
    }
    crafted += "</graphics>";
    stage::FileUtils::getInstance()->setResourceRoots(
        {contentWith(folder, "graphics.xml", crafted)});
    EXPECT_EXIT(initRAV(), ::testing::ExitedWithCode(1),
                "^ERROR: damaged file \\[graphics.xml\\]: .+\n$");
}

TEST_F(StartUpDeathTest, MissingLanguageFileStopsStartUp) {
    // The designs are present and the texts are not, so the message has to name english.xml.
    folder.write("globals/graphics.xml", "<graphics/>");
    stage::FileUtils::getInstance()->setResourceRoots({folder.path()});
    EXPECT_EXIT(initRAV(), ::testing::ExitedWithCode(1),
                "^ERROR: NOT opened file \\[english.xml\\] ok\n$");
}

TEST_F(StartUpDeathTest, MissingDesignFileStopsStartUp) {
    // An empty but well-formed text file and design file are accepted, which leaves the missing
    // gomoku designs as the one reason to stop.
    folder.write("globals/english.xml", "<text/>");
    folder.write("globals/graphics.xml", "<graphics/>");
    stage::FileUtils::getInstance()->setResourceRoots({folder.path()});
    EXPECT_EXIT(initRAV(), ::testing::ExitedWithCode(1),
                "^ERROR: NOT opened file \\[graphics-gomoku.xml\\]\n$");
}

} // namespace
} // namespace app_test

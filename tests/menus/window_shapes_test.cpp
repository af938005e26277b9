// Every screen at every shape of window a player may give it: phones, a tablet, laptops and
// desktops, in portrait and in landscape. What a player sees lies inside the window and nothing
// lies on anything else, and every screen keeps its look when the window changes under it.

#include "menus_fixture.h"
#include "scene_layout_check.h"

#include "app/globals.h"
#include "app/system.h"
#include "data/game_records.h"
#include "engine/tic_tac_engine.h"
#include "match/level.h"
#include "match/level_options_quit_layer.h"
#include "match/level_rate_layer.h"
#include "match/level_state.h"
#include "match/level_warn_layer.h"
#include "review/review_layer.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stage/sprite_frame_cache.h"
#include "stats/stats_reset_menu.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace menus_test {
namespace {

struct WindowCase {
    const char* name;
    stage::Size size;
};

const WindowCase kWindows[] = {
    {"tall_phone_360x840", {360, 840}},  {"phone_375x666", {375, 666}},
    {"phone_540x960", {540, 960}},       {"tablet_768x1024", {768, 1024}},
    {"small_1000x600", {1000, 600}},     {"laptop_1366x768", {1366, 768}},
    {"desktop_1920x1080", {1920, 1080}}, {"large_2560x1440", {2560, 1440}},
};

// The title's credits star sits on the end of the logo.
bool titleMeans(const layout_check::Piece& a, const layout_check::Piece& b) {
    return a.name == "credits" && b.name == "logo";
}

// The opponents' names touch the rims of their portraits, and the subtitle hangs from the
// title's lower edge.
bool opponentsMean(const layout_check::Piece& a, const layout_check::Piece& b) {
    if (a.name == "title" && b.name == "subtitle") return true;
    const bool portrait = a.name == "fred" || a.name.rfind("opponent", 0) == 0;
    const float middle = (b.box.minX() + b.box.maxX()) / 2;
    return portrait && !b.button && middle > a.box.minX() && middle < a.box.maxX() &&
           b.box.maxY() < a.box.minY() + 0.2f * a.box.size.height;
}

bool nothingMeant(const layout_check::Piece&, const layout_check::Piece&) {
    return false;
}

class ShapesTest : public MenusTest {
protected:
    // The faults of the screen on top at the window's size now, each naming the screen, and a
    // picture of it.
    void expectLaidOut(const std::string& screen, const layout_check::Overlap& meant,
                       const stage::Node* only = nullptr) {
        stage::Director* director = stage::Director::getInstance();
        const stage::Node* top = only ? only : director->getRunningScene();
        ASSERT_NE(top, nullptr);
        const stage::Size size = director->getVisibleSize();
        const std::string at = std::to_string(static_cast<int>(size.width)) + "x" +
                               std::to_string(static_cast<int>(size.height));
        const auto pieces = layout_check::visiblePieces(top);
        for (const std::string& fault : layout_check::faults(pieces, size, meant))
            ADD_FAILURE() << screen << " at " << at << ": " << fault;
        screenshot("shape-" + at + "-" + screen);
    }
    void resize(float width, float height) {
        ASSERT_TRUE(MatchTest::host->resize({width, height}));
    }
};

class WindowShapes : public ShapesTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        ShapesTest::SetUp();
        windowSize = GetParam().size;
    }
};

// In English and in Russian, whose words run longer.
const struct {
    const char* store; // the stored language
    const char* tag;   // in the screens' names
} kLanguages[] = {{"0", ""}, {"5", "-russian"}};

TEST_P(WindowShapes, TheMenusLieInsideTheWindowAndOnNothingElse) {
    for (const auto& language : kLanguages) {
        const std::string tag = language.tag;
        openSettledTitle({{"language", language.store}});
        waitMs(3000);
        expectLaidOut("title" + tag, titleMeans);
        tapNode("credits");
        waitMs(500);
        expectLaidOut("credits" + tag, nothingMeant);
        pressBack();
        waitMs(400);
        tapNode("play");
        waitMs(900);
        expectLaidOut("boards" + tag, nothingMeant);
        tapNode("board3");
        waitMs(1200);
        expectLaidOut("opponents" + tag, opponentsMean);
        tapNode("settings");
        waitMs(1200);
        expectLaidOut("options" + tag, nothingMeant);
        tapNode("stats");
        waitMs(1500);
        expectLaidOut("statistics" + tag, nothingMeant);
        shutDown();
    }
}

// The board's decorations, in window pixels.
void collectDecorations(const stage::Node* node, std::vector<stage::Rect>& out) {
    if (node->getName() == "decoration" && node->isVisible())
        out.push_back(stage::transformRect({{0, 0}, node->getContentSize()},
                                           node->getNodeToWorldTransform()));
    for (const auto& child : node->getChildren()) collectDecorations(child.get(), out);
}

// Every cell of the board in the window, under no button, text or decoration, and reached by
// a tap.
void expectCellsFree(level& match, const std::vector<layout_check::Piece>& pieces,
                     stage::Size window, const std::string& where) {
    std::vector<stage::Rect> decorations;
    collectDecorations(match.renderRoot(), decorations);
    const int n = match.boardSize();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const stage::Vec2 at = match.cellOnScreen({column, row});
            const std::string cell =
                std::string(1, static_cast<char>('a' + column)) + std::to_string(row + 1);
            EXPECT_TRUE(at.x > 0 && at.y > 0 && at.x < window.width && at.y < window.height)
                << where << ": " << cell << " lies outside the window";
            for (const layout_check::Piece& piece : pieces)
                EXPECT_FALSE(piece.box.containsPoint(at))
                    << where << ": " << cell << " lies under " << piece.name;
            for (const stage::Rect& decoration : decorations)
                EXPECT_FALSE(decoration.containsPoint(at))
                    << where << ": a decoration sits in " << cell;
        }
    }
}

TEST_P(WindowShapes, EveryBoardLiesInsideTheWindowAndOnNothingElse) {
    for (const char* board : {"3", "4", "5", "6", "15"}) {
        beginMatch({{"players", "2"}, {"board_size", board}, {"askedExternal", "1"}});
        waitMs(500);
        expectLaidOut(std::string("match") + board, nothingMeant);
        const auto pieces =
            layout_check::visiblePieces(stage::Director::getInstance()->getRunningScene());
        expectCellsFree(match(), pieces, windowSize,
                        std::string(board) + "x" + board + " at " + GetParam().name);
        shutDown();
    }
}

// Two people play Gomoku from corner to corner and along the edges; the first makes five
// along the top edge. Every tap lands where it was meant, and the whole game is recorded.
TEST_P(WindowShapes, AGomokuGameOnTheCornersAndEdgesIsRecordedWhole) {
    beginMatch({{"players", "2"}, {"board_size", "15"}, {"askedExternal", "1"}});
    const char* const taps[] = {"a1", "o1", "b1", "a15", "c1", "o15", "d1", "o8", "e1"};
    std::vector<int> cells;
    for (const char* cell : taps) {
        waitTurn();
        tapCell(cell);
        frame();
        cells.push_back((std::stoi(cell + 1) - 1) * 20 + (cell[0] - 'a'));
    }
    waitMs(3000);
    const auto record = newestRecordIn(folder.read(kRecordsFileName).value_or(""));
    ASSERT_TRUE(record.has_value()) << GetParam().name;
    EXPECT_EQ(record->moves, cells) << GetParam().name;
    EXPECT_EQ(record->result, "x");
    expectLaidOut("gomoku-won", nothingMeant);
    // The game looked back at, one move back, through a change of window.
    tapButton("review");
    waitMs(800);
    const auto* review = dynamic_cast<const ReviewLayer*>(
        stage::Director::getInstance()->getRunningScene()->getChildByName("review"));
    ASSERT_NE(review, nullptr);
    // The search for the turning point runs on the worker at its own pace.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!review->analysed() && std::chrono::steady_clock::now() < giveUp) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(review->analysed());
    expectLaidOut("review", nothingMeant);
    stage::Director::getInstance()->keyPressed(stage::KeyCode::Left);
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Left);
    frame();
    resize(windowSize.width > windowSize.height ? 540 : 1366,
           windowSize.width > windowSize.height ? 960 : 768);
    waitMs(500);
    expectLaidOut("review-resized", nothingMeant);
    EXPECT_EQ(review->shown(), 8) << "one move back, kept through the resize";
    EXPECT_TRUE(review->analysed()) << "and its finding";
}

// A dialog over the match, opened in any window and kept through a change of it: its own texts
// and buttons (the match under its veil is out of reach) lie inside the window and apart.
TEST_P(WindowShapes, TheLeaveDialogLiesInsideTheWindowThroughAResize) {
    beginMatch({{"players", "2"}, {"board_size", "4"}, {"askedExternal", "1"}});
    tapButton("exit");
    waitMs(700);
    const stage::Node* dialog = match().renderRoot()->getParent()->getChildByName("quitlayer");
    ASSERT_NE(dialog, nullptr);
    expectLaidOut("leave-dialog", nothingMeant, dialog);
    const stage::Size other =
        windowSize.width > windowSize.height ? stage::Size{540, 960} : stage::Size{1366, 768};
    resize(other.width, other.height);
    frame();
    expectLaidOut("leave-dialog-resized", nothingMeant, dialog);
    // Its answer is still to be given, and the back key gives the negative one.
    pressBack();
    waitMs(700);
    EXPECT_EQ(match().renderRoot()->getParent()->getChildByName("quitlayer"), nullptr);
    EXPECT_TRUE(match().waitsForPerson());
}

// A window that grows past the small pictures takes the large ones in their place, and gives
// them back when it shrinks: the pictures keep their sizes, and only one set is held.
TEST_F(ShapesTest, ThePicturesFollowTheWindowsPixels) {
    openSettledTitle();
    waitMs(1000);
    stage::SpriteFrameCache* cache = stage::SpriteFrameCache::getInstance();
    const double small = cache->texturePixels();
    const stage::Node* logo = topNode("logo");
    ASSERT_NE(logo, nullptr);
    const stage::Size logoSize = logo->getContentSize();
    EXPECT_FALSE(g_system->highResolution);
    resize(1920, 1080);
    frame();
    EXPECT_TRUE(g_system->highResolution);
    EXPECT_GT(cache->texturePixels(), 3.5 * small) << "the large sheets, twice as wide and high";
    EXPECT_EQ(logo->getContentSize().width, logoSize.width) << "the same size in points";
    const auto* version = dynamic_cast<const stage::Label*>(topNode("version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getTextColor().r, 215) << "grey: the large pictures";
    expectLaidOut("title-large-pictures", titleMeans);
    resize(540, 960);
    frame();
    EXPECT_FALSE(g_system->highResolution);
    EXPECT_EQ(cache->texturePixels(), small) << "the large ones let go";
    expectLaidOut("title-small-pictures-again", titleMeans);
}

// The window changes under a match against the computer: while it thinks the old picture is
// fitted to the window; when the turn comes back the match is laid out anew, with the position,
// the scores and the turn as they were, and taps land on the cells where they now are.
TEST_F(ShapesTest, AMatchFollowsTheWindowWithItsPositionScoresAndTurn) {
    beginMatch(
        {{"players", "1"}, {"board_size", "5"}, {"opponentID", "1"}, {"askedExternal", "1"}});
    tapCell("c3");
    frame();
    resize(1366, 768);
    const stage::Node* layer = match().renderRoot()->getParent();
    EXPECT_FLOAT_EQ(layer->getScale(), 0.8f) << "fitted while the computer thinks";
    waitTurn();
    frame();
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f) << "laid out anew when the turn came back";
    expectLaidOut("match-resized", nothingMeant);
    const CGameState before = engineState();
    for (const auto& [width, height] : {std::pair{1920.0f, 1080.0f}, std::pair{540.0f, 960.0f}}) {
        resize(width, height);
        frame();
        EXPECT_TRUE(match().waitsForPerson());
        EXPECT_EQ(match().player1Score(), 0);
        EXPECT_EQ(match().player2Score(), 0);
        EXPECT_TRUE(std::equal(std::begin(before.cells), std::end(before.cells),
                               std::begin(engineState().cells)));
        EXPECT_EQ(engineState().sideToMove, before.sideToMove);
        EXPECT_EQ(match().pieceNodes().size(), 2u);
        expectLaidOut("match-resized", nothingMeant);
    }
    // The keyboard's cursor reaches the corner of the new picture and plays it.
    for (const stage::KeyCode key : {stage::KeyCode::Left, stage::KeyCode::Up}) {
        for (int press = 0; press < 6; ++press) {
            stage::Director::getInstance()->keyPressed(key);
            stage::Director::getInstance()->keyReleased(key);
        }
    }
    stage::Director::getInstance()->keyPressed(stage::KeyCode::Enter);
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Enter);
    frame();
    EXPECT_EQ(engineState().cells[0], before.sideToMove) << "a1 played from the keyboard";
}

// The screens a match opens: its options, leaving from them, its statistics and erasing them.
TEST_P(WindowShapes, TheMatchesScreensLieInsideTheWindow) {
    for (const auto& language : kLanguages) {
        const std::string tag = language.tag;
        beginMatch({{"players", "2"},
                    {"board_size", "3"},
                    {"askedExternal", "1"},
                    {"language", language.store},
                    {"3_opponent4_beat", "2"},
                    {"opponent4_beat", "2"},
                    {"3_opponent4_total", "2"}});
        tapButton("settings");
        waitMs(1200);
        expectLaidOut("match-options" + tag, nothingMeant);
        tapNode("stats");
        waitMs(1500);
        expectLaidOut("match-statistics" + tag, nothingMeant);
        tapNode("reset");
        waitMs(700);
        ASSERT_NE(g_statsResetLayer, nullptr);
        expectLaidOut("statistics-erase" + tag, nothingMeant, g_statsResetLayer);
        tapNode("no");
        waitMs(700);
        pressBack();
        waitMs(1200);
        tapNode("quit");
        waitMs(900);
        ASSERT_NE(g_levelOptionsQuitTLayer, nullptr);
        expectLaidOut("match-options-leave" + tag, nothingMeant);
        shutDown();
    }
}

// The pieces that lie on a match's pop-up, and the pop-up's own box.
std::vector<layout_check::Piece> onThePopUp(const level& match) {
    const stage::Node* panel = match.renderRoot()->getChildByName("popup");
    if (!panel) return {};
    const stage::Rect box =
        stage::transformRect({{0, 0}, panel->getContentSize()}, panel->getNodeToWorldTransform());
    std::vector<layout_check::Piece> pieces{{"popup", box, panel, false}};
    for (const layout_check::Piece& piece :
         layout_check::visiblePieces(stage::Director::getInstance()->getRunningScene())) {
        const stage::Vec2 middle{(piece.box.minX() + piece.box.maxX()) / 2,
                                 (piece.box.minY() + piece.box.maxY()) / 2};
        if (box.containsPoint(middle)) pieces.push_back(piece);
    }
    return pieces;
}

// A pop-up after a game: Kelvan, after a sixth loss to him, suggests a weaker character; and the
// first game not lost to Tobbi climbs the chart. Each lies inside the window, its texts and
// buttons apart on it.
TEST_P(WindowShapes, ThePopUpsAfterAGameLieInsideTheWindow) {
    const auto expectPopUpLaidOut = [&](const std::string& name) {
        const std::vector<layout_check::Piece> pieces = onThePopUp(match());
        ASSERT_FALSE(pieces.empty()) << name << ": no pop-up";
        // Every piece on the panel lies on the panel itself, and a button's picture drawn over
        // the pop-up carries the button's caption again, over the button: those are meant.
        const auto onPanel = [](const layout_check::Piece& a, const layout_check::Piece& b) {
            if (a.name == "popup" || b.name == "popup") return true;
            const auto* caption =
                a.button ? dynamic_cast<const stage::Label*>(a.node->getChildByTag(0)) : nullptr;
            return caption && b.name == "\"" + caption->getString() + "\"";
        };
        for (const std::string& fault : layout_check::faults(pieces, windowSize, onPanel))
            ADD_FAILURE() << name << " at " << GetParam().name << ": " << fault;
        screenshot(std::string("shape-") + GetParam().name + "-" + name);
    };
    for (const auto& language : kLanguages) {
        loseASixthGameToKelvan({{"askedExternal", "1"}, {"language", language.store}});
        waitMs(1500);
        expectPopUpLaidOut(std::string("popup-suggestion") + language.tag);
        shutDown();
    }
    beginMatch(
        {{"players", "1"}, {"board_size", "3"}, {"opponentID", "1"}, {"askedExternal", "1"}});
    playUntilAGameIsNotLost();
    ASSERT_EQ(match().popupKind(), 6);
    waitMs(4500);
    expectPopUpLaidOut("popup-chart");
}

// The prompt to rate the game, after a won game that passes the fourth threshold.
TEST_P(WindowShapes, TheRatePromptLiesInsideTheWindow) {
    beginMatch({{"players", "1"},
                {"board_size", "3"},
                {"opponentID", "1"},
                {"GamesPlayedWeight", "1990"},
                {"currentThresholdLevel", "3"},
                {"rated", "0"},
                {"askedExternal", "1"}});
    winAgainstOpponentOne();
    for (int frames = 0; !g_rateLayer && frames < 600; ++frames) {
        if (match().topState() == LS_SPLASH_WAIT) tapAt({1, 1});
        frame();
    }
    ASSERT_NE(g_rateLayer, nullptr);
    waitMs(600);
    expectLaidOut("rate-prompt", nothingMeant, g_rateLayer);
}

// Six in a row on Gomoku is no win: the warning over the match lies inside the window.
TEST_P(WindowShapes, TheOverlineWarningLiesInsideTheWindow) {
    beginMatch({{"players", "2"}, {"board_size", "15"}, {"askedExternal", "1"}});
    for (const char* cell : {"a1", "a3", "b1", "b3", "c1", "c3", "d1", "d3", "f1", "f3", "e1"}) {
        waitTurn();
        tapCell(cell);
        frame();
    }
    waitMs(800);
    ASSERT_NE(g_warnLayer, nullptr) << "a1 to f1 is six";
    expectLaidOut("overline-warning", nothingMeant, g_warnLayer);
}

// The storage question of a first start, on the title, and kept through a change of window.
TEST_P(WindowShapes, TheStorageQuestionLiesInsideTheWindowThroughAResize) {
    openTitle();
    waitMs(1000);
    const auto panel = [] {
        return stage::Director::getInstance()
            ->getRunningScene()
            ->getChildren()
            .back()
            ->getChildByName("gdprMenu");
    };
    ASSERT_NE(panel(), nullptr);
    expectLaidOut("storage-question", nothingMeant, panel());
    resize(windowSize.width > windowSize.height ? 540 : 1366,
           windowSize.width > windowSize.height ? 960 : 768);
    frame();
    ASSERT_NE(panel(), nullptr);
    expectLaidOut("storage-question-resized", nothingMeant, panel());
    tapNode("left");
    waitMs(500);
    EXPECT_EQ(panel(), nullptr) << "don't allow: the question is settled";
}

// The window changes while the screens move: each lays itself out again, the screens under the
// top one too, and buttons that left the screen come back to their new places.
TEST_F(ShapesTest, ScreensFollowTheWindowThroughEveryChange) {
    openSettledTitle();
    waitMs(3000);
    resize(1366, 768);
    frame();
    expectLaidOut("title", titleMeans);
    tapNode("play");
    waitMs(200);
    resize(540, 960);
    waitMs(900);
    expectLaidOut("boards", nothingMeant);
    tapNode("board3");
    waitMs(1200);
    resize(1920, 1080);
    pressBack();
    waitMs(1200);
    EXPECT_EQ(screens(), (std::vector<std::string>{"title", "boards"}));
    expectLaidOut("boards", nothingMeant);
    const stage::Node* board3 = topNode("board3");
    ASSERT_NE(board3, nullptr);
    EXPECT_GT(board3->getPositionX(), 960) << "the boards stand in the right half";
    pressBack();
    waitMs(1200);
    expectLaidOut("title", titleMeans);
}

// Pictures for people to judge: the title, the opponents, a won Gomoku game and its review at a
// laptop's and a desktop's full screen, in two designs and in Russian; each laid out as the
// tests above require.
TEST_F(ShapesTest, PicturesOfTheWideScreensInTwoDesignsAndInRussian) {
    struct Look {
        const char* name;
        const char* language;
        const char* design;
        const char* gomokuDesign;
    };
    const Look looks[] = {{"english-a", "0", "board-1", "board-7"},
                          {"english-b", "0", "board-2", "board-3"},
                          {"russian", "5", "board-1", "board-7"}};
    for (const stage::Size size : {stage::Size{1366, 768}, stage::Size{1920, 1080}}) {
        windowSize = size;
        for (const Look& look : looks) {
            const std::string tag = std::string("-") + look.name;
            openSettledTitle({{"language", look.language},
                              {"selectedBoard-graphics.xml", look.design},
                              {"selectedBoard-graphics-gomoku.xml", look.gomokuDesign}});
            waitMs(4000);
            expectLaidOut("title" + tag, titleMeans);
            tapNode("play");
            waitMs(900);
            tapNode("board15");
            waitMs(1200);
            expectLaidOut("opponents" + tag, opponentsMean);
            tapNode("twoplayer");
            waitMs(1500);
            for (const char* cell : {"h8", "h9", "i8", "i9", "j8", "j9", "k8", "k9", "g8"}) {
                waitTurn();
                tapCell(cell);
            }
            waitMs(3000);
            expectLaidOut("gomoku" + tag, nothingMeant);
            tapNode("review");
            waitMs(1500);
            expectLaidOut("review" + tag, nothingMeant);
            shutDown();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShapes, ::testing::ValuesIn(kWindows),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace menus_test

// Looking back at a finished game: opened from game over by R and by the magnifier, stepped by
// keys and swipes, the reading aids turned on and remembered, and back to the game over.

#include "match_fixture.h"

#include "data/reading_aids.h"
#include "review/review_layer.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"

#include <optional>
#include <tuple>

namespace match_test {
namespace {

using stage::KeyCode;

// X takes the centre, O an edge, and X forces the win: O's a2 gave the game away.
constexpr const char* kGame[] = {"b2", "a2", "a1", "c3", "c1", "b1", "a3"};
constexpr int kMoves = 7;

int visibleGlyphs(stage::Node* root) {
    int count = 0;
    std::vector<stage::Node*> open{root};
    while (!open.empty()) {
        stage::Node* node = open.back();
        open.pop_back();
        if (!node->isVisible()) continue;
        if (node->getName() == "glyph") ++count;
        for (const auto& child : node->getChildren()) open.push_back(child.get());
    }
    return count;
}

class ReviewTest : public MatchTest {
protected:
    void finishGame() {
        beginMatch({{"players", "2"}, {"board_size", "3"}, {"who_first", "2first"}});
        for (const char* cell : kGame) {
            ASSERT_TRUE(match().waitsForPerson()) << cell;
            tapCell(cell);
            waitTurn();
        }
        ASSERT_TRUE(match().gameOver());
        waitMs(3000);
    }
    void key(KeyCode code) {
        stage::Director::getInstance()->keyPressed(code);
        stage::Director::getInstance()->keyReleased(code);
        frame();
    }
    ReviewLayer* review() const {
        stage::Scene* running = stage::Director::getInstance()->getRunningScene();
        if (!running) return nullptr;
        for (const auto& child : running->getChildren())
            if (auto* layer = dynamic_cast<ReviewLayer*>(child.get())) return layer;
        return nullptr;
    }
    // A stroke over the middle of the review's board, in fractions of the screen (y upwards).
    void swipe(float fromX, float fromY, float toX, float toY) {
        stage::Director* director = stage::Director::getInstance();
        director->touchBegan(0, {540 * fromX, 960 * fromY});
        director->touchMoved(0, {540 * toX, 960 * toY});
        director->touchEnded(0, {540 * toX, 960 * toY});
        frame();
    }
};

TEST_F(ReviewTest, RStepsThroughTheGameAndBackReturnsToTheGameOver) {
    finishGame();
    key(KeyCode::R);
    ASSERT_NE(review(), nullptr) << "R opens the review at game over";
    EXPECT_EQ(review()->shown(), kMoves) << "it opens on the final position";
    EXPECT_EQ(review()->caption()->getString(), "Move 7 of 7: a3");
    EXPECT_EQ(
        review()->findingLabel()->getString().rfind("After move 2 (a2) X could force a win: ", 0),
        0u)
        << review()->findingLabel()->getString();

    const struct {
        KeyCode key;
        int shown;
    } steps[] = {{KeyCode::Left, 6},  {KeyCode::A, 5}, {KeyCode::Home, 0}, {KeyCode::Left, 0},
                 {KeyCode::Right, 1}, {KeyCode::D, 2}, {KeyCode::End, 7},  {KeyCode::Right, 7}};
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(review()->shown(), step.shown) << stage::keyName(step.key);
    }
    key(KeyCode::Home);
    EXPECT_EQ(review()->caption()->getString(), "Before the first move");

    key(KeyCode::Back);
    waitMs(100);
    EXPECT_EQ(review(), nullptr);
    EXPECT_TRUE(match().gameOver()) << "back returns to the game over, not to the menus";
    EXPECT_EQ(match().player1Score() + match().player2Score(), 1) << "the result stands";
}

TEST_F(ReviewTest, ASwipeAcrossTheBoardStepsAndTheMagnifierOpensIt) {
    finishGame();
    ASSERT_TRUE(shows("review")) << "the magnifier stands beside replay";
    tapButton("review");
    frame();
    ASSERT_NE(review(), nullptr);
    swipe(0.35f, 0.56f, 0.65f, 0.56f); // towards the right: back one move, as pages turn
    EXPECT_EQ(review()->shown(), kMoves - 1);
    swipe(0.65f, 0.5f, 0.35f, 0.52f); // towards the left: on again
    EXPECT_EQ(review()->shown(), kMoves);
    swipe(0.5f, 0.45f, 0.52f, 0.65f); // up and down is no step
    EXPECT_EQ(review()->shown(), kMoves);
    swipe(0.5f, 0.56f, 0.53f, 0.56f); // nor is a touch that hardly moves
    EXPECT_EQ(review()->shown(), kMoves);
}

// A first win against opponent 1 climbs the ranking chart: R while it comes in, and the
// magnifier once it has settled, open the look back; the chart is gone on the way back.
TEST_F(ReviewTest, TheRankingChartAtTheGamesEndLeavesTheLookBackOpen) {
    const struct {
        const char* name;
        int waitedMs;
        int state;
    } cases[] = {{"R as the chart comes in", 2400, LS_SWAP_SPLASH},
                 {"the magnifier over the settled chart", 4500, LS_SPLASH_WAIT}};
    for (const auto& when : cases) {
        SCOPED_TRACE(when.name);
        beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "1"}});
        playUntilAGameIsNotLost();
        ASSERT_EQ(match().popupKind(), 6);
        waitMs(when.waitedMs);
        ASSERT_EQ(match().topState(), when.state);
        ASSERT_TRUE(shows("popup"));
        if (when.state == LS_SWAP_SPLASH) key(KeyCode::R);
        else tapButton("review");
        frame();
        ASSERT_NE(review(), nullptr);
        key(KeyCode::Back);
        waitMs(600);
        EXPECT_EQ(review(), nullptr);
        EXPECT_EQ(match().topState(), LS_GAME_OVER);
        EXPECT_FALSE(shows("popup")) << "the chart went as the look back opened";
        shutDown();
    }
}

TEST_F(ReviewTest, TheReadingAidsAreRememberedAndDrawnWithTheDesignsGlyphs) {
    finishGame();
    key(KeyCode::R);
    ASSERT_NE(review(), nullptr);
    EXPECT_EQ(review()->aids().numbers, MoveNumbers::None) << "off unless asked for";
    EXPECT_FALSE(review()->aids().coordinates);
    const auto glyphs = [this] { return visibleGlyphs(review()); };
    EXPECT_EQ(glyphs(), 0);
    key(KeyCode::N); // the last ten: every move of this short game
    EXPECT_EQ(glyphs(), kMoves);
    key(KeyCode::C); // a, b, c and 1, 2, 3 along the edges
    EXPECT_EQ(glyphs(), kMoves + 6);
    key(KeyCode::Back);
    waitMs(100);
    EXPECT_EQ(visibleGlyphs(scene.get()), kMoves + 6) << "the match board shows them too";
    const auto stored = storedFile();
    EXPECT_EQ(stored.at("move_numbers"), "last10");
    EXPECT_EQ(stored.at("coordinates"), "1");
    screenshot("review_aids");
}

TEST_F(ReviewTest, TheMatchBoardShowsTheAidsThePlayerTurnedOn) {
    beginMatch({{"players", "2"},
                {"board_size", "3"},
                {"who_first", "2first"},
                {"move_numbers", "all"},
                {"coordinates", "1"}});
    EXPECT_EQ(visibleGlyphs(scene.get()), 6) << "a, b, c and 1, 2, 3";
    tapCell("b2");
    waitTurn();
    tapCell("a1");
    waitTurn();
    EXPECT_EQ(visibleGlyphs(scene.get()), 8) << "and a number on each stone";
    screenshot("match_aids");
}

// A Gomoku game on a design of stones (wood, ice) is told in black and white, on the digital
// design in X and O: the header naming the players.
TEST_F(ReviewTest, StonesAreNamedBlackAndWhite) {
    const std::optional<GameRecord> record = parseRecordLine(
        "when=2026-12-26T18:04:11 board=15 x=you o=opponent12 result=o "
        "moves=h8,i9,a1,i8,a2,i7,a3,i6,b5,i10");
    ASSERT_TRUE(record);
    for (const auto& [design, first, second] :
         {std::tuple{"board-1", "Black: ", "White: "}, std::tuple{"board-2", "Black: ", "White: "},
          std::tuple{"board-3", "X: ", "O: "}}) {
        store({{"selectedBoard-graphics-gomoku.xml", design}});
        startUp();
        stage::Director::getInstance()->runWithScene(ReviewLayer::createScene(*record));
        waitMs(2000);
        const auto* players = dynamic_cast<const stage::Label*>(
            stage::Director::getInstance()->getRunningScene()->getChildren().front()->getChildByName(
                "players"));
        ASSERT_NE(players, nullptr) << design;
        EXPECT_EQ(players->getString().rfind(first, 0), 0u) << design << ": " << players->getString();
        EXPECT_NE(players->getString().find(second), std::string::npos) << players->getString();
        screenshot(std::string("review_gomoku_") + design);
        shutDown();
    }
}

TEST(ReadingAids, TheLastTenAreTheNewestTenOfTheMovesShown) {
    ReadingAids aids;
    const struct {
        MoveNumbers numbers;
        int ply, shown;
        bool numbered;
    } cases[] = {
        {MoveNumbers::None, 0, 1, false},     {MoveNumbers::All, 0, 30, true},
        {MoveNumbers::All, 30, 30, false},    {MoveNumbers::LastTen, 19, 30, false},
        {MoveNumbers::LastTen, 20, 30, true}, {MoveNumbers::LastTen, 0, 5, true},
    };
    for (const auto& c : cases) {
        aids.numbers = c.numbers;
        EXPECT_EQ(aids.numbered(c.ply, c.shown), c.numbered) << c.ply << " of " << c.shown;
    }
}

} // namespace
} // namespace match_test

// Whole matches played as a person would, checked on the screen's controller and in the store
// file the game leaves behind.

#include "match_fixture.h"

#include <climits>

#include "app/globals.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/zanty_text.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "match/level_warn_layer.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stage/sprite.h"
#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <cstring>
#include <filesystem>
#include <optional>

namespace match_test {
namespace {

// Player one takes a1, b1 and c1 while player two takes a2 and b2, so the fifth tap completes the
// top row and ends the game.
TEST_F(MatchTest, TwoPlayerWinIsScoredAndTheNextGameStartsWithPlayerTwo) {
    beginMatch({{"players", "2"}, {"board_size", "3"}});
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    for (const char* cell : {"a1", "a2", "b1", "b2", "c1"}) {
        tapCell(cell);
        waitTurn();
    }
    EXPECT_EQ(match().topState(), LS_GAME_OVER);
    // Result 3 is a win between two people. Results 0 and 1 are the person's win and loss against
    // the computer, and 2 is a draw.
    EXPECT_EQ(match().result(), 3);
    EXPECT_EQ(match().player1Score(), 1);
    EXPECT_EQ(match().pieceNodes().size(), 6u) << "five stones and the winning line";
    auto saved = storedFile();
    // The end of a game removes the "playing" key altogether, so the check is for its absence and
    // not for "0".
    EXPECT_FALSE(saved.contains("playing"));
    // The starter of the next game is stored as soon as this one ends, before anyone taps replay.
    EXPECT_EQ(saved["who_first"], "2first");
    // The panel: both names, both captions and the scores 1 and 0.
    stage::Node* scores = layer().getChildByName("scoreLayer");
    ASSERT_NE(scores, nullptr);
    std::vector<std::string> texts;
    // The panel may hold nodes other than labels, so the cast picks the labels out. The comparison
    // below depends on the order of the children as well as on their texts.
    for (const auto& child : scores->getChildren())
        if (auto* label = dynamic_cast<stage::Label*>(child.get()))
            texts.push_back(label->getString());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Player 1", "Player 2", "Score:", "Score:", "1", "0"}));
    // The buttons take a moment to come back after a game; a tap made at once is ignored, as the
    // test of a loss taken back shows with undo.
    waitMs(600);
    EXPECT_EQ(g_confMan->getInt("GamesPlayedWeight"), 6) << "a two-player win counts light";
    tapButton("replay");
    waitTurn();
    EXPECT_EQ(match().topState(), LS_PLAYER_TWO);
    EXPECT_EQ(match().whoFirst(), 2);
    EXPECT_EQ(engineState().currentPly, 0);
    // The replay is a match in progress again, so the key that vanished at game over has returned.
    EXPECT_EQ(g_confMan->getString("playing"), "1");
}

// The result depends on how the computer answers simpleMove, so nothing here assumes a winner. The
// expected keys and the weight are worked out from the result the match reports.
TEST_F(MatchTest, AGameAgainstTheComputerIsRecordedUnderItsResult) {
    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "1"}});
    while (!match().gameOver()) {
        ASSERT_EQ(match().topState(), LS_PLAYER_ONE);
        const int ply = engineState().currentPly;
        tapCell(simpleMove(engineState()).c_str());
        waitTurn();
        // A tap that plays nothing would leave this loop running for ever, so the ply must grow
        // each round. It grows by two when the computer answers, but by one when the person's move
        // ends the game.
        ASSERT_GT(engineState().currentPly, ply);
    }
    const char* suffix[] = {"_beat", "_lost", "_drew"};
    // The result is used as an index into the three suffixes, so it has to be known to lie between
    // 0 and 2 before they are read.
    ASSERT_GE(match().result(), 0);
    ASSERT_LE(match().result(), 2);
    const auto saved = storedFile();
    // A game is counted under the opponent alone and again under board and opponent. A win here
    // gives "opponent1_beat" and "3_opponent1_beat", while "3_opponent1_total" grows whatever the
    // result.
    EXPECT_EQ(saved.at(std::string("opponent1") + suffix[match().result()]), "1");
    EXPECT_EQ(saved.at(std::string("3_opponent1") + suffix[match().result()]), "1");
    EXPECT_EQ(saved.at("3_opponent1_total"), "1");
    EXPECT_FALSE(saved.contains("playing"));
    // A loss adds 6 to the weight; a win or a draw against this opponent adds 25.
    const int weight = match().result() == 1 ? 6 : 25;
    EXPECT_EQ(g_confMan->getInt("GamesPlayedWeight"), weight);
    // Only a loss can be taken back after the game has ended.
    EXPECT_EQ(match().undoLossAvailable(), match().result() == 1);
}

TEST_F(MatchTest, CountersAtTheirLargestStayThereWhenAGameEnds) {
    // Starting at INT_MAX makes the smallest addition an overflow, which is undefined for a signed
    // int. The counters therefore have to stop at the limit and not wrap to a negative number.
    const std::string largest = std::to_string(INT_MAX);
    beginMatch({{"players", "1"},
                {"board_size", "3"},
                {"opponentID", "12"},
                {"GamesPlayedWeight", largest},
                {"interCount", largest}});
    loseOnThreeByThree();
    waitMs(500);
    EXPECT_EQ(g_confMan->getInt("GamesPlayedWeight"), INT_MAX);
    EXPECT_EQ(g_confMan->getInt("interCount"), INT_MAX);
}

// A tap on a cell already played is answered, never with a move: its stone shakes and settles
// where it was, with a soft sound.
TEST_F(MatchTest, ATapOnATakenCellShakesItsPieceAndPlaysNothing) {
    beginMatch({{"players", "2"}, {"board_size", "3"}});
    tapCell("b2");
    waitTurn();
    // Half a second lets the stone come to rest, so the position noted below is the one it must
    // return to after the shake.
    waitMs(500);
    ASSERT_EQ(engineState().currentPly, 1);
    ASSERT_EQ(match().pieceNodes().size(), 1u);
    const stage::Sprite* piece = match().pieceNodes().front();
    const stage::Vec2 at = piece->getPosition();
    // The first tap may have made this sound too, so later checks compare with the count at this
    // point and not with zero.
    const int sounds = soundsPlayed("select.mp3");
    tapCell("b2");
    // Two frames pass so that the shake has begun and has also moved the stone away from its
    // resting place.
    frame();
    frame();
    EXPECT_EQ(engineState().currentPly, 1) << "no move";
    EXPECT_TRUE(match().waitsForPerson());
    EXPECT_EQ(soundsPlayed("select.mp3"), sounds + 1);
    EXPECT_GT(piece->getNumberOfRunningActions(), 0u) << "shaking";
    EXPECT_NE(piece->getPosition(), at);
    waitMs(400);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
    // The shake adds and removes offsets in floating point, so the stone is expected back within a
    // hundredth of a pixel and not exactly.
    EXPECT_NEAR(piece->getPosition().x, at.x, 0.01f);
    EXPECT_NEAR(piece->getPosition().y, at.y, 0.01f);
    EXPECT_EQ(soundsPlayed("select.mp3"), sounds + 1) << "once for one tap";
    tapCell("a1");
    waitTurn();
    EXPECT_EQ(engineState().currentPly, 2) << "the next tap on a free cell plays";
}

TEST_F(MatchTest, UndoTakesBackOneMoveWithTwoPlayersAndTwoAgainstTheComputer) {
    beginMatch({{"players", "2"}, {"board_size", "4"}});
    tapCell("a1");
    waitTurn();
    tapCell("b2");
    waitTurn();
    ASSERT_EQ(engineState().currentPly, 2);
    // Undo answers only once the buttons are active again after the move, hence the wait before
    // the tap.
    waitMs(600);
    tapButton("undo");
    frame();
    EXPECT_EQ(engineState().currentPly, 1);
    EXPECT_EQ(match().topState(), LS_PLAYER_TWO) << "back to the player who made it";
    EXPECT_EQ(match().pieceNodes().size(), 1u);
    // The second half needs a match in the other mode, so the first is closed before another
    // begins.
    shutDown();

    beginMatch({{"players", "1"}, {"board_size", "4"}, {"opponentID", "3"}});
    tapCell("a1");
    waitTurn();
    ASSERT_EQ(engineState().currentPly, 2);
    waitMs(600);
    tapButton("undo");
    frame();
    // One tap takes back the computer's stone and the person's a1 together, from ply 2 to 0.
    // Taking back one alone would leave the computer to move.
    EXPECT_EQ(engineState().currentPly, 0);
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    // With no move left on the board there is nothing for the marker to point at.
    EXPECT_EQ(match().lastMoveMarker(), nullptr);
}

TEST_F(MatchTest, ASavedMatchResumesAtItsPositionWithTheSamePlayerToMove) {
    beginMatch({{"players", "1"}, {"board_size", "5"}, {"opponentID", "2"}});
    tapCell("c3");
    waitTurn();
    tapCell("a1");
    waitTurn();
    // Two moves by the person and two answers make four plies, so it is the person's turn when the
    // match is saved.
    ASSERT_EQ(engineState().currentPly, 4);
    // The cells are copied because the engine's state is torn down and set up again before the
    // comparison.
    const std::vector<int> cells(std::begin(engineState().cells), std::end(engineState().cells));
    match().saveLevelState();
    // The saved block has one fixed size, whatever the number of moves played; a resume relies on
    // that to refuse a shortened file.
    EXPECT_EQ(std::filesystem::file_size(folder.file("VavIraZav.resume")), kSavedStateBytes);
    shutDown();

    // Starting up again stands for a new run of the game: what the resume knows comes from the
    // store and the saved file.
    startUp();
    openMatch();
    ASSERT_TRUE(match().restoreLevelState());
    EXPECT_EQ(engineState().currentPly, 4);
    EXPECT_EQ(std::vector<int>(std::begin(engineState().cells), std::end(engineState().cells)),
              cells);
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    EXPECT_EQ(match().pieceNodes().size(), 4u);
}

TEST_F(MatchTest, MovesTakenBackBeforeASaveStayTakenBackOnResume) {
    beginMatch({{"players", "2"}, {"board_size", "3"}});
    for (const char* cell : {"a1", "b2", "c3"}) {
        tapCell(cell);
        waitTurn();
    }
    waitMs(600);
    tapButton("undo");
    frame();
    ASSERT_EQ(engineState().currentPly, 2);
    match().saveLevelState();
    shutDown();
    startUp();
    openMatch();
    ASSERT_TRUE(match().restoreLevelState());
    EXPECT_EQ(engineState().currentPly, 2);
    // Cells are stored in rows of 20 whatever the board size, with the letter as column and the
    // number as row, both counted from zero. So c3 is 2 * 20 + 2 = 42, even on a board of three.
    EXPECT_EQ(engineState().cells[2 * 20 + 2], kEmptyCell) << "c3 stays taken back";
    // The move taken back was player one's second, so player one is to move again.
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
}

TEST_F(MatchTest, AMatchSavedDuringItsStartMessagesResumesWithoutThem) {
    store({{"players", "1"}, {"board_size", "4"}, {"opponentID", "7"}});
    startUp();
    openMatch();
    // There is no waitTurn after openMatch here, because the match has to be saved while its start
    // messages are still to come.
    ASSERT_EQ(match().topState(), LS_NEW_GAME);
    match().saveLevelState();
    shutDown();
    startUp();
    openMatch();
    // The count is read after openMatch, so that only what the resumed match adds would show.
    const int starts = g_confMan->getInt("interCount");
    ASSERT_TRUE(match().restoreLevelState());
    EXPECT_EQ(engineState().currentPly, 0);
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE) << "the side that was to start moves first";
    // Three seconds is well past the half second after which a normal start shows its banner, so a
    // start message still pending would have had time to run.
    waitMs(3000);
    EXPECT_EQ(g_confMan->getInt("interCount"), starts) << "no start messages, no interstitial";
}

TEST_F(MatchTest, AnUnusableSavedMatchIsRefusedAndNoMatchIsInProgressAfterwards) {
    struct Case {
        const char* name;
        std::string boardSize;
        // Zero is not a length: it marks the case that keeps the file's size and changes the move
        // count inside it.
        std::size_t bytes;
    };
    const Case cases[] = {
        {"one byte short", "5", kSavedStateBytes - 1},
        {"another board's game", "4", kSavedStateBytes},
        {"a record of 999 moves", "5", 0},
    };
    for (const Case& c : cases) {
        store({{"players", "1"}, {"board_size", "5"}, {"opponentID", "2"}});
        startUp();
        openMatch();
        waitTurn();
        tapCell("c3");
        waitTurn();
        match().saveLevelState();
        shutDown();
        if (c.bytes != 0) {
            // In the second case the length equals the present one, so the file stays whole and
            // only the board size in the store disagrees with it.
            std::filesystem::resize_file(folder.file("VavIraZav.resume"), c.bytes);
        } else {
            std::string block = *folder.read("VavIraZav.resume");
            const std::int32_t moves = 999;
            // The block begins with the game state, so the field's offset within CGameState is
            // also its offset in the file. The length stays right, which means the count of 999
            // itself has to be refused. Copying bytes avoids treating the string's buffer as an
            // aligned object.
            std::memcpy(block.data() + offsetof(CGameState, historyCount), &moves, sizeof moves);
            folder.write("VavIraZav.resume", block);
        }
        auto saved = storedFile();
        // The match was played on a board of five. The second case claims four, while the other
        // two write the same five back.
        saved["board_size"] = c.boardSize;
        store(saved);
        startUp();
        openMatch();
        EXPECT_FALSE(match().restoreLevelState()) << c.name;
        // A refused match must not be offered again, so the refusal also clears the key that says
        // one is in progress.
        EXPECT_FALSE(storedFile().contains("playing")) << c.name;
        shutDown();
    }
}

TEST_F(MatchTest, ATouchPlaysTheFreeCellWithinItsCaptureCircle) {
    store({{"players", "2"}, {"board_size", "3"}});
    startUp(1080, 1920);
    openMatch();
    waitTurn();
    ASSERT_FLOAT_EQ(match().cellSize(), 216);
    // 140 pixels left of a1, off the board: 140^2 = 19600 is beyond 0.4 x 216^2 = 18662.4.
    const stage::Vec2 a1 = match().cellOnScreen({0, 0});
    tapAt({a1.x - 140, a1.y});
    frame();
    EXPECT_EQ(engineState().currentPly, 0);
    // 130^2 = 16900 lies inside the limit of 18662.4, whose radius is about 136.6 pixels. The
    // touch is still off the board, since the edge of a1 is only 108 pixels from its centre.
    tapAt({a1.x - 130, a1.y});
    frame();
    ASSERT_EQ(engineState().currentPly, 1);
    EXPECT_EQ(engineState().cells[0], 0) << "130 pixels from a1 plays a1";
    // Half-way between b1 and b2, both free: the upper row is met first.
    const stage::Vec2 b1 = match().cellOnScreen({1, 0});
    // 108 is half of the 216 pixel cell, so the touch is equally far from both centres and within
    // both circles. Only the order of the search decides.
    tapAt({b1.x, b1.y - 108});
    frame();
    ASSERT_EQ(engineState().currentPly, 2);
    // Stones are stored as 0 for player one and 1 for player two, so a zero cell is a played one;
    // emptiness has to be tested with kEmptyCell. Had b2 won the tie, the stone would be in
    // cells[21].
    EXPECT_EQ(engineState().cells[1], 1);
}

TEST_F(MatchTest, EveryBoardDesignIsDrawnAtBothShapesOfScreen) {
    for (const auto& [width, height] : {std::pair{540.0f, 960.0f}, std::pair{768.0f, 1024.0f}}) {
        for (const int board : {5, 15}) {
            store({{"players", "1"}, {"board_size", std::to_string(board)}, {"opponentID", "1"}});
            startUp(width, height);
            // The board of 15 has its own set of designs with its own selection key, so both the
            // count and the key must come from the matching manager.
            BoardManager& designs = board == 15 ? *g_gomokuBoardManager : *g_ticTacBoardManager;
            for (std::size_t d = 0; d < designs.boardCount(); ++d) {
                SCOPED_TRACE(std::to_string(board) + " design " + std::to_string(d));
                // The design is chosen before the match is opened, so each pass builds its board
                // from the new selection. Designs are numbered from zero.
                g_confMan->set(designs.selectionKey(), "board-" + std::to_string(d));
                openMatch();
                waitTurn();
                tapCell("c3");
                waitTurn();
                EXPECT_EQ(engineState().currentPly, 2);
                EXPECT_EQ(match().pieceNodes().size(), 2u);
                EXPECT_NE(match().lastMoveMarker(), nullptr);
            }
            shutDown();
        }
    }
}

TEST_F(MatchTest, TheFirstMoveAlternatesOverThreeGames) {
    store({{"players", "2"}, {"board_size", "3"}});
    startUp();
    openMatch();
    std::vector<int> starters;
    for (int game = 0; game < 3; ++game) {
        waitTurn();
        starters.push_back(match().whoFirst());
        EXPECT_EQ(match().topState(), game % 2 == 0 ? LS_PLAYER_ONE : LS_PLAYER_TWO);
        // Whoever starts takes the top row.
        for (const char* cell : {"a1", "a2", "b1", "b2", "c1"}) {
            tapCell(cell);
            waitTurn();
        }
        ASSERT_TRUE(match().gameOver());
        waitMs(600);
        // The third game is left at its end, so the final scores are read before another match
        // begins.
        if (game < 2) tapButton("replay");
    }
    EXPECT_EQ(starters, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(match().player1Score(), 2);
    EXPECT_EQ(match().player2Score(), 1);
}

TEST_F(MatchTest, ADrawIsOfferedOnABlockedBoardAndCountsAsADraw) {
    beginMatch({{"players", "2"}, {"board_size", "4"}});
    // X a1 c2 b3 d4, O b1 d2 c3 a4: every line holds both.
    for (const char* cell : {"a1", "b1", "c2", "d2", "b3", "c3", "d4", "a4"}) {
        tapCell(cell);
        waitTurn();
    }
    // Eight of the sixteen cells are still free, so the draw that follows comes from the button
    // and not from a full board.
    ASSERT_EQ(match().topState(), LS_PLAYER_ONE);
    waitMs(600);
    tapButton("offer_draw");
    tapButton("offer_draw"); // a second tap of a double tap records nothing more
    waitTurn();
    EXPECT_EQ(match().topState(), LS_GAME_OVER);
    EXPECT_EQ(match().result(), 2);
    // A draw between two people adds 30. A second record from the double tap would have pushed the
    // weight beyond that.
    EXPECT_EQ(g_confMan->getInt("GamesPlayedWeight"), 30);
    EXPECT_FALSE(storedFile().contains("playing"));
}

TEST_F(MatchTest, ALossTakenBackRestoresTheCountsAndTheGameGoesOn) {
    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "12"}});
    loseOnThreeByThree();
    ASSERT_EQ(match().result(), 1) << "the computer must have won";
    EXPECT_EQ(storedFile().at("opponent12_lost"), "1");
    const int ply = engineState().currentPly;
    tapButton("undo");
    frame();
    EXPECT_EQ(engineState().currentPly, ply) << "not before the buttons come back";
    waitMs(600);
    tapButton("undo");
    frame();
    // The computer's winning stone and the person's move before it both go, so the person gets a
    // real choice again.
    EXPECT_EQ(engineState().currentPly, ply - 2);
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    EXPECT_EQ(match().player2Score(), 0);
    const auto saved = storedFile();
    // The count was 1, and taking the loss back removes the key instead of leaving a "0". The
    // total keeps this game, because it is still being played.
    EXPECT_FALSE(saved.contains("opponent12_lost"));
    EXPECT_FALSE(saved.contains("3_opponent12_lost"));
    EXPECT_EQ(saved.at("3_opponent12_total"), "1");
    EXPECT_EQ(saved.at("playing"), "1") << "the game goes on and can be resumed";
}

TEST_F(MatchTest, AtGameOverAnyKeyLeavesTheMatchOnce) {
    beginMatch({{"players", "1"}, {"board_size", "3"}, {"opponentID", "5"}});
    tapCell("b2");
    frame();
    ASSERT_EQ(match().topState(), LS_AI_THINKING);
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
    frame();
    EXPECT_FALSE(stage::Director::getInstance()->isEnded()) << "the computer's turn ignores keys";
    while (!match().gameOver()) {
        waitTurn();
        // waitTurn also returns when the computer has just won, so the state is checked again
        // before a tap is made.
        if (!match().gameOver()) tapCell(simpleMove(engineState()).c_str());
    }
    const int starts = g_confMan->getInt("interCount");
    // Both keys arrive without a frame between them. The first leaves the match, and the second
    // must not count another departure.
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Enter);
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
    EXPECT_EQ(g_confMan->getInt("interCount"), starts + 1) << "left once";
    EXPECT_FALSE(storedFile().contains("playing"));
}

TEST_F(MatchTest, TheComputerAnswersAfterAWholeThinkingCycleAndTouchesMeanwhileAreDropped) {
    beginMatch({{"players", "1"}, {"board_size", "5"}, {"opponentID", "1"}});
    const std::int64_t tapped = clockMs;
    tapCell("c3");
    frame();
    ASSERT_EQ(match().topState(), LS_AI_THINKING);
    // These cells are apart from c3, and any one left in a queue would be played when the turn
    // came back, raising the ply above 2.
    for (const char* cell : {"a1", "b1", "e5"}) {
        tapCell(cell);
        frame();
    }
    // The worker plays its move into the engine at once; the screen shows it only after a cycle.
    while (match().pieceNodes().size() < 2) frame();
    // The cloud has four frames of 300 ms, so the answer may not appear before 1200 ms, however
    // quickly the move is found.
    EXPECT_GE(clockMs - tapped, 1200) << "one full cloud cycle at least";
    tapCell("a5"); // on the frame the computer's stone appears: swallowed
    waitTurn();
    // The extra time would let a touch that had been kept back show itself as a move.
    waitMs(200);
    EXPECT_EQ(engineState().currentPly, 2) << "no touch made meanwhile became a move";
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
}

TEST_F(MatchTest, AHintShowsAfterAWholeCycleAndGoesWithTheNextMove) {
    beginMatch({{"players", "1"}, {"board_size", "15"}, {"opponentID", "3"}});
    tapCell("h8");
    waitTurn();
    waitMs(600);
    const std::int64_t asked = clockMs;
    tapButton("hint");
    frame();
    ASSERT_EQ(match().topState(), LS_HINT_THINKING);
    while (match().topState() == LS_HINT_THINKING) frame();
    EXPECT_GE(clockMs - asked, 1200);
    EXPECT_EQ(match().topState(), LS_HINT_SHOWN);
    ASSERT_NE(match().hintPiece(), nullptr);
    waitMs(300);
    EXPECT_EQ(soundsPlayed("hint.mp3"), 1);
    tapButton("undo"); // refused while the hint is shown
    frame();
    EXPECT_EQ(engineState().currentPly, 2);
    tapCell("a1");
    frame();
    // The hint goes with any move, whether or not the person follows it.
    EXPECT_EQ(match().hintPiece(), nullptr);
    // The player's stone is on the board; the computer's answer shows after its cycle.
    EXPECT_EQ(match().pieceNodes().size(), 3u);
    EXPECT_NE(engineState().cells[0], kEmptyCell);
    waitTurn();
    EXPECT_EQ(engineState().currentPly, 4);
    EXPECT_EQ(match().pieceNodes().size(), 4u);
}

// The computer against itself behind the title: a whole game to its end, and a match the
// player left in progress is still there afterwards.
TEST_F(MatchTest, TheDemoGamePlaysToItsEndAndLeavesASavedMatchAlone) {
    // Six is outside the demo's own range of three to five, so a demo that wrote its board size to
    // the store would be noticed at the end.
    store({{"playing", "1"}, {"board_size", "6"}, {"players", "1"}, {"opponentID", "2"}});
    startUp();
    auto title = stage::Scene::create();
    auto layer = std::make_shared<TLayer>();
    title->addChild(layer);
    stage::Director::getInstance()->runWithScene(title);
    // The demo gets a plain pointer to the layer. It is declared after the layer and so is
    // destroyed before it, which keeps the pointer valid for the demo's whole life.
    level demo(layer.get(), true, gameServices());
    EXPECT_GE(demo.boardSize(), 3);
    EXPECT_LE(demo.boardSize(), 5);
    // The limit is 200 seconds of the test's clock, so a demo that never finishes fails the check
    // below and does not hang the run.
    const std::int64_t limit = clockMs + 200000;
    while (!demo.demoComplete() && clockMs < limit) {
        frame();
        // No match screen is open here to drive the demo, so the loop has to call cycle itself
        // after each frame.
        demo.cycle();
    }
    ASSERT_TRUE(demo.demoComplete());
    EXPECT_NE(g_QorvTicTac->Kv_TestGameState(kLiveState), 0) << "the game was played to its end";
    EXPECT_EQ(g_confMan->getString("playing"), "1");
    EXPECT_EQ(g_confMan->getString("board_size"), "6") << "the demo picks its board for itself";
}

// Every new game rebuilds the roster from the store; a screen's services hand out the one in
// use, never one they made or saw earlier.
TEST_F(MatchTest, AScreenAlwaysReachesTheRosterOfTheCurrentGame) {
    store({{"board_size", "3"}, {"players", "1"}, {"opponentID", "4"}});
    startUp();
    const ScreenServices menu = gameScreenServices();
    EXPECT_EQ(menu.people().player2id(), 4) << "made from the store on first use";
    menu.people().changeOpponent(9);
    openMatch();
    ASSERT_NE(g_people, nullptr);
    // The services were obtained before the match rebuilt the roster, so equal addresses show that
    // people() looks up the current one on each call. A reference kept from before openMatch would
    // not do.
    EXPECT_EQ(&menu.people(), g_people);
    EXPECT_EQ(g_people->player2id(), 9) << "the new game read the menu's choice back";
    menu.people().changeOpponent(2);
    EXPECT_EQ(g_people->player2id(), 2);
    EXPECT_EQ(g_confMan->getInt("opponentID"), 2);
}

TEST_F(MatchTest, ALossOnGomokuIsTakenBackWithTheUndoAndHintButtonsBack) {
    beginMatch({{"players", "1"}, {"board_size", "15"}, {"opponentID", "12"}});
    // A player who only fills the edge loses to opponent 12.
    for (int k = 0; k < 60 && !match().gameOver(); ++k) {
        // Even k takes column a and odd k column o, going down a row every two steps: k = 5 gives
        // 'a' + 14 = 'o' and 5 / 2 + 1 = 3, so o3, which is cell 2 * 20 + 14 = 54.
        const std::string cell =
            std::string(1, static_cast<char>('a' + (k % 2) * 14)) + std::to_string(k / 2 + 1);
        // A cell the computer has taken is skipped, since a tap there would play nothing.
        if (engineState().cells[(k / 2) * 20 + (k % 2) * 14] != kEmptyCell) continue;
        tapCell(cell.c_str());
        waitTurn();
    }
    ASSERT_TRUE(match().gameOver());
    ASSERT_EQ(match().result(), 1);
    EXPECT_EQ(storedFile().at("15_opponent12_lost"), "1");
    const int ply = engineState().currentPly;
    // Hint and undo tapped on the frames right after the computer's five change nothing.
    for (int k = 0; k < 3; ++k) {
        tapButton("hint");
        tapButton("undo");
        frame();
        EXPECT_TRUE(match().gameOver());
        EXPECT_EQ(engineState().currentPly, ply);
    }
    waitMs(600);
    tapButton("undo");
    frame();
    EXPECT_EQ(engineState().currentPly, ply - 2);
    EXPECT_EQ(match().topState(), LS_PLAYER_ONE);
    EXPECT_FALSE(storedFile().contains("15_opponent12_lost"));
    waitMs(600);
    tapButton("hint"); // the hint button is back in play
    frame();
    EXPECT_EQ(match().topState(), LS_HINT_THINKING);
}

TEST_F(MatchTest, ADesignChangedDuringPlayRedrawsTheBoardAndTheGameGoesOn) {
    beginMatch({{"players", "1"},
                {"board_size", "4"},
                {"opponentID", "6"},
                {"selectedBoard-graphics.xml", "board-1"}});
    tapCell("b2");
    waitTurn();
    waitMs(600);
    tapButton("board");
    frame();
    // The button moves on to the next design, from board-1 to board-2.
    EXPECT_EQ(g_ticTacBoardManager->currentBoardKey(), "board-2");
    EXPECT_EQ(storedFile().at("selectedBoard-graphics.xml"), "board-2") << "saved at once";
    EXPECT_EQ(match().pieceNodes().size(), 2u);
    // The computer has only one stone on the board, so if it holds c3 then d4 is certainly free.
    tapCell(engineState().cells[2 * 20 + 2] == kEmptyCell ? "c3" : "d4");
    waitTurn();
    EXPECT_EQ(engineState().currentPly, 4);
    EXPECT_EQ(match().pieceNodes().size(), 4u);
}

TEST_F(MatchTest, AnOverlineIsWarnedOfOncePerGameAndTheMatchWaitsMeanwhile) {
    beginMatch({{"players", "2"}, {"board_size", "15"}});
    // Player one gets a1 to c1 and e1 to f1, leaving d1 open so that no five arises on the way.
    // Player two's stones on row five never touch, so that side does not win either.
    for (const char* cell : {"a1", "a5", "b1", "c5", "c1", "e5", "e1", "g5", "f1", "i5"}) {
        tapCell(cell);
        waitTurn();
    }
    tapCell("d1"); // a1 to f1: six in a row, which does not win
    frame();
    ASSERT_NE(g_warnLayer, nullptr);
    EXPECT_TRUE(match().warnLock());
    EXPECT_EQ(engineState().currentPly, 11);
    tapCell("k10"); // while the veil comes in the warning takes every touch and answers none
    waitMs(5000);
    EXPECT_EQ(engineState().currentPly, 11);
    EXPECT_TRUE(match().warnLock()) << "the match stands still under the warning";
    const int selects = soundsPlayed("select.mp3");
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back); // answered once
    waitMs(700);
    EXPECT_EQ(soundsPlayed("select.mp3"), selects + 1);
    EXPECT_FALSE(match().warnLock());
    EXPECT_EQ(g_warnLayer, nullptr);
    EXPECT_EQ(layer().getChildByName("warnlayer"), nullptr);
    // The six counted as an ordinary move, so the turn passes to player two once the warning has
    // gone.
    EXPECT_EQ(match().topState(), LS_PLAYER_TWO);
    tapCell("h5");
    waitTurn();
    tapCell("g1"); // seven in a row: no second warning in this game
    frame();
    EXPECT_FALSE(match().warnLock());
    EXPECT_EQ(g_warnLayer, nullptr);
    EXPECT_EQ(engineState().currentPly, 13);
}

// Pictures of a match for people to look at: a 6x6 game under way, in the build tree.
TEST_F(MatchTest, ScreenshotOfASixBySixMatchInProgress) {
    beginMatch({{"players", "2"}, {"board_size", "6"}, {"selectedBoard-graphics.xml", "board-1"}});
    // Player one's diagonal f1, e2, d3 is stopped by player two's c4, so the game is still open
    // when the picture is taken.
    for (const char* cell : {"c3", "d4", "d3", "c4", "e2", "b5", "f1"}) {
        tapCell(cell);
        waitTurn();
    }
    waitMs(1000);
    stage::Director::getInstance()->drawScene();
    const std::string path = std::string(VAV_SHOT_FOLDER) + "/match-6x6.png";
    ASSERT_TRUE(host->saveScreenshot(path));
    // The picture is meant for the eye; the test only asks that the file is too large to be
    // practically empty.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

// The winning line of a Gomoku game in two designs: a diagonal of five.
TEST_F(MatchTest, ScreenshotsOfAGomokuWinLine) {
    for (const char* design : {"board-1", "board-2"}) {
        store({{"players", "2"},
               {"board_size", "15"},
               {"selectedBoard-graphics-gomoku.xml", design}});
        startUp();
        openMatch();
        waitTurn();
        // Player one builds f6, g7, h8, i9 and j10. Player two has four in a row from h4 to k4 and
        // comes one move too late.
        for (const char* cell : {"f6", "h4", "g7", "i4", "h8", "j4", "i9", "k4", "j10"}) {
            tapCell(cell);
            waitTurn();
        }
        ASSERT_EQ(match().result(), 3);
        waitMs(1000);
        stage::Director::getInstance()->drawScene();
        const std::string path =
            std::string(VAV_SHOT_FOLDER) + "/match-gomoku-win-" + design + ".png";
        ASSERT_TRUE(host->saveScreenshot(path));
        shutDown();
    }
}

} // namespace
} // namespace match_test

/*
 * Plays whole terminal games through runPlay: the typed lines go in as one string, and the tests
 * search the printed text for the expected messages. Two-player games cover the rules, bad input
 * and undo with known moves, while games against the computer cover its replies, who opens, and
 * repeatability under a fixed seed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "play_session.h"

namespace {

std::string play(const cli::PlayOptions& options, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    // A non-zero result fails the test but the output is still returned; the fatal ASSERT form
    // would need a function that returns void.
    EXPECT_EQ(cli::runPlay(options, in, out), 0);
    return out.str();
}

cli::PlayOptions twoPlayers(int board) {
    cli::PlayOptions options;
    options.boardCode = board;
    options.twoPlayers = true;
    return options;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PlaySession, TwoPlayersWinOnTheTopRow) {
    // X takes a1, b1 and c1 while O takes a2 and b2, so the fifth move ends the game and quit is
    // read at the game-over prompt.
    const std::string out = play(twoPlayers(3), "a1\na2\nb1\nb2\nc1\nquit\n");
    EXPECT_TRUE(contains(out, "X wins with the line a1-c1.")) << out;
    EXPECT_TRUE(contains(out, "  1 [X][X][X]")) << out;
    EXPECT_TRUE(contains(out, "Game over: new, undo or quit > ")) << out;
}

TEST(PlaySession, BadInputGetsOneLineAndThePromptAgain) {
    const std::string out = play(twoPlayers(3), "a1\na1\nd4\nfly\nquit\n");
    // Typed text is not echoed into the output, so each message directly follows the prompt it
    // answers.
    EXPECT_TRUE(contains(out, "O to move > a1 is already taken.\nO to move > ")) << out;
    EXPECT_TRUE(contains(out, "'d4' is neither a move (a1 to c3) nor a command: type help.\n"
                              "O to move > "))
        << out;
    EXPECT_TRUE(contains(out, "'fly' is neither")) << out;
}

TEST(PlaySession, DeclaresADrawWhenNoLineCanBeCompleted) {
    // After these eight stones every line holds both symbols; c3 is still empty.
    const std::string out = play(twoPlayers(3), "a1\nb2\nc1\nb1\nb3\na3\na2\nc2\nc3\n");
    // The ninth line, c3, is refused because the game ended after the eighth. The input also stops
    // without quit, and runPlay must still return 0.
    EXPECT_TRUE(contains(out, "No line can be completed any more: the game is a draw.")) << out;
    EXPECT_TRUE(contains(out, "The game is over: type new, undo or quit.")) << out;
}

TEST(PlaySession, UndoAfterTheWinReopensTheGame) {
    // Undo removes c1, so X is to move again and plays c3; O then completes a2-c2 with c2.
    const std::string out = play(twoPlayers(3), "a1\na2\nb1\nb2\nc1\nundo\nc3\nc2\nquit\n");
    EXPECT_TRUE(contains(out, "Took back 1 move.")) << out;
    EXPECT_TRUE(contains(out, "O wins with the line a2-c2.")) << out;
}

TEST(PlaySession, NothingToUndoOnAFreshBoard) {
    EXPECT_TRUE(contains(play(twoPlayers(4), "undo\n"), "Nothing to undo."));
}

TEST(PlaySession, SixInARowOnGomokuDoesNotWin) {
    // X holds a1 to c1 and e1 to f1 before d1 joins them into six at once, so no line of exactly
    // five stands on the way.
    const std::string out =
        play(twoPlayers(15), "a1\na3\nb1\nb3\nc1\nc3\ne1\ne3\nf1\nf3\nd1\nquit\n");
    EXPECT_TRUE(contains(out, "A line longer than 5 does not win.")) << out;
    EXPECT_FALSE(contains(out, "wins with")) << out;
}

TEST(PlaySession, TheComputerRepliesAndUndoTakesBackBothMoves) {
    cli::PlayOptions options;
    options.boardCode = 3;
    options.opponentId = 12;
    options.seed = 7;
    const std::string out = play(options, "b2\nundo\nquit\n");
    EXPECT_TRUE(contains(out, "O (opponent 12) plays ")) << out;
    // Against the computer one undo removes the reply and the player's own move; removing just one
    // would leave the computer to move.
    EXPECT_TRUE(contains(out, "Took back 2 moves.")) << out;
    // Back to an empty board with the player to move.
    EXPECT_TRUE(contains(out, "Took back 2 moves.\n     a  b  c \n  1  .  .  . \n  2  .  .  . \n"
                              "  3  .  .  . \nX (you) to move > "))
        << out;
}

TEST(PlaySession, TheComputerOpensWhenThePlayerGoesSecond) {
    cli::PlayOptions options;
    options.boardCode = 15;
    options.opponentId = 3;
    options.humanFirst = false;
    options.seed = 1;
    const std::string out = play(options, "hint\nquit\n");
    EXPECT_TRUE(contains(out, "X (opponent 3) plays ")) << out;
    // The computer has already opened as X, so the hint is asked for on the player's first turn as
    // O.
    EXPECT_TRUE(contains(out, "O (you) to move > Hint: ")) << out;
}

TEST(PlaySession, TheSameSeedRepeatsTheComputersMoves) {
    cli::PlayOptions options;
    options.boardCode = 6;
    options.opponentId = 9;
    options.seed = 42;
    const std::string input = "c3\nd3\ne5\nquit\n";
    auto movesOnly = [](const std::string& out) {
        std::string moves;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            // Keeps eleven characters: the seven of " plays " and the four after them, so anything
            // further along the line cannot upset the comparison.
            const auto at = line.find(" plays ");
            if (at != std::string::npos) moves += line.substr(at, 11);
        }
        return moves;
    };
    const std::string first = movesOnly(play(options, input));
    // Without this check, two runs in which no move was found would compare equal and pass.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, movesOnly(play(options, input)));
}

} // namespace

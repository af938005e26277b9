/*
 * Handles the review command: it reads a board and a move list, replays the moves on an engine to
 * make sure they form a game, then prints what findTurningPoint() says about them in words. Bad
 * input leaves as a UsageError.
 */
#include "commands.h"

#include "base/command_line.h"
#include "common_options.h"
#include "engine/game_review.h"
#include "engine/move_notation.h"
#include "engine_driver.h"
#include "finding_words.h"
#include "position_setup.h"

#include <ostream>

namespace cli {

namespace {

constexpr const char* kReviewHelp =
    "usage: vavirazav-cli review --board B --moves M\n"
    "Finds where a lost game was lost: the first move of the loser after which the winner\n"
    "could force the win, the line that forced it, and a move that would have held instead.\n"
    "Exact on 3x3 and 4x4; on the larger boards a forced win is a win by threats (fours\n"
    "and threes, every reply answered), and what it did not prove it does not claim.\n"
    "  --board      3, 4, 5, 6 or 15\n"
    "  --moves      the game's moves in turn from X: h8,i9,...\n";

} // namespace

int reviewCommand(Words words, std::ostream& out) {
    const base::CommandLine args(words, {"board", "moves"}, {"help"});
    // Comes before the required options are read, so --help works alone.
    if (args.has("help")) {
        out << kReviewHelp;
        return 0;
    }
    const int board = requiredBoardOption(args, false);
    const std::string list = args.requiredText("moves");
    const auto moves = parseMoveList(list, board);
    if (!moves)
        throw base::UsageError("--moves must be moves from " + moveRangeText(board) +
                               " separated by commas, not '" + list + "'");
    // The moves must make a game: no cell twice, nothing after the end.
    const auto engine = makeEngine();
    // This engine only checks the moves; the analysis below gets the board and the list. Both
    // seeds are 1 and the rule flags keep their default.
    const int refused = setUpPosition(*engine, Position{board, *moves, 1, 1});
    // The index counts from 0 and the message from 1: a1,a1 gives 1 and is reported as move 2
    // (a1).
    if (refused >= 0)
        throw base::UsageError("move " + std::to_string(refused + 1) + " (" +
                               moveName((*moves)[static_cast<std::size_t>(refused)], board) +
                               ") cannot be played");
    out << findingWords(findTurningPoint(board, *moves), board, *moves) << '\n';
    return 0;
}

} // namespace cli

/*
 * Turns command-line options into a Position and replays it on an engine. positionOptions()
 * reports bad input by throwing UsageError, while setUpPosition() returns the index of a refused
 * move and leaves the wording to its caller.
 */
#include "position_setup.h"

#include "common_options.h"
#include "engine/move_notation.h"
#include "engine_driver.h"

namespace cli {

Position positionOptions(const base::CommandLine& args) {
    Position position;
    position.boardCode = requiredBoardOption(args, true);
    const std::string list = args.text("moves").value_or("");
    const auto moves = parseMoveList(list, position.boardCode);
    if (!moves)
        throw base::UsageError("--moves must be moves from " + moveRangeText(position.boardCode) +
                               " separated by commas, not '" + list + "'");
    position.moves = *moves;
    position.randomSeed = seedOption(args, "seed", 1);
    position.gameSeed = seedOption(args, "game-seed", 1);
    if (position.gameSeed == 0) throw base::UsageError("--game-seed must not be 0");
    return position;
}

int setUpPosition(CTicTacEngine& engine, const Position& position) {
    startGame(engine, position.boardCode, position.gameSeed, position.ruleFlags);
    for (std::size_t i = 0; i < position.moves.size(); ++i) {
        const int move = position.moves[i];
        // The order matters: playRealMove() changes the engine, so it runs only after both tests
        // have passed. For a1,a1 the second move is refused and 1 is returned.
        if (gameResult(engine) != GameResult::InProgress ||
            !isPlayableMove(engine, position.boardCode, move) || !playRealMove(engine, move))
            return static_cast<int>(i);
    }
    engine.random().Ra_SetRandomSeed(static_cast<int>(position.randomSeed));
    return -1;
}

} // namespace cli

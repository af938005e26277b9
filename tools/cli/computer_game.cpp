/*
 * Plays one game between two characters: derives its seeds, starts it, then lets the side to move
 * compute and play until the game ends or can no longer be won. The time and number of moves are
 * summed per side, not per character.
 */
#include "computer_game.h"

#include "engine_driver.h"

namespace cli {

namespace {

// SplitMix64: spreads neighbouring game indices over unrelated seeds.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A seed inside the random generator's cycle, 1..2^31-2.
std::uint32_t cycleSeed(std::uint64_t x) {
    // The remainder is 0 to 2147483645, so adding 1 gives 1 to 2147483646 and never 0.
    return static_cast<std::uint32_t>(x % 2147483646u) + 1;
}

} // namespace

GameSeeds seedsForGame(std::uint32_t matchSeed, int gameIndex) {
    // Match seed in the high half, index in the low half: no two pairs share an input.
    const std::uint64_t base =
        mix((static_cast<std::uint64_t>(matchSeed) << 32) | static_cast<std::uint32_t>(gameIndex));
    return {cycleSeed(base), cycleSeed(mix(base))};
}

GameOutcome playComputerGame(CTicTacEngine& engine, int boardCode, const SCharacter (&sides)[2],
                             GameSeeds seeds) {
    GameOutcome outcome;
    startGame(engine, boardCode, seeds.game);
    engine.random().Ra_SetRandomSeed(static_cast<int>(seeds.random));
    while (gameResult(engine) == GameResult::InProgress && engine.Kv_WinIsPossible() != 0) {
        const int side = engine.state().sideToMove;
        const ComputedMove computed = computeMove(engine, sides[side]);
        // A move that is missing or refused ends the game uncounted, and the winner stays -1.
        if (!computed.found || !playRealMove(engine, computed.move.cell)) break;
        outcome.milliseconds[side] += computed.milliseconds;
        ++outcome.moves[side];
    }
    const GameResult result = gameResult(engine);
    if (result == GameResult::SideZeroWon) outcome.winner = 0;
    if (result == GameResult::SideOneWon) outcome.winner = 1;
    return outcome;
}

} // namespace cli

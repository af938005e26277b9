// review-bench: plays 40 games of opponent 12 against opponent 6 on Gomoku, 5x5 and 6x6 (the
// first move alternating, the seeds fixed) and times finding where each decided game was lost:
// the median and the worst, what was found, and how many of the moves said to hold are proved.
// Then times the exact solver on the empty 4x4 board, the most a 4x4 review ever asks of it.
#include "engine/game_review.h"
#include "engine/small_board_solver.h"
#include "engine_driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGames = 40;

std::vector<int> playGame(CTicTacEngine& engine, int board, int game) {
    cli::startGame(engine, board, static_cast<std::uint32_t>(game + 1));
    engine.random().Ra_SetRandomSeed(game + 1);
    const SCharacter strong = *cli::opponentCharacter(board, 12);
    const SCharacter weaker = *cli::opponentCharacter(board, 6);
    std::vector<int> moves;
    while (cli::gameResult(engine) == cli::GameResult::InProgress) {
        const bool strongMoves = static_cast<int>(moves.size() % 2) == game % 2;
        const cli::ComputedMove move = cli::computeMove(engine, strongMoves ? strong : weaker);
        if (!move.found || !cli::playRealMove(engine, move.move.cell)) break;
        moves.push_back(move.move.cell);
    }
    return moves;
}

void reviewGames(CTicTacEngine& engine, int board) {
    std::vector<double> times;
    int kinds[4] = {};
    int mostPositions = 0, held = 0, proved = 0;
    for (int game = 0; game < kGames; ++game) {
        const std::vector<int> moves = playGame(engine, board, game);
        const auto start = std::chrono::steady_clock::now();
        const ReviewFinding finding = findTurningPoint(board, moves);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        ++kinds[static_cast<int>(finding.kind)];
        mostPositions = std::max(mostPositions, finding.positions);
        held += finding.heldBy >= 0;
        proved += finding.heldProved;
        std::fprintf(stderr, "\rgame %d of %d", game + 1, kGames);
    }
    std::fprintf(stderr, "\n");
    std::sort(times.begin(), times.end());
    std::printf("%d %s games, opponent 12 against opponent 6: analysis median %.1f ms, worst "
                "%.1f ms (at most %d positions); %d turning points, %d lost earlier, %d not found, "
                "%d not lost; %d moves said to hold, %d of them proved\n",
                kGames,
                board == 15  ? "Gomoku"
                : board == 5 ? "5x5"
                             : "6x6",
                times[times.size() / 2], times.back(), mostPositions, kinds[1], kinds[2], kinds[3],
                kinds[0], held, proved);
}

} // namespace

int main() {
    const auto engine = cli::makeEngine();
    for (const int board : {15, 5, 6}) reviewGames(*engine, board);
    ThreatBoard empty;
    empty.size = empty.winLength = 4;
    empty.exactLength = false;
    SmallBoardSolver solver(4);
    const auto start = std::chrono::steady_clock::now();
    const int value = solver.value(empty, 1);
    std::printf(
        "4x4 solved from the empty board in %.0f ms: %s, %zu positions remembered\n",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
        value == 0  ? "a draw"
        : value > 0 ? "a win for X"
                    : "a win for O",
        solver.positions());
    return 0;
}

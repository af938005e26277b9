/*
 * Turns a move list into a board seen from the side to move, then runs the continuous-four search
 * for side 1 to find a win, or for side 2 to test what a candidate allows.
 */
#include "threat_guard.h"

namespace {

constexpr int kFours = 10;

} // namespace

ThreatBoard threatBoardOf(const std::vector<int>& moves) {
    ThreatBoard board;
    // Parity of the next move's index: after 3 moves it is 1, so moves[1] is marked 1, moves[0]
    // and moves[2] are marked 2.
    const std::size_t mover = moves.size() % 2;
    for (std::size_t i = 0; i < moves.size(); ++i)
        board.owner[moves[i]] = static_cast<std::uint8_t>(i % 2 == mover ? 1 : 2);
    return board;
}

std::optional<int> winByFours(const ThreatBoard& board, int positions) {
    const ThreatResult result = findContinuousFourWin(board, 1, kFours, positions);
    if (!result.win) return std::nullopt;
    return result.line.front();
}

bool letsOpponentWinByFours(const ThreatBoard& board, int cell, int positions) {
    ThreatBoard after = board;
    after.owner[cell] = 1;
    return findContinuousFourWin(after, 2, kFours, positions).win;
}

int firstSafeMove(const ThreatBoard& board, const std::vector<int>& candidates, int positions,
                  std::chrono::steady_clock::time_point deadline) {
    for (const int cell : candidates) {
        // Checked only between candidates, so a search already begun can run past the deadline.
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        if (board.onBoard(cell) && board.owner[cell] == 0 &&
            !letsOpponentWinByFours(board, cell, positions))
            return cell;
    }
    return -1;
}

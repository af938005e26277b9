/*
 * Turns a move list into a board seen from the side to move and puts questions about wins by
 * threats to the search on it. Stones of the side to move are 1, and the queries here pass 1 as
 * the player. Time left becomes a count of positions, which bounds the search for each candidate.
 */
#include "threat_guard.h"

#include <algorithm>

namespace {

// What one position of the searches for fours costs at most, on a slow machine.
constexpr double kMicrosecondsPerPosition = 40;
// Below this a search for fours could find nothing worth the time.
constexpr int kFewestPositions = 40;

} // namespace

int positionsBefore(std::chrono::steady_clock::time_point deadline, double share, int cap) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return 0;
    const double positions = static_cast<double>(left) * share / kMicrosecondsPerPosition;
    // At a share of 0.5, 10 ms left gives 5000 / 40 = 125 positions, while 3 ms gives 37.5, too
    // few, so 0 as if the deadline had passed.
    return positions < kFewestPositions ? 0 : std::min(cap, static_cast<int>(positions));
}

ThreatBoard threatBoardOf(const std::vector<int>& moves, bool exactlyFive) {
    ThreatBoard board;
    board.exactLength = exactlyFive;
    // After three moves this is 1: the stone at index 1 becomes 1, those at 0 and 2 become 2.
    const std::size_t mover = moves.size() % 2;
    for (std::size_t i = 0; i < moves.size(); ++i)
        board.owner[moves[i]] = static_cast<std::uint8_t>(i % 2 == mover ? 1 : 2);
    return board;
}

std::optional<int> winByThreats(const ThreatBoard& board, int positions) {
    const ThreatResult result = findThreatWin(board, 1, {kAnyThrees, positions});
    if (!result.win) return std::nullopt;
    return result.line.front();
}

bool letsOpponentWinByThreats(const ThreatBoard& board, int cell, int positions) {
    return findThreatWinAfter(board, 1, cell, {kAnyThrees, positions}).win;
}

int firstSafeMove(const ThreatBoard& board, const std::vector<int>& candidates, int positions,
                  std::chrono::steady_clock::time_point deadline) {
    for (const int cell : candidates) {
        const int allowed = positionsBefore(deadline, 0.5, positions);
        if (allowed == 0) return -1;
        // onBoard comes first because the cell then indexes owner.
        if (board.onBoard(cell) && board.owner[cell] == 0 &&
            !letsOpponentWinByThreats(board, cell, allowed))
            return cell;
    }
    return -1;
}

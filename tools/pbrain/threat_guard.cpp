#include "threat_guard.h"

namespace {

// A bounded search each: a few thousand positions, some tens of milliseconds at the most.
constexpr int kFours = 10;
constexpr int kPositions = 4000;

} // namespace

ThreatBoard threatBoardOf(const std::vector<int>& moves) {
    ThreatBoard board;
    const std::size_t mover = moves.size() % 2;
    for (std::size_t i = 0; i < moves.size(); ++i)
        board.owner[moves[i]] = static_cast<std::uint8_t>(i % 2 == mover ? 1 : 2);
    return board;
}

std::optional<int> winByFours(const ThreatBoard& board) {
    const ThreatResult result = findContinuousFourWin(board, 1, kFours, kPositions);
    if (!result.win) return std::nullopt;
    return result.line.front();
}

bool letsOpponentWinByFours(const ThreatBoard& board, int cell) {
    ThreatBoard after = board;
    after.owner[cell] = 1;
    return findContinuousFourWin(after, 2, kFours, kPositions).win;
}

int firstSafeMove(const ThreatBoard& board, const std::vector<int>& candidates) {
    for (const int cell : candidates)
        if (board.onBoard(cell) && board.owner[cell] == 0 && !letsOpponentWinByFours(board, cell))
            return cell;
    return -1;
}

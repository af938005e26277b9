/*
 * Searches the opponent's threats after a hinted move and, if they win, tries replacements in
 * order under a fixed limit.
 */
#include "hint_guard.h"

#include "threat_space_search.h"

namespace {

// What one search of the guard may visit, and how many other moves it weighs.
constexpr int kGuardPositions = 3000;
constexpr int kGuardTries = 8;

ThreatResult opponentThreatsAfter(const ThreatBoard& board, int mover, int cell) {
    return findThreatWinAfter(board, mover, cell, {kAnyThrees, kGuardPositions});
}

} // namespace

int guardedHint(const ThreatBoard& board, int mover, int hinted, const std::vector<int>& others) {
    if (board.completes(hinted, mover)) return hinted;
    const ThreatResult threat = opponentThreatsAfter(board, mover, hinted);
    // A search that runs out of positions also reports no win, so the hint stands then too.
    if (!threat.win) return hinted;
    std::vector<int> candidates = others;
    candidates.insert(candidates.end(), threat.line.begin(), threat.line.end());
    int tried = 0;
    for (const int cell : candidates) {
        if (cell == hinted || !board.allows(cell, mover)) continue;
        // Skipped cells use up no try; with eight tries, one call runs at most nine searches.
        if (++tried > kGuardTries) break;
        if (!opponentThreatsAfter(board, mover, cell).win) return cell;
    }
    return hinted;
}

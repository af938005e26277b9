#pragma once
// What the thinking brain adds to the search for Gomoku's sharpest moments: a win by threats
// (fours and threes) is played at once, and a move that would let the opponent win so is
// exchanged for one that does not, when there is such a move among the candidates.

#include "engine/threat_space_search.h"

#include <chrono>
#include <optional>
#include <vector>

// The board of a game's moves (cells, black first), the side to move's stones as 1; a line
// longer than five wins too unless `exactlyFive`.
ThreatBoard threatBoardOf(const std::vector<int>& moves, bool exactlyFive = true);

// Every search below visits at most `positions` positions (some 20 microseconds each).

// The positions a search may visit spending at most `share` of the time left before
// `deadline`, and at most `cap`; 0 once the deadline has come.
int positionsBefore(std::chrono::steady_clock::time_point deadline, double share, int cap);

// The first move of a win by threats for the side to move, if one is found.
std::optional<int> winByThreats(const ThreatBoard& board, int positions);

// Whether the opponent would have a win by threats after the side to move plays `cell`.
bool letsOpponentWinByThreats(const ThreatBoard& board, int cell, int positions);

// The first of `candidates` (free cells) that does not let the opponent win by threats; -1 when
// every one does, or when the deadline came first. Each search spends at most half the time left,
// and at most `positions` positions.
int firstSafeMove(const ThreatBoard& board, const std::vector<int>& candidates, int positions,
                  std::chrono::steady_clock::time_point deadline);

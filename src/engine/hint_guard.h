#pragma once
// The hint's guard on the boards of four and five in a row: a hint after which the opponent
// could force a win by threats gives way to a move after which it cannot, when one is found.

#include <vector>

#include "threat_board.h"

// The cell to hint for `mover` (1 or 2) instead of `hinted`: `hinted` itself when the opponent
// has no win by threats after it, else the first move after which none is found, among
// `others` and then the cells of that win; `hinted` when none of those is found to avoid it.
int guardedHint(const ThreatBoard& board, int mover, int hinted, const std::vector<int>& others);

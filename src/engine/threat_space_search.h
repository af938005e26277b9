#pragma once
// The search for a win by threats, played by the board's rules. The attacker's moves are fours,
// which the defender must block at their one completing cell, and threes: moves after which,
// were the defender to pass, a win by fours would follow. Fours and threes follow each other
// in any order and to any depth the budget allows; the number of threes on a line is deepened
// one at a time, so that the shortest lines are found first.
//
// A stone the rules forbid (a double three where it is banned) is no move for the attacker and
// no block for the defender; only an exact line wins where the rules say so. Against a three
// every move the defender may play is tried, so a win found is a proof, and every move of its
// line is legal when it is played.
//
// The search counts the positions it visits and gives up past its budget: "no win found" is
// not a proof that none exists, and the answer says whether the budget ran out.

#include <vector>

#include "threat_board.h"

// Any number of threes the budget allows.
inline constexpr int kAnyThrees = 64;

struct ThreatLimits {
    int threes = kAnyThrees; // 0 searches fours alone
    int budget = 20000;      // positions
};
inline constexpr ThreatLimits kFoursOnly{0, 20000};

struct ThreatResult {
    bool win = false;        // a forced win was found
    bool exhausted = false;  // the budget ran out before the search was complete
    std::vector<int> line;   // the attacker's moves and the defender's replies, in turn, along
                             // the defence that held out longest
    int positions = 0;       // positions visited
    int threesSearched = -1; // the most threes on a line searched to the end without a win
};

ThreatResult findThreatWin(const ThreatBoard& board, int side, ThreatLimits limits = {});

// The other side's win by threats once `mover` (1 or 2) has played the empty cell.
ThreatResult findThreatWinAfter(const ThreatBoard& board, int mover, int cell,
                                ThreatLimits limits = {});

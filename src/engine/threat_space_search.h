#pragma once
// A bounded search for a win by threats (a VCT): the attacker's moves are fours, which the
// defender must block, and threes: moves after which, were the defender to pass, a win by
// continuous fours would follow. Against a three every reply of the defender is tried, so a
// win found is a proof; a reply that cannot touch the win the pass allowed is settled by
// playing that win through again.
//
// The search counts the positions it visits, those of its searches for fours included, and
// gives up past its budget: "no win found" is not a proof that none exists.

#include "threat_search.h"

// Searches for a win by threats for `side` to move, with up to `maxThrees` threes on any line
// and `budget` positions. The line is the attacker's moves and the defender's replies along
// the defence that held out longest.
ThreatResult findThreatWin(const ThreatBoard& board, int side, int maxThrees = 2,
                           int budget = 20000);

#pragma once
// Checks of the threat searches' claims by the engine's own rules, apart from the searches'
// own reading of them: legal moves come from the engine's move list (the double-three ban
// included), wins from the engine's verdict after each move.

#include <memory>
#include <random>
#include <vector>

#include "engine/threat_board.h"
#include "engine/tic_tac_engine.h"

namespace enginetest {

enum class Verdict { Holds, Refuted, TooBig };

// A game played to its end by a player that completes its line when it can, blocks the other's
// when it must, and otherwise plays near the middle at random: games that end in a win soon,
// with their mistakes.
std::vector<int> greedyGame(int boardCode, std::mt19937& random);

// A game of `boardCode` with the moves played, the rules the match plays by.
std::unique_ptr<CTicTacEngine> engineAfter(int boardCode, const std::vector<int>& moves);

// Plays out the threat search's win for the side to move: its first move at each turn,
// against every reply the rules allow the other side. Refuted when a move it would play is not
// legal, the other side wins or draws, or a search that ran to its end no longer finds the
// win; TooBig past `nodes` positions or when a search runs out of budget.
Verdict checkThreatWin(CTicTacEngine& engine, int nodes);

// Whether the side to move can force a win within `plies` of its own and the other side's
// moves, every legal move of both sides tried: Holds when it can, Refuted when it cannot,
// TooBig past `nodes` positions.
Verdict forcedWinWithin(CTicTacEngine& engine, int plies, int nodes);

} // namespace enginetest

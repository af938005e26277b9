#pragma once
// A referee for two Gomocup brains on 15x15, exactly five in a row: it starts both, plays an
// opening onto the board, then hands moves back and forth, checking every answer (a free cell
// of the board, in time) and judging the end (an exact five wins, a longer line does not, a
// full board is a draw). A brain that answers wrongly or not at all loses the game.

#include "brain_process.h"

#include <string>
#include <vector>

struct RefereeRules {
    int turnMilliseconds = 1000; // INFO timeout_turn
    int matchMilliseconds = 0;   // INFO timeout_match, each brain's; 0: no match clock
    std::vector<int> opening;    // cells (row * 20 + column), played in turn from the first
};

struct RefereedGame {
    enum class End { FirstWon, SecondWon, Draw, FirstFaulted, SecondFaulted };
    End end = End::Draw;
    std::vector<int> moves;                    // the opening, then every move the brains answered
    std::string fault;                         // what the faulting brain did
    std::vector<double> answerMilliseconds[2]; // by brain, first then second
    double timeLeftMilliseconds[2] = {0, 0};   // of the match clock at the end, by brain
};

// `first` plays the first stone of the opening (black).
RefereedGame refereeGame(BrainProcess& first, BrainProcess& second, const RefereeRules& rules);

// Whether placing at `cell` made exactly five in a row for its owner on the 15x15 board
// (owners by cell, 0 for empty).
bool makesExactlyFive(const std::vector<int>& owner, int cell);

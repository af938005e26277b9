#pragma once
// The rules that decide, after a game against the computer, which pop-up the player gets: the
// chart climb, a suggestion (a stronger or weaker character, a bigger or smaller board) when
// its hold on the board has run out, or a word on a win rate that entered a higher band.
// Plain rules on plain numbers; the match reads the store and shows the result.

#include "data/ranking.h"
#include "engine/board_tables.h"

#include <array>

namespace suggestion_rules {

enum Kind : int {
    kNone = 0,
    kStrongerOpponent = 1,
    kBiggerBoard = 2,
    kWeakerOpponent = 3,
    kSmallerBoard = 4,
    kWinRate = 5,
    kChartClimb = 6,
};

// Which words a win-rate message uses.
enum class RateWords { None, FirstRate, AtLeastHalf, Quarter };

// Games a suggestion kind waits on a board before it may come again, in kBoardCodes order.
constexpr std::array<int, kBoardCodes.size()> COOLDOWN_GAMES = {10, 8, 6, 4, 3};
constexpr int kSuggestionKinds = 4;

struct Facts {
    int boardCode = 3;
    int result = 0; // 0 the player won, 1 lost, 2 drew
    miniStat before;
    miniStat after;
    int gamesVsOpponent = 0;
    int winsAndDraws = 0;
    int opponentId = 1;
    int previousOpponentId = 0;
    int winsAgainst = 0;
    int lossesAgainst = 0;
};

// "seen_popup" (games still to wait) and "shown_popup" (times offered) by kind 1..4 (index
// kind - 1) and board index.
struct Holds {
    std::array<std::array<int, 5>, kSuggestionKinds> seen{};
    std::array<std::array<int, 5>, kSuggestionKinds> shown{};
};

struct Decision {
    Kind kind = kNone;
    RateWords words = RateWords::None;
};

// Counts the holds of the game's board down (a new opponent cuts them to a third first) and
// decides; a suggestion offered is held back for its board's cool-down plus the times offered.
// The board code must be one of kBoardCodes.
Decision decide(const Facts& facts, Holds& holds);

} // namespace suggestion_rules

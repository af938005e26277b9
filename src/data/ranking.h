#pragma once
// The ranking of the twelve computer characters by their success against the player, with the
// player's own place among them. The statistics screen shows it as a table and the end of a
// game compares it before and after; both read it from here, so they always agree.
//
// A character's success is the share of its points in the games against the player (a win 1,
// a draw 1/2) in whole percent, truncated, computed in integers.

#include <array>
#include <string>

#include "engine/characters.h"

class ConfigManager;

// The ranking's places: the characters, and the player among them.
inline constexpr int kRankingPlaces = kOpponentCount + 1;

// One character's record on a page (a board, or all boards).
struct Stat {
    int opponentId = 0;
    float opponentPoints = 0; // the character's points: the player's losses + half the draws
    float losses = 0;         // stored "_lost": games the character won
    int draws = 0;
    float wins = 0;        // stored "_beat": games the player won
    int opponentScore = 0; // the character's success in percent
    bool played = false;   // at least one of the three counters is stored
    int games = 0;
};

// Where the player stands against the current opponent and in the ranking.
struct miniStat {
    int winRate = 0;               // 100 - the current opponent's success
    int position = kRankingPlaces; // 1 (top) .. kRankingPlaces (bottom)
    int opponentAbove = 0;         // the character directly above the player; 0 on top
};

// The player's entry among the chart's slots.
constexpr int PLAYER_SLOT = 999;

using StatPage = std::array<Stat, kOpponentCount>;
using RankingOrder = std::array<int, kOpponentCount>;
using ChartSlots = std::array<int, kRankingPlaces>;

// trunc(100 * (losses + draws / 2) / games), exactly; 0 without games.
int opponentScore(int losses, int draws, int games);

// The page's counters: board code 3, 4, 5, 6 or 15, or 0 for the sums over all boards.
StatPage readStatPage(const ConfigManager& config, int boardCode);

// Entry indices, top first: the characters that beat the player more than half the time by
// success, then the ones never met, then the ones met at 50 % or less by success; ties keep
// the higher id above.
RankingOrder rankingOrder(const StatPage& page);

// The index in the order where the player's row goes: before the first character met at 50 %
// or less; kCharacters when every character met beat the player more often.
int playerPlace(const StatPage& page, const RankingOrder& order);

// The chart of the end of a game: the order with the player inserted, and where the player
// stands against opponentId.
void rankPlayer(const StatPage& page, int opponentId, miniStat& progress, ChartSlots& slots);

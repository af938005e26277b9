/*
 * Prints the finished table of a round robin as a grid of scores and then a ranking. The grid loop
 * also fills the totals of the rows, which the ranking sorts and prints, so it has to run first.
 * Nothing is played or changed here.
 */
#include "round_robin.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <ostream>
#include <string>

namespace cli {

namespace {

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Adds up one row, so the counts are from the view of that row's character. Pairs without games
// add nothing.
Tally totalOf(const RoundRobin& table, int row) {
    Tally total;
    for (int column = 0; column < kOpponentCount; ++column) {
        const Tally& t = table.pairs[row][column];
        total.wins += t.wins;
        total.draws += t.draws;
        total.losses += t.losses;
        total.milliseconds += t.milliseconds;
        total.moves += t.moves;
    }
    return total;
}

} // namespace

void printRoundRobin(const RoundRobin& table, std::ostream& out) {
    out << "round robin on " << table.boardCode << "x" << table.boardCode << ", "
        << table.gamesPerPair
        << " games per pair; score (wins + draws/2) of the row character against the column\n";
    out << "    ";
    for (int column = 0; column < kOpponentCount; ++column) out << formatted("%6.0f", column + 1.0);
    out << "   total\n";
    Tally totals[kOpponentCount];
    for (int row = 0; row < kOpponentCount; ++row) {
        totals[row] = totalOf(table, row);
        out << formatted("%3.0f ", row + 1.0);
        for (int column = 0; column < kOpponentCount; ++column) {
            const Tally& t = table.pairs[row][column];
            // A pair without games shows a dash, padded to the same six characters as a score so
            // the columns stay aligned.
            out << (t.games() == 0 ? std::string("     -") : formatted("%6.1f", t.score()));
        }
        out << formatted("%8.1f", totals[row].score()) << '\n';
    }
    int order[kOpponentCount];
    std::iota(order, order + kOpponentCount, 0);
    // Sorts indexes, not tallies, so the opponent number survives. The sort is stable from
    // ascending order: with equal scores the lower number comes first.
    std::stable_sort(order, order + kOpponentCount,
                     [&](int a, int b) { return totals[a].score() > totals[b].score(); });
    out << "ranking:\n";
    for (int place = 0; place < kOpponentCount; ++place) {
        const Tally& t = totals[order[place]];
        out << formatted("%3.0f. ", place + 1.0) << "opponent "
            << formatted("%-3.0f", order[place] + 1.0) << formatted("%7.1f", t.score()) << " / "
            << t.games() << "  (" << t.wins << " wins, " << t.draws << " draws, " << t.losses
            << " losses), mean move " << formatted("%.1f", t.meanMilliseconds()) << " ms\n";
    }
}

} // namespace cli

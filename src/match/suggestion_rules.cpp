/*
 * Turns the numbers of one finished game into at most one pop-up. decide first ages the holds of
 * the board played, then tries a chart climb, a suggestion and a word on the win rate, in that
 * order. The state lives in the caller's Holds and is changed in place, so decide must run once
 * per game.
 */
#include "match/suggestion_rules.h"

#include "engine/characters.h"

#include <cmath>

namespace suggestion_rules {

namespace {

// On the first board T is 10: a rate of 66 needs 6 games against the opponent, a rate of 50 to 65
// needs 11. Six wins and draws pass at any rate.
bool strong(const Facts& f, int wr, int T) {
    return (wr >= 66 && f.gamesVsOpponent > T / 2.0) ||
           (wr >= 50 && wr < 66 && f.gamesVsOpponent > T) || f.winsAndDraws >= 6;
}

bool weak(const Facts& f, int wr, int T) {
    return (wr <= 33 && f.gamesVsOpponent > T / 2.0) ||
           (wr > 33 && wr <= 50 && f.gamesVsOpponent > T);
}

Kind suggestionAfterWinOrDraw(const Facts& f, const std::array<int, kSuggestionKinds>& waits) {
    const int wr = f.after.winRate;
    const int pos = f.after.position;
    const int run = f.winsAndDraws;
    if (waits[0] == 0 && (wr > 59 || run >= 6) && f.opponentId != kOpponentCount)
        return kStrongerOpponent;
    if (f.boardCode != 15 && waits[1] == 0 &&
        (pos <= 2 || (run >= 6 && f.opponentId > 5) || (wr >= 75 && pos < 6)))
        return kBiggerBoard;
    return kNone;
}

Kind suggestionAfterLoss(const Facts& f, const std::array<int, kSuggestionKinds>& waits) {
    const int wr = f.after.winRate;
    const int pos = f.after.position;
    if (waits[2] == 0 && wr <= 33 && f.opponentId >= 2 && pos != 11) return kWeakerOpponent;
    if (f.boardCode != 3 && waits[3] == 0 && (pos > 8 || ((pos == 7 || pos == 8) && wr <= 25)))
        return kSmallerBoard;
    return kNone;
}

// Whether the rate entered a higher band: 12 bands, or 6 after a draw, in single precision.
bool enteredHigherBand(const Facts& f) {
    // A win that lifts the rate from 40 to 45 goes from band 4 to 5 (4.8 to 5.4). After a draw the
    // same rise stays in band 2 (2.4 to 2.7).
    const float bands = f.result == 2 ? 6.0f : 12.0f;
    return std::trunc(static_cast<float>(f.after.winRate) * 0.01f * bands) >
           std::trunc(static_cast<float>(f.before.winRate) * 0.01f * bands);
}

RateWords rateWords(const Facts& f) {
    const int wr = f.after.winRate;
    if (wr > 89 || !enteredHigherBand(f)) return RateWords::None;
    if (f.winsAgainst == 0 && f.lossesAgainst == 0) return RateWords::FirstRate;
    if (wr >= 50) return RateWords::AtLeastHalf;
    if (wr >= 25) return RateWords::Quarter;
    return RateWords::None;
}

} // namespace

Decision decide(const Facts& f, Holds& holds) {
    const auto b = static_cast<std::size_t>(boardCodeIndex(f.boardCode));
    const int T = COOLDOWN_GAMES[b];
    std::array<int, kSuggestionKinds> waits{};
    for (std::size_t k = 0; k < waits.size(); ++k) {
        int& seen = holds.seen[k][b];
        // The cut comes before the countdown: a hold of 11 becomes 3, then 2.
        if (f.opponentId != f.previousOpponentId) seen /= 3;
        if (seen > 0) seen -= 1;
        waits[k] = seen;
    }
    // Lower positions are better. A climb returns after the countdown, so that game still shortens
    // the holds.
    if (f.before.position > f.after.position) return {kChartClimb, RateWords::None};
    Kind kind = kNone;
    if ((f.result == 0 || f.result == 2) && strong(f, f.after.winRate, T))
        kind = suggestionAfterWinOrDraw(f, waits);
    else if (f.result == 1 && weak(f, f.after.winRate, T))
        kind = suggestionAfterLoss(f, waits);
    if (kind != kNone) {
        const auto k = static_cast<std::size_t>(kind - 1);
        holds.shown[k][b] += 1;
        // A first offer with T at 10 stores 11, which blocks the next ten games and frees the
        // eleventh.
        holds.seen[k][b] = T + holds.shown[k][b];
        return {kind, RateWords::None};
    }
    const RateWords words = rateWords(f);
    return {words == RateWords::None ? kNone : kWinRate, words};
}

} // namespace suggestion_rules

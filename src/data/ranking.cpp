/*
 * Turns the stored result counters into a ranking of the characters and finds the player's place
 * in it. The data runs one way: readStatPage fills a page in id order, rankingOrder sorts indices
 * into that page, playerPlace finds the gap for the player, and rankPlayer joins these into the
 * end-of-game chart. An order is valid only with the page it was made from, and nothing here
 * writes to the store.
 */
#include "data/ranking.h"

#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"

#include <utility>

namespace keys = statistics_keys;

namespace {

std::string counterKey(int boardCode, const std::string& reference, keys::Result result) {
    return boardCode == 0 ? keys::opponentResult(reference, result)
                          : keys::boardResult(boardCode, reference, result);
}

// The score is already truncated, so 101 losses in 200 games, 50.5 %, gives 50 and counts as half.
bool metAtHalfOrLess(const Stat& entry) {
    return entry.played && entry.opponentScore <= 50;
}

} // namespace

int opponentScore(int losses, int draws, int games) {
    if (games == 0) return 0;
    // Counting in half points keeps the sum whole: 3 losses and 1 draw in 5 games give 7, and 700
    // / 10 is 70. The long long factors keep the products from overflowing int.
    const long long halfPoints = 2LL * losses + draws;
    return static_cast<int>(100 * halfPoints / (2LL * games));
}

StatPage readStatPage(const ConfigManager& config, int boardCode) {
    StatPage page{};
    for (int id = 1; id <= kOpponentCount; ++id) {
        Stat& entry = page[static_cast<std::size_t>(id - 1)];
        entry.opponentId = id;
        const std::string reference = People::giveRefForOpponent(id);
        int lost = 0, beat = 0, drew = 0;
        for (auto [result, count] :
             {std::pair{keys::Result::Lost, &lost}, std::pair{keys::Result::Beat, &beat},
              std::pair{keys::Result::Drew, &drew}}) {
            const std::string key = counterKey(boardCode, reference, result);
            if (!config.exists(key)) continue;
            // A stored counter marks the character as met even when its value is 0.
            entry.played = true;
            *count = config.getInt(key);
        }
        entry.losses = static_cast<float>(lost);
        entry.wins = static_cast<float>(beat);
        entry.draws = drew;
        entry.opponentPoints = static_cast<float>(lost) + 0.5f * static_cast<float>(drew);
        entry.games = lost + beat + drew;
        entry.opponentScore = opponentScore(lost, drew, entry.games);
    }
    return page;
}

RankingOrder rankingOrder(const StatPage& page) {
    RankingOrder order{};
    // Starting from the highest id makes ties fall that way, because the strict comparison below
    // never swaps equal scores.
    for (int i = 0; i < kOpponentCount; ++i)
        order[static_cast<std::size_t>(i)] = kOpponentCount - 1 - i;
    const auto at = [&](std::size_t slot) -> const Stat& {
        return page[static_cast<std::size_t>(order[slot])];
    };
    // Twelve passes of neighbour exchanges: by success, highest first, ties stay.
    for (int pass = 0; pass < kOpponentCount; ++pass)
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            if (at(i).opponentScore < at(i + 1).opponentScore) std::swap(order[i], order[i + 1]);
    // Characters never met rise above those the player holds at 50 % or better.
    for (int pass = 0; pass < kOpponentCount; ++pass)
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            if (metAtHalfOrLess(at(i)) && !at(i + 1).played) std::swap(order[i], order[i + 1]);
    return order;
}

// Relies on the order from rankingOrder, where every character met at half or less stands below
// all others. When none is, as before the first game, the player goes last.
int playerPlace(const StatPage& page, const RankingOrder& order) {
    for (int k = 0; k < kOpponentCount; ++k)
        if (metAtHalfOrLess(page[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])]))
            return k;
    return kOpponentCount;
}

void rankPlayer(const StatPage& page, int opponentId, miniStat& progress, ChartSlots& slots) {
    const RankingOrder order = rankingOrder(page);
    const int k = playerPlace(page, order);
    std::size_t slot = 0;
    for (int i = 0; i < kOpponentCount; ++i) {
        // The slots hold page indices 0 to 11, not ids, so PLAYER_SLOT cannot be mistaken for a
        // character. With k = 2 the player takes slot 2 and the later characters move down by one.
        if (i == k) slots[slot++] = PLAYER_SLOT;
        slots[slot++] = order[static_cast<std::size_t>(i)];
    }
    if (k == kOpponentCount) slots[slot] = PLAYER_SLOT;
    progress.position = k + 1;
    if (k == kOpponentCount) {
        progress.winRate = 0;
        progress.opponentAbove = 0;
        return;
    }
    progress.opponentAbove =
        k == 0 ? 0
               : page[static_cast<std::size_t>(order[static_cast<std::size_t>(k - 1)])].opponentId;
    const bool known = opponentId >= 1 && opponentId <= kOpponentCount;
    // Since the score is truncated, the player's rate rounds up: 1 loss in 3 games scores 33 and
    // leaves 67.
    progress.winRate =
        known ? 100 - page[static_cast<std::size_t>(opponentId - 1)].opponentScore : 0;
}

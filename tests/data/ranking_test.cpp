// The characters' ranking by success against the player: the order of the statistics table and
// of the end-of-game chart, read from the store's counters.

#include "data/config_manager.h"
#include "data/ranking.h"
#include "data_fixture.h"

#include <vector>

namespace data_test {
namespace {

using Entries = std::map<std::string, std::string>;

// A store that reads and writes nowhere.
struct NowhereStorage : FakeStorage {
    // Nothing can be loaded from or saved to this folder, so each store starts empty and cases do
    // not affect one another.
    NowhereStorage() { internal = "/nonexistent-vav-folder/"; }
};

// The order top first as character ids, with 0 for the player's row.
std::vector<int> table(ConfigManager& config, int board) {
    // The page is indexed by id - 1, and the slots hold those indexes, or PLAYER_SLOT for the
    // player's own row.
    const StatPage page = readStatPage(config, board);
    miniStat progress;
    ChartSlots slots{};
    rankPlayer(page, 1, progress, slots);
    std::vector<int> ids;
    for (const int slot : slots)
        ids.push_back(slot == PLAYER_SLOT ? 0 : page[static_cast<std::size_t>(slot)].opponentId);
    return ids;
}

struct OrderCase {
    const char* name;
    Entries store;
    int board;
    std::vector<int> order; // top first, 0 the player
};

TEST(Ranking, CharactersAreOrderedBySuccessWithThePlayerAtItsPlace) {
    // A character scores by the games the player lost to it, with a draw as half. In "met 12, 3
    // and 7", opponent 12 has 2 of 3 games, 66 percent, and stands on top; 3 has two draws, 50
    // percent, and 7 has 0, so both fall below the player. Characters never met stand between,
    // above the player, with the higher id first.
    const OrderCase cases[] = {
        {"nothing recorded", {}, 3, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"met 12, 3 and 7",
         {{"3_opponent12_lost", "2"},
          {"3_opponent12_beat", "1"},
          {"3_opponent3_drew", "2"},
          {"3_opponent7_beat", "3"}},
         3,
         {12, 11, 10, 9, 8, 6, 5, 4, 2, 1, 0, 3, 7}},
        {"only opponent 1, held",
         {{"5_opponent1_beat", "2"}},
         5,
         {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 1}},
        {"a single draw",
         {{"6_opponent4_drew", "1"}},
         6,
         {12, 11, 10, 9, 8, 7, 6, 5, 3, 2, 1, 0, 4}},
        {"ties keep the higher id above",
         {{"4_opponent2_lost", "3"}, {"4_opponent9_lost", "3"}, {"4_opponent5_lost", "3"}},
         4,
         {9, 5, 2, 12, 11, 10, 8, 7, 6, 4, 3, 1, 0}},
        {"everyone met beat the player",
         {{"15_opponent1_lost", "1"},
          {"15_opponent2_lost", "2"},
          {"15_opponent2_beat", "1"},
          {"15_opponent3_lost", "1"}},
         15,
         {3, 1, 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 0}},
        {"all boards read the overall counters",
         {{"opponent6_lost", "1"}, {"opponent8_beat", "1"}, {"3_opponent6_beat", "5"}},
         0,
         {6, 12, 11, 10, 9, 7, 5, 4, 3, 2, 1, 0, 8}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        NowhereStorage storage;
        ConfigManager config(storage);
        for (const auto& [key, value] : c.store) config.set(key, value);
        EXPECT_EQ(table(config, c.board), c.order);
    }
}

TEST(Ranking, SuccessIsTruncatedExactlyInWholePercent) {
    struct Case {
        int losses, draws, games, score;
    };
    // A draw counts as half a loss: 1 lost and 1 drawn of 3 is 1.5 / 3, or 50. 29 and 57 of 100
    // would come out one too low if computed as a double fraction times 100 and truncated. Two
    // billion times 100 does not fit in 32 bits, and no games at all must give 0 rather than
    // divide by zero.
    const Case cases[] = {{29, 0, 100, 29},
                          {1, 0, 3, 33},
                          {2, 0, 3, 66},
                          {0, 1, 1, 50},
                          {0, 0, 0, 0},
                          {1, 1, 3, 50},
                          {0, 1, 3, 16},
                          {7, 0, 7, 100},
                          {57, 0, 100, 57},
                          {0, 0, 5, 0},
                          {2000000000, 0, 2000000000, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(opponentScore(c.losses, c.draws, c.games), c.score)
            << c.losses << " lost, " << c.draws << " drawn of " << c.games;
}

TEST(Ranking, TheProgressNamesTheRateThePlaceAndTheCharacterAbove) {
    NowhereStorage storage;
    ConfigManager config(storage);
    config.set("4_opponent5_lost", 29);
    config.set("4_opponent5_beat", 71);
    config.set("4_opponent9_lost", 3);
    const StatPage page = readStatPage(config, 4);
    // Index 4 is opponent 5: 29 games won against the player out of 29 + 71.
    EXPECT_EQ(page[4].opponentScore, 29);
    EXPECT_EQ(page[4].games, 100);
    EXPECT_TRUE(page[4].played);
    EXPECT_FALSE(page[5].played);
    miniStat progress;
    ChartSlots slots{};
    rankPlayer(page, 5, progress, slots);
    EXPECT_EQ(progress.winRate, 71);
    // Opponent 9 and the ten never met make eleven rows above, so the player is 12th and opponent
    // 5 is last.
    EXPECT_EQ(progress.position, 12) << "below opponent 9 and the ten never met";
    // The unmet characters run down by id, so the lowest of them, opponent 1, is directly above
    // the player.
    EXPECT_EQ(progress.opponentAbove, 1);
    // `progress` and `slots` still hold the results for board 4, so a field left unset for a board
    // without games would show up here.
    rankPlayer(readStatPage(config, 3), 5, progress, slots);
    EXPECT_EQ(progress.winRate, 0) << "no played board: the player is last";
    EXPECT_EQ(progress.position, 13);
    EXPECT_EQ(progress.opponentAbove, 0);
    EXPECT_EQ(slots[12], PLAYER_SLOT);
}

} // namespace
} // namespace data_test

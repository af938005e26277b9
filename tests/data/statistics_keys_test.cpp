/*
 * Checks the key names under which game statistics are stored, the defaults a new store receives
 * and the counting of game results. The tests that need a store build a ConfigManager over the
 * fixture's fake storage, change it through the `keys` functions and compare what it then holds.
 * Comparing the whole of `entries()` also catches keys that should not have been written. Counting
 * hands back the earlier counts, which the caller must pass on if the result is to be taken back.
 */
#include "data/statistics_keys.h"
#include "data_fixture.h"

namespace data_test {
namespace {

namespace keys = statistics_keys;
using Entries = std::map<std::string, std::string>;

class StatisticsKeysTest : public ::testing::Test {
protected:
    // The folder is meant not to exist, so no stored values reach a case; the tests that compare
    // the whole of `entries()` rely on starting empty.
    void SetUp() override { storage.internal = "/nonexistent-vav-folder/"; }
    FakeStorage storage;
};

TEST(StatisticsKeyNames, CompositeKeysAreJoinedAsTheGameStoresThem) {
    // Most parts are joined by underscores, with the board size in front, as in 4 + opponent5 +
    // beat giving "4_opponent5_beat". The selected board uses a hyphen instead and keeps the file
    // name with its extension.
    const std::pair<std::string, std::string> cases[] = {
        {keys::opponentResult("opponent5", keys::Result::Beat), "opponent5_beat"},
        {keys::opponentResult("opponent12", keys::Result::Lost), "opponent12_lost"},
        {keys::opponentResult("opponent1", keys::Result::Drew), "opponent1_drew"},
        {keys::boardResult(4, "opponent5", keys::Result::Beat), "4_opponent5_beat"},
        {keys::boardResult(15, "opponent12", keys::Result::Lost), "15_opponent12_lost"},
        {keys::boardResult(6, "opponent3", keys::Result::Drew), "6_opponent3_drew"},
        {keys::boardTotal(4, "opponent5"), "4_opponent5_total"},
        {keys::seenPopup(3, 15), "seen_popup3_15"},
        {keys::shownPopup(1, 4), "shown_popup1_4"},
        {keys::selectedBoard("graphics.xml"), "selectedBoard-graphics.xml"},
        {keys::selectedBoard("graphics-gomoku.xml"), "selectedBoard-graphics-gomoku.xml"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST_F(StatisticsKeysTest, AStrayAvatarNamesTheMalePicture) {
    ConfigManager config(storage);
    // Only the exact lower-case "female" gives the female picture; an empty, unknown or
    // differently capitalised value falls back to "male".
    const std::pair<const char*, const char*> cases[] = {{"female", "female"},
                                                         {"male", "male"},
                                                         {"robot", "male"},
                                                         {"", "male"},
                                                         {"Female", "male"}};
    for (const auto& [stored, shown] : cases) {
        config.set("avatar", stored);
        EXPECT_EQ(keys::storedAvatar(config, "avatar"), shown) << stored;
    }
    // The fallback when reading is "male" even for `avatar2`, although `writeAvatarDefaults`
    // stores "female" under that key.
    config.clear("avatar2");
    EXPECT_EQ(keys::storedAvatar(config, "avatar2"), "male") << "absent";
}

TEST_F(StatisticsKeysTest, FreshStoreGetsExactlyTheSixDefaults) {
    ConfigManager config(storage);
    keys::writeAvatarDefaults(config);
    keys::writeCounterDefaults(config);
    EXPECT_EQ(config.entries(), (Entries{{"GamesPlayedWeight", "0"},
                                         {"avatar", "male"},
                                         {"avatar2", "female"},
                                         {"currentThresholdLevel", "0"},
                                         {"interCount", "0"},
                                         {"rated", "0"}}));
}

// Avatars are filled in one by one, so only the missing `avatar2` is added. The counters go as a
// group: with a weight of 900 stored, the missing `currentThresholdLevel` stays absent.
TEST_F(StatisticsKeysTest, DefaultsKeepWhatIsStored) {
    ConfigManager config(storage);
    config.set("avatar", "female");
    config.set("GamesPlayedWeight", 900);
    config.set("rated", 1);
    config.set("interCount", 7);
    keys::writeAvatarDefaults(config);
    keys::writeCounterDefaults(config);
    EXPECT_EQ(config.entries(), (Entries{{"GamesPlayedWeight", "900"},
                                         {"avatar", "female"},
                                         {"avatar2", "female"},
                                         {"interCount", "7"},
                                         {"rated", "1"}}));
}

// Without a stored `GamesPlayedWeight` the other counters are overwritten, even though they hold
// values of their own.
TEST_F(StatisticsKeysTest, CountersAreResetWhenGamesWereNeverWeighed) {
    ConfigManager config(storage);
    config.set("rated", 1);
    config.set("currentThresholdLevel", 3);
    keys::writeCounterDefaults(config);
    EXPECT_EQ(config.getInt("rated"), 0);
    EXPECT_EQ(config.getInt("currentThresholdLevel"), 0);
}

TEST_F(StatisticsKeysTest, BeatingOpponentFiveOnFourByFourGrowsThreeKeys) {
    ConfigManager config(storage);
    config.set("opponent5_beat", 2);
    config.set("4_opponent5_total", 6);
    const keys::RememberedCounts before =
        keys::countResult(config, 4, "opponent5", keys::Result::Beat);
    // The returned counts are those from before the increment, 2 and 0; a key that is absent
    // counts as 0.
    EXPECT_EQ(before.opponent, 2);
    EXPECT_EQ(before.board, 0);
    EXPECT_EQ(
        config.entries(),
        (Entries{{"4_opponent5_beat", "1"}, {"4_opponent5_total", "7"}, {"opponent5_beat", "3"}}));
}

TEST_F(StatisticsKeysTest, FirstLossToOpponentTwelveOnGomokuAndTakingItBack) {
    ConfigManager config(storage);
    const keys::RememberedCounts before =
        keys::countResult(config, 15, "opponent12", keys::Result::Lost);
    EXPECT_EQ(config.entries(), (Entries{{"15_opponent12_lost", "1"},
                                         {"15_opponent12_total", "1"},
                                         {"opponent12_lost", "1"}}));
    // Both earlier counts were 0, so taking back removes the two keys instead of storing "0". The
    // board total stays at 1, as it is not part of what is taken back.
    keys::takeBackResult(config, 15, "opponent12", keys::Result::Lost, before);
    EXPECT_EQ(config.entries(), (Entries{{"15_opponent12_total", "1"}}));
}

TEST_F(StatisticsKeysTest, TakingBackRestoresEarlierCounts) {
    ConfigManager config(storage);
    config.set("opponent3_lost", 4);
    config.set("6_opponent3_lost", 2);
    const keys::RememberedCounts before =
        keys::countResult(config, 6, "opponent3", keys::Result::Lost);
    EXPECT_EQ(config.getInt("opponent3_lost"), 5);
    EXPECT_EQ(config.getInt("6_opponent3_lost"), 3);
    // With earlier counts above 0 the keys stay and get their old values again: 4 to 5 to 4, and 2
    // to 3 to 2.
    keys::takeBackResult(config, 6, "opponent3", keys::Result::Lost, before);
    EXPECT_EQ(config.getInt("opponent3_lost"), 4);
    EXPECT_EQ(config.getInt("6_opponent3_lost"), 2);
    EXPECT_EQ(config.getInt("6_opponent3_total"), 1);
}

} // namespace
} // namespace data_test

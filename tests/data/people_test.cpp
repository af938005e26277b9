/*
 * Checks how People keeps the current and the previous opponent in the store and turns an
 * opponent's number into a reference, a name and pronouns. People reads the stored opponent once,
 * when constructed, so tests that start from a stored opponent set the keys first. Each later
 * change goes through to the store, where the tests look for "opponentID" and
 * "previous_opponentID". Names come from a small text table parsed in SetUp.
 */
#include "data/people.h"
#include "data/statistics_keys.h"
#include "data_fixture.h"

namespace data_test {
namespace {

class PeopleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder does not exist, so the store starts empty and its save on destruction leaves
        // nothing behind.
        storage.internal = "/nonexistent-vav-folder/";
        config = std::make_unique<ConfigManager>(storage);
        // Only opponents 4 to 6 get a name, enough for 5 and its two neighbours; any other has
        // none.
        text.parse(R"(<text><line id="opponent4" ascii="Four"/><line id="opponent5" ascii="Five"/>)"
                   R"(<line id="opponent6" ascii="Six"/></text>)");
    }
    // Declared before `config` so that it is destroyed after it, since the store still saves in
    // its destructor.
    FakeStorage storage;
    std::unique_ptr<ConfigManager> config;
    ZantyText text;
};

TEST_F(PeopleTest, FreshInstallStoresNothing) {
    People people(*config, text);
    EXPECT_EQ(people.player2ref(), "");
    // Constructing People must not write a default opponent into an empty store.
    EXPECT_TRUE(config->entries().empty());
}

TEST_F(PeopleTest, ConstructionReadsTheStoredOpponent) {
    config->set("opponentID", 11);
    People people(*config, text);
    EXPECT_EQ(people.player2id(), 11);
    EXPECT_EQ(people.player2ref(), "opponent11");
}

TEST_F(PeopleTest, StoredOpponentThatIsNoCharacterBecomesOpponentOne) {
    // 0 and 13 lie just outside the valid 1 to 12, and "x" and the blank value hold no number. The
    // replacement is also written back to the store, not just used in memory.
    for (const char* stored : {"0", "13", "99", "-4", "x", "", "2147483647"}) {
        config->set("opponentID", stored);
        People people(*config, text);
        EXPECT_EQ(people.player2id(), 1) << stored;
        EXPECT_EQ(people.player2ref(), "opponent1") << stored;
        EXPECT_EQ(config->getString("opponentID"), "1") << stored;
        EXPECT_STREQ(People::heShe(people.player2id()), "he");
    }
}

TEST_F(PeopleTest, ChangingOpponentRemembersThePreviousOne) {
    People people(*config, text);
    struct Step {
        int chosen;
        int previousAfter;
    };
    // First choice: previous = the choice itself; a new choice: previous = the one before;
    // the same choice again: previous unchanged.
    const Step steps[] = {{5, 5}, {7, 5}, {7, 5}, {2, 7}, {2, 7}, {9, 2}};
    for (const Step& step : steps) {
        people.changeOpponent(step.chosen);
        EXPECT_EQ(config->getInt("opponentID"), step.chosen);
        EXPECT_EQ(config->getInt("previous_opponentID"), step.previousAfter) << step.chosen;
        EXPECT_EQ(people.player2id(), step.chosen);
    }
}

TEST_F(PeopleTest, StoredOpponentIsTheCurrentOneForTheFirstChange) {
    config->set("opponentID", 3);
    // A stale value on purpose: the change to 4 must replace it with 3, the opponent in force
    // until then.
    config->set("previous_opponentID", 1);
    People people(*config, text);
    people.changeOpponent(4);
    EXPECT_EQ(config->getInt("previous_opponentID"), 3);
}

TEST_F(PeopleTest, NeighboursAndNames) {
    People people(*config, text);
    people.changeOpponent(5);
    EXPECT_EQ(people.oppName(), "Five");
    EXPECT_EQ(people.higherOppName(), "Six");
    EXPECT_EQ(people.lowerOppName(), "Four");
    people.incOpponent();
    EXPECT_EQ(people.player2ref(), "opponent6");
    EXPECT_EQ(config->getInt("previous_opponentID"), 5);
    people.decOpponent();
    people.decOpponent();
    EXPECT_EQ(people.player2id(), 4);
    // Two steps down from 6: the first goes to 5 and remembers 6, the second goes to 4 and
    // remembers 5.
    EXPECT_EQ(config->getInt("previous_opponentID"), 5);
    people.changeOpponent(8);
    // Opponent 8 has no line in the text table, so the name is empty.
    EXPECT_EQ(people.oppName(), "");
}

TEST(PeopleReferences, NoLeadingZeros) {
    EXPECT_EQ(People::giveRefForOpponent(1), "opponent1");
    EXPECT_EQ(People::giveRefForOpponent(10), "opponent10");
    EXPECT_EQ(People::giveRefForOpponent(12), "opponent12");
}

TEST(PeoplePronouns, FollowTheCharacters) {
    // Indexed by id - 1; both tables must agree that 2, 7, 9 and 11 are the female characters.
    const char* objects[] = {"him", "her", "him", "him", "him", "him",
                             "her", "him", "her", "him", "her", "him"};
    const char* subjects[] = {"he",  "she", "he",  "he", "he",  "he",
                              "she", "he",  "she", "he", "she", "he"};
    for (int id = 1; id <= 12; ++id) {
        EXPECT_STREQ(People::himHer(id), objects[id - 1]) << id;
        EXPECT_STREQ(People::heShe(id), subjects[id - 1]) << id;
    }
}

TEST(PeoplePronounsDeathTest, IdOutsideTheRosterStopsTheProgram) {
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run, and
    // matches the pattern against what the child wrote to stderr.
    EXPECT_EXIT(People::himHer(0), ::testing::ExitedWithCode(1), "^ERROR: bad value 0\n$");
    EXPECT_EXIT(People::heShe(13), ::testing::ExitedWithCode(1), "^ERROR: bad value 13\n$");
    EXPECT_EXIT(People::heShe(-2), ::testing::ExitedWithCode(1), "^ERROR: bad value -2\n$");
}

} // namespace
} // namespace data_test

/*
 * Drives ConfigManager through its whole cycle: text is parsed into a key-sorted map, entries are
 * changed in memory, and the map is written back as "key=value" lines. A store loads when it is
 * constructed and saves when told to and again when it is destroyed, so the scopes in these tests
 * decide when the file on disk changes. FakeStorage answers where the internal file and the
 * external copy live and whether the copy is permitted. The tests plant files in scratch folders,
 * run a store on them, then compare either its entries or the bytes left on disk.
 */
#include "data/config_manager.h"
#include "data_fixture.h"

#include <climits>
#include <map>
#include <string>

namespace data_test {
namespace {

using Entries = std::map<std::string, std::string>;

// Stores built in a test body are destroyed before the fixture's members, so their closing save
// still finds `storage` and the scratch folder in place.
class StoreTest : public DataTest {
protected:
    void SetUp() override {
        // This override replaces the base version, so that one has to be called by hand; without
        // it file lookups would not be pointed at the scratch folder.
        DataTest::SetUp();
        storage.internal = folder.path();
    }
    // Writes `text` as the internal store file and loads a store from it.
    std::unique_ptr<ConfigManager> storeFrom(const std::string& text) {
        // The file has to exist before the constructor runs, because that is when the store loads.
        folder.write(kStoreFileName, text);
        return std::make_unique<ConfigManager>(storage);
    }

    FakeStorage storage;
};

// `file` is a std::string so that a case can hold a NUL byte, and `expected` is the complete map,
// so an entry too many fails a case just as a missing one does.
struct ParseCase {
    const char* name;
    std::string file;
    Entries expected;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kLongValue(125, 'x');

class StoreParsing : public StoreTest, public ::testing::WithParamInterface<ParseCase> {};

// The temporary store lives until the comparison is done, so its entries stay valid throughout;
// only then does it save over the planted file.
TEST_P(StoreParsing, LoadsTheEntriesTheFileHolds) {
    EXPECT_EQ(storeFrom(GetParam().file)->entries(), GetParam().expected);
}

// The length limit counts key, '=' and value but not the line end: "k=" with 125 characters makes
// 127 and is kept, also before "\r\n", while 126 characters make 128 and the line is dropped whole
// rather than cut. The NUL case passes its length, 13, because a plain literal would end at the
// NUL.
INSTANTIATE_TEST_SUITE_P(
    FileFormat, StoreParsing,
    ::testing::Values(
        ParseCase{"plain_lines", "a=1\nboard_size=3\n", {{"a", "1"}, {"board_size", "3"}}},
        ParseCase{"value_holding_equals", "url=a=b=c\n", {{"url", "a=b=c"}}},
        ParseCase{"empty_value", "a=\nb=2\n", {{"a", ""}, {"b", "2"}}},
        ParseCase{"empty_key", "=v\n", {{"", "v"}}},
        ParseCase{"crlf_lines", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        ParseCase{"carriage_return_alone_ends_the_line",
                  "a=1\rb=2\rc=3",
                  {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        ParseCase{
            "text_after_a_carriage_return_is_a_line", "a=1\rjunk\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        // Lines the game never writes are skipped, and reading goes on.
        ParseCase{"empty_line_is_skipped", "a=1\n\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        ParseCase{"crlf_empty_line_is_skipped", "a=1\r\n\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        ParseCase{"line_without_equals_is_skipped", "a=1\nbroken\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        ParseCase{"first_line_broken", "broken\na=1\n", {{"a", "1"}}},
        ParseCase{"line_holding_a_nul_is_skipped",
                  std::string("a=1\nb=\0x\nc=3\n", 13),
                  {{"a", "1"}, {"c", "3"}}},
        ParseCase{"last_line_without_feed", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
        ParseCase{"later_value_wins", "a=1\na=2\n", {{"a", "2"}}},
        ParseCase{"line_of_127_bytes_kept_whole",
                  "k=" + std::string(125, 'y') + "\nb=2\n",
                  {{"k", std::string(125, 'y')}, {"b", "2"}}},
        ParseCase{"crlf_line_of_127_bytes_kept_whole",
                  "k=" + std::string(125, 'y') + "\r\nb=2\r\n",
                  {{"k", std::string(125, 'y')}, {"b", "2"}}},
        ParseCase{"line_over_127_bytes_is_skipped",
                  "k=" + std::string(126, 'x') + "\nb=2\n",
                  {{"b", "2"}}},
        ParseCase{"long_key_is_skipped", std::string(200, 'k') + "=v\nb=2\n", {{"b", "2"}}},
        ParseCase{"huge_line_is_skipped",
                  "a=1\n" + std::string(500'000, 'x') + "\nb=2\n",
                  {{"a", "1"}, {"b", "2"}}},
        ParseCase{"empty_file", "", {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreTest, KeysAreWrittenInUnsignedByteOrder) {
    ConfigManager store(storage);
    // As an unsigned byte 0xC3 is 195 and sorts after every ASCII letter; compared as signed it
    // would be negative and come first. "a" precedes "a_" because a prefix sorts before the longer
    // key.
    for (const char* key : {"b", "\xC3\xA9t\xC3\xA9", "a", "Z", "a_"}) store.set(key, 1);
    EXPECT_EQ(store.serialise(), "Z=1\na=1\na_=1\nb=1\n\xC3\xA9t\xC3\xA9=1\n");
}

struct IncCase {
    const char* stored; // nullptr: absent
    const char* after;
};

TEST_F(StoreTest, IncReadsTheValueAsAtoiDoes) {
    // Leading blanks and a sign are accepted and reading stops at the first other character, so
    // "7x" counts as 7 and becomes 8, while "abc" has no digits, counts as 0 and becomes 1.
    const IncCase cases[] = {{nullptr, "1"}, {"abc", "1"}, {"", "1"},    {"41", "42"},
                             {"7x", "8"},    {"-3", "-2"}, {" 9", "10"}, {"+4", "5"}};
    for (const IncCase& c : cases) {
        ConfigManager store(storage);
        if (c.stored) store.set("k", std::string(c.stored));
        store.inc("k");
        EXPECT_EQ(store.getString("k"), c.after) << (c.stored ? c.stored : "(absent)");
    }
}

TEST_F(StoreTest, AbsentKeysReadAsEmptyValueAndZero) {
    ConfigManager store(storage);
    // A key with an empty value is present, yet getInt gives 0 for it just as for a missing key;
    // exists() tells the two apart.
    store.set("blank", "");
    EXPECT_EQ(store.getString("missing"), "<empty>");
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_FALSE(store.exists("missing"));
    EXPECT_TRUE(store.exists("blank"));
    EXPECT_EQ(store.getInt("blank"), 0);
    store.set("n", -17);
    EXPECT_EQ(store.getString("n"), "-17");
    store.clear("n");
    EXPECT_FALSE(store.exists("n"));
}

TEST_F(StoreTest, HugeNumbersSaturateInsteadOfOverflowing) {
    ConfigManager store(storage);
    store.set("big", "99999999999");
    store.set("small", "-99999999999");
    EXPECT_EQ(store.getInt("big"), INT_MAX);
    EXPECT_EQ(store.getInt("small"), INT_MIN);
    // The stored text is beyond int range, so it is read as INT_MAX, and one more must stay there
    // instead of wrapping to a negative number.
    store.inc("big");
    EXPECT_EQ(store.getInt("big"), INT_MAX);
    // Counters that grow by more than one stop at the ends too.
    const struct {
        // The first row would pass INT_MAX by 22 and the third would pass INT_MIN by 5; the last
        // two stay in range and show that ordinary sums are not clamped.
        int start, amount, stored;
    } sums[] = {{INT_MAX - 3, 25, INT_MAX}, {INT_MAX, 1, INT_MAX}, {INT_MIN + 1, -6, INT_MIN},
                {40, 25, 65},             {0, -6, -6}};
    for (const auto& sum : sums) {
        store.set("sum", sum.start);
        // add() returns the total after clamping, which must be the same number a later getInt
        // reads.
        EXPECT_EQ(store.add("sum", sum.amount), sum.stored) << sum.start << " + " << sum.amount;
        EXPECT_EQ(store.getInt("sum"), sum.stored);
    }
    EXPECT_EQ(store.add("absent", 25), 25);
}

TEST_F(StoreTest, SavedStoreLoadsBackUnchanged) {
    {
        ConfigManager store(storage);
        store.set("url", "http://x/?a=1&b=2");
        store.set("empty", "");
        store.set("n", 12);
        store.saveToIni();
    }
    // Lines come out in key order, not in the order they were set. The url holds further '='
    // signs, which survive the reload because only the first one on a line separates key from
    // value.
    EXPECT_EQ(folder.read(kStoreFileName), "empty=\nn=12\nurl=http://x/?a=1&b=2\n");
    ConfigManager reloaded(storage);
    EXPECT_EQ(reloaded.getString("url"), "http://x/?a=1&b=2");
    EXPECT_TRUE(reloaded.exists("empty"));
    EXPECT_EQ(reloaded.getInt("n"), 12);
}

TEST_F(StoreTest, EntriesTheFileCannotCarryBackAreRefused) {
    struct Case {
        std::string key, value;
        bool kept;
    };
    // A key may not hold '=', a line break or a NUL, and a value may not hold the last two, since
    // each would read back as something else. Length follows the loader's limit of 127: a 126-byte
    // key plus '=' just fits with an empty value, and so does "k=" with 125 bytes.
    const Case cases[] = {
        {"a=b", "c", false},
        {"a\nb", "c", false},
        {"a\rb", "c", false},
        {std::string("a\0b", 3), "c", false},
        {"a", "line\nbreak", false},
        {"a", "carriage\rreturn", false},
        {"a", std::string("nul\0", 4), false},
        {std::string(126, 'k'), "", true},
        {std::string(127, 'k'), "", false},
        {"k", std::string(125, 'v'), true},
        {"k", std::string(126, 'v'), false},
        {"url", "http://x/?a=1&b=2", true},
    };
    for (const Case& c : cases) {
        {
            ConfigManager store(storage);
            // This entry shows that refusing the next one leaves the rest of the store intact and
            // still saved.
            store.set("before", "1");
            store.set(c.key, c.value);
            EXPECT_EQ(store.exists(c.key), c.kept) << c.key << "=" << c.value;
        }
        Entries expected{{"before", "1"}};
        if (c.kept) expected[c.key] = c.value;
        // The store above saved itself when its scope closed, so this one reads what really
        // reached the file.
        EXPECT_EQ(ConfigManager(storage).entries(), expected) << c.key << "=" << c.value;
        // The temporary store just above saved too, so the file can be removed only now; otherwise
        // the next case would load this one's entries.
        std::filesystem::remove(folder.file(kStoreFileName));
    }
}

TEST_F(StoreTest, ChangesReachTheFileOnlyWhenSaved) {
    auto store = storeFrom("a=1\n");
    store->set("b", 2);
    store->inc("a");
    store->clear("a");
    EXPECT_EQ(folder.read(kStoreFileName), "a=1\n");
    // A save writes the whole map afresh, so the cleared "a" disappears from the file instead of
    // lingering beside "b".
    store->saveToIni();
    EXPECT_EQ(folder.read(kStoreFileName), "b=2\n");
}

TEST_F(StoreTest, DestroyingTheStoreSavesIt) {
    // The returned pointer is a temporary, so the store is destroyed, and saved, before the next
    // statement reads the file.
    storeFrom("")->set("k", "v");
    EXPECT_EQ(folder.read(kStoreFileName), "k=v\n");
}

// Adds a second scratch folder as the external location. Permission stays false until a test
// grants it.
class ExternalCopyTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storage.external = external.path();
    }
    TempFolder external;
};

TEST_F(ExternalCopyTest, WithPermissionEverySaveWritesTwoIdenticalFiles) {
    storage.permission = true;
    ConfigManager store(storage);
    store.set("a", "1");
    store.saveToIni();
    EXPECT_EQ(folder.read(kStoreFileName), "a=1\n");
    EXPECT_EQ(external.read(kStoreFileName), "a=1\n");
}

TEST_F(ExternalCopyTest, WithoutPermissionNothingIsWrittenOutside) {
    ConfigManager store(storage);
    store.set("a", "1");
    store.saveToIni();
    EXPECT_EQ(folder.read(kStoreFileName), "a=1\n");
    EXPECT_FALSE(external.read(kStoreFileName));
}

TEST_F(ExternalCopyTest, MissingInternalFileFallsBackToTheCopyOnlyWithPermission) {
    external.write(kStoreFileName, "from=copy\n");
    // The copy is there, but without permission it must not be read.
    EXPECT_TRUE(ConfigManager(storage).entries().empty());
    // That store saved itself on destruction; the internal file must be missing again.
    std::filesystem::remove(folder.file(kStoreFileName));
    storage.permission = true;
    EXPECT_EQ(ConfigManager(storage).getString("from"), "copy");
}

TEST_F(ExternalCopyTest, InternalFileWinsOverTheCopy) {
    storage.permission = true;
    external.write(kStoreFileName, "from=copy\n");
    EXPECT_EQ(storeFrom("from=internal\n")->getString("from"), "internal");
}

TEST_F(ExternalCopyTest, UnknownExternalFolderIsNeitherReadNorWritten) {
    storage.permission = true;
    storage.external.clear();
    // A store file among the content must not be taken for the copy.
    stage::FileUtils::getInstance()->setResourceRoots({external.path()});
    external.write(kStoreFileName, "from=content\n");
    {
        ConfigManager store(storage);
        EXPECT_FALSE(store.exists("from"));
        store.set("a", 1);
    }
    // The save at the end of the scope still reaches the internal file, while the file in the
    // content folder keeps its text.
    EXPECT_EQ(folder.read(kStoreFileName), "a=1\n");
    EXPECT_EQ(external.read(kStoreFileName), "from=content\n");
}

TEST_F(StoreTest, FailedSaveLeavesThePreviousFileAndTheMemory) {
    for (const FailingStep::Step step : {FailingStep::Open, FailingStep::Write, FailingStep::Sync,
                                         FailingStep::Close, FailingStep::Rename}) {
        auto store = storeFrom("a=1\n");
        FailingStep failing(step);
        // Installed only after storeFrom has planted the file and loaded it, so the failure hits
        // nothing but the save under test.
        stage::FileUtils::getInstance()->setFileOps(&failing);
        // The new text differs in length as well as content, so a save that wrote over the old
        // file in place would show even if it stopped halfway.
        store->set("a", "2-and-much-longer-than-before");
        store->saveToIni();
        // `failing` is destroyed before `store`, whose destructor saves once more, so the real
        // operations have to be back by then.
        stage::FileUtils::getInstance()->setFileOps(nullptr);
        EXPECT_EQ(folder.read(kStoreFileName), "a=1\n") << "step " << step;
        EXPECT_EQ(store->getString("a"), "2-and-much-longer-than-before");
        EXPECT_FALSE(folder.read(std::string(kStoreFileName) + ".tmp")) << "step " << step;
        store->clear("a");
        store->set("a", 1);
    }
}

} // namespace
} // namespace data_test

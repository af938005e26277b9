// The player's record through the real desktop start-up and shut-down, with stores and folders
// prepared by hand as a hostile tester would: whatever is found, the game starts, nothing the
// player had is lost, and a store that could not be read is kept aside before it is saved over.
#include "app/desktop/desktop_options.h"
#include "app/desktop/desktop_start.h"
#include "app/globals.h"
#include "app/start_up.h"
#include "app/system.h"
#include "app_fixture.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "data/zanty_text.h"
#include "scripted_shell.h"
#include "stage/file_utils.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_test {
namespace {

using Entries = std::map<std::string, std::string>;
namespace fs = std::filesystem;

// The file operations of the real machine, with reading the store refused as a file of mode
// 000 refuses it (the superuser reads any file, so the mode alone would prove nothing there),
// or with every write failing as on a full disk.
class RefusingOps : public stage::FileOps {
public:
    // Affects opening for reading only. Renaming still works, so the game can move aside a store
    // it cannot read.
    bool refuseReading = false;
    // Opening a file still succeeds and the write fails afterwards, so a save has already made its
    // temporary file when it learns of the full disk.
    bool diskFull = false;
    int openUnique(std::string& path) override { return real().openUnique(path); }
    int openRead(const std::string& path) override {
        // The test is on the end of the path, so a kept copy, whose name goes on after the
        // store's, can still be read.
        if (refuseReading && path.ends_with(kStoreFileName)) {
            errno = EACCES;
            return -1;
        }
        return real().openRead(path);
    }
    bool writeAll(int fd, const unsigned char* data, std::size_t size) override {
        if (!diskFull) return real().writeAll(fd, data, size);
        // The reason travels in errno, as with the real call; the message to the player is
        // expected to contain its text.
        errno = ENOSPC;
        return false;
    }
    bool sync(int fd) override { return real().sync(fd); }
    bool close(int fd) override { return real().close(fd); }
    bool rename(const std::string& from, const std::string& to) override {
        return real().rename(from, to);
    }
    bool syncFolder(const std::string& folder) override { return real().syncFolder(folder); }
    void remove(const std::string& path) override { real().remove(path); }

private:
    static stage::FileOps& real() { return stage::posixFileOps(); }
};

// Runs the desktop start-up on a "run/" folder inside a temporary one. A test prepares the store,
// calls startGame and stopGame, and then looks at the files and at what the shell was told.
class StoreSurvivalTest : public AppTest {
protected:
    void TearDown() override {
        // Stopping the game saves through the file operations in use, so they are put back
        // afterwards. They must be put back before the fixture goes, because `ops` is a member of
        // it.
        stopGame();
        stage::FileUtils::getInstance()->setFileOps(nullptr);
        AppTest::TearDown();
    }
    // Ends with a slash, so that names can be appended directly and the path matches the one in
    // the game's messages.
    std::string run() const { return folder.path() + "run/"; }
    std::string store() const { return run() + kStoreFileName; }
    // The desktop game's start-up, as the program runs it.
    void startGame(const std::string& dataDir) {
        const DesktopOptions options =
            parseDesktopOptions({"--data-dir", dataDir, "--content", kContentRoot});
        // The host is kept in a member so that it lasts as long as the game. An error here means
        // the folder could not be taken, and initRAV is then not reached.
        host = useDesktopHost(options, "/nowhere/vavirazav", shell);
        ASSERT_EQ(host.error, "");
        initRAV();
    }
    void startGame() { startGame(run()); }
    void stopGame() {
        // Makes a second call harmless: tests stop the game themselves and TearDown stops it
        // again.
        if (!g_system) return;
        // closeRAV saves the store and needs the system for that, so the system is deleted after
        // it. When the factory and the host are gone as well, the same folder can be started on
        // again.
        closeRAV();
        delete g_system;
        g_system = nullptr;
        setSystemFactory(nullptr);
        host = {};
    }
    // The saved store's entries, read as the game reads them.
    Entries savedEntries() const {
        // Points the reader at a folder that does not exist, so that this second ConfigManager has
        // no path to the store under test. It gets the text through parse instead.
        struct Nowhere : StorageLocations {
            std::string internalSavePath() const override { return "/nonexistent-vav/"; }
            bool hasExternalPermission() override { return false; }
            std::string externalSavePathPrefix() override { return {}; }
        } nowhere;
        ConfigManager reader(nowhere);
        const auto text = folder.read("run/" + std::string(kStoreFileName));
        // A missing file is not parsed, and the result is then whatever a new ConfigManager holds.
        if (text) reader.parse(*text);
        Entries entries = reader.entries();
        return entries;
    }

public:
    TempFolder folder;
    ScriptedShell shell;
    DesktopHostStart host;
    RefusingOps ops;
};

// The entries a start without any store ends up with. They are written out here so that the
// expected values do not come from the code being tested.
const Entries kDefaults = {{"GamesPlayedWeight", "0"}, {"avatar", "male"},
                           {"avatar2", "female"},      {"currentThresholdLevel", "0"},
                           {"interCount", "0"},        {"rated", "0"}};

// try_emplace leaves existing keys alone: given avatar=female the result keeps "female" and gains
// the other five defaults.
Entries withDefaults(Entries entries) {
    for (const auto& [key, value] : kDefaults) entries.try_emplace(key, value);
    return entries;
}

// A store the player built up: results, a choice of design and avatar.
const std::string kRecord = "avatar=female\nopponent3_beat=12\nopponent3_lost=4\n";
// kRecord as entries; the two have to be changed together.
const Entries kRecordEntries = {
    {"avatar", "female"}, {"opponent3_beat", "12"}, {"opponent3_lost", "4"}};

// A row of the table below. `loaded` serves twice, for memory after start-up and for the file
// after shut-down, so a start followed by a stop must change nothing more.
struct HostileStore {
    const char* name;
    // Puts the hostile thing at the store's path.
    std::function<void(StoreSurvivalTest&, const std::string& store)> prepare;
    // What the game holds after start-up, and the saved file after shut-down.
    Entries loaded;
    // What "VavIraZav.stats.bad" is afterwards: its text, "<folder>", "<link>", or nothing
    // when there should be none.
    std::optional<std::string> kept;
};

// Takes a full path and writes the bytes unchanged; the binary mode and the explicit size matter
// for the rows with zero bytes and bare carriage returns.
void writeFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// The good lines come first, followed by one line of 2 << 20 = 2,097,152 characters. The row
// expects the defaults alone, so such a file is refused as a whole and not read up to the long
// line.
const std::string kTwoMegabytes = kRecord + std::string(2 << 20, 'x') + "\n";
// The length 11 is 7 for "broken=", 3 zero bytes and the line end; without it the string would
// stop at the first zero byte. The good line after it shows that reading goes on past the damage.
const std::string kNulFile = kRecord + std::string("broken=\0\0\0\n", 11) + "board_size=3\n";

// The rows fall into three kinds: stores that read without damage, stores with damaged lines whose
// other lines are still used, and things that cannot be read at all and leave the defaults. In the
// last two kinds the original is kept aside.
const HostileStore kHostileStores[] = {
    {"absent", [](StoreSurvivalTest&, const std::string&) {}, kDefaults, std::nullopt},
    {"good", [](StoreSurvivalTest&, const std::string& s) { writeFile(s, kRecord); },
     withDefaults(kRecordEntries), std::nullopt},
    {"unreadable",
     [](StoreSurvivalTest& t, const std::string& s) {
         // Written before the mode is taken away, since the file could not be opened for writing
         // afterwards.
         writeFile(s, kRecord);
         ::chmod(s.c_str(), 0);
         t.ops.refuseReading = true;
         stage::FileUtils::getInstance()->setFileOps(&t.ops);
     },
     kDefaults, kRecord},
    {"empty_line",
     [](StoreSurvivalTest&, const std::string& s) {
         // An empty line costs no entry, yet it counts as damage, so the original is kept.
         writeFile(s, "avatar=female\n\nboard_size=4\n");
     },
     withDefaults({{"avatar", "female"}, {"board_size", "4"}}), "avatar=female\n\nboard_size=4\n"},
    {"line_without_equals",
     [](StoreSurvivalTest&, const std::string& s) {
         writeFile(s, "avatar=female\nbroken\nboard_size=4\n");
     },
     withDefaults({{"avatar", "female"}, {"board_size", "4"}}),
     "avatar=female\nbroken\nboard_size=4\n"},
    {"carriage_returns_only",
     [](StoreSurvivalTest&, const std::string& s) {
         // A carriage return alone ends a line just as a line feed does, and the file does not
         // count as damaged.
         writeFile(s, "avatar=female\rboard_size=4\r");
     },
     withDefaults({{"avatar", "female"}, {"board_size", "4"}}), std::nullopt},
    {"key_of_200_bytes",
     [](StoreSurvivalTest&, const std::string& s) {
         // The overlong key is dropped and the record after it is read; the dropped line survives
         // in the copy kept aside.
         writeFile(s, std::string(200, 'k') + "=1\n" + kRecord);
     },
     withDefaults(kRecordEntries), std::string(200, 'k') + "=1\n" + kRecord},
    {"nul_bytes", [](StoreSurvivalTest&, const std::string& s) { writeFile(s, kNulFile); },
     withDefaults({{"avatar", "female"},
                   {"opponent3_beat", "12"},
                   {"opponent3_lost", "4"},
                   {"board_size", "3"}}),
     kNulFile},
    {"two_megabytes", [](StoreSurvivalTest&, const std::string& s) { writeFile(s, kTwoMegabytes); },
     kDefaults, kTwoMegabytes},
    {"folder_at_the_path",
     [](StoreSurvivalTest&, const std::string& s) { fs::create_directories(s + "/inside"); },
     kDefaults, "<folder>"},
    {"link_to_dev_zero",
     [](StoreSurvivalTest&, const std::string& s) { fs::create_symlink("/dev/zero", s); }, kDefaults,
     "<link>"},
    {"language_outside_the_catalogue",
     [](StoreSurvivalTest&, const std::string& s) { writeFile(s, "language=1\n" + kRecord); },
     withDefaults({{"avatar", "female"},
                   {"language", "0"},
                   {"opponent3_beat", "12"},
                   {"opponent3_lost", "4"}}),
     std::nullopt},
    {"language_minus_one",
     [](StoreSurvivalTest&, const std::string& s) { writeFile(s, "language=-1\n"); },
     withDefaults({{"language", "0"}}), std::nullopt},
    {"design_not_in_the_file",
     [](StoreSurvivalTest&, const std::string& s) {
         // The line is well formed and only its value is unusable. The value is replaced by
         // board-1, and no copy is kept, because the file itself is not damaged.
         writeFile(s, "selectedBoard-graphics.xml=board-99\n");
     },
     withDefaults({{"selectedBoard-graphics.xml", "board-1"}}), std::nullopt},
};

TEST_F(StoreSurvivalTest, HostileStoresNeitherStopTheGameNorLoseTheRecord) {
    for (const HostileStore& row : kHostileStores) {
        SCOPED_TRACE(row.name);
        // Every row starts with an empty folder, so a copy kept by an earlier row cannot be taken
        // for this one's. The shell outlives the rows, which is why its messages are cleared too.
        fs::remove_all(run());
        fs::create_directories(run());
        shell.told.clear();
        // Has to come before the start: besides making the file, a row may switch the file
        // operations that start-up will use.
        row.prepare(*this, store());
        startGame();
        EXPECT_EQ(g_confMan->entries(), row.loaded);
        EXPECT_NE(g_text->findString("play"), "");
        EXPECT_FALSE(g_ticTacBoardManager->getBoardIndex().background.empty());
        // The saved file is examined after shut-down, and the real file operations return only
        // then, so the refused reading lasts through the whole run.
        stopGame();
        stage::FileUtils::getInstance()->setFileOps(nullptr);
        ops.refuseReading = false;

        // symlink_status does not follow links, so a link still lying at the store's path would
        // fail here. For the folder and link rows this shows that a real file has taken their
        // place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store())));
        EXPECT_EQ(savedEntries(), row.loaded);
        const std::string bad = store() + kDamagedSuffix;
        // Looks at the name itself, so even a link leading nowhere would count as a kept copy.
        if (!row.kept) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(bad)));
        } else if (*row.kept == "<folder>") {
            // The inner folder shows that the folder was moved with its contents and not made
            // anew.
            EXPECT_TRUE(fs::is_directory(bad + "/inside"));
        } else if (*row.kept == "<link>") {
            EXPECT_EQ(fs::read_symlink(bad), "/dev/zero");
        } else {
            EXPECT_EQ(folder.read("run/VavIraZav.stats.bad"), *row.kept);
        }
        // A file kept aside is told of, once, naming both of its names.
        if (!row.kept) {
            // A store that is missing, whole or merely holds an unusable value causes no message.
            EXPECT_TRUE(shell.told.empty());
            continue;
        }
        ASSERT_EQ(shell.told.size(), 1u);
        EXPECT_EQ(shell.told[0], "A damaged file was kept aside: " + store() +
                                     " was damaged. It is kept as " + bad +
                                     ", and the game goes on with what it could read from it.");
    }
}

// The second copy must not replace the first, so it gets a number: ".bad", then ".bad.1". The
// final store has "second" but not "first", since the test wrote over the file between the two
// starts.
TEST_F(StoreSurvivalTest, ADamagedStoreFoundTwiceIsKeptTwice) {
    fs::create_directories(run());
    writeFile(store(), "first=1\nbroken\n");
    startGame();
    stopGame();
    writeFile(store(), "second=2\nbroken\n");
    startGame();
    stopGame();
    EXPECT_EQ(folder.read("run/VavIraZav.stats.bad"), "first=1\nbroken\n");
    EXPECT_EQ(folder.read("run/VavIraZav.stats.bad.1"), "second=2\nbroken\n");
    EXPECT_EQ(savedEntries(), withDefaults({{"second", "2"}}));
}

// 2147483647 is the largest 32-bit int, and adding 1 would overflow. Both the count for the board
// and the one over all boards must stay, while the total, not stored before, still goes from
// nothing to 1.
TEST_F(StoreSurvivalTest, ACounterAtTheLargestIntStaysThere) {
    fs::create_directories(run());
    writeFile(store(), "3_opponent1_beat=2147483647\nopponent1_beat=2147483647\n");
    startGame();
    statistics_keys::countResult(*g_confMan, 3, "opponent1", statistics_keys::Result::Beat);
    stopGame();
    const Entries saved = savedEntries();
    EXPECT_EQ(saved.at("opponent1_beat"), "2147483647");
    EXPECT_EQ(saved.at("3_opponent1_beat"), "2147483647");
    EXPECT_EQ(saved.at("3_opponent1_total"), "1");
}

TEST_F(StoreSurvivalTest, ARelativeDataFolderIsReadBackOnTheNextStart) {
    // The working folder belongs to the whole process, so it is remembered here and put back
    // before the temporary folder is removed.
    const fs::path working = fs::current_path();
    fs::current_path(folder.path());
    startGame("relative/data");
    g_confMan->set("rated", 7);
    stopGame();
    // Started again from another working folder, by a relative path to the same place.
    fs::create_directories("elsewhere");
    fs::current_path("elsewhere");
    // From "elsewhere" the leading ".." leads back to the folder of the first start, so the stored
    // 7 must be found again.
    startGame("../relative/data");
    EXPECT_EQ(g_confMan->getInt("rated"), 7);
    stopGame();
    fs::current_path(working);
    EXPECT_NE(folder.read("relative/data/VavIraZav.stats")->find("rated=7\n"), std::string::npos);
}

TEST_F(StoreSurvivalTest, AStoreOfTheSameNameAmongTheContentIsNeverRead) {
    // Saved files are found by their full path only; the content folders are not searched.
    const std::string content = folder.path() + "content/";
    fs::create_directories(content + "globals");
    // Two different values, 99 and 98, placed where a search of the content could find them; the
    // default 0 at the end shows that neither was read.
    writeFile(content + "globals/VavIraZav.stats", "rated=99\n");
    writeFile(content + "VavIraZav.stats", "rated=98\n");
    startGame();
    stage::FileUtils::getInstance()->setResourceRoots({content, kContentRoot});
    // No store has been saved in the run folder yet, because start-up does not write one, so the
    // load has nothing to find.
    EXPECT_FALSE(g_confMan->loadAndInit(kStoreFileName));
    EXPECT_EQ(g_confMan->getInt("rated"), 0);
}

TEST_F(StoreSurvivalTest, AFailedSaveKeepsTheOldFileAndTellsThePlayerOnce) {
    fs::create_directories(run());
    writeFile(store(), kRecord);
    startGame();
    g_confMan->set("rated", 5);
    ops.diskFull = true;
    // Switched after start-up, so the game has read its record normally and only the saving fails.
    stage::FileUtils::getInstance()->setFileOps(&ops);
    EXPECT_FALSE(g_confMan->saveToIni());
    // The second failure has to be just as visible to the caller, but it adds no message for the
    // player.
    EXPECT_FALSE(g_confMan->saveToIni());
    // The new text goes to a temporary file first, so a failed write leaves the old store as it
    // was, byte for byte.
    EXPECT_EQ(folder.read("run/VavIraZav.stats"), kRecord);
    ASSERT_EQ(shell.told.size(), 1u);
    EXPECT_NE(shell.told[0].find(store()), std::string::npos) << shell.told[0];
    EXPECT_NE(shell.told[0].find("No space left on device"), std::string::npos) << shell.told[0];
    // The store in memory is as it was, so that the next save can succeed.
    ops.diskFull = false;
    EXPECT_TRUE(g_confMan->saveToIni());
    EXPECT_EQ(savedEntries().at("rated"), "5");
    // Makes sure the folder is not empty; otherwise the loop below would pass without checking a
    // single name.
    EXPECT_EQ(fs::directory_iterator(run()) == fs::directory_iterator(), false);
    for (const auto& entry : fs::directory_iterator(run()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(StoreSurvivalTest, AFolderThatBecameUnwritableIsReported) {
    startGame();
    // The store's own path is taken by a folder that cannot be moved aside.
    fs::create_directories(store() + "/inside");
    // A file cannot be renamed over a folder, so the save fails at its last step although the
    // writing itself works.
    EXPECT_FALSE(g_confMan->saveToIni());
    ASSERT_EQ(shell.told.size(), 1u);
    EXPECT_TRUE(fs::is_directory(store() + "/inside"));
    // Clears the path again, because TearDown stops the game and that saves once more.
    fs::remove_all(store());
}

TEST_F(StoreSurvivalTest, ASecondCopyOnTheSameFolderIsRefused) {
    startGame();
    // The second copy is a process of its own, as a second launch would be, while the first still
    // holds the folder.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // What the program does with a host that cannot start: one line, then status 2.
        const DesktopOptions options = parseDesktopOptions({"--data-dir", run()});
        ScriptedShell second;
        const DesktopHostStart start = useDesktopHost(options, "/nowhere/vavirazav", second);
        // The whole message is compared, with the folder's name in it, so another error does not
        // count as the refusal.
        const bool refused =
            start.error == "VavIraZav is already running with its files in " + run();
        ::_exit(refused ? 2 : 0);
    }
    // The exit status carries the child's answer, since a failed check in the child would not
    // reach this process. _exit also skips the child's destructors, which would otherwise remove
    // the folder the parent is using.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    stopGame();
    // Once the first copy has gone, the folder is free again.
    startGame();
}

TEST_F(StoreSurvivalTest, TemporariesOfAnInterruptedSaveOrRecordAreRemovedAtStart) {
    fs::create_directories(run());
    for (const char* name :
         {"VavIraZav.stats.tmp", "VavIraZav.stats.tmp.a1B2c3", "VavIraZav.resume.tmp.Zz9Yy8",
          "storage-permission.tmp.000000", "VavIraZav.records.tmp.Q1w2E3"})
        writeFile(run() + name, "half a save");
    // The ending is the same as in the others, but the name before ".tmp" is not one of the
    // game's, so the file must stay.
    writeFile(run() + "notes.tmp.a1B2c3", "not ours");
    startGame();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(run()))
        left.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    // The lock file comes from the start itself. No store is listed, since nothing is saved before
    // shut-down.
    EXPECT_EQ(left, (std::vector<std::string>{"notes.tmp.a1B2c3", "vavirazav.lock"}));
}

} // namespace
} // namespace app_test

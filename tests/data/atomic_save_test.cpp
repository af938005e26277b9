// A save that is interrupted must never leave a half-written store behind: a child process
// saves in a loop and is killed at random moments; after every kill the file on disk must be
// exactly one complete store, the one before or after some save. Nor may two processes saving
// the same store at once tear it.
#include "data/config_manager.h"
#include "data_fixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace data_test {
namespace {

constexpr int kKeys = 200;
constexpr int kRounds = 300;

// Every key holds the round number, so a file mixing two saves shows at once.
void fillForRound(ConfigManager& store, int round) {
    for (int k = 0; k < kKeys; ++k)
        store.set("key" + std::to_string(k), "round-" + std::to_string(round) + "-padding-padding");
    store.set("round", round);
}

// Writers number their rounds apart: writer w saves rounds w, w + 2, w + 4, ...
[[noreturn]] void saveAlongside(FakeStorage& storage, int writer) {
    ConfigManager store(storage);
    for (int round = writer;; round += 2) {
        fillForRound(store, round);
        store.saveToIni();
    }
}

// Storage in a folder that does not exist: a store made on it loads nothing and its saves
// go nowhere.
FakeStorage& nowhere() {
    static FakeStorage storage = [] {
        FakeStorage s;
        s.internal = "/nonexistent-vav-folder/";
        return s;
    }();
    return storage;
}

std::string storeTextForRound(int round) {
    ConfigManager store(nowhere());
    fillForRound(store, round);
    return store.serialise();
}

// Saves rounds from `first` on for ever; tells the parent through `ready` once the first save
// of this life is on disk.
[[noreturn]] void saveForever(FakeStorage& storage, int first, int ready) {
    ConfigManager store(storage);
    for (int round = first;; ++round) {
        fillForRound(store, round);
        store.saveToIni();
        if (round == first) {
            const char byte = 1;
            if (::write(ready, &byte, 1) != 1) ::_exit(2);
        }
    }
}

// In memory when the machine has a memory file system: a kill is about the process, not the
// disk, and waiting for the disk on every save would only slow the test down.
std::string scratchParent() {
    return std::filesystem::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                                                        : "/tmp";
}

class AtomicSaveTest : public DataTest {
protected:
    TempFolder scratch{scratchParent()};
};

TEST_F(AtomicSaveTest, KilledSavesLeaveAWholeStore) {
    FakeStorage storage;
    storage.internal = scratch.path();
    {
        ConfigManager initial(storage);
        fillForRound(initial, 0);
    }
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> pauseMicros(0, 3000);
    int next = 1;
    int newest = 0;
    for (int r = 0; r < kRounds; ++r) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveForever(storage, next, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1) << "the saving child died";
        ::close(pipeEnds[0]);
        ::usleep(static_cast<useconds_t>(pauseMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto text = scratch.read(kStoreFileName);
        ASSERT_TRUE(text) << "no store after round " << r;
        ConfigManager onDisk(nowhere());
        onDisk.parse(*text);
        const int round = onDisk.getInt("round");
        ASSERT_GE(round, newest) << "an older store came back";
        ASSERT_EQ(*text, storeTextForRound(round)) << "a broken store after round " << r;
        newest = round;
        next = round + 1;
    }
    EXPECT_GE(newest, kRounds);
}

TEST_F(AtomicSaveTest, TwoCopiesSavingOneStoreNeverTearIt) {
    FakeStorage storage;
    storage.internal = scratch.path();
    {
        ConfigManager initial(storage);
        fillForRound(initial, 0);
    }
    // The writers are stopped however the test ends.
    struct Writers {
        pid_t pids[2] = {-1, -1};
        ~Writers() {
            for (const pid_t pid : pids) {
                if (pid <= 0) continue;
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } writers;
    for (int w = 0; w < 2; ++w) {
        writers.pids[w] = ::fork();
        ASSERT_GE(writers.pids[w], 0);
        if (writers.pids[w] == 0) saveAlongside(storage, w + 1);
    }
    // A third process reads while the two save, for a bounded number of reads.
    const std::string path = scratch.path() + kStoreFileName;
    int reads = 0;
    int seen[2] = {};
    for (; reads < 4000; ++reads) {
        const stage::FileRead file = stage::FileUtils::getInstance()->readFileAt(path, 1 << 20);
        ASSERT_EQ(file.status, stage::ReadStatus::Read) << "read " << reads;
        ConfigManager onDisk(nowhere());
        onDisk.parse(file.data);
        const int round = onDisk.getInt("round");
        ASSERT_EQ(file.data, storeTextForRound(round)) << "a torn store at read " << reads;
        if (round > 0) ++seen[(round - 1) % 2];
    }
    EXPECT_GT(seen[0] + seen[1], 0) << "no save was seen at all";
}

} // namespace
} // namespace data_test

// A save that is interrupted must never leave a half-written store behind: a child process
// saves in a loop and is killed at random moments; after every kill the file on disk must be
// exactly one complete store, the one before or after some save.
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

} // namespace
} // namespace data_test

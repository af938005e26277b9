// A second start asking the running copy to the front, through the socket beside the lock.

#include "app/desktop/raise_socket.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace app_test {
namespace {

namespace fs = std::filesystem;

// Sends `text` to the socket in `folder` as a stranger to the protocol would, and hangs up.
void knockWith(const std::string& folder, const std::string& text) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder + kRaiseSocketName;
    // The extra byte copies the closing zero. The path has to fit into sun_path, which the short
    // scratch folder sees to.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
}

TEST(RaiseSocket, EachKnockOfASecondStartIsHeardAndNothingElseIs) {
    const data_test::TempFolder folder;
    // Atomic because the listener may call back on a thread of its own while the test reads the
    // count.
    std::atomic<int> raised{0};
    {
        const RaiseListener listener(folder.path(), [&raised] { ++raised; });
        ASSERT_TRUE(listener.listening()) << listener.error();
        EXPECT_EQ(fs::status(folder.file(kRaiseSocketName)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << "the owner's alone";
        EXPECT_TRUE(askRunningCopyToRaise(folder.path()));
        EXPECT_TRUE(askRunningCopyToRaise(folder.path()));
        // No waiting is needed: a knock returns true only after it has been answered, and by then
        // the callback has run.
        EXPECT_EQ(raised.load(), 2);
        knockWith(folder.path(), "hello\n");
        // A message cut short by hanging up must not count, just as a wrong word does not.
        knockWith(folder.path(), "rai");
        // The listener has read both knocks once a real one after them is answered.
        EXPECT_TRUE(askRunningCopyToRaise(folder.path()));
        EXPECT_EQ(raised.load(), 3);
    }
    // symlink_status looks at the name itself, so even a dangling link left there would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(kRaiseSocketName))))
        << "the socket goes with the copy";
    EXPECT_FALSE(askRunningCopyToRaise(folder.path())) << "nobody runs there now";
}

TEST(RaiseSocket, ADeadCopysSocketIsReplacedAndAnythingElseByItsNameIsLeftAlone) {
    const data_test::TempFolder folder;
    {
        // A copy killed before it could take its socket away.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, which runs no destructors. The listener therefore never
        // removes its socket, just as after a kill.
        if (child == 0) {
            RaiseListener listener(folder.path(), [] {});
            ::_exit(listener.listening() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    // Once the child has been waited for, its socket file is still there with nobody behind it.
    // This is the state the next listener must clear up.
    ASSERT_TRUE(fs::is_socket(folder.file(kRaiseSocketName)));
    EXPECT_FALSE(askRunningCopyToRaise(folder.path())) << "a dead copy's socket answers nothing";
    std::atomic<int> raised{0};
    {
        const RaiseListener listener(folder.path(), [&raised] { ++raised; });
        ASSERT_TRUE(listener.listening()) << listener.error();
        EXPECT_TRUE(askRunningCopyToRaise(folder.path()));
    }
    EXPECT_EQ(raised.load(), 1);

    // The listener above removed its socket at the end of its block, so the name is free for an
    // ordinary file. That file must survive with its content unchanged.
    folder.write(kRaiseSocketName, "the player's own file");
    const RaiseListener listener(folder.path(), [] {});
    EXPECT_FALSE(listener.listening());
    EXPECT_NE(listener.error().find("is no socket"), std::string::npos) << listener.error();
    EXPECT_EQ(folder.read(kRaiseSocketName), "the player's own file");
}

TEST(RaiseSocket, AFolderTooDeepForASocketListensNotAndIsAskedNothing) {
    const data_test::TempFolder folder;
    // A socket path on Linux has room for 108 bytes, and the 120 letters alone exceed it. The
    // folder is really made, so the length is the only obstacle.
    const std::string deep = folder.path() + std::string(120, 'd') + "/";
    fs::create_directories(deep);
    const RaiseListener listener(deep, [] {});
    EXPECT_FALSE(listener.listening());
    EXPECT_NE(listener.error().find("too long"), std::string::npos) << listener.error();
    EXPECT_FALSE(askRunningCopyToRaise(deep));
}

} // namespace
} // namespace app_test

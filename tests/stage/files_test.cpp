/*
 * Runs FileUtils against real files and checks what callers rely on: which root and search path
 * wins, how a failed read differs from an empty one, and that a write replaces its target whole or
 * leaves it alone. FilesTest gives the tests the shared FileUtils instance and a folder listing
 * that shows leftovers under any name. FailingOps wraps the real file operations and breaks one
 * chosen step; FileUtils holds it by pointer, so setFileOps(nullptr) must come before it goes out
 * of scope. Where permissions matter and the superuser runs the tests, a forked child drops its
 * rights and does the write.
 */
#include "stage_fixture.h"

#include <filesystem>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace stage::test {
namespace {

class FilesTest : public StageTest {
protected:
    // The names in the scratch folder.
    std::set<std::string> names() const {
        // A set, because a directory iterator gives its entries in no fixed order; folders are
        // listed along with files.
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found.insert(entry.path().filename().string());
        return found;
    }
    // The process-wide instance: roots, search paths and file operations set through it are shared
    // state, not a copy of the test's own.
    FileUtils& files = *FileUtils::getInstance();
};

using Names = std::set<std::string>;

TEST_F(FilesTest, RelativeNamesFollowTheSearchPathsInOrder) {
    TempFolder second;
    folder.write("low/a.png", "low a");
    folder.write("fonts/a.png", "fonts a");
    folder.write("fonts/b.ttf", "fonts b");
    second.write("low/c.mp3", "second root c");
    folder.write("d.xml", "plain d");
    files.setResourceRoots({folder.path(), second.path()});
    files.setSearchPaths({"low", "fonts", "audio"});
    struct Case {
        const char* name;
        std::string expected;
    };
    // a.png lies under both low and fonts, and low is listed first. c.mp3 is in no folder of the
    // first root, so the second root supplies it. d.xml is in no search path and is found directly
    // under its root.
    const Case cases[] = {
        {"a.png", folder.file("low/a.png")},
        {"b.ttf", folder.file("fonts/b.ttf")},
        {"c.mp3", second.file("low/c.mp3")},
        {"d.xml", folder.file("d.xml")},
        {"low", ""}, // a folder is not a file
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
    // A full path comes back unchanged when the file exists, and as an empty string when it does
    // not.
    EXPECT_EQ(files.fullPathForFilename(folder.file("d.xml")), folder.file("d.xml"));
    EXPECT_EQ(files.fullPathForFilename("/nowhere/d.xml"), "");
}

TEST_F(FilesTest, ReadingGivesTheWholeFileOrNothing) {
    // The explicit length keeps the zero byte and what follows it; built from the bare literal,
    // the string would end after "a".
    folder.write("data.bin", std::string("a\0b", 3));
    folder.write("empty", "");
    const auto data = files.getDataFromFile("data.bin");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, (Data{'a', 0, 'b'}));
    // An empty file is a successful read of no bytes, so callers have to test has_value() and not
    // the size to learn that a file is absent.
    ASSERT_TRUE(files.getDataFromFile("empty").has_value());
    EXPECT_TRUE(files.getDataFromFile("empty")->empty());
    EXPECT_FALSE(files.getDataFromFile("absent").has_value());
    std::filesystem::create_directory(folder.file("folder"));
    EXPECT_FALSE(files.getDataFromFile(folder.file("folder")).has_value());
    EXPECT_EQ(files.getStringFromFile("data.bin"), std::string("a\0b", 3));
}

TEST_F(FilesTest, FoldersAreCreatedWithTheirParents) {
    const std::string deep = folder.file("x/y/z");
    EXPECT_FALSE(files.isDirectoryExist(deep));
    EXPECT_TRUE(files.createDirectory(deep));
    EXPECT_TRUE(files.isDirectoryExist(deep));
    EXPECT_TRUE(files.createDirectory(deep)); // already there
    folder.write("plain", "file");
    EXPECT_FALSE(files.isDirectoryExist(folder.file("plain")));
    // "plain" is a regular file, so no folder can be made below it and the call has to report
    // failure.
    EXPECT_FALSE(files.createDirectory(folder.file("plain/sub")));
}

TEST_F(FilesTest, WritableFolderEndsWithASlash) {
    files.setWritablePath("/tmp/somewhere");
    EXPECT_EQ(files.getWritablePath(), "/tmp/somewhere/");
    // A slash that is already there is not doubled.
    files.setWritablePath("/tmp/other/");
    EXPECT_EQ(files.getWritablePath(), "/tmp/other/");
}

TEST_F(FilesTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    // The old text is longer than the new on purpose: overwriting in place without truncating
    // would leave "new contents that are longer".
    const std::string target = folder.write("store.ini", "old contents that are longer");
    EXPECT_TRUE(files.writeStringToFile("new", target));
    EXPECT_EQ(folder.read("store.ini"), "new");
    // Comparing the whole listing catches a leftover temporary whatever it is called.
    EXPECT_EQ(names(), Names{"store.ini"});
    int error = 0;
    EXPECT_FALSE(files.writeStringToFile("x", folder.file("no/such/folder/file"), &error));
    EXPECT_EQ(error, ENOENT);
}

TEST_F(FilesTest, WriteReplacesALinkInsteadOfWritingThroughIt) {
    const std::string elsewhere = folder.write("elsewhere", "not to be touched");
    std::filesystem::create_symlink(elsewhere, folder.file("store.ini"));
    // A link planted at an old fixed temporary name is no way in either.
    std::filesystem::create_symlink(elsewhere, folder.file("store.ini.tmp"));
    EXPECT_TRUE(files.writeStringToFile("new", folder.file("store.ini")));
    // Opening the link for writing would have changed this file; replacing the name leaves it
    // alone and turns store.ini into a regular file.
    EXPECT_EQ(folder.read("elsewhere"), "not to be touched");
    EXPECT_EQ(folder.read("store.ini"), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("store.ini")));
}

TEST_F(FilesTest, ReadingAtAFullPathTellsWhatIsThere) {
    folder.write("plain", "text");
    folder.write("empty", "");
    // One byte more than the limit of 100 passed to readFileAt below.
    folder.write("big", std::string(101, 'x'));
    folder.write("sub/inner", "");
    ::mkfifo(folder.file("pipe").c_str(), 0644);
    // /dev/zero never reaches an end, so it must be refused for its kind and not read until the
    // limit is hit.
    std::filesystem::create_symlink("/dev/zero", folder.file("zeros"));
    std::filesystem::create_symlink(folder.file("plain"), folder.file("link"));
    // With this root set, a lookup through the search paths would find "plain", which gives the
    // last case below its meaning.
    files.setResourceRoots({folder.path()});
    struct Case {
        std::string path;
        ReadStatus status;
        std::string data;
    };
    // Data stays empty for each status other than Read, even for the file that is only too large.
    // The pipe has no writer, and a plain blocking open of it for reading would hang the test.
    const Case cases[] = {
        {folder.file("plain"), ReadStatus::Read, "text"},
        {folder.file("empty"), ReadStatus::Read, ""},
        {folder.file("link"), ReadStatus::Read, "text"},
        {folder.file("big"), ReadStatus::TooLarge, ""},
        {folder.file("absent"), ReadStatus::Absent, ""},
        {folder.file("sub"), ReadStatus::NotAFile, ""},
        {folder.file("pipe"), ReadStatus::NotAFile, ""},
        {folder.file("zeros"), ReadStatus::NotAFile, ""},
        {folder.file("plain/below"), ReadStatus::Unreadable, ""},
        // Never through the search paths: a bare name is a path in the working folder.
        {"plain", ReadStatus::Absent, ""},
    };
    for (const Case& c : cases) {
        const FileRead read = files.readFileAt(c.path, 100);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.data, c.data) << c.path;
    }
    // A regular file in the middle of the path gives ENOTDIR rather than ENOENT, which is why this
    // case is Unreadable and not Absent.
    EXPECT_EQ(files.readFileAt(folder.file("plain/below"), 100).error, ENOTDIR);
}

TEST_F(FilesTest, KeepingAsideTakesTheNextFreeNameAndLeavesTheFileInPlace) {
    const std::string store = folder.write("store", "first");
    EXPECT_EQ(files.keepAside(store, ".bad"), store + ".bad");
    // A save puts a new file in place; the kept name still holds the old one.
    std::filesystem::remove(store);
    folder.write("store", "second");
    // store.bad is taken by the first copy, so the numbering starts at .1 and the earlier copy is
    // not overwritten.
    EXPECT_EQ(files.keepAside(store, ".bad"), store + ".bad.1");
    EXPECT_EQ(folder.read("store"), "second");
    EXPECT_EQ(folder.read("store.bad"), "first");
    EXPECT_EQ(folder.read("store.bad.1"), "second");
    // A folder in the way is moved, whatever is in it.
    folder.write("dir/inside", "kept");
    EXPECT_EQ(files.keepAside(folder.file("dir"), ".bad"), folder.file("dir") + ".bad");
    EXPECT_EQ(folder.read("dir.bad/inside"), "kept");
    int error = 0;
    EXPECT_EQ(files.keepAside(folder.file("absent"), ".bad", &error), "");
    EXPECT_EQ(error, ENOENT);
}

TEST_F(FilesTest, StaleTemporariesOfOneFileAreRemovedAndNothingElse) {
    for (const char* name : {"store", "store.tmp", "store.tmp.Ab12Cd", "store.tmp.short",
                             "store.bad", "other.tmp.Ab12Cd", "store.tmp.Ab12Cd.x"})
        folder.write(name, "x");
    files.removeStaleTemporaries(folder.file("store"));
    // Only store.tmp and store.tmp.Ab12Cd go. "short" has five characters where Ab12Cd has six,
    // and the last name carries on after its six, so neither counts as a temporary of store.
    EXPECT_EQ(names(), (Names{"store", "store.tmp.short", "store.bad", "other.tmp.Ab12Cd",
                              "store.tmp.Ab12Cd.x"}));
}

// Real file operations, with one of them made to fail.
class FailingOps : public FileOps {
public:
    // Names the step that fails. openRead and remove have no value here and go straight to the
    // real operations, so a writer can still clean up after a failure.
    enum Step { Open, Write, Sync, Close, Rename, SyncFolder, None };
    explicit FailingOps(Step failing) : m_failing(failing) {}
    int openUnique(std::string& path) override {
        return m_failing == Open ? -1 : posixFileOps().openUnique(path);
    }
    int openRead(const std::string& path) override { return posixFileOps().openRead(path); }
    bool writeAll(int fd, const unsigned char* data, std::size_t size) override {
        // A failed write may already have written part of the data.
        if (m_failing != Write) return posixFileOps().writeAll(fd, data, size);
        // For the 18 bytes of "brand new contents" this leaves 9 in the file before the failure is
        // reported.
        posixFileOps().writeAll(fd, data, size / 2);
        return false;
    }
    bool sync(int fd) override { return m_failing != Sync && posixFileOps().sync(fd); }
    // The real close runs first, unlike in sync and rename, where the failing case skips the real
    // call; a reported close failure therefore leaks no descriptor.
    bool close(int fd) override { return posixFileOps().close(fd) && m_failing != Close; }
    bool rename(const std::string& from, const std::string& to) override {
        return m_failing != Rename && posixFileOps().rename(from, to);
    }
    bool syncFolder(const std::string& path) override {
        return m_failing != SyncFolder && posixFileOps().syncFolder(path);
    }
    void remove(const std::string& path) override { posixFileOps().remove(path); }

private:
    Step m_failing;
};

TEST_F(FilesTest, FailedWriteKeepsTheOldFileWhole) {
    // SyncFolder is left out because it fails only once the new file is in place, which the next
    // test covers.
    const FailingOps::Step steps[] = {FailingOps::Open, FailingOps::Write, FailingOps::Sync,
                                      FailingOps::Close, FailingOps::Rename};
    for (const auto step : steps) {
        const std::string target = folder.write("store.ini", "old contents");
        FailingOps ops(step);
        files.setFileOps(&ops);
        EXPECT_FALSE(files.writeStringToFile("brand new contents", target)) << step;
        files.setFileOps(nullptr);
        EXPECT_EQ(folder.read("store.ini"), "old contents") << step;
        EXPECT_EQ(names(), Names{"store.ini"}) << step;
    }
}

TEST_F(FilesTest, FailedFolderSyncIsReportedAfterTheNewFileIsInPlace) {
    const std::string target = folder.write("store.ini", "old");
    FailingOps ops(FailingOps::SyncFolder);
    files.setFileOps(&ops);
    // False here does not mean that the old file survived: the rename has already happened and
    // only the folder's sync failed.
    EXPECT_FALSE(files.writeStringToFile("new", target));
    files.setFileOps(nullptr);
    EXPECT_EQ(folder.read("store.ini"), "new");
}

// Whether the store could be written into `target`, tried as the user running the tests; as the
// superuser, whom permissions do not bind, by a child that became the unprivileged "nobody".
bool writesAsAnUnprivilegedUser(FileUtils& files, const std::string& target) {
    if (::geteuid() != 0) return files.writeStringToFile("new", target);
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return true; // the caller skips
    // Dropping the user cannot be undone within a process, so a child does it and the parent keeps
    // its rights for the checks that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it. Exit code
        // 2 keeps a failed drop apart from a refused write, which is 1. _exit skips the exit
        // handlers inherited from the parent.
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(2);
        ::_exit(files.writeStringToFile("new", target) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the child could not drop";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(FilesTest, WriteIntoAReadOnlyFolderFailsWithoutTouchingTheOldFile) {
    if (::geteuid() == 0 && !::getpwnam("nobody")) GTEST_SKIP() << "no unprivileged user";
    const std::string target = folder.write("locked/store.ini", "old");
    // Non-null only for the superuser; an ordinary user already owns the folder and needs no
    // change of owner.
    if (const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr) {
        // The folder is the unprivileged user's own, and the way to it open to it.
        ::chmod(folder.path().c_str(), 0755);
        ASSERT_EQ(::chown(folder.file("locked").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    ::chmod(folder.file("locked").c_str(), 0555);
    // Mode 0555 refuses new names in the folder, and a write that replaces its target by renaming
    // needs to create one, whatever the old file's own mode is.
    EXPECT_FALSE(writesAsAnUnprivilegedUser(files, target));
    EXPECT_EQ(folder.read("locked/store.ini"), "old");
    // The same user writes once the folder is writable: it was the folder's mode that refused.
    ::chmod(folder.file("locked").c_str(), 0755);
    EXPECT_TRUE(writesAsAnUnprivilegedUser(files, target));
    EXPECT_EQ(folder.read("locked/store.ini"), "new");
}

} // namespace
} // namespace stage::test

/*
 * Finds files by name under resource roots and search paths, reads them, and replaces or sets
 * aside files on disk. Name-based reads go through fullPathForFilename, whereas readFileAt,
 * writeDataToFile and the functions after it take a path as given. The open in readFileAt and the
 * steps of writeDataToFile go through a FileOps, either the one set in m_ops or the shared POSIX
 * one. Failures travel through errno, so it has to be picked up before another call can overwrite
 * it.
 */
#include "stage/file_utils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stage {

namespace {

// Holds no state, so one instance can serve every caller. Failing calls leave the reason in errno,
// which writeDataToFile and readFileAt depend on.
class PosixFileOps : public FileOps {
public:
    int openUnique(std::string& pathTemplate) override {
        // mkostemp opens with O_CREAT | O_EXCL, which neither reuses a file nor follows a link.
        return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    }
    int openRead(const std::string& path) override {
        // O_NOCTTY keeps a terminal device at the path from becoming the controlling terminal of
        // the process.
        return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    }
    bool writeAll(int fd, const unsigned char* data, std::size_t size) override {
        // A single write may take only part of the data, so the loop advances by what was
        // accepted; with size 0 it succeeds without a call.
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            // Zero counts as failure too, since retrying without progress could loop forever.
            if (n <= 0) return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    bool sync(int fd) override { return ::fsync(fd) == 0; }
    bool close(int fd) override { return ::close(fd) == 0; }
    bool rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }
    bool syncFolder(const std::string& folder) override {
        // O_DIRECTORY makes the open fail if the path is not a folder.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = ::fsync(fd) == 0;
        ::close(fd);
        return ok;
    }
    void remove(const std::string& path) override { ::unlink(path.c_str()); }
};

bool isRegularFile(const std::string& path) {
    // stat follows links, so a link to a regular file counts as one.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    // An empty folder must not add a slash, which would turn a relative name into an absolute one.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string folderOf(const std::string& path) {
    // "/a/b.dat" gives "/a", "/b.dat" gives "/", and a bare "b.dat" gives "." so that the result
    // can always be opened as a folder.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The names a write of `fullPath` gives its temporary files: the fixed name older versions used,
// and the unique ones.
constexpr const char* kTemporaryMark = ".tmp";
// The X characters are what mkostemp replaces. The length of this tail is also how
// removeStaleTemporaries recognises the unique names.
constexpr const char* kUniqueTail = ".XXXXXX";

// Records why an operation failed (EIO when nothing said) and gives false.
bool fail(int* error, int code) {
    if (error) *error = code != 0 ? code : EIO;
    return false;
}

FileRead readOpenFile(int fd, std::size_t limit) {
    FileRead result;
    result.status = ReadStatus::Read;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {ReadStatus::Unreadable, {}, errno};
        if (n == 0) return result;
        // Checked again while reading because the file may grow after its size was taken; exactly
        // `limit` bytes still pass.
        if (result.data.size() + static_cast<std::size_t>(n) > limit)
            return {ReadStatus::TooLarge, {}, 0};
        result.data.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

FileOps& posixFileOps() {
    // Created on the first call and shared from then on.
    static PosixFileOps ops;
    return ops;
}

FileUtils* FileUtils::getInstance() {
    static FileUtils files;
    return &files;
}

void FileUtils::setWritablePath(const std::string& path) {
    // An empty path stays empty; adding a slash would make it the root folder.
    m_writablePath = path.empty() || path.back() == '/' ? path : path + "/";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string{};
    // Without roots, one empty root stands in, so names are tried relative to the working
    // directory.
    const std::vector<std::string> roots = m_roots.empty() ? std::vector<std::string>{""} : m_roots;
    for (const std::string& root : roots) {
        for (const std::string& search : m_searchPaths) {
            // Root "res", search path "hd" and name "a.png" give "res/hd/a.png".
            const std::string candidate = joinPath(joinPath(root, search), name);
            if (isRegularFile(candidate)) return candidate;
        }
        const std::string plain = joinPath(root, name);
        if (isRegularFile(plain)) return plain;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    // Creates parents from the top down: for "/a/b/c" first "/a", then "/a/b". Starting at 1 skips
    // the leading slash. The mkdir results are ignored because an existing folder also makes it
    // fail; the final check decides.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0755);
    ::mkdir(path.c_str(), 0755);
    return isDirectoryExist(path);
}

std::optional<Data> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    Data data;
    unsigned char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error, so only ferror tells a whole file from a
    // partial one. It has to be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return data;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto data = getDataFromFile(name);
    if (!data) return std::nullopt;
    // The bytes are copied unchanged, including any zero bytes and line endings.
    return std::string(data->begin(), data->end());
}

const char* describe(ReadStatus status) {
    switch (status) {
    case ReadStatus::Read:
        return "read";
    case ReadStatus::Absent:
        return "absent";
    case ReadStatus::Unreadable:
        return "cannot be read";
    case ReadStatus::NotAFile:
        return "is not a plain file";
    case ReadStatus::TooLarge:
        return "is far too large";
    }
    return "";
}

FileRead FileUtils::readFileAt(const std::string& fullPath, std::size_t limit) const {
    // Non-blocking, so that a pipe planted at the path cannot stop the game on its first read.
    const int fd = (m_ops ? *m_ops : posixFileOps()).openRead(fullPath);
    if (fd < 0) {
        if (errno == ENOENT) return {ReadStatus::Absent, {}, 0};
        // Opening a socket, for example, fails with ENXIO, so it is reported as not being a file.
        if (errno == ENXIO) return {ReadStatus::NotAFile, {}, 0};
        return {ReadStatus::Unreadable, {}, errno};
    }
    // The checks use the open descriptor, not the path, so they describe the same file that is
    // then read even if the path is replaced meanwhile.
    struct stat st {};
    FileRead result;
    if (::fstat(fd, &st) != 0)
        result = {ReadStatus::Unreadable, {}, errno};
    else if (!S_ISREG(st.st_mode))
        result = {ReadStatus::NotAFile, {}, 0};
    else if (static_cast<unsigned long long>(st.st_size) > limit)
        result = {ReadStatus::TooLarge, {}, 0};
    else
        result = readOpenFile(fd, limit);
    ::close(fd);
    return result;
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath, int* error) const {
    FileOps& ops = m_ops ? *m_ops : posixFileOps();
    // The reason of the first step that fails, taken before anything else can change errno.
    int reason = 0;
    // Keeps only the first failure, so later cleanup steps cannot hide the real cause.
    const auto step = [&reason](bool done) {
        if (!done && reason == 0) reason = errno != 0 ? errno : EIO;
        return done;
    };
    // Cleared so that a step failing without setting errno is reported as EIO and not with a
    // leftover code.
    errno = 0;
    std::string temporary = fullPath + kTemporaryMark + kUniqueTail;
    const int fd = ops.openUnique(temporary);
    if (!step(fd >= 0)) return fail(error, reason);
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file. A failed write skips the sync.
    const bool written = step(ops.writeAll(fd, data.data(), data.size())) && step(ops.sync(fd));
    // Runs even after a failed write so that the descriptor is not leaked. A failed close also
    // blocks the rename, since it can report a late write error.
    const bool closed = step(ops.close(fd));
    if (!written || !closed || !step(ops.rename(temporary, fullPath))) {
        ops.remove(temporary);
        return fail(error, reason);
    }
    // Syncing the folder makes the rename itself last through a power loss.
    return step(ops.syncFolder(folderOf(fullPath))) || fail(error, reason);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath,
                                  int* error) const {
    return writeDataToFile(Data(text.begin(), text.end()), fullPath, error);
}

std::string FileUtils::keepAside(const std::string& fullPath, const std::string& suffix,
                                 int* error) const {
    struct stat st {};
    // lstat looks at the entry itself, so a link whose target is gone still counts as something to
    // keep.
    if (::lstat(fullPath.c_str(), &st) != 0) {
        fail(error, errno);
        return {};
    }
    // Tries the plain suffix first, then ".1" up to ".999".
    for (int number = 0; number < 1000; ++number) {
        const std::string kept =
            fullPath + suffix + (number == 0 ? std::string{} : "." + std::to_string(number));
        // A second name keeps the file in place for the save that follows, so that there is
        // never a moment without a store. link() does not follow a link at fullPath.
        if (::link(fullPath.c_str(), kept.c_str()) == 0) return kept;
        if (errno == EEXIST) continue;
        struct stat taken {};
        // link can fail for another reason although the name is taken. Without this check the
        // rename below could replace an earlier kept copy.
        if (::lstat(kept.c_str(), &taken) == 0) continue;
        // A folder, or a file system without second names: move it instead.
        if (::rename(fullPath.c_str(), kept.c_str()) == 0) return kept;
        break;
    }
    fail(error, errno);
    return {};
}

void FileUtils::removeStaleTemporaries(const std::string& fullPath) const {
    const std::string folder = folderOf(fullPath);
    const std::string prefix = nameOf(fullPath) + kTemporaryMark;
    // For "save.dat" the prefix is "save.dat.tmp" with 12 characters, and a unique name has 12 + 7
    // = 19.
    const std::size_t uniqueLength = prefix.size() + std::char_traits<char>::length(kUniqueTail);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        // Matches the fixed name exactly, or the prefix, a dot and exactly six more characters.
        // Comparing the dot as well keeps out names that merely start alike.
        const bool ours = name == prefix || (name.size() == uniqueLength &&
                                             name.compare(0, prefix.size() + 1, prefix + ".") == 0);
        if (ours) ::unlink(joinPath(folder, name).c_str());
    }
    ::closedir(listing);
}

} // namespace stage

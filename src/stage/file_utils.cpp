#include "stage/file_utils.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stage {

namespace {

class PosixFileOps : public FileOps {
public:
    int openNew(const std::string& path) override {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    bool writeAll(int fd, const unsigned char* data, std::size_t size) override {
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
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
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = ::fsync(fd) == 0;
        ::close(fd);
        return ok;
    }
    void remove(const std::string& path) override { ::unlink(path.c_str()); }
};

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

FileOps& posixFileOps() {
    static PosixFileOps ops;
    return ops;
}

FileUtils* FileUtils::getInstance() {
    static FileUtils files;
    return &files;
}

void FileUtils::setWritablePath(const std::string& path) {
    m_writablePath = path.empty() || path.back() == '/' ? path : path + "/";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string{};
    const std::vector<std::string> roots = m_roots.empty() ? std::vector<std::string>{""} : m_roots;
    for (const std::string& root : roots) {
        for (const std::string& search : m_searchPaths) {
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
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return data;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto data = getDataFromFile(name);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    FileOps& ops = m_ops ? *m_ops : posixFileOps();
    const std::string temporary = fullPath + ".tmp";
    const int fd = ops.openNew(temporary);
    if (fd < 0) return false;
    const bool written = ops.writeAll(fd, data.data(), data.size()) && ops.sync(fd);
    const bool closed = ops.close(fd);
    if (!written || !closed || !ops.rename(temporary, fullPath)) {
        ops.remove(temporary);
        return false;
    }
    return ops.syncFolder(folderOf(fullPath));
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeDataToFile(Data(text.begin(), text.end()), fullPath);
}

} // namespace stage

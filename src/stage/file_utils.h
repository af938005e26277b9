#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stage {

using Data = std::vector<unsigned char>;

// The low-level file operations an atomic write and a read are made of, so that tests can make any
// one of them fail. Each returns false (or -1 for open) on failure and leaves the reason in errno,
// like the POSIX calls behind them.
class FileOps {
public:
    virtual ~FileOps() = default;
    // Creates a new file of a name no one else holds, from `pathTemplate` ending in "XXXXXX"
    // (which it replaces); never opens an existing file or follows a link.
    virtual int openUnique(std::string& pathTemplate) = 0;
    // Opens a file for reading, never blocking on a pipe.
    virtual int openRead(const std::string& path) = 0;
    virtual bool writeAll(int fd, const unsigned char* data, std::size_t size) = 0;
    virtual bool sync(int fd) = 0;
    virtual bool close(int fd) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool syncFolder(const std::string& folder) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The POSIX implementation every real write uses.
FileOps& posixFileOps();

// What reading a file at a full path found.
enum class ReadStatus {
    Read,       // `data` holds the whole file
    Absent,     // nothing at that path
    Unreadable, // something is there but could not be read (`error` says why)
    NotAFile,   // a folder, a device or a pipe is there
    TooLarge,   // the file is larger than the reader's limit
};
struct FileRead {
    ReadStatus status = ReadStatus::Absent;
    std::string data;
    int error = 0; // errno of the failure, for Unreadable
};
const char* describe(ReadStatus status);

// File access for the game: a writable folder, an ordered list of search paths tried under each
// resource root, reading whole files and replacing files atomically.
//
// A relative name is looked up as root/searchPath/name for every resource root, then every
// search path, in order; the name on its own under each root comes last. An absolute name is
// used as it is.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setResourceRoots(std::vector<std::string> roots) { m_roots = std::move(roots); }
    const std::vector<std::string>& getResourceRoots() const { return m_roots; }
    void setSearchPaths(std::vector<std::string> paths) { m_searchPaths = std::move(paths); }
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // Ends with a '/'; set by the host (a folder per user) or by tests.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return m_writablePath; }

    // The first existing file for the name, or an empty string.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // The whole file, or nothing when it is absent or cannot be read.
    std::optional<Data> getDataFromFile(const std::string& name) const;
    std::optional<std::string> getStringFromFile(const std::string& name) const;
    // Reads the file at exactly `fullPath` (never through the search paths), refusing anything
    // but a regular file of at most `limit` bytes. Never blocks on a pipe.
    FileRead readFileAt(const std::string& fullPath, std::size_t limit) const;
    // Replaces the file at `fullPath` as a whole: the data goes to a temporary file of a unique
    // name in the same folder, which is synced and renamed over the old file, and then the
    // folder is synced. On any failure the old file is left as it was, the temporary file is
    // removed, the result is false and `error` (when given) holds the errno of the failure.
    bool writeDataToFile(const Data& data, const std::string& fullPath, int* error = nullptr) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath,
                           int* error = nullptr) const;
    // Keeps what is at `fullPath` under `fullPath + suffix` (then suffix + ".1", ".2", ... when
    // that name is taken), as a second name of the same file when it can, else by moving it.
    // The new path, or empty with `error` set when nothing could be kept.
    std::string keepAside(const std::string& fullPath, const std::string& suffix,
                          int* error = nullptr) const;
    // Removes the temporary files an interrupted write of `fullPath` left behind. Only for a
    // folder no other process writes to.
    void removeStaleTemporaries(const std::string& fullPath) const;

    void setFileOps(FileOps* ops) { m_ops = ops; }

private:
    std::vector<std::string> m_roots;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    FileOps* m_ops = nullptr;
};

} // namespace stage

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stage {

using Data = std::vector<unsigned char>;

// The low-level file operations an atomic write is made of, so that tests can make any one of
// them fail. Each returns false (or -1 for open) on failure, like the POSIX calls behind them.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int openNew(const std::string& path) = 0;
    virtual bool writeAll(int fd, const unsigned char* data, std::size_t size) = 0;
    virtual bool sync(int fd) = 0;
    virtual bool close(int fd) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool syncFolder(const std::string& folder) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The POSIX implementation every real write uses.
FileOps& posixFileOps();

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
    // Replaces the file at `fullPath` as a whole: the data goes to a temporary file in the same
    // folder, which is synced and renamed over the old file, and then the folder is synced. On
    // any failure the old file is left as it was, the temporary file is removed and the result
    // is false.
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;

    void setFileOps(FileOps* ops) { m_ops = ops; }

private:
    std::vector<std::string> m_roots;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    FileOps* m_ops = nullptr;
};

} // namespace stage

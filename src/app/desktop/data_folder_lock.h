#pragma once
// DataFolderLock: one running copy of the game per data folder. Two copies saving one store
// would each replace the other's results; the second copy is refused instead.

#include <string>

inline constexpr const char* kLockFileName = "vavirazav.lock";

class DataFolderLock {
public:
    // Takes an advisory lock on a file in `folder` (which must exist) for as long as this
    // object lives; the system lets it go when the process ends, however it ends.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return m_fd >= 0; }
    // Not held because another running copy holds it.
    bool heldByAnother() const { return m_heldByAnother; }
    // Why the lock is not held, for the player.
    const std::string& error() const { return m_error; }

private:
    int m_fd = -1;
    bool m_heldByAnother = false;
    std::string m_error;
};

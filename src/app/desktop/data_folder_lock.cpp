/*
 * Holds an flock on an open descriptor, and m_fd doubles as the state: it is non-negative only
 * while the lock is held.
 */
#include "app/desktop/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = folder + kLockFileName;
    // Close-on-exec keeps a started program, such as a browser, from inheriting the descriptor and
    // with it the lock.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0) {
        m_error = "cannot lock the game's files in " + folder + ": " + std::strerror(errno);
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return;
    // errno is read before close, which may change it.
    m_heldByAnother = errno == EWOULDBLOCK;
    m_error = m_heldByAnother
                  ? "VavIraZav is already running with its files in " + folder
                  : "cannot lock the game's files in " + folder + ": " + std::strerror(errno);
    ::close(m_fd);
    m_fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

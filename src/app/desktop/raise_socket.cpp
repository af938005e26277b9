/*
 * Both ends of a small exchange over a Unix socket: the asker sends a request, and the listener
 * runs its callback and answers. The listener owns a thread that sleeps in poll on two
 * descriptors, the socket for requests and a pipe for the order to stop. The constructor starts
 * the thread last, and the destructor writes to the pipe to end it. The helpers for reading,
 * writing and addressing serve both ends, so the two agree on the format.
 */
#include "app/desktop/raise_socket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kRequest[] = "raise\n";
constexpr char kAnswer[] = "ok\n";
// How long either side waits for the other's few bytes.
constexpr int kPatienceMs = 1000;

// The socket's address; false when the path does not fit in one.
bool addressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for its final NUL, so a length equal to the array's size is already too
    // long.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Reads exactly `expected` from the socket within the patience; anything else is no match.
bool readsExactly(int fd, const char* expected) {
    const std::size_t length = std::strlen(expected);
    // An expected text must fit in these 16 bytes; the longest here, the request, has 6.
    char buffer[16] = {};
    std::size_t got = 0;
    while (got < length) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, kPatienceMs) <= 0) return false;
        // A stream may deliver the text in pieces, so each read asks only for what is still
        // lacking.
        const ssize_t n = ::read(fd, buffer + got, length - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return std::memcmp(buffer, expected, length) == 0;
}

bool writesAll(int fd, const char* text) {
    const std::size_t length = std::strlen(text);
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which by default
    // ends the process.
    return ::send(fd, text, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
}

// Only this user's own processes may knock.
bool sameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials, so they do not rest on anything the peer sends.
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

RaiseListener::RaiseListener(const std::string& folder, std::function<void()> raise)
    : m_path(folder + kRaiseSocketName), m_raise(std::move(raise)) {
    sockaddr_un address{};
    if (!addressOf(m_path, address)) {
        m_error = "the path " + m_path + " is too long for a socket";
        return;
    }
    // Only a socket is replaced: whatever else has that name is the player's, and stays.
    struct stat found {};
    // lstat looks at the name itself, so a symbolic link counts as no socket and stays. An old
    // socket file has to go because bind fails on an existing name.
    if (::lstat(m_path.c_str(), &found) == 0) {
        if (!S_ISSOCK(found.st_mode)) {
            m_error = m_path + " is there and is no socket";
            return;
        }
        ::unlink(m_path.c_str());
    }
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The order counts: the mode is set before listen, and until listen no connection is accepted.
    const bool bound =
        m_socket >= 0 &&
        ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::chmod(m_path.c_str(), 0600) == 0 && ::listen(m_socket, 4) == 0 &&
        ::pipe2(m_stop, O_CLOEXEC) == 0;
    if (!bound) {
        m_error = "cannot listen on " + m_path + ": " + std::strerror(errno);
        if (m_socket >= 0) ::close(m_socket);
        m_socket = -1;
        return;
    }
    // Started last, as serve uses both the socket and the pipe.
    m_thread = std::thread([this] { serve(); });
}

RaiseListener::~RaiseListener() {
    // No thread exists when the constructor gave up early. Otherwise the byte wakes poll, and
    // after the join nothing uses the descriptors closed below.
    if (m_thread.joinable()) {
        const char byte = 0;
        if (::write(m_stop[1], &byte, 1) == 1)
            m_thread.join();
        else
            m_thread.detach();
    }
    for (int fd : {m_stop[0], m_stop[1]})
        if (fd >= 0) ::close(fd);
    if (m_socket >= 0) {
        ::close(m_socket);
        ::unlink(m_path.c_str());
    }
}

void RaiseListener::serve() {
    while (true) {
        pollfd ready[2] = {{m_socket, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0) {
            // A signal only interrupted the wait, so it starts again.
            if (errno == EINTR) continue;
            return;
        }
        // Stopping comes before any connection that is ready at the same time.
        if (ready[1].revents != 0) return;
        if ((ready[0].revents & POLLIN) == 0) continue;
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Connections are answered one after another on this thread, so a slow callback delays the
        // next request.
        answer(connection);
        ::close(connection);
    }
}

void RaiseListener::answer(int connection) const {
    if (!sameUser(connection) || !readsExactly(connection, kRequest)) return;
    // The callback runs before the answer, so the asker hears "ok" only after it has returned.
    if (m_raise) m_raise();
    writesAll(connection, kAnswer);
}

bool askRunningCopyToRaise(const std::string& folder) {
    sockaddr_un address{};
    if (!addressOf(folder + kRaiseSocketName, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Each step runs only if the one before it worked. A socket file left with no listener makes
    // connect fail, which gives false without waiting.
    const bool heard =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        writesAll(fd, kRequest) && readsExactly(fd, kAnswer);
    ::close(fd);
    return heard;
}

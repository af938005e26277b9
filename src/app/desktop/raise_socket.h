#pragma once
// A second start of the game on the same data folder asks the copy already running there to
// bring its window to the front, through a socket beside the folder's lock: a desktop launcher
// shows no error stream, so "already running" alone would look like nothing happening.
//
// Only the same user's processes are heard (the socket file is the owner's alone, and the
// peer's credentials are checked), and only the one request below: a knock carries no data.

#include <functional>
#include <string>
#include <thread>

inline constexpr const char* kRaiseSocketName = "vavirazav.socket";

class RaiseListener {
public:
    // Listens on the socket in `folder` (ending in '/'), whose lock this process holds: a socket
    // file already there is a dead copy's and is replaced. `raise` runs on the listener's own
    // thread for every request heard.
    RaiseListener(const std::string& folder, std::function<void()> raise);
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

    bool listening() const { return m_socket >= 0; }
    // Why it does not listen, for the log.
    const std::string& error() const { return m_error; }

private:
    void serve();
    void answer(int connection) const;

    std::string m_path;
    std::function<void()> m_raise;
    int m_socket = -1;
    int m_stop[2] = {-1, -1}; // a pipe: a byte written ends the listening thread
    std::thread m_thread;
    std::string m_error;
};

// Asks the copy running on `folder` to come to the front; true once it said it heard, false
// when nothing there answered within a second.
bool askRunningCopyToRaise(const std::string& folder);

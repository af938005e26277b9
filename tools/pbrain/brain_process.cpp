/*
 * Starts a program with its standard input and output on two pipes and exchanges lines of text
 * with it. The constructor sets up the pipes and the child, send writes whole lines, and answer
 * reads through nextLine, which keeps incomplete input in m_pending between calls. The destructor
 * asks the child to end, waits for a limited time and reaps it.
 */
#include "brain_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

BrainProcess::BrainProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int toBrain[2], fromBrain[2];
    if (pipe(toBrain) != 0) return;
    if (pipe(fromBrain) != 0) {
        close(toBrain[0]);
        close(toBrain[1]);
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toBrain[0], STDIN_FILENO);
        dup2(fromBrain[1], STDOUT_FILENO);
        // The child works on the duplicates. If it kept its own copy of the write end of its
        // input, it would never see that input end.
        for (int fd : {toBrain[0], toBrain[1], fromBrain[0], fromBrain[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when the program could not be executed. _exit leaves without flushing the
        // stdio buffers copied from the parent, which would print their text twice.
        _exit(127);
    }
    // The parent must drop the child's ends: while it held the write end of the output pipe,
    // reading would not report that the child has closed it.
    close(toBrain[0]);
    close(fromBrain[1]);
    if (pid < 0) {
        close(toBrain[1]);
        close(fromBrain[0]);
        return;
    }
    m_pid = pid;
    m_in = toBrain[1];
    m_out = fromBrain[0];
    // A brain that dies must not take the manager with it.
    std::signal(SIGPIPE, SIG_IGN);
}

BrainProcess::~BrainProcess() {
    if (m_pid <= 0) return;
    send("END");
    // Closing the input lets a child that ignores END still notice the end of its input.
    close(m_in);
    // A brain gets a moment to end by itself, then it is stopped.
    for (int i = 0; i < 100; ++i) {
        // A match also reaps the child. The loop waits 100 times 10 ms, about one second.
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            close(m_out);
            return;
        }
        usleep(10'000);
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    close(m_out);
}

void BrainProcess::send(const std::string& line) {
    if (m_in < 0) return;
    const std::string text = line + "\n";
    std::size_t written = 0;
    // A pipe may take only part of the text, so the rest is written in further rounds. A failed
    // write gives up silently, and the caller notices it by the absent answer.
    while (written < text.size()) {
        const ssize_t n = write(m_in, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

std::optional<std::string> BrainProcess::nextLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Lines already received are handed out before the clock is looked at, so they are
        // returned even after the deadline.
        if (const auto end = m_pending.find('\n'); end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_out < 0) return std::nullopt;
        pollfd ready{m_out, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        // A signal is no timeout: the loop starts again and computes the time left anew.
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t n = read(m_out, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        m_pending.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> BrainProcess::answer(std::chrono::milliseconds wait) {
    // One deadline covers all the skipped lines, so a talkative brain cannot prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        auto line = nextLine(deadline);
        if (!line) return std::nullopt;
        if (line->rfind("MESSAGE", 0) == 0 || line->rfind("DEBUG", 0) == 0) continue;
        return line;
    }
}

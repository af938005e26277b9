#pragma once
// A brain program run as a child process, spoken to line by line through pipes, as a
// Gomocup manager speaks to it.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class BrainProcess {
public:
    // Starts the program with the arguments; check `running`.
    BrainProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~BrainProcess();
    BrainProcess(const BrainProcess&) = delete;
    BrainProcess& operator=(const BrainProcess&) = delete;

    bool running() const { return m_pid > 0; }
    void send(const std::string& line);
    // The next line that is not a MESSAGE or DEBUG line, or nothing once `wait` has passed or
    // the brain closed its output.
    std::optional<std::string> answer(std::chrono::milliseconds wait);

private:
    std::optional<std::string> nextLine(std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = -1;
    int m_in = -1;  // the brain's standard input
    int m_out = -1; // its standard output
    std::string m_pending;
};

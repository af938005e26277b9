#pragma once
// The one way every program of the game reads its command line: "--name value", "--name=value"
// and bare flags. Anything the program does not know, and a bad value, is a usage error, which
// the program reports in one line on stderr with exit status 2.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

inline constexpr int kUsageExitStatus = 2;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    // args are the words after the program (or its subcommand); valueOptions take a value,
    // flagOptions do not. Throws UsageError for an unknown option, a missing value or a stray
    // word.
    CommandLine(std::span<const std::string> args, std::vector<std::string_view> valueOptions,
                std::vector<std::string_view> flagOptions);

    bool has(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;
    std::string requiredText(std::string_view name) const;
    // The integer value of an option in min..max: fallback when absent, UsageError when
    // malformed or out of range. Accepts decimal, or hexadecimal after "0x".
    long long integer(std::string_view name, long long min, long long max,
                      long long fallback) const;
    long long requiredInteger(std::string_view name, long long min, long long max) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

// The words of a program's command line after its name.
std::vector<std::string> argumentWords(int argc, const char* const* argv);

// The option names of several parts of a program, for one CommandLine that reads them all.
std::vector<std::string_view>
joinOptions(std::initializer_list<std::span<const std::string_view>> parts);

// Parses a whole word as an integer (decimal, or hexadecimal after "0x"); nothing if malformed.
std::optional<long long> parseInteger(std::string_view word);

} // namespace base

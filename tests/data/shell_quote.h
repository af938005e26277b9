#pragma once
// A word for a shell command line, whatever it holds: a build folder's path may have spaces.

#include <string>

namespace data_test {

inline std::string shellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace data_test

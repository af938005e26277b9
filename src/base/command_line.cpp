/*
 * Turns command-line words into a map from option name to text, checking the names against the two
 * lists given. The constructor does all the splitting and rejects bad words by throwing. The query
 * methods then look names up in the map, and numbers are parsed and range-checked only when asked
 * for. A flag is stored with empty text, so its presence is what counts.
 */
#include "base/command_line.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace base {

namespace {

bool contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::vector<std::string> argumentWords(int argc, const char* const* argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    return words;
}

std::vector<std::string_view>
joinOptions(std::initializer_list<std::span<const std::string_view>> parts) {
    std::vector<std::string_view> names;
    for (const auto& part : parts) names.insert(names.end(), part.begin(), part.end());
    return names;
}

std::optional<long long> parseInteger(std::string_view word) {
    int base = 10;
    bool negative = false;
    if (!word.empty() && word.front() == '-') {
        negative = true;
        word.remove_prefix(1);
    }
    // More than two characters are needed, so a bare "0x" stays decimal and fails at the x. The
    // sign came off first, so -0x10 gives -16.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        base = 16;
        word.remove_prefix(2);
    }
    if (word.empty()) return std::nullopt;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // Parsing must reach the end of the word: 12ab stops after 12 and is rejected.
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    // Bounding the magnitude keeps the cast and the negation from overflowing. It also leaves out
    // the lowest long long, whose magnitude is one larger.
    if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return std::nullopt;
    const auto signedValue = static_cast<long long>(value);
    return negative ? -signedValue : signedValue;
}

CommandLine::CommandLine(std::span<const std::string> args,
                         std::vector<std::string_view> valueOptions,
                         std::vector<std::string_view> flagOptions) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word.size() < 3 || word.compare(0, 2, "--") != 0)
            throw UsageError("unexpected argument '" + word + "'");
        std::string name = word.substr(2);
        std::optional<std::string> inlineValue;
        // Splits at the first = only, so --a=b=c gives a the value b=c, and --a= gives it an empty
        // value.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (contains(flagOptions, name)) {
            if (inlineValue) throw UsageError("--" + name + " takes no value");
            m_values[name] = "";
        } else if (contains(valueOptions, name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
                // Steps past the value so that the loop does not read it as an option; the value
                // may itself begin with dashes.
                inlineValue = args[++i];
            }
            // A repeated option keeps its last value.
            m_values[name] = *inlineValue;
        } else {
            throw UsageError("unknown option --" + name);
        }
    }
}

bool CommandLine::has(std::string_view name) const {
    return m_values.find(name) != m_values.end();
}

std::optional<std::string> CommandLine::text(std::string_view name) const {
    const auto it = m_values.find(name);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

std::string CommandLine::requiredText(std::string_view name) const {
    auto value = text(name);
    if (!value) throw UsageError("--" + std::string(name) + " is required");
    return *value;
}

long long CommandLine::integer(std::string_view name, long long min, long long max,
                               long long fallback) const {
    const auto value = text(name);
    if (!value) return fallback;
    const auto number = parseInteger(*value);
    if (!number || *number < min || *number > max)
        throw UsageError("--" + std::string(name) + " must be a number from " +
                         std::to_string(min) + " to " + std::to_string(max) + ", not '" + *value +
                         "'");
    return *number;
}

long long CommandLine::requiredInteger(std::string_view name, long long min, long long max) const {
    if (!has(name)) throw UsageError("--" + std::string(name) + " is required");
    // The fallback 0 is never returned, since has() has already found the option.
    return integer(name, min, max, 0);
}

} // namespace base

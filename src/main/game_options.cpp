#include "main/game_options.h"

#include <charconv>

namespace {

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isBoard(int code) {
    return code == 3 || code == 4 || code == 5 || code == 6 || code == 15;
}

} // namespace

GameOptions parseGameOptions(const std::vector<std::string>& arguments) {
    GameOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const std::string value = hasValue ? arguments[i + 1] : std::string();
        if (argument == "--host-ads" || argument == "--host-eu") continue;
        if (argument == "--data-dir" || argument == "--content" || argument == "--host-dpi") {
            ++i; // the desktop host reads these
            continue;
        }
        if (argument == "--two-players") {
            options.twoPlayers = true;
            continue;
        }
        const bool takesValue = argument == "--board" || argument == "--opponent" ||
                                argument == "--lang" || argument == "--script" ||
                                argument == "--record";
        if (!takesValue) {
            options.error = "unknown option " + argument + " (try --help)";
            return options;
        }
        if (!hasValue) {
            options.error = argument + " needs a value";
            return options;
        }
        ++i;
        const std::optional<int> number = wholeNumber(value);
        if (argument == "--board") {
            if (!number || !isBoard(*number))
                options.error = "--board must be 3, 4, 5, 6 or 15";
            else
                options.board = number;
        } else if (argument == "--opponent") {
            if (!number || *number < 1 || *number > 12)
                options.error = "--opponent must be 1 to 12";
            else
                options.opponent = number;
        } else if (argument == "--lang") {
            if (value == "en")
                options.language = 0;
            else if (value == "ru")
                options.language = 5;
            else
                options.error = "--lang must be en or ru";
        } else if (argument == "--script") {
            options.script = value;
        } else {
            options.record = value;
        }
        if (!options.error.empty()) return options;
    }
    if (options.twoPlayers && options.opponent)
        options.error = "--two-players and --opponent cannot go together";
    return options;
}

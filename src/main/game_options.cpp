#include "main/game_options.h"

namespace {

bool isBoard(long long code) {
    return code == 3 || code == 4 || code == 5 || code == 6 || code == 15;
}

} // namespace

GameOptions readGameOptions(const base::CommandLine& line) {
    GameOptions options;
    if (line.has("board")) {
        const auto code = base::parseInteger(*line.text("board"));
        if (!code || !isBoard(*code)) throw base::UsageError("--board must be 3, 4, 5, 6 or 15");
        options.board = static_cast<int>(*code);
    }
    if (line.has("opponent"))
        options.opponent = static_cast<int>(line.integer("opponent", 1, 12, 0));
    if (const auto language = line.text("lang")) {
        if (*language == "en")
            options.language = 0;
        else if (*language == "ru")
            options.language = 5;
        else
            throw base::UsageError("--lang must be en or ru");
    }
    options.twoPlayers = line.has("two-players");
    options.script = line.text("script").value_or("");
    options.record = line.text("record").value_or("");
    if (options.twoPlayers && options.opponent)
        throw base::UsageError("--two-players and --opponent cannot go together");
    return options;
}

/*
 * Turns a parsed command line into GameOptions and throws base::UsageError for values and
 * combinations the game cannot start with. An optional stays empty when its switch is absent, so
 * later code can tell "not given" from a given value. isBoard and reviewRecord check the values
 * that need a lookup or a file. Conflicts between switches are tested last, after a --review file
 * has already been read.
 */
#include "main/game_options.h"

#include "engine/board_tables.h"
#include "engine/characters.h"
#include "stage/file_utils.h"

#include <string>

namespace {

// The range is checked on the wide number before the cast: 4294967299 would otherwise narrow to 3
// and pass as a board. A code such as 7 lies within the range and is refused by the table lookup
// instead.
bool isBoard(long long code) {
    return code >= kBoardCodes.front() && code <= kBoardCodes.back() &&
           boardCodeIndex(static_cast<int>(code)) >= 0;
}

// A records line as it stands, or the newest record of the file it names.
GameRecord reviewRecord(const std::string& value) {
    // Text with "moves=" in it is taken as a record and not tried as a path, so a file whose name
    // contains that cannot be opened here.
    if (value.find("moves=") != std::string::npos) {
        if (auto record = parseRecordLine(value)) return *record;
        throw base::UsageError("--review: not the record of a game that can be played: " + value);
    }
    // Read as the game's own files are: a plain file of a records file's size, never waiting on
    // a pipe.
    const stage::FileRead file =
        stage::FileUtils::getInstance()->readFileAt(value, kRecordsFileLimit);
    switch (file.status) {
    case stage::ReadStatus::Read:
        break;
    case stage::ReadStatus::NotAFile:
        throw base::UsageError("--review: " + value + " is not a plain file");
    case stage::ReadStatus::TooLarge:
        throw base::UsageError("--review: " + value + " is larger than a records file can be (" +
                               std::to_string(kRecordsFileLimit) + " bytes)");
    case stage::ReadStatus::Absent:
    case stage::ReadStatus::Unreadable:
        throw base::UsageError("--review: cannot read " + value);
    }
    if (auto record = newestRecordIn(file.data)) return *record;
    throw base::UsageError("--review: " + value + " holds no record of a game");
}

} // namespace

GameOptions readGameOptions(const base::CommandLine& line) {
    GameOptions options;
    if (line.has("board")) {
        const auto code = base::parseInteger(*line.text("board"));
        if (!code || !isBoard(*code))
            throw base::UsageError("--board must be " + listedBoardCodes());
        options.board = static_cast<int>(*code);
    }
    if (line.has("opponent"))
        options.opponent = static_cast<int>(line.integer("opponent", 1, kOpponentCount, 0));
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
    if (const auto review = line.text("review")) options.review = reviewRecord(*review);
    if (options.twoPlayers && options.opponent)
        throw base::UsageError("--two-players and --opponent cannot go together");
    // --lang is left out of this test because it starts no match, so it may go with --review.
    if (options.review && (options.board || options.opponent || options.twoPlayers))
        throw base::UsageError("--review cannot go with a switch into a match");
    return options;
}

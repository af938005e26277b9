#pragma once
// The records file: every finished game, against the computer or between two people, one line
// each and the newest last, in the data folder beside the store. A line reads
//   when=2026-12-26T18:04:11 board=15 x=you o=opponent12 result=o moves=h8,i9,h9
// with the moves in the notation of the command-line tools. The file is replaced as a whole
// through the 2D layer's atomic write, so a crash or a kill during an append leaves the records
// as they were; only the newest kRecordsKept games are kept. The statistics reset leaves it
// alone.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kRecordsFileName = "VavIraZav.records";
inline constexpr std::size_t kRecordsKept = 1000;
// The most a records file may hold: far more than kRecordsKept lines take. A larger file is not
// read.
inline constexpr std::size_t kRecordsFileLimit = kRecordsKept * 4096;

struct GameRecord {
    std::string when;       // local date and time, "2026-12-26T18:04:11"
    int board = 3;          // board code: 3, 4, 5, 6 or 15
    std::string x;          // who played X (first): "you", "player1", "player2", "opponentN"
    std::string o;          // who played O
    std::string result;     // "x", "o" or "draw"
    std::vector<int> moves; // cells, X first
};

std::string recordLine(const GameRecord& record);
// Nothing for a line that is not a record of a game that could have been played.
std::optional<GameRecord> parseRecordLine(std::string_view line);

// The newest (last) line of a records file's text that is a record; nothing when none is.
std::optional<GameRecord> newestRecordIn(std::string_view fileText);

// The file text with the record added last, keeping the newest kRecordsKept lines.
std::string withRecordAppended(std::string_view fileText, const GameRecord& record);

// Appends to the file at `path`; false (the file as it was) when it could not be written, with
// why in `reason` when given.
bool appendRecord(const std::string& path, const GameRecord& record,
                  std::string* reason = nullptr);

// "2026-12-26T18:04:11" for seconds since 1970, in local time.
std::string localDateAndTime(long long seconds);

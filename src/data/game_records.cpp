/*
 * Turns finished games into lines of text and back, and keeps the file that holds them.
 * parseRecordLine expects the six keys in the very order recordLine writes them, split at blanks,
 * so the two must change together and no value may hold a blank. appendRecord reads the old text,
 * lets withRecordAppended build the new one and writes that in one go; nothing is kept in memory
 * between calls.
 */
#include "data/game_records.h"

#include "engine/board_tables.h"
#include "engine/characters.h"
#include "engine/move_notation.h"
#include "stage/file_utils.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <sstream>

namespace {

// A leading zero is refused so that each character has one spelling, and the length is limited
// before std::stoi, which throws on text without digits or a number beyond int. "opponent12"
// leaves "12" and passes; "opponent07" and a bare "opponent" fail.
bool knownWho(const std::string& who) {
    if (who == "you" || who == "player1" || who == "player2") return true;
    if (who.rfind("opponent", 0) != 0) return false;
    const std::string id = who.substr(8);
    if (id.empty() || id.size() > 2 || id.front() == '0') return false;
    if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int n = std::stoi(id);
    return n >= 1 && n <= kOpponentCount;
}

bool knownDate(const std::string& when) {
    // YYYY-MM-DDTHH:MM:SS
    if (when.size() != 19) return false;
    for (std::size_t i = 0; i < when.size(); ++i) {
        const char c = when[i];
        const bool digit = c >= '0' && c <= '9';
        // Zero marks a place that must hold a digit. Only the shape is checked, so a month 13
        // passes.
        const char wanted = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : 0;
        if (wanted ? c != wanted : !digit) return false;
    }
    return true;
}

} // namespace

std::string recordLine(const GameRecord& record) {
    return "when=" + record.when + " board=" + std::to_string(record.board) + " x=" + record.x +
           " o=" + record.o + " result=" + record.result +
           " moves=" + moveNames(record.moves, record.board, ",");
}

std::optional<GameRecord> parseRecordLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::istringstream words{std::string(line)};
    GameRecord record;
    const char* keys[] = {"when=", "board=", "x=", "o=", "result=", "moves="};
    std::string values[6];
    for (int i = 0; i < 6; ++i) {
        std::string word;
        if (!(words >> word) || word.rfind(keys[i], 0) != 0) return std::nullopt;
        values[i] = word.substr(std::string_view(keys[i]).size());
    }
    if (std::string rest; words >> rest) return std::nullopt;
    record.when = values[0];
    if (!knownDate(record.when)) return std::nullopt;
    if (values[1].empty() || values[1].size() > 2 ||
        !std::all_of(values[1].begin(), values[1].end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    record.board = std::stoi(values[1]);
    // The board must be known good before the moves are read, as their notation is parsed for that
    // board.
    if (boardCodeIndex(record.board) < 0) return std::nullopt;
    record.x = values[2];
    record.o = values[3];
    if (!knownWho(record.x) || !knownWho(record.o)) return std::nullopt;
    record.result = values[4];
    if (record.result != "x" && record.result != "o" && record.result != "draw")
        return std::nullopt;
    const auto moves = parseMoveList(values[5], record.board);
    if (!moves) return std::nullopt;
    // A cell is played once.
    std::vector<int> sorted = *moves;
    // Sorting a copy brings equal cells side by side and leaves the moves in playing order;
    // h8,i9,h8 is refused here.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
    record.moves = *moves;
    return record;
}

std::optional<GameRecord> newestRecordIn(std::string_view fileText) {
    std::optional<GameRecord> newest;
    while (!fileText.empty()) {
        const std::size_t end = fileText.find('\n');
        // A line that does not parse leaves the earlier find in place, so a damaged last line
        // falls back to the last good one.
        if (auto record = parseRecordLine(fileText.substr(0, end))) newest = std::move(record);
        if (end == std::string_view::npos) break;
        fileText.remove_prefix(end + 1);
    }
    return newest;
}

// Old lines are carried over unparsed, so damaged ones stay and count towards the limit; empty
// ones are dropped. A last line without a line feed gets one, which keeps the new record on its
// own line.
std::string withRecordAppended(std::string_view fileText, const GameRecord& record) {
    std::vector<std::string_view> lines;
    while (!fileText.empty()) {
        const std::size_t end = fileText.find('\n');
        const std::string_view line = fileText.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        fileText.remove_prefix(end + 1);
    }
    // One place is left for the new record: with 1000 old lines, keep is 999 and first is 1, so
    // the oldest line drops out.
    const std::size_t keep = kRecordsKept - 1;
    const std::size_t first = lines.size() > keep ? lines.size() - keep : 0;
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) text.append(lines[i]).push_back('\n');
    return text + recordLine(record) + '\n';
}

bool appendRecord(const std::string& path, const GameRecord& record, std::string* reason) {
    stage::FileUtils* files = stage::FileUtils::getInstance();
    // A file that is there but cannot be read is left alone rather than replaced by a new one.
    const stage::FileRead before = files->readFileAt(path, kRecordsFileLimit);
    // An absent file counts as readable, so the first game starts a new one.
    const bool readable =
        before.status == stage::ReadStatus::Read || before.status == stage::ReadStatus::Absent;
    int error = before.error;
    if (readable && files->writeStringToFile(withRecordAppended(before.data, record), path, &error))
        return true;
    if (!reason) return false;
    *reason = readable ? "" : std::string("the file there ") + stage::describe(before.status);
    // The system's error text follows the read status after a colon, or stands alone when the
    // write failed.
    if (error != 0) *reason += (reason->empty() ? "" : ": ") + std::string(std::strerror(error));
    if (reason->empty()) *reason = "it could not be written";
    return false;
}

std::string localDateAndTime(long long seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

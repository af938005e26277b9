// Any bytes as a line of the records file: a line that reads as a game writes back to the very
// same game, and appending to any file text keeps at most the newest games, the new one last.
// The same bytes as a whole file: its newest record, if any, is one its own line reads as, and
// a game the review can look through.
#include "data/game_records.h"
#include "engine/game_review.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto record = parseRecordLine(text)) {
        const auto again = parseRecordLine(recordLine(*record));
        if (!again || again->when != record->when || again->board != record->board ||
            again->x != record->x || again->o != record->o || again->result != record->result ||
            again->moves != record->moves)
            std::abort();
        const std::string appended = withRecordAppended(text, *record);
        const auto lines =
            static_cast<std::size_t>(std::count(appended.begin(), appended.end(), '\n'));
        if (lines > kRecordsKept) std::abort();
        const std::string last = recordLine(*record) + "\n";
        if (appended.size() < last.size() ||
            appended.compare(appended.size() - last.size(), last.size(), last) != 0)
            std::abort();
    }
    if (const auto newest = newestRecordIn(text)) {
        if (!parseRecordLine(recordLine(*newest))) std::abort();
        // 3x3 only: the other boards' searches are bounded, but too slow for a fuzzer.
        if (newest->board == 3) findTurningPoint(newest->board, newest->moves);
    }
    return 0;
}

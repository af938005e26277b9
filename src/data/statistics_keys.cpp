/*
 * Builds the composite keys and makes the store updates that use them: start-up defaults, counting
 * a result and taking it back. countResult hands the caller the counts from before, and
 * takeBackResult needs them with the same board, reference and result, since it builds the same
 * two keys again.
 */
#include "data/statistics_keys.h"

namespace statistics_keys {

namespace {

std::string boardPrefix(int boardCode, const std::string& reference) {
    return std::to_string(boardCode) + "_" + reference;
}

// Grows a counter by one (a count at the largest int stays there) and gives the value it held,
// 0 when it was absent.
int countUp(ConfigManager& config, const std::string& key) {
    // Read before the increment, as the old value is what takeBackResult later puts back.
    const int before = config.exists(key) ? config.getInt(key) : 0;
    config.inc(key);
    return before;
}

// A remembered 0 removes the key instead of storing 0, because readStatPage takes an existing key
// as a sign that the character was met.
void restore(ConfigManager& config, const std::string& key, int remembered) {
    if (remembered == 0)
        config.clear(key);
    else
        config.set(key, remembered);
}

void setWhenAbsent(ConfigManager& config, const char* key, const char* value) {
    if (!config.exists(key)) config.set(key, value);
}

} // namespace

const char* suffix(Result result) {
    switch (result) {
    case Result::Beat:
        return "_beat";
    case Result::Lost:
        return "_lost";
    case Result::Drew:
        return "_drew";
    }
    return "";
}

std::string opponentResult(const std::string& reference, Result result) {
    return reference + suffix(result);
}

// Board 15, "opponent7" and Lost give "15_opponent7_lost".
std::string boardResult(int boardCode, const std::string& reference, Result result) {
    return boardPrefix(boardCode, reference) + suffix(result);
}

std::string boardTotal(int boardCode, const std::string& reference) {
    return boardPrefix(boardCode, reference) + "_total";
}

std::string seenPopup(int kind, int boardCode) {
    return "seen_popup" + std::to_string(kind) + "_" + std::to_string(boardCode);
}

std::string shownPopup(int kind, int boardCode) {
    return "shown_popup" + std::to_string(kind) + "_" + std::to_string(boardCode);
}

std::string selectedBoard(const std::string& designFileName) {
    return "selectedBoard-" + designFileName;
}

std::string storedAvatar(const ConfigManager& config, const char* key) {
    return config.getString(key) == kFemale ? kFemale : kMale;
}

void writeAvatarDefaults(ConfigManager& config) {
    setWhenAbsent(config, kAvatar, kMale);
    setWhenAbsent(config, kAvatar2, kFemale);
}

void writeCounterDefaults(ConfigManager& config) {
    // This one key decides for all three: when it is absent, stored values of the other two are
    // overwritten with 0 as well.
    if (!config.exists(kGamesPlayedWeight)) {
        config.set(kRated, 0);
        config.set(kGamesPlayedWeight, 0);
        config.set(kCurrentThresholdLevel, 0);
    }
    if (!config.exists(kInterCount)) config.set(kInterCount, 0);
}

RememberedCounts countResult(ConfigManager& config, int boardCode, const std::string& reference,
                             Result result) {
    RememberedCounts remembered;
    remembered.opponent = countUp(config, opponentResult(reference, result));
    remembered.board = countUp(config, boardResult(boardCode, reference, result));
    config.inc(boardTotal(boardCode, reference));
    return remembered;
}

void takeBackResult(ConfigManager& config, int boardCode, const std::string& reference,
                    Result result, RememberedCounts remembered) {
    // Writes the old value rather than subtracting one: a count that went from 4 to 5 is set to 4.
    // Results counted in between under the same key are dropped too.
    restore(config, opponentResult(reference, result), remembered.opponent);
    restore(config, boardResult(boardCode, reference, result), remembered.board);
}

} // namespace statistics_keys

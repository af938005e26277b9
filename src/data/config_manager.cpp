/*
 * Keeps the game's settings as key and value strings in memory and stores them as "key=value"
 * lines in an internal file and, where permitted, an external copy. Construction loads the
 * entries, the setters change memory alone, and saveToIni or the destructor writes them out.
 * Loading notes damaged files in m_damagedFiles, and writing consults that set so that such a file
 * is put aside before its path is written again. The StorageLocations object is used up to the
 * destructor's save, so it must outlive the manager.
 */
#include "data/config_manager.h"

#include "base/diagnostics.h"
#include "stage/file_utils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// atoi without its undefined behaviour on overflow: the value saturates instead.
int leadingInteger(const std::string& text) {
    // Text after the digits is ignored and text without a leading number gives 0: "12abc" is 12,
    // "abc" is 0. strtoll itself saturates at the long long limits, so the checks below also cover
    // longer numbers.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool holdsAny(std::string_view text, std::string_view bytes) {
    return text.find_first_of(bytes) != std::string_view::npos;
}

// The explicit length keeps the NUL in the view; built from the literal alone, it would stop
// before it.
constexpr std::string_view kLineBreaking("\r\n\0", 3);

// A line the game itself writes: a key, "=", a value, at most 127 bytes and no NUL.
bool isStoreLine(std::string_view line) {
    return line.size() <= kLongestLine && line.find('=') != std::string_view::npos &&
           line.find('\0') == std::string_view::npos;
}

void logStore(const std::string& text) {
    message(text.c_str(), "store: ");
}

} // namespace

ConfigManager::ConfigManager(StorageLocations& locations) : m_locations(locations) {
    // The external copy is a fallback, read when the internal file is absent or cannot be read as
    // a whole. An internal file with some damaged lines still counts as found.
    m_foundInternal = loadFromIni();
    if (!m_foundInternal && m_locations.hasExternalPermission()) loadFromExternal();
}

ConfigManager::~ConfigManager() {
    saveToIni();
}

bool ConfigManager::loadFromIni() {
    return loadAndInit(m_locations.internalSavePath() + kStoreFileName);
}

bool ConfigManager::loadFromExternal() {
    const std::string prefix = m_locations.externalSavePathPrefix();
    // Without a known external folder the name alone would be a path in the working folder.
    if (prefix.empty()) return false;
    return loadAndInit(prefix + kStoreFileName);
}

bool ConfigManager::loadAndInit(std::string path) {
    // By its full path: a saved file is never looked up among the content folders.
    const stage::FileRead file = stage::FileUtils::getInstance()->readFileAt(path, kStoreSizeLimit);
    // An absent file is no damage: nothing is logged or marked, and a later save simply creates
    // it.
    if (file.status == stage::ReadStatus::Absent) return false;
    if (file.status != stage::ReadStatus::Read) {
        const std::string reason = file.status == stage::ReadStatus::Unreadable
                                       ? std::strerror(file.error)
                                       : stage::describe(file.status);
        logStore(path + " " + stage::describe(file.status) + " (" + reason +
                 "); it is kept aside and the game goes on without it");
        // The mark makes keepDamagedFile put this file aside before the first save to the same
        // path.
        m_damagedFiles.insert(path);
        return false;
    }
    // The good lines are kept even when others are damaged, so the load still succeeds below.
    const std::size_t skipped = parse(file.data);
    if (skipped > 0) {
        logStore(path + ": " + std::to_string(skipped) +
                 " damaged line(s) skipped; the file is kept aside before it is saved over");
        m_damagedFiles.insert(path);
    }
    return true;
}

// Adds to the entries already held without clearing them, and a later line replaces an earlier one
// of the same key: "a=1" then "a=2" leaves "2". Returns the number of lines skipped; a blank line
// has no "=" and counts as one.
std::size_t ConfigManager::parse(std::string_view data) {
    std::size_t skipped = 0;
    std::size_t position = 0;
    while (position < data.size()) {
        // When no line break is left, find_first_of gives npos and min turns it into the end of
        // the data, so a last line without a break is still read. The position then passes the
        // size and the loop ends.
        const std::size_t end = std::min(data.find_first_of("\r\n", position), data.size());
        const std::string_view line = data.substr(position, end - position);
        // A line ends at a line feed, a carriage return and line feed, or a carriage return.
        position = end + (data.substr(end, 2) == "\r\n" ? 2 : 1);
        if (!isStoreLine(line)) {
            ++skipped;
            continue;
        }
        // Splitting at the first "=" leaves any others in the value: "a=b=c" stores "b=c" under
        // "a". A line that passed isStoreLine also meets the limits in set, so it is not refused
        // there.
        const std::size_t equals = line.find('=');
        set(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return skipped;
}

std::string ConfigManager::serialise() const {
    std::string text;
    for (const auto& [key, value] : m_entries) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    }
    return text;
}

bool ConfigManager::saveToIni() {
    bool saved = writeIniToFile(m_locations.internalSavePath() + kStoreFileName);
    if (!m_locations.hasExternalPermission()) return saved;
    // Before the external folder is known the copy has nowhere to go (and must not land in the
    // working folder).
    const std::string prefix = m_locations.externalSavePathPrefix();
    // The write stands before "&& saved" so that the external copy is attempted even when the
    // internal save failed; the result is true when both succeeded.
    if (!prefix.empty()) saved = writeIniToFile(prefix + kStoreFileName) && saved;
    return saved;
}

// Returns true when the path may be written: either it was not marked as damaged, or its file has
// now been put aside.
bool ConfigManager::keepDamagedFile(const std::string& path) {
    if (!m_damagedFiles.contains(path)) return true;
    int error = 0;
    const std::string kept =
        stage::FileUtils::getInstance()->keepAside(path, kDamagedSuffix, &error);
    if (kept.empty()) {
        // The file may be the only copy of the player's record: it stays as it is, unsaved over.
        logStore("cannot keep the damaged " + path + " aside (" + std::strerror(error) +
                 "), so it is not saved over");
        return false;
    }
    logStore("the damaged " + path + " is kept as " + kept);
    m_locations.reportDamagedFileKept(path, kept);
    // The mark goes once the file has been kept, so later saves write directly. After a failure it
    // stays, and the next save tries again.
    m_damagedFiles.erase(path);
    return true;
}

bool ConfigManager::writeIniToFile(const std::string& path) {
    int error = 0;
    // The order matters: && stops before the write when the damaged file could not be kept, which
    // leaves it untouched. In that case `error` is still 0, and the reason below is chosen by
    // that.
    const bool saved = keepDamagedFile(path) && stage::FileUtils::getInstance()->writeStringToFile(
                                                    serialise(), path, &error);
    if (saved) return true;
    const std::string reason =
        error != 0 ? std::strerror(error) : "a damaged file there could not be kept aside";
    logStore("could not save " + path + ": " + reason);
    m_locations.reportSaveFailure(path, reason);
    return false;
}

void ConfigManager::set(std::string key, std::string value) {
    // The 1 is for the "=", so the limit applies to the whole line without its line feed.
    const bool fits = key.size() + 1 + value.size() <= kLongestLine;
    // A key with "=" would be split in the wrong place on reading, and a line break or NUL would
    // damage the line. A value may hold "=". A refused entry leaves the key's earlier value as it
    // was.
    if (!fits || holdsAny(key, "=") || holdsAny(key, kLineBreaking) ||
        holdsAny(value, kLineBreaking)) {
        logStore("refused an entry the file cannot carry: " + key.substr(0, 40));
        return;
    }
    m_entries.insert_or_assign(std::move(key), std::move(value));
}

void ConfigManager::set(std::string key, int value) {
    set(std::move(key), std::to_string(value));
}

void ConfigManager::inc(std::string key) {
    const int current = exists(key) ? getInt(key) : 0;
    // Stays at INT_MAX instead of overflowing, so a full counter does not turn negative.
    const int next = current == INT_MAX ? current : current + 1;
    set(std::move(key), next);
}

int ConfigManager::add(std::string key, int amount) {
    // The sum is made in long long, where two ints cannot overflow, and then clamped: INT_MAX plus
    // 5 stores INT_MAX. An absent key counts as 0.
    const long long sum = static_cast<long long>(exists(key) ? getInt(key) : 0) + amount;
    const int next = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    set(std::move(key), next);
    // This is the clamped sum, returned even if set refused the entry.
    return next;
}

std::string ConfigManager::getString(std::string key) const {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? emptyValue : it->second;
}

int ConfigManager::getInt(std::string key) const {
    const auto it = m_entries.find(key);
    // An absent key and a value without a leading number both give 0; exists tells them apart.
    return it == m_entries.end() ? 0 : leadingInteger(it->second);
}

void ConfigManager::clear(std::string key) {
    // Erasing an absent key does nothing. The file keeps the entry until the next save.
    m_entries.erase(key);
}

bool ConfigManager::exists(std::string key) const {
    return m_entries.contains(key);
}

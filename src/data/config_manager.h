#pragma once
// ConfigManager: the game's one persistent key/value store of settings, results and counters.
// Every entry lives in memory as text; the whole store is loaded once from "VavIraZav.stats"
// and written back as a whole when a caller asks (and once more when the store is destroyed).
//
// File format: one "key=value" line per entry, ending in a line feed, in ascending byte order of
// the keys; no header, no quoting. Reading accepts a carriage return before the line feed, or on
// its own, as the end of a line.
//
// Nothing the player had is lost to a damaged file:
// - every line the game writes reads back exactly; a line it never writes (no "=", longer than
//   127 bytes, holding a NUL) is skipped, and reading goes on with the next one;
// - a file that is there but cannot be read, is not a plain file or is far too large loads
//   nothing;
// - in both cases the file is kept as "VavIraZav.stats.bad" (numbered when that is taken)
//   before the first save replaces it, and a file that could not be kept is never saved over;
// - every write replaces the file as a whole through the 2D layer's atomic block write: a
//   crash, a kill or a full disk during a save leaves the previous file intact, and the failure
//   is logged and reported to the host.

#include "data/storage_locations.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

inline constexpr const char* kStoreFileName = "VavIraZav.stats";
// The name a damaged store is kept under: the store's own name and this.
inline constexpr const char* kDamagedSuffix = ".bad";
// Far above any real store (a few kilobytes): a larger file is damaged, and not read into memory.
inline constexpr std::size_t kStoreSizeLimit = 1 << 20;
// The longest line the file format carries, without its line feed.
inline constexpr std::size_t kLongestLine = 127;

class ConfigManager {
public:
    // Loads the internal file; when it is missing or damaged and storage permission is granted,
    // the external copy.
    explicit ConfigManager(StorageLocations& locations);
    // Saves, like every shut-down.
    virtual ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    virtual bool loadFromIni();
    virtual bool loadFromExternal();
    // Whether a store of the game's own folder was read when it started.
    bool foundInternal() const { return m_foundInternal; }
    // False, with the store unchanged, when the file is absent or cannot be read.
    virtual bool loadAndInit(std::string path);
    // Writes the internal file and, with storage permission, an identical external copy. False
    // when either write failed (each failure logged and reported); the store in memory stays.
    virtual bool saveToIni();
    // Refused (and logged) for an entry the file cannot carry back unchanged: a key holding
    // "=", a line end or a NUL, a value holding a line end or a NUL, or a line over 127 bytes.
    virtual void set(std::string key, std::string value);
    virtual void set(std::string key, int value);
    // getInt + 1 for a stored key, 1 otherwise; a count at the largest int stays there.
    virtual void inc(std::string key);
    // getInt + amount (0 for an absent key), stopping at the largest or smallest int instead of
    // wrapping round; the value stored.
    int add(std::string key, int amount);
    // The stored text, or `emptyValue` for an absent key.
    virtual std::string getString(std::string key) const;
    // Leading decimal digits as atoi reads them; 0 for an absent key or non-numeric text.
    virtual int getInt(std::string key) const;
    virtual void clear(std::string key);
    virtual bool exists(std::string key) const;

    // The whole file text of the store as it stands.
    std::string serialise() const;
    // Parses file text into the store, as loading does; the number of lines skipped.
    std::size_t parse(std::string_view data);
    const std::map<std::string, std::string>& entries() const { return m_entries; }

    const std::string emptyValue = "<empty>";

private:
    bool writeIniToFile(const std::string& path);
    // Keeps a damaged file at `path` aside before it is first saved over; false when it could
    // not be kept (then it must not be saved over).
    bool keepDamagedFile(const std::string& path);

    StorageLocations& m_locations;
    bool m_foundInternal = false;
    // std::string compares as unsigned bytes, which is the file's key order.
    std::map<std::string, std::string> m_entries;
    // Files found damaged at loading and not yet kept aside.
    std::set<std::string> m_damagedFiles;
};

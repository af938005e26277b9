#pragma once
// ConfigManager: the game's one persistent key/value store of settings, results and counters.
// Every entry lives in memory as text; the whole store is loaded once from "VavIraZav.stats"
// and written back as a whole when a caller asks (and once more when the store is destroyed).
//
// File format: one "key=value" line per entry, ending in a line feed, in ascending byte order of
// the keys; no header, no quoting. Reading accepts a carriage return before the line feed, keeps
// at most 127 bytes of a line and stops at the first line without "=" (an empty line included).
//
// Every write replaces the file as a whole through the 2D layer's atomic block write: a crash,
// a kill or a full disk during a save leaves the previous file intact.

#include "data/storage_locations.h"

#include <map>
#include <string>
#include <string_view>

inline constexpr const char* kStoreFileName = "VavIraZav.stats";

class ConfigManager {
public:
    // Loads the internal file; when it is missing and storage permission is granted, the
    // external copy.
    explicit ConfigManager(StorageLocations& locations);
    // Saves, like every shut-down.
    virtual ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    virtual bool loadFromIni();
    virtual bool loadFromExternal();
    // False, with the store unchanged, when the file cannot be read.
    virtual bool loadAndInit(std::string path);
    // Writes the internal file and, with storage permission, an identical external copy.
    virtual void saveToIni();
    virtual void set(std::string key, std::string value);
    virtual void set(std::string key, int value);
    // getInt + 1 for a stored key, 1 otherwise.
    virtual void inc(std::string key);
    // The stored text, or `emptyValue` for an absent key.
    virtual std::string getString(std::string key);
    // Leading decimal digits as atoi reads them; 0 for an absent key or non-numeric text.
    virtual int getInt(std::string key);
    virtual void clear(std::string key);
    virtual bool exists(std::string key);

    // The whole file text of the store as it stands.
    std::string serialise() const;
    // Parses file text into the store, as loading does.
    void parse(std::string_view data);
    const std::map<std::string, std::string>& entries() const { return m_entries; }

    const std::string emptyValue = "<empty>";

private:
    bool writeIniToFile(const std::string& path) const;

    StorageLocations& m_locations;
    // std::string compares as unsigned bytes, which is the file's key order.
    std::map<std::string, std::string> m_entries;
};

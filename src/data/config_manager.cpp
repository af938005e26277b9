#include "data/config_manager.h"

#include "stage/file_utils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr std::size_t kLineBufferSize = 128;

// atoi without its undefined behaviour on overflow: the value saturates instead.
int leadingInteger(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

ConfigManager::ConfigManager(StorageLocations& locations) : m_locations(locations) {
    if (!loadFromIni() && m_locations.hasExternalPermission()) loadFromExternal();
}

ConfigManager::~ConfigManager() {
    saveToIni();
}

bool ConfigManager::loadFromIni() {
    return loadAndInit(m_locations.internalSavePath() + kStoreFileName);
}

bool ConfigManager::loadFromExternal() {
    const std::string prefix = m_locations.externalSavePathPrefix();
    // Without a known external folder the name alone would be looked up in the content folders.
    if (prefix.empty()) return false;
    return loadAndInit(prefix + kStoreFileName);
}

bool ConfigManager::loadAndInit(std::string path) {
    const auto data = stage::FileUtils::getInstance()->getStringFromFile(path);
    if (!data) return false;
    parse(*data);
    return true;
}

void ConfigManager::parse(std::string_view data) {
    std::size_t position = 0;
    while (position < data.size()) {
        const std::size_t feed = data.find('\n', position);
        const std::size_t end = feed == std::string_view::npos ? data.size() : feed + 1;
        std::string_view line =
            data.substr(position, std::min(end - position, kLineBufferSize - 1));
        position = end;
        line = line.substr(0, line.find_first_of("\r\n"));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return;
        set(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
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

void ConfigManager::saveToIni() {
    writeIniToFile(m_locations.internalSavePath() + kStoreFileName);
    if (!m_locations.hasExternalPermission()) return;
    // Before the external folder is known the copy has nowhere to go (and must not land in the
    // working folder).
    const std::string prefix = m_locations.externalSavePathPrefix();
    if (!prefix.empty()) writeIniToFile(prefix + kStoreFileName);
}

bool ConfigManager::writeIniToFile(const std::string& path) const {
    return stage::FileUtils::getInstance()->writeStringToFile(serialise(), path);
}

void ConfigManager::set(std::string key, std::string value) {
    m_entries.insert_or_assign(std::move(key), std::move(value));
}

void ConfigManager::set(std::string key, int value) {
    set(std::move(key), std::to_string(value));
}

void ConfigManager::inc(std::string key) {
    const int current = exists(key) ? getInt(key) : 0;
    const int next = current == INT_MAX ? current : current + 1;
    set(std::move(key), next);
}

std::string ConfigManager::getString(std::string key) {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? emptyValue : it->second;
}

int ConfigManager::getInt(std::string key) {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? 0 : leadingInteger(it->second);
}

void ConfigManager::clear(std::string key) {
    m_entries.erase(key);
}

bool ConfigManager::exists(std::string key) {
    return m_entries.contains(key);
}

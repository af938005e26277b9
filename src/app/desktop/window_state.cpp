/*
 * Finds, reads and writes the small text file that holds the window's state; the text itself
 * passes through uninterpreted.
 */
#include "app/desktop/window_state.h"

#include "stage/file_utils.h"

#include <filesystem>

std::optional<std::string> windowStateFile(Environment environment, HomeLookup homeLookup) {
    // Relative values are ignored, as the base-directory rules say.
    const auto absolute = [](const std::string& path) { return !path.empty() && path[0] == '/'; };
    const std::string state = environment("XDG_STATE_HOME").value_or("");
    if (absolute(state)) return state + "/vavirazav/window";
    std::string home = environment("HOME").value_or("");
    // An XDG_STATE_HOME of "state" and a HOME of "me" are both passed over, leaving the lookup to
    // decide.
    if (!absolute(home)) home = homeLookup().value_or("");
    if (home.empty()) return std::nullopt;
    return home + "/.local/state/vavirazav/window";
}

std::optional<std::string> readWindowState(const std::string& file) {
    return readSmallTextFile(file);
}

bool writeWindowState(const std::string& file, const std::string& text) {
    std::error_code error;
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    if (error) return false;
    return stage::FileUtils::getInstance()->writeStringToFile(text, file);
}

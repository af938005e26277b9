/*
 * Finds the path of one small text file of window state, and reads and writes text at a given
 * path.
 */
#include "app/desktop/window_state.h"

#include "stage/file_utils.h"

#include <filesystem>

std::optional<std::string> windowStateFile(Environment environment, HomeLookup homeLookup) {
    std::optional<std::string> state = environment("XDG_STATE_HOME");
    if (state && (state->empty() || state->front() != '/')) state.reset();
    if (!state) {
        std::optional<std::string> home = environment("HOME");
        if (!home || home->empty() || home->front() != '/') home = homeLookup();
        if (!home) return std::nullopt;
        // A home of /home/p gives /home/p/.local/state/vavirazav/window.
        state = *home + "/.local/state";
    }
    return *state + "/vavirazav/window";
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

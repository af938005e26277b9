/*
 * Works out the two folders from the options, the environment, the password database and the
 * user-dirs.dirs file, and creates none of them. The environment, home lookup and file reader come
 * in as function pointers, so desktopFolders can run on scripted answers. Each source is asked
 * only when the ones before it gave nothing usable, and a failure comes back in the error field
 * with both folders empty.
 */
#include "app/desktop/desktop_folders.h"

#include "stage/file_utils.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace {

std::string withSlash(std::string folder) {
    // Adds a slash only where none is there, so paths can be compared and joined; an empty folder
    // becomes "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool isAbsolute(const std::optional<std::string>& path) {
    return path && !path->empty() && path->front() == '/';
}

// An absolute value of the variable, or nothing.
std::optional<std::string> absoluteVariable(Environment environment, const char* name) {
    std::optional<std::string> value = environment(name);
    return isAbsolute(value) ? value : std::nullopt;
}

} // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> passwordDatabaseHome() {
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') return std::nullopt;
    // Copied at once, because getpwuid's entry may be overwritten by a later call.
    return std::string(entry->pw_dir);
}

std::optional<std::string> readSmallTextFile(const std::string& path) {
    constexpr std::size_t kLimit = 64 * 1024;
    const stage::FileRead file = stage::FileUtils::getInstance()->readFileAt(path, kLimit);
    if (file.status != stage::ReadStatus::Read) return std::nullopt;
    return file.data;
}

std::optional<std::string> documentsFromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        const std::size_t start = line.find_first_not_of(" \t");
        // The key has to be the first thing on the line after blanks, so a line commented out with
        // "#" does not match.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        const std::size_t open = start + key.size();
        // The value up to the closing quote, shell escapes undone.
        std::string value;
        bool closed = false;
        for (std::size_t i = open; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                // The character after a backslash is taken literally, so an escaped quote does not
                // end the value.
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        // The first line with the key decides: a bad value there ends the search, and later lines
        // are not tried.
        if (!closed) return std::nullopt;
        // With home /home/user, "$HOME/Docs" loses its first 5 characters and becomes
        // /home/user/Docs.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // Only an absolute folder other than the home folder itself is a documents folder.
        if (value.empty() || value.front() != '/' || withSlash(value) == withSlash(home))
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

DesktopFolders desktopFolders(const DesktopOptions& options, Environment environment,
                              HomeLookup homeLookup, TextFileReader readFile) {
    if (!options.dataDir.empty()) {
        // Made absolute now: the game must find its files again whatever folder it is in.
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(options.dataDir, error);
        if (error) return {{}, {}, "cannot make --data-dir absolute: " + error.message()};
        // Started in /tmp, --data-dir run gives /tmp/run/ and /tmp/run/Documents.
        const std::string folder = withSlash(absolute.lexically_normal());
        return {folder, folder + "Documents", {}};
    }
    std::optional<std::string> home = absoluteVariable(environment, "HOME");
    if (!home) home = homeLookup();
    const std::optional<std::string> data = absoluteVariable(environment, "XDG_DATA_HOME");
    std::optional<std::string> documents = absoluteVariable(environment, "XDG_DOCUMENTS_DIR");
    // The file is needed only without a usable variable, and its $HOME needs a known home folder.
    if (!documents && home) {
        const std::optional<std::string> config = absoluteVariable(environment, "XDG_CONFIG_HOME");
        const std::string file = (config ? *config : *home + "/.config") + "/user-dirs.dirs";
        if (const std::optional<std::string> text = readFile(file))
            documents = documentsFromUserDirs(*text, *home);
    }
    // A missing home is no trouble when both other folders are known. Past this check, each use of
    // *home below has a value.
    if (!home && (!data || !documents))
        return {
            {}, {}, "no home folder to keep the game's files in: set HOME or use --data-dir DIR"};
    return {withSlash(data ? *data : *home + "/.local/share") + "vavirazav/",
            documents ? *documents : *home + "/Documents",
            {}};
}

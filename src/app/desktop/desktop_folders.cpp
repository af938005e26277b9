#include "app/desktop/desktop_folders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string withSlash(std::string folder) {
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
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> passwordDatabaseHome() {
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/') return std::nullopt;
    return std::string(entry->pw_dir);
}

DesktopFolders desktopFolders(const DesktopOptions& options, Environment environment,
                              HomeLookup homeLookup) {
    if (!options.dataDir.empty()) {
        // Made absolute now: the game must find its files again whatever folder it is in.
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(options.dataDir, error);
        if (error) return {{}, {}, "cannot make --data-dir absolute: " + error.message()};
        const std::string folder = withSlash(absolute.lexically_normal());
        return {folder, folder + "Documents", {}};
    }
    std::optional<std::string> home = absoluteVariable(environment, "HOME");
    if (!home) home = homeLookup();
    const std::optional<std::string> data = absoluteVariable(environment, "XDG_DATA_HOME");
    const std::optional<std::string> documents = absoluteVariable(environment, "XDG_DOCUMENTS_DIR");
    if (!home && (!data || !documents))
        return {
            {}, {}, "no home folder to keep the game's files in: set HOME or use --data-dir DIR"};
    return {withSlash(data ? *data : *home + "/.local/share") + "vavirazav/",
            documents ? *documents : *home + "/Documents",
            {}};
}

std::string contentRoot(const DesktopOptions& options, const std::string& executablePath) {
    std::string root = options.content;
    if (root.empty()) {
        const auto slash = executablePath.find_last_of('/');
        root = (slash == std::string::npos ? "." : executablePath.substr(0, slash)) + "/content";
    }
    // A found file's path is looked up again as it stands, so a relative root would be
    // searched under itself.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(root, error);
    return error ? root : absolute.lexically_normal().string();
}

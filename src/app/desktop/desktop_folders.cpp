#include "app/desktop/desktop_folders.h"

#include <cstdlib>

namespace {

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

DesktopFolders desktopFolders(const DesktopOptions& options, Environment environment) {
    if (!options.dataDir.empty())
        return {withSlash(options.dataDir), withSlash(options.dataDir) + "Documents"};
    const std::string home = environment("HOME").value_or(".");
    const std::string data = environment("XDG_DATA_HOME").value_or(home + "/.local/share");
    const std::string documents = environment("XDG_DOCUMENTS_DIR").value_or(home + "/Documents");
    return {withSlash(data) + "vavirazav/", documents};
}

std::string contentRoot(const DesktopOptions& options, const std::string& executablePath) {
    if (!options.content.empty()) return options.content;
    const auto slash = executablePath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : executablePath.substr(0, slash);
    return folder + "/content";
}

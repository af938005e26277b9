#include "app/desktop/desktop_options.h"

#include <charconv>
#include <cstdlib>

namespace {

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::optional<int> positiveNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

} // namespace

DesktopOptions parseDesktopOptions(const std::vector<std::string>& arguments) {
    DesktopOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--host-ads") {
            options.ads = true;
        } else if (argument == "--host-eu") {
            options.eu = true;
        } else if (argument == "--data-dir" || argument == "--content" ||
                   argument == "--host-dpi") {
            if (!hasValue || arguments[i + 1].empty()) {
                options.error = argument + " needs a value";
                return options;
            }
            const std::string& value = arguments[++i];
            if (argument == "--data-dir") {
                options.dataDir = value;
            } else if (argument == "--content") {
                options.content = value;
            } else if (const auto dpi = positiveNumber(value)) {
                options.dpi = *dpi;
            } else {
                options.error = "--host-dpi needs a positive whole number, not " + value;
                return options;
            }
        }
    }
    return options;
}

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

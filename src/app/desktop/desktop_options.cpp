/*
 * Copies the switches into DesktopOptions, where an empty folder means the switch was not given;
 * folderOption keeps that meaning clear by refusing a switch with an empty value.
 */
#include "app/desktop/desktop_options.h"

#include <limits>

namespace {

std::string folderOption(const base::CommandLine& line, std::string_view name) {
    const std::string value = line.text(name).value_or("");
    if (line.has(name) && value.empty())
        throw base::UsageError("--" + std::string(name) + " needs a folder");
    return value;
}

} // namespace

DesktopOptions readDesktopOptions(const base::CommandLine& line) {
    DesktopOptions options;
    options.ads = line.has("host-ads");
    options.eu = line.has("host-eu");
    options.dataDir = folderOption(line, "data-dir");
    options.content = folderOption(line, "content");
    // The bounds keep the density positive and within int, so the cast loses nothing; the struct's
    // own 160 is the default.
    options.dpi =
        static_cast<int>(line.integer("host-dpi", 1, std::numeric_limits<int>::max(), options.dpi));
    return options;
}

#include "app/desktop/desktop_options.h"

#include <charconv>
#include <optional>

namespace {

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

/*
 * Turns the parsed command line into a DesktopOptions, starting from the struct's defaults. Bad
 * values are thrown as base::UsageError, while parseLocalDateTime only returns nothing and leaves
 * the message to its caller.
 */
#include "app/desktop/desktop_options.h"

#include <ctime>
#include <limits>

namespace {

std::string folderOption(const base::CommandLine& line, std::string_view name) {
    const std::string value = line.text(name).value_or("");
    // An empty value given on purpose is refused here, so later code can read an empty string as
    // "not given".
    if (line.has(name) && value.empty())
        throw base::UsageError("--" + std::string(name) + " needs a folder");
    return value;
}

} // namespace

std::optional<long long> parseLocalDateTime(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character wanted at each position, where '0' stands for any digit.
        const char want = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (want == '0' ? !digit : text[i] != want) return std::nullopt;
    }
    // The loop above has proved these positions to be digits, so nothing is checked again.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    std::tm local{};
    // tm counts years from 1900 and months from 0: 2026-12 is stored as 126 and 11.
    local.tm_year = number(0, 4) - 1900;
    local.tm_mon = number(5, 2) - 1;
    local.tm_mday = number(8, 2);
    local.tm_hour = number(11, 2);
    local.tm_min = number(14, 2);
    local.tm_sec = number(17, 2);
    // A negative value has mktime work out whether summer time applies on that date.
    local.tm_isdst = -1;
    // mktime rewrites its argument, so the fields as asked are kept for comparison. A time skipped
    // when the clocks go forward comes back with another hour and is refused too.
    const std::tm asked = local;
    const std::time_t seconds = std::mktime(&local);
    // mktime carries an impossible field over (the 31st of April is the 1st of May): refused.
    if (seconds == -1 || local.tm_mday != asked.tm_mday || local.tm_mon != asked.tm_mon ||
        local.tm_year != asked.tm_year || local.tm_hour != asked.tm_hour ||
        local.tm_min != asked.tm_min || local.tm_sec != asked.tm_sec)
        return std::nullopt;
    return static_cast<long long>(seconds);
}

DesktopOptions readDesktopOptions(const base::CommandLine& line) {
    DesktopOptions options;
    options.ads = line.has("host-ads");
    options.verbose = line.has("verbose");
    options.eu = line.has("host-eu");
    options.dataDir = folderOption(line, "data-dir");
    options.content = folderOption(line, "content");
    // The limits are those of a positive int, so the cast loses nothing.
    options.dpi =
        static_cast<int>(line.integer("host-dpi", 1, std::numeric_limits<int>::max(), options.dpi));
    if (const auto date = line.text("date")) {
        options.date = parseLocalDateTime(*date);
        if (!options.date)
            throw base::UsageError("--date takes a local date and time, 2026-12-26T18:04:11: " +
                                   *date);
    }
    return options;
}

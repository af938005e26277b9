/*
 * Turns command-line text into checked host settings; a malformed size throws instead of falling
 * back to the default.
 */
#include "stage/sdl/host_options.h"

#include <charconv>

namespace stage::sdl {

namespace {

std::optional<int> parsePositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end means trailing characters, so "960p" fails, as do an empty text and
    // a number too large for an int.
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

} // namespace

std::optional<Size> parseWindowSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parsePositive(text.substr(0, x));
    // Cut at the first x, so "540x960x2" leaves "960x2" as the height and is refused.
    const auto height = parsePositive(text.substr(x + 1));
    if (!width || !height || *width > 16384 || *height > 16384) return std::nullopt;
    return Size{static_cast<float>(*width), static_cast<float>(*height)};
}

HostOptions readHostOptions(const base::CommandLine& line) {
    HostOptions options;
    if (const auto text = line.text("size")) {
        const auto size = parseWindowSize(*text);
        if (!size)
            throw base::UsageError("--size must be WxH such as 540x960, not '" + *text + "'");
        options.size = *size;
        options.sizeGiven = true;
    }
    options.frames = static_cast<int>(line.integer("frames", 1, 1'000'000'000, 0));
    options.screenshot = line.text("screenshot").value_or("");
    // An explicit --offscreen wins even when --window is given too.
    options.offscreen =
        line.has("offscreen") || (!options.screenshot.empty() && !line.has("window"));
    return options;
}

} // namespace stage::sdl

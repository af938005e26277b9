#include "stage/sdl/host_options.h"

#include <charconv>

namespace stage::sdl {

namespace {

std::optional<int> parsePositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

} // namespace

std::optional<Size> parseWindowSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parsePositive(text.substr(0, x));
    const auto height = parsePositive(text.substr(x + 1));
    if (!width || !height || *width > 16384 || *height > 16384) return std::nullopt;
    return Size{static_cast<float>(*width), static_cast<float>(*height)};
}

HostOptions parseHostOptions(int argc, const char* const* argv) {
    HostOptions options;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue) {
            const auto size = parseWindowSize(argv[++i]);
            if (!size)
                options.error = std::string("bad --size ") + argv[i] + " (expected WxH)";
            else
                options.size = *size;
            options.sizeGiven = true;
        } else if (arg == "--frames" && hasValue) {
            const auto frames = parsePositive(argv[++i]);
            if (!frames)
                options.error = std::string("bad --frames ") + argv[i];
            else
                options.frames = *frames;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--window") {
            window = true;
        } else {
            options.rest.emplace_back(arg);
        }
    }
    if (!options.screenshot.empty() && !window) options.offscreen = true;
    return options;
}

} // namespace stage::sdl

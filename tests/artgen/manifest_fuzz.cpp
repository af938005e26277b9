// Any text given as a manifest is either read or refused with a message; never a crash.
#include "manifest.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<art::FrameSpec> frames;
    std::string error;
    const bool ok =
        art::parseManifest(std::string(reinterpret_cast<const char*>(data), size), frames, error);
    if (ok == error.empty() && (ok || frames.size() <= size)) return 0;
    __builtin_trap();
}

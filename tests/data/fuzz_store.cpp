// Any bytes as a store file: parsing never fails, and what was read saves and reloads to the
// very same store, with no line skipped the second time.
#include "data/config_manager.h"

#include <cstdlib>

namespace {

struct Nowhere : StorageLocations {
    std::string internalSavePath() const override { return "/nonexistent-vav-folder/"; }
    bool hasExternalPermission() override { return false; }
    std::string externalSavePathPrefix() override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Nowhere storage;
    ConfigManager first(storage);
    first.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : first.entries()) {
        if (key.find_first_of(std::string_view("=\r\n\0", 4)) != std::string::npos) std::abort();
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) std::abort();
        if (key.size() + 1 + value.size() > 127) std::abort();
    }
    const std::string saved = first.serialise();
    ConfigManager second(storage);
    if (second.parse(saved) != 0) std::abort();
    if (second.entries() != first.entries() || second.serialise() != saved) std::abort();
    return 0;
}

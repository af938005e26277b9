// Any bytes as a language file: a clean load (maybe of nothing), never a crash or a hang.
#include "data/zanty_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    ZantyText text;
    text.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const char* id : {"play", "opponent1", ""}) {
        const std::string& found = text.findString(id);
        if (text.size() == 0 && !found.empty()) std::abort();
    }
    return 0;
}

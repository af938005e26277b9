// Any bytes as the lines a manager sends: the brain answers every line with whole lines, never
// plays a taken cell or off the board, and keeps a game whose moves can be played.
#include "gomocup_brain.h"

#include <cstdlib>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    BrainOptions options;
    options.opponent = 1; // the quickest character: the protocol is what is tested
    GomocupBrain brain(options);
    std::string_view text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4096));
    int commands = 0;
    while (!text.empty() && !brain.ended() && commands++ < 60) {
        const std::size_t end = text.find('\n');
        for (const std::string& answer : brain.handle(text.substr(0, end)))
            if (answer.find('\n') != std::string::npos) std::abort();
        const std::set<int> cells(brain.moves().begin(), brain.moves().end());
        if (cells.size() != brain.moves().size()) std::abort();
        for (const int cell : cells)
            if (cell < 0 || cell % 20 >= 15 || cell / 20 >= 15) std::abort();
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}

// Any bytes as a board-design file: a clean load (maybe of nothing), never a crash or a hang;
// the designs read are numbered without gaps.
#include "data/board_manager.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const BoardDesigns designs =
        parseBoardDesigns(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < designs.boards.size(); ++i)
        if (!designs.boards.contains("board-" + std::to_string(i))) std::abort();
    return 0;
}

// Fuzzes what a person types: option words, move lists and the lines of a game in the
// terminal. Nothing typed may crash the tool, and every move that parses names itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "engine/move_notation.h"
#include "play_session.h"

namespace {

constexpr int kBoards[] = {3, 4, 5, 6, 15, 42};

void checkMoves(const std::string& text, int board) {
    if (const auto move = parseMove(text, board)) {
        if (parseMove(moveName(*move, board), board) != move) std::abort();
    }
    if (const auto moves = parseMoveList(text, board)) {
        for (const int m : *moves)
            if (!parseMove(moveName(m, board), board)) std::abort();
    }
}

void checkArguments(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    try {
        const base::CommandLine args(words, {"board", "seed"}, {"quick"});
        (void)args.integer("board", 3, 15, 3);
        (void)args.integer("seed", 0, 0xFFFFFFFFll, 1);
    } catch (const base::UsageError&) {
    }
}

// Two people on a small board: every line goes through the game loop without a search,
// except "hint", which the 3x3 board keeps short.
void checkPlay(const std::string& text) {
    cli::PlayOptions options;
    options.twoPlayers = true;
    options.seed = 1;
    std::istringstream in(text);
    std::ostringstream out;
    if (cli::runPlay(options, in, out) != 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkMoves(text, kBoards[data[0] % 6]);
    checkArguments(text);
    if ((data[0] & 0x80) != 0) checkPlay(text);
    return 0;
}

// pbrain-vavirazav: the game's engine as a Gomocup brain on standard input and output.
#include "base/command_line.h"
#include "gomocup_brain.h"
#include "version.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: pbrain-vavirazav [--opponent 1..12 | --think] [--seed N] [--game-seed N]\n"
    "A Gomocup brain: 15x15, exactly five in a row (rule 1) or five or more (rule 0,\n"
    "freestyle). It plays opponent N of the game (default 12, the strongest), or with\n"
    "--think opponent 12's way of searching for as long as the manager's clock allows.\n"
    "--seed and --game-seed set the engine's random generators (1).\n";

} // namespace

int main(int argc, char** argv) {
    // Help and version are looked for in every word before any parsing, so "--opponent 99 --help"
    // still prints the usage and exits with 0 instead of failing on the range.
    const std::vector<std::string> words = base::argumentWords(argc, argv);
    for (const std::string& word : words) {
        if (word == "-h" || word == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (word == "--version") {
            std::printf("pbrain-vavirazav %s\n", kVavVersion);
            return 0;
        }
    }
    BrainOptions options;
    try {
        const base::CommandLine line(words, {"opponent", "seed", "game-seed"}, {"think"});
        options.opponent = static_cast<int>(line.integer("opponent", 1, 12, options.opponent));
        options.think = line.has("think");
        // With --think the opponent therefore stays at its default of 12, the profile that mode
        // searches with.
        if (options.think && line.has("opponent"))
            throw base::UsageError("--think plays opponent 12's way; it takes no --opponent");
        // The upper bound is the largest 32-bit value, so the cast loses nothing. This seed may be
        // 0, while the game's starts at 1.
        options.seed = static_cast<std::uint32_t>(line.integer("seed", 0, 0xFFFFFFFFll, 1));
        options.gameSeed =
            static_cast<std::uint32_t>(line.integer("game-seed", 1, 0xFFFFFFFFll, 1));
    } catch (const base::UsageError& error) {
        std::fprintf(stderr, "pbrain-vavirazav: %s (try --help)\n", error.what());
        return base::kUsageExitStatus;
    }
    GomocupBrain brain(options);
    std::string line;
    // The end is tested before the read, so after END no further line is waited for. Closed input
    // stops the loop too.
    while (!brain.ended() && std::getline(std::cin, line)) {
        for (const std::string& answer : brain.handle(line)) std::cout << answer << '\n';
        // The manager waits for the reply before it sends more, so each answer is pushed out whole
        // before the next read.
        std::cout.flush();
    }
    return 0;
}

// vavirazav-cli: the game in a terminal, and tools that drive the engine from outside.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "commands.h"
#include "version.h"

namespace {

constexpr const char* kOverview =
    "usage: vavirazav-cli <command> [options]   (vavirazav-cli <command> --help for more)\n"
    "  play       a game in the terminal against a computer character or a second person\n"
    "  match      two computer characters against each other, or a round robin of all twelve\n"
    "  bench      timed calculations on fixed positions, with a behaviour signature\n"
    "  calc       one computer move for a position, with its search figures\n"
    "  hint       the hint the game gives for a position\n"
    "  plausible  the plausible-move list of a position\n"
    "  review     where a lost game was lost, and what would have held\n";

// Has to list the same words as dispatch. It is asked before dispatch runs, so that an unknown
// word is pointed to the general help and an error inside a command to that command's own help.
bool isCommand(const std::string& word) {
    for (const char* command : {"play", "match", "bench", "calc", "hint", "plausible", "review"})
        if (word == command) return true;
    return false;
}

// What the user typed for the command: "./play --terminal" when ./play started it
// (VAV_COMMAND), else the program and its command word.
std::string typedCommand(const std::string& command) {
    // A variable that is set but empty counts as unset. The result opens the error message and
    // also forms its help hint, so it must be something the user can type again.
    const char* typed = std::getenv("VAV_COMMAND");
    if (typed && *typed) return typed;
    return "vavirazav-cli " + command;
}

// Only match is given std::cerr, for its progress counter, so that redirecting standard output
// captures the results alone.
int dispatch(const std::string& command, cli::Words args) {
    if (command == "play") return cli::playCommand(args, std::cin, std::cout);
    if (command == "match") return cli::matchCommand(args, std::cout, std::cerr);
    if (command == "bench") return cli::benchCommand(args, std::cout);
    if (command == "calc") return cli::calcCommand(args, std::cout);
    if (command == "hint") return cli::hintCommand(args, std::cout);
    if (command == "plausible") return cli::plausibleCommand(args, std::cout);
    if (command == "review") return cli::reviewCommand(args, std::cout);
    // Reached only if isCommand accepts a word that has no branch above.
    throw base::UsageError("unknown command");
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // A call without a command is a usage error: the overview goes to standard error with the
    // usage status, while an explicit --help prints the same text to standard output and returns
    // 0.
    if (words.empty()) {
        std::cerr << kOverview;
        return base::kUsageExitStatus;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        std::cout << kOverview;
        return 0;
    }
    if (words[0] == "--version") {
        std::cout << "vavirazav-cli " << kVavVersion << "\n";
        return 0;
    }
    if (!isCommand(words[0])) {
        // Cut to 40 characters so that a long argument cannot flood the message.
        std::cerr << "vavirazav-cli: unknown command '" << words[0].substr(0, 40)
                  << "' (try vavirazav-cli --help)\n";
        return base::kUsageExitStatus;
    }
    try {
        // The span drops the command word and only refers to words, which outlives the call. Just
        // base::UsageError is caught below; other exceptions pass through.
        return dispatch(words[0], cli::Words(words).subspan(1));
    } catch (const base::UsageError& error) {
        const std::string typed = typedCommand(words[0]);
        std::cerr << typed << ": " << error.what() << " (try " << typed << " --help)\n";
        return base::kUsageExitStatus;
    }
}

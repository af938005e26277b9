/*
 * Turns the words typed after "play" into a PlayOptions and hands it, with the two streams, to
 * runPlay, whose return value becomes the exit status. A request for help is answered before any
 * other option is looked at. A combination or word that makes no sense leaves by a thrown
 * UsageError, so no game has started by then.
 */
#include <ostream>

#include "commands.h"
#include "common_options.h"
#include "play_session.h"

namespace cli {

namespace {

constexpr const char* kPlayHelp =
    "usage: vavirazav-cli play [--board 3|4|5|6|15] [--opponent 1..12 | --two-players]\n"
    "                          [--first you|them] [--seed N]\n"
    "A whole game in the terminal. Moves are typed as a column letter and a row number\n"
    "counted from the top (b2, h8); undo, hint, new, quit and help are commands.\n"
    "  --board        board size (default 3; 15 is Gomoku: exactly five in a row wins)\n"
    "  --opponent     the computer character (default 6)\n"
    "  --two-players  two people at one keyboard\n"
    "  --first        who moves first against the computer (default you)\n"
    "  --seed         makes the computer's moves repeat exactly\n";

} // namespace

int playCommand(Words words, std::istream& in, std::ostream& out) {
    const base::CommandLine args(words, {"board", "opponent", "first", "seed"},
                                 {"two-players", "help"});
    if (args.has("help")) {
        out << kPlayHelp;
        return 0;
    }
    PlayOptions options;
    options.boardCode = boardOption(args, false, 3);
    options.twoPlayers = args.has("two-players");
    // Presence counts, not value: "--two-players --opponent 6" is refused although 6 is also the
    // default.
    if (options.twoPlayers && (args.has("opponent") || args.has("first")))
        throw base::UsageError("--two-players takes neither --opponent nor --first");
    // The fallback is the value already in PlayOptions, so a new default is set there and in the
    // help text above.
    options.opponentId = static_cast<int>(args.integer("opponent", 1, 12, options.opponentId));
    const std::string first = args.text("first").value_or("you");
    if (first != "you" && first != "them")
        throw base::UsageError("--first must be you or them, not '" + first + "'");
    options.humanFirst = first == "you";
    // The seed stays unset unless it was typed, because an empty optional is what makes the
    // session take a fresh one from the clock.
    if (args.has("seed")) options.seed = seedOption(args, "seed", 1);
    return runPlay(options, in, out);
}

} // namespace cli

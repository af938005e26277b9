/*
 * Implements the calc, hint and plausible subcommands, which each answer a question about one
 * position given on the command line. They share a path: read the options, make an engine, replay
 * the moves with setUpOrFail, then compute and print. calc and hint print a ComputedMove through
 * printComputed, while plausible prepares a calculation but lists the generated moves instead of
 * searching. Bad options and unplayable moves leave as base::UsageError.
 */
#include <cstdio>
#include <ostream>

#include "commands.h"
#include "common_options.h"
#include "engine/move_notation.h"
#include "engine_driver.h"
#include "position_setup.h"

namespace cli {

namespace {

// Appended to the help of all three commands, so an option described here has to be accepted by
// each of them.
constexpr const char* kPositionHelp =
    "  --board      3, 4, 5, 6, 15, or 42 for the push variant\n"
    "  --moves      the moves that make the position, played in turn from X: h8,i9,...\n"
    "               (pushes as p1..p12)\n"
    "  --seed       seed of the engine's random generator, set after the moves (default 1)\n"
    "  --game-seed  seed of the new game (default 1)\n";

constexpr const char* kCalcHelp =
    "usage: vavirazav-cli calc --board B --moves M --level L --code 0xHEX [--flags F]\n"
    "                          [--seed S] [--game-seed G]\n"
    "Computes the move of a character of strength L and personality code 0xHEX for the\n"
    "side to move, and prints the move, whether it was picked without search, the\n"
    "iterations, the root children and the milliseconds, one per line.\n";

constexpr const char* kHintHelp =
    "usage: vavirazav-cli hint --board B --moves M [--seed S] [--game-seed G]\n"
    "Computes the hint the game gives the side to move: the hint character's move (level 10,\n"
    "code 0), unless it misses a win in one or a block of the opponent's win in one. Prints\n"
    "it as calc prints a move.\n";

constexpr const char* kPlausibleHelp =
    "usage: vavirazav-cli plausible --board B --moves M [--depth D] [--level L]\n"
    "                               [--code 0xHEX] [--flags F] [--seed S] [--game-seed G]\n"
    "                               [--engine-side 0|1]\n"
    "Prints the plausible moves for the side to move, best first, each with its\n"
    "plausibility, as the search sees them at depth D (default 0) when it calculates for\n"
    "the engine side (default: the side to move). The character (default the hint\n"
    "player: level 10, code 0) matters through its calculation flags.\n";

// The base list for calc and plausible. hintCommand names its own four options, because it accepts
// no level, code or flags.
const std::vector<std::string_view> kPositionOptions = {"board", "moves", "seed", "game-seed",
                                                        "level", "code",  "flags"};

// The character and calculation flags that a command hands to the engine.
struct Calculator {
    SCharacter character;
    int flags;
};

// Starts from the hint character and overwrites what the user gave. With required set, a missing
// level or code is an error; without it each is replaced independently, so --level 5 alone keeps
// the hint character's code.
Calculator calculatorOptions(const base::CommandLine& args, bool required) {
    Calculator c{kHintCharacter, kCalculationFlags};
    if (required || args.has("level"))
        c.character.level = static_cast<int>(args.requiredInteger("level", 0, 30));
    // The upper bound is the largest 32-bit value, so the narrowing cast loses nothing.
    if (required || args.has("code"))
        c.character.code =
            static_cast<std::uint32_t>(args.requiredInteger("code", 0, 0xFFFFFFFFll));
    // The range 0 to 31 admits any combination of the five lowest bits. The help of calc and
    // plausible writes the default out as a number, which has to follow kCalculationFlags.
    c.flags = static_cast<int>(args.integer("flags", 0, 31, kCalculationFlags));
    return c;
}

// Why the engine, set up to just before it, refused a move.
std::string refusalReason(CTicTacEngine& engine, const Position& position, int move) {
    // The order of the tests matters: a finished game is reported first, whatever the move, then a
    // move that does not fit the position. What remains is put down to a full history.
    if (gameResult(engine) != GameResult::InProgress) return "the game is already over";
    if (!isPlayableMove(engine, position.boardCode, move))
        return isPushBoard(position.boardCode) ? "that push may not follow the last one"
                                               : "its cell is taken";
    return "the game's record is full (" + std::to_string(kHistorySlots) + " moves)";
}

// Replays the position and turns a refusal into a usage error. The index counts from 0 and the
// message from 1, so a refused index of 2 is reported as move 3.
void setUpOrFail(CTicTacEngine& engine, const Position& position) {
    const int refused = setUpPosition(engine, position);
    if (refused < 0) return;
    const int move = position.moves[static_cast<std::size_t>(refused)];
    throw base::UsageError("move " + std::to_string(refused + 1) + " (" +
                           moveName(move, position.boardCode) +
                           ") cannot be played: " + refusalReason(engine, position, move));
}

const char* resultText(GameResult result) {
    switch (result) {
    case GameResult::SideZeroWon:
        return "X has won";
    case GameResult::SideOneWon:
        return "O has won";
    case GameResult::Drawn:
        return "it is drawn";
    // A game in progress leaves the switch and gets the text after it.
    case GameResult::InProgress:
        break;
    }
    return "it goes on";
}

// Works on a copy, so the shared list stays as it is. An empty extra adds no name, which is how
// calcCommand uses it.
std::vector<std::string_view> withExtra(std::string_view extra) {
    auto names = kPositionOptions;
    if (!extra.empty()) names.push_back(extra);
    return names;
}

void printComputed(const ComputedMove& computed, int boardCode, std::ostream& out) {
    out << "move: " << (computed.found ? moveName(computed.move.cell, boardCode) : "none") << '\n';
    out << "pickedWithoutSearch: " << (computed.pickedWithoutSearch ? 1 : 0) << '\n';
    out << "iterations: " << computed.iterations << '\n';
    out << "rootChildren: " << computed.rootChildren << '\n';
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.3f", computed.milliseconds);
    out << "ms: " << ms << '\n';
}

} // namespace

// Level and code are mandatory here, unlike in plausibleCommand, since the character is what is
// being asked about.
int calcCommand(Words words, std::ostream& out) {
    const base::CommandLine args(words, withExtra(""), {"help"});
    if (args.has("help")) {
        out << kCalcHelp << kPositionHelp << "  --flags      calculation flags (default 11)\n";
        return 0;
    }
    // Options are read before the engine is made, so a bad one ends the command before that large
    // allocation.
    const Position position = positionOptions(args);
    const Calculator calculator = calculatorOptions(args, true);
    const auto engine = makeEngine();
    setUpOrFail(*engine, position);
    printComputed(computeMove(*engine, calculator.character, calculator.flags), position.boardCode,
                  out);
    return 0;
}

int hintCommand(Words words, std::ostream& out) {
    const base::CommandLine args(words, {"board", "moves", "seed", "game-seed"}, {"help"});
    if (args.has("help")) {
        out << kHintHelp << kPositionHelp;
        return 0;
    }
    const Position position = positionOptions(args);
    const auto engine = makeEngine();
    setUpOrFail(*engine, position);
    // No character is passed, because computeHint leaves that choice to the engine's own hint
    // calculation.
    printComputed(computeHint(*engine), position.boardCode, out);
    return 0;
}

int plausibleCommand(Words words, std::ostream& out) {
    auto names = withExtra("depth");
    names.push_back("engine-side");
    const base::CommandLine args(words, names, {"help"});
    if (args.has("help")) {
        out << kPlausibleHelp << kPositionHelp << "  --flags      calculation flags (default 11)\n";
        return 0;
    }
    const Position position = positionOptions(args);
    const Calculator calculator = calculatorOptions(args, false);
    const int depth = static_cast<int>(args.integer("depth", 0, 9999, 0));
    const auto engine = makeEngine();
    setUpOrFail(*engine, position);
    // Read after the moves are played, because the default is the side to move in the resulting
    // position. After three moves played in turn from X that is side 1.
    const int engineSide =
        static_cast<int>(args.integer("engine-side", 0, 1, engine->state().sideToMove));
    // A finished game is an ordinary answer with status 0, and it returns before a calculation is
    // prepared.
    if (const GameResult result = gameResult(*engine); result != GameResult::InProgress) {
        out << "The game is over (" << resultText(result) << "): there are no moves.\n";
        return 0;
    }
    // Puts the character and its flags into effect for the generator. No Kv_CalculateMove follows,
    // so no search is run.
    engine->Kv_ReadyForCalculateMove(calculator.character.level, calculator.character.code, nullptr,
                                     calculator.flags);
    // Preparing a calculation resets the depth counter, so the depth is set afterwards; the
    // side is the one a calculation would take.
    engine->setSearchDepth(depth);
    engine->setEngineSide(engineSide);
    // The generator takes the address of a pointer, which an array cannot supply directly, hence
    // the separate list variable.
    CGameSpecificMove moves[kGridCells];
    CGameSpecificMove* list = moves;
    // moveScore(i) is read as the score of moves[i], so the list must be printed in the order it
    // was generated, without sorting it here.
    const int count = engine->Kv_GeneratePlausibleMoves(&list);
    for (int i = 0; i < count; ++i)
        out << moveName(moves[i].cell, position.boardCode) << ' ' << engine->moveScore(i) << '\n';
    return 0;
}

} // namespace cli

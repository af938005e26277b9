/*
 * Runs matches between computer characters and prints the tallies, for one pair or for every pair
 * of a round robin. Both modes first write the full schedule, let runGames play it, then walk the
 * outcomes in schedule order and credit each side's result to the character that held it. The
 * first move alternates, so side and character must be matched up again for each game.
 */
#include <cstdio>
#include <ostream>
#include <thread>

#include "commands.h"
#include "common_options.h"
#include "match_runner.h"
#include "round_robin.h"

namespace cli {

namespace {

constexpr const char* kMatchHelp =
    "usage: vavirazav-cli match --board B --a N --b M --games G [--seed S] [--jobs J]\n"
    "       vavirazav-cli match --board B --round-robin --games G [--seed S] [--jobs J]\n"
    "Computer character N against character M on board B (3, 4, 5, 6, 15), G games with the\n"
    "first move alternating (N first in the even games). --round-robin plays G games for\n"
    "every pair of the twelve characters and prints the table. Every game is reproducible\n"
    "from the seed (default 1) whatever the number of jobs (default: all cores).\n";

void printTally(const char* label, int opponent, const Tally& t, std::ostream& out) {
    char line[160];
    // snprintf limits the line to the buffer, cutting off the end if the numbers ever grow too
    // long.
    std::snprintf(line, sizeof line,
                  "%s opponent %d: %d wins, %d draws, %d losses; mean move %.2f ms over %d moves\n",
                  label, opponent, t.wins, t.draws, t.losses, t.meanMilliseconds(), t.moves);
    out << line;
}

int playPair(const base::CommandLine& args, int board, int games, std::uint32_t seed, int jobs,
             std::ostream& out, std::ostream& progress) {
    const int a = static_cast<int>(args.requiredInteger("a", 1, kOpponentCount));
    const int b = static_cast<int>(args.requiredInteger("b", 1, kOpponentCount));
    std::vector<ScheduledGame> schedule;
    // Even games have a on side 0, odd games b. The loop over the outcomes repeats this parity
    // test, so the two must change together.
    for (int i = 0; i < games; ++i)
        schedule.push_back(i % 2 == 0 ? ScheduledGame{{a, b}} : ScheduledGame{{b, a}});
    const auto outcomes = runGames(board, schedule, seed, jobs, progress);
    Tally tallies[2];
    for (int i = 0; i < games; ++i) {
        const bool aFirst = i % 2 == 0;
        // Side 0 of an even game is a, of an odd game b: if side 0 wins game 3, the win goes to
        // tallies[1]. The tallies are kept by role and not by opponent number, so a character can
        // also meet itself.
        addOutcome(outcomes[i], tallies[aFirst ? 0 : 1], tallies[aFirst ? 1 : 0]);
    }
    out << board << "x" << board << ": opponent " << a << " against opponent " << b << ", " << games
        << " games, seed " << seed << '\n';
    printTally("a:", a, tallies[0], out);
    printTally("b:", b, tallies[1], out);
    return 0;
}

// The column starts after the row, so each pair is scheduled once and nobody meets itself. Twelve
// characters make 12 * 11 / 2 = 66 pairs; with 10 games each that is 660 games in one run of
// runGames, sharing the threads across pairs.
int playRoundRobin(int board, int games, std::uint32_t seed, int jobs, std::ostream& out,
                   std::ostream& progress) {
    std::vector<ScheduledGame> schedule;
    std::vector<std::pair<int, int>> pairOf; // row and column character of each game
    for (int row = 1; row <= kOpponentCount; ++row)
        for (int column = row + 1; column <= kOpponentCount; ++column)
            for (int i = 0; i < games; ++i) {
                schedule.push_back(i % 2 == 0 ? ScheduledGame{{row, column}}
                                              : ScheduledGame{{column, row}});
                // Filled in step with schedule, one entry per game. The table counts characters
                // from 0, their ids from 1.
                pairOf.emplace_back(row - 1, column - 1);
            }
    const auto outcomes = runGames(board, schedule, seed, jobs, progress);
    RoundRobin table;
    table.boardCode = board;
    table.gamesPerPair = games;
    for (std::size_t g = 0; g < outcomes.size(); ++g) {
        const auto [row, column] = pairOf[g];
        // Each game is entered twice, once from either character's view: a win in
        // pairs[row][column] is a loss in pairs[column][row].
        Tally& rowTally = table.pairs[row][column];
        Tally& columnTally = table.pairs[column][row];
        // Read back from the schedule, adding 1 to return from table index to id.
        const bool rowFirst = schedule[g].opponents[0] == row + 1;
        addOutcome(outcomes[g], rowFirst ? rowTally : columnTally,
                   rowFirst ? columnTally : rowTally);
    }
    printRoundRobin(table, out);
    return 0;
}

} // namespace

int matchCommand(Words words, std::ostream& out, std::ostream& progress) {
    const base::CommandLine args(words, {"board", "a", "b", "games", "seed", "jobs"},
                                 {"round-robin", "help"});
    if (args.has("help")) {
        out << kMatchHelp;
        return 0;
    }
    const int board = requiredBoardOption(args, false);
    const int games = static_cast<int>(args.requiredInteger("games", 1, 1000000));
    const std::uint32_t seed = seedOption(args, "seed", 1);
    // hardware_concurrency may return 0 when the number is unknown; the default is then one job.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = static_cast<int>(args.integer("jobs", 1, 1024, cores));
    if (args.has("round-robin")) {
        // The round robin would ignore a chosen pair, so the mix is refused rather than half
        // obeyed.
        if (args.has("a") || args.has("b"))
            throw base::UsageError("--round-robin takes no --a or --b");
        return playRoundRobin(board, games, seed, jobs, out, progress);
    }
    return playPair(args, board, games, seed, jobs, out, progress);
}

} // namespace cli

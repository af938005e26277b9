// Runs the vavirazav-cli binary as a user would and checks what it prints and its exit status.

#include "shell_quote.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The status is the exit code, or -1 when the program could not be started or did not exit
// normally.
struct CliRun {
    int status;
    std::string output; // standard output and standard error together
};

// Runs the program through the shell. The input becomes the format string of printf inside single
// quotes, so callers write line ends as a backslash and n, and must not use a single quote or a
// percent sign. In the pipeline the shell's status is that of the last command, which is the
// program under test.
CliRun runCli(const std::string& arguments, const std::string& input = "") {
    std::string command;
    if (!input.empty()) command = "printf '" + input + "' | ";
    command += data_test::shellQuoted(VAV_CLI_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    char buffer[4096];
    // Reads until the program closes its output; only then is it waited for, so a long output
    // cannot block it on a full pipe.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    // This is a wait status, not the exit code, and has to be unpacked with the macros below.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A final newline adds no empty entry: "a\nb\n" gives two lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(CliBinary, BadArgumentsExitWithStatusTwoAndSayWhy) {
    const char* bad[] = {
        "",
        "fly",
        "play --board 7",
        "play --opponent 13",
        "play --first me",
        "play --two-players --opponent 3",
        "play --seed",
        "match --board 3 --a 1 --b 2",
        "match --board 3 --a 0 --b 2 --games 2",
        "match --board 42 --a 1 --b 2 --games 2",
        "match --board 3 --round-robin --a 1 --games 2",
        "bench --fast",
        "calc --board 3 --moves a1 --level 10",
        "calc --board 3 --moves a1,a1 --level 10 --code 0",
        "calc --board 3 --moves a1,a2,b1,b2,c1,c2 --level 10 --code 0",
        "calc --board 3 --moves a1 --level 10 --code 0x1g",
        "calc --board 15 --moves h8 --level 10 --code 0 --game-seed 0",
        "plausible --board 15 --moves z99",
        "plausible --board 42 --moves a1",
        "plausible --board 42 --moves p1,p9",
        "plausible --board 15 --depth -1",
    };
    for (const char* arguments : bad) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.status, 2) << arguments << "\n" << run.output;
        EXPECT_FALSE(run.output.empty()) << arguments;
        // Without a command the usage is shown; any other mistake is one line.
        if (*arguments) {
            // Counting newlines proves that the message is a single line and that it is ended
            // properly.
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        }
    }
}

// 227 pushes of a game on the push board that never ends: the last one is one too many for the
// game's record.
const char* const kPushesPastTheRecord =
    "p3,p1,p8,p6,p1,p5,p7,p7,p2,p11,p10,p9,p8,p3,p2,p9,p7,p7,p5,p2,p4,p2,p4,p4,p8,p4,"
    "p11,p10,p11,p6,p4,p10,p8,p12,p2,p2,p6,p5,p3,p6,p4,p3,p5,p8,p5,p3,p11,p3,p11,p11,"
    "p11,p11,p7,p5,p5,p3,p11,p11,p11,p11,p11,p1,p11,p11,p11,p3,p11,p11,p11,p11,p7,p8,"
    "p5,p3,p9,p11,p11,p3,p11,p11,p11,p11,p11,p1,p2,p5,p5,p3,p5,p5,p5,p5,p9,p8,p11,p8,"
    "p11,p1,p5,p3,p2,p1,p5,p1,p5,p8,p11,p11,p9,p8,p11,p11,p11,p3,p2,p11,p11,p11,p9,"
    "p5,p7,p1,p5,p5,p5,p5,p5,p3,p11,p1,p11,p3,p11,p1,p5,p5,p7,p8,p9,p5,p9,p11,p11,p1,"
    "p2,p11,p2,p3,p5,p3,p5,p5,p7,p5,p5,p3,p11,p1,p5,p3,p2,p1,p11,p3,p11,p1,p5,p5,p7,"
    "p8,p11,p11,p7,p8,p9,p5,p7,p8,p5,p5,p5,p1,p5,p8,p5,p5,p5,p5,p7,p11,p9,p5,p5,p3,"
    "p5,p5,p5,p3,p5,p5,p7,p8,p9,p11,p7,p5,p5,p5,p5,p1,p5,p5,p5,p3,p11,p8,p7,p5,p7,"
    "p11,p9,p3,p5,p5,p5,p5,p1";

TEST(CliBinary, RefusedMovesSayWhy) {
    struct Case {
        // Owns its text because one case is joined together at run time.
        std::string arguments;
        const char* reason;
    };
    // In the second case X holds a1, b1 and c1 after move 5 and has won, so move 6 is refused
    // although c2 is free.
    const Case cases[] = {
        {"calc --board 3 --moves a1,a1 --level 10 --code 0",
         "move 2 (a1) cannot be played: its cell is taken"},
        {"calc --board 3 --moves a1,a2,b1,b2,c1,c2 --level 10 --code 0",
         "move 6 (c2) cannot be played: the game is already over"},
        {"plausible --board 42 --moves p1,p9",
         "move 2 (p9) cannot be played: that push may not follow the last one"},
        {std::string("calc --board 42 --level 10 --code 0 --moves ") + kPushesPastTheRecord,
         "move 227 (p1) cannot be played: the game's record is full (226 moves)"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        // The text up to the first space is the subcommand: "calc --board 3" gives "calc", which
        // the message names twice.
        const std::string command = "vavirazav-cli " + c.arguments.substr(0, c.arguments.find(' '));
        EXPECT_EQ(run.output, command + ": " + c.reason + " (try " + command + " --help)\n");
    }
}

// X has a1, a2 and a3. Asking about a finished game is a valid question, so the status is 0 and
// not 2.
TEST(CliBinary, PlausibleOnAFinishedGameSaysSo) {
    const CliRun run = runCli("plausible --board 3 --moves a1,b1,a2,b2,a3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "The game is over (X has won): there are no moves.\n");
}

TEST(CliBinary, PlausibleScoresForTheSideToMoveUnlessToldOtherwise) {
    // O to move on a board where X threatens: deeper in the search the scores are taken for
    // the engine's side, so the two sides give different lists.
    const std::string position = "plausible --board 15 --moves h8,h9,i8,i9,j8 --depth 2";
    // Five moves have been played, so side 1 is to move; without the option the result must equal
    // the one for --engine-side 1.
    const CliRun own = runCli(position);
    EXPECT_EQ(own.output, runCli(position + " --engine-side 1").output);
    EXPECT_NE(own.output, runCli(position + " --engine-side 0").output);
    EXPECT_EQ(runCli(position + " --engine-side 2").status, 2);
}

TEST(CliBinary, ABadLineIsEchoedShort) {
    const CliRun run =
        runCli("play --board 3 --two-players", std::string(5000, 'z') + "\\nquit\\n");
    // The 5000 letters arrive as one line, of which 40 are echoed before the dots.
    EXPECT_NE(run.output.find("'" + std::string(40, 'z') + "...' is neither a move"),
              std::string::npos);
    // No run of 41 letters may occur, which shows that the long line is not repeated elsewhere in
    // the output either.
    EXPECT_EQ(run.output.find(std::string(41, 'z')), std::string::npos);
}

TEST(CliBinary, ReviewSaysWhereAGameWasLost) {
    // After move 6 X has h8, i8 and j8 in a row while O's stones stand far away in column a, so a3
    // is the move that failed to answer the three.
    const CliRun run = runCli("review --board 15 --moves h8,a1,i8,a2,j8,a3,k8,g8,l8");
    EXPECT_EQ(run.status, 0);
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // output begins; the same form is used in the tests below.
    EXPECT_EQ(run.output.rfind("After move 6 (a3) X could force a win by threats: ", 0),
              0u)
        << run.output;
    // A repeated cell and a missing move list are both usage errors.
    EXPECT_EQ(runCli("review --board 3 --moves a1,a1").status, 2);
    EXPECT_EQ(runCli("review --board 3").status, 2);
}

// A new subcommand has to be added to this list to be covered.
TEST(CliBinary, EverySubcommandHasHelp) {
    for (const char* command : {"play", "match", "bench", "calc", "hint", "plausible", "review"}) {
        const CliRun run = runCli(std::string(command) + " --help");
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.output.rfind("usage: vavirazav-cli " + std::string(command), 0), 0u)
            << run.output;
    }
}

TEST(CliBinary, HintBlocksWhereTheCharactersSearchAloneWouldNot) {
    // The hint character's search alone plays b3 here on most seeds; d5 is the only defence.
    const std::string position = "--board 6 --moves d2,a4,d3,d1,d4 --seed 1";
    // X holds d2, d3 and d4, and O already stands on d1, so d5 is the open end. Using at() makes
    // empty output fail the test with an exception.
    EXPECT_EQ(lines(runCli("hint " + position).output).at(0), "move: d5");
    // Same position and seed without the hint command: this shows that the block above does not
    // come from the plain search.
    EXPECT_NE(lines(runCli("calc --level 10 --code 0 " + position).output).at(0), "move: d5");
}

TEST(CliBinary, ScriptedTwoPlayerGameEndsInAWin) {
    const CliRun run =
        runCli("play --board 3 --two-players", "b2\\na1\\nz1\\nc1\\na3\\nc2\\na2\\nquit\\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("'z1' is neither a move"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("O wins with the line a1-a3."), std::string::npos) << run.output;
}

TEST(CliBinary, CalcPrintsOneFigurePerLine) {
    const CliRun run = runCli("calc --board 6 --moves c3,d4,d3 --level 10 --code 0 --seed 3");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto out = lines(run.output);
    // The exact count guards the fixed indexes used below.
    ASSERT_EQ(out.size(), 5u) << run.output;
    const char* keys[] = {"move: ", "pickedWithoutSearch: 0",
                          "iterations: ", "rootChildren: ", "ms: "};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(out[i].rfind(keys[i], 0), 0u) << out[i];
    // The offset is the length of "iterations: ", which is 12; "rootChildren: " takes 14.
    EXPECT_GT(std::stoi(out[2].substr(12)), 0);
    EXPECT_GT(std::stoi(out[3].substr(14)), 1);
    // The same seeds give the same move and iterations.
    const auto again =
        lines(runCli("calc --board 6 --moves c3,d4,d3 --level 10 --code 0 --seed 3").output);
    ASSERT_EQ(again.size(), 5u);
    // Stops before the fifth line, the elapsed time, which may differ between runs.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(again[i], out[i]);
}

// No moves are given, so the computer is asked for the opening move on an empty board.
TEST(CliBinary, CalcOpeningIsPickedWithoutSearch) {
    const auto out = lines(runCli("calc --board 15 --level 15 --code 0").output);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[1], "pickedWithoutSearch: 1");
    EXPECT_EQ(out[2], "iterations: 0");
}

TEST(CliBinary, PlausibleListsMovesBestFirst) {
    // On 3x3 every free cell stays in the list.
    const auto small = lines(runCli("plausible --board 3 --moves b2").output);
    // Nine cells less the one taken leave eight lines.
    EXPECT_EQ(small.size(), 8u);
    // A win in one is the only plausible move: the first winning cell in board order.
    const CliRun win = runCli("plausible --board 15 --moves h8,h9,i8,i9,j8,j9,k8,k9");
    ASSERT_EQ(win.status, 0);
    const auto winLines = lines(win.output);
    ASSERT_EQ(winLines.size(), 1u) << win.output;
    EXPECT_EQ(winLines[0].rfind("g8 ", 0), 0u) << win.output;
    // Values never increase down the list.
    const auto open = lines(runCli("plausible --board 15 --moves h8,h9,j9").output);
    // With fewer than two lines the comparison of neighbours would prove nothing.
    ASSERT_GE(open.size(), 2u);
    // Starts at 1073741824, so that the first value is compared with something far larger.
    int previous = 1 << 30;
    for (const auto& line : open) {
        // The value follows the first space, and stoi() stops by itself at whatever comes after
        // the number.
        const int value = std::stoi(line.substr(line.find(' ') + 1));
        EXPECT_LE(value, previous) << line;
        previous = value;
    }
}

TEST(CliBinary, MatchOfTwoGamesCountsBothSides) {
    const CliRun run = runCli("match --board 3 --a 1 --b 12 --games 2 --seed 4 --jobs 2");
    ASSERT_EQ(run.status, 0) << run.output;
    int w[2];
    int d[2];
    int l[2];
    int side = 0;
    for (const auto& line : lines(run.output)) {
        // The search starts at "opponent" because the line's own "a: " or "b: " also contains a
        // colon and a space. On other lines the result may be npos, but they are skipped before it
        // is used.
        const auto at = line.find(": ", line.find("opponent"));
        if (line.rfind("a: ", 0) != 0 && line.rfind("b: ", 0) != 0) continue;
        // Keeps a third matching line from writing past the two-element arrays.
        ASSERT_LT(side, 2);
        ASSERT_EQ(std::sscanf(line.c_str() + at + 2, "%d wins, %d draws, %d losses", &w[side],
                              &d[side], &l[side]),
                  3)
            << line;
        ++side;
    }
    ASSERT_EQ(side, 2) << run.output;
    EXPECT_EQ(w[0] + d[0] + l[0], 2);
    // Both lines describe the same two games, so a win of one player is a loss of the other and
    // the draws are equal.
    EXPECT_EQ(w[0], l[1]);
    EXPECT_EQ(d[0], d[1]);
    EXPECT_NE(run.output.find("2/2 games"), std::string::npos);
}

} // namespace

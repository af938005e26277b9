// The brain's side of the Gomocup protocol, as transcripts: what a manager sends, what comes
// back. A move is checked for what it must be (a free cell of the board); its value is the
// calc command's, which a test of its own compares.
#include "engine_driver.h"
#include "gomocup_brain.h"
#include "referee.h"
#include "shell_quote.h"
#include "threat_guard.h"
#include "version.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// An expected answer: the exact lines, or "MOVE" for one move on a free cell.
struct Step {
    std::string send;
    std::vector<std::string> expect;
};

const std::regex kMove("([0-9]|1[0-4]),([0-9]|1[0-4])");

// Plays the steps and checks every answer; the cells taken so far are tracked from the
// transcript itself.
void runTranscript(const char* title, const std::vector<Step>& steps, BrainOptions options = {}) {
    GomocupBrain brain(options);
    std::set<std::string> taken;
    for (const Step& step : steps) {
        const auto answer = brain.handle(step.send);
        const std::string where = std::string(title) + ": " + step.send;
        if (step.expect == std::vector<std::string>{"MOVE"}) {
            ASSERT_EQ(answer.size(), 1u) << where;
            EXPECT_TRUE(std::regex_match(answer[0], kMove)) << where << " -> " << answer[0];
            EXPECT_TRUE(taken.insert(answer[0]).second) << where << " played a taken cell";
        } else {
            EXPECT_EQ(answer, step.expect) << where;
        }
        if (step.send.rfind("TURN ", 0) == 0) taken.insert(step.send.substr(5));
        if (step.send == "RESTART" || step.send.rfind("START", 0) == 0) taken.clear();
    }
}

const std::vector<std::string> kOk{"OK"};
const std::vector<std::string> kNothing{};
const std::vector<std::string> kMoveAnswer{"MOVE"};

TEST(BrainProtocol, AWholeGameFromStartToEnd) {
    GomocupBrain brain({});
    EXPECT_EQ(brain.handle("START 15"), kOk);
    for (const char* info :
         {"INFO timeout_turn 1000", "INFO timeout_match 180000", "INFO time_left 180000",
          "INFO max_memory 83886080", "INFO game_type 1", "INFO rule 1", "INFO folder /tmp",
          "INFO evaluate 3,4", "INFO some_future_key 7"})
        EXPECT_EQ(brain.handle(info), kNothing) << info;
    // The opponent takes the first free cell in reading order, the brain answers, until a five
    // ends the game: every answer is a free cell, and the game ends with an exact five.
    std::vector<std::string> answer = brain.handle("BEGIN");
    bool over = false;
    while (!over) {
        ASSERT_EQ(answer.size(), 1u);
        if (answer[0] == "ERROR the game is over") break; // the brain's last move won
        ASSERT_TRUE(std::regex_match(answer[0], kMove)) << answer[0];
        std::vector<int> owner(400, 0);
        for (std::size_t i = 0; i < brain.moves().size(); ++i)
            owner[static_cast<std::size_t>(brain.moves()[i])] = static_cast<int>(i % 2) + 1;
        over = makesExactlyFive(owner, brain.moves().back());
        int cell = 0;
        while (owner[static_cast<std::size_t>(cell)] != 0 || cell % 20 >= 15) ++cell;
        answer =
            brain.handle("TURN " + std::to_string(cell % 20) + "," + std::to_string(cell / 20));
        if (answer.empty()) {
            owner[static_cast<std::size_t>(cell)] = 2;
            EXPECT_TRUE(makesExactlyFive(owner, cell)) << "silence only after the opponent's five";
            over = true;
        }
    }
    EXPECT_GE(brain.moves().size(), 9u);
    EXPECT_EQ(brain.handle("END"), kNothing);
    EXPECT_TRUE(brain.ended());
}

TEST(BrainProtocol, Transcripts) {
    runTranscript("turns", {{"START 15", kOk},
                            {"TURN 7,7", kMoveAnswer},
                            {"TURN 8,8", kMoveAnswer},
                            {"TURN 6,6", kMoveAnswer}});
    runTranscript("board with both sides' stones, the brain to move second",
                  {{"START 15", kOk},
                   {"BOARD", kNothing},
                   {"7,7,2", kNothing},
                   {"8,7,1", kNothing},
                   {"7,8,2", kNothing},
                   {"DONE", kMoveAnswer},
                   {"TURN 0,0", kMoveAnswer}});
    runTranscript("board with as many stones each: the brain began", {{"START 15", kOk},
                                                                      {"BOARD", kNothing},
                                                                      {"7,7,1", kNothing},
                                                                      {"8,8,2", kNothing},
                                                                      {"done", kMoveAnswer}});
    // Six in a row wins nothing under exactly five: the game goes on from that board.
    runTranscript("board holding an opponent's six", {{"START 15", kOk},
                                                      {"BOARD", kNothing},
                                                      {"0,0,2", kNothing},
                                                      {"1,0,2", kNothing},
                                                      {"2,0,2", kNothing},
                                                      {"3,0,2", kNothing},
                                                      {"4,0,2", kNothing},
                                                      {"5,0,2", kNothing},
                                                      {"7,7,1", kNothing},
                                                      {"9,9,1", kNothing},
                                                      {"11,7,1", kNothing},
                                                      {"7,11,1", kNothing},
                                                      {"12,12,1", kNothing},
                                                      {"DONE", kMoveAnswer}});
    runTranscript("takeback and restart", {{"START 15", kOk},
                                           {"TURN 7,7", kMoveAnswer},
                                           {"TAKEBACK 7,7", kOk},
                                           {"RESTART", kOk},
                                           {"BEGIN", kMoveAnswer},
                                           {"END", kNothing}});
    runTranscript("about", {{"ABOUT",
                             {"name=\"VavIraZav\", version=\"" + std::string(kVavVersion) +
                              "\", author=\"Quenra\", country=\"EU\", "
                              "www=\"https://quenra.example/vavirazav\", "
                              "rules=\"1 exactly five, 0 freestyle\""}}});
}

// Freestyle (rule 0): five or more wins, so a six is the brain's win; under rule 1 the same
// stone would win nothing.
TEST(BrainProtocol, InFreestyleASixWins) {
    GomocupBrain brain({});
    EXPECT_EQ(brain.handle("START 15"), kOk);
    EXPECT_EQ(brain.handle("INFO rule 0"), kNothing);
    for (const char* line : {"BOARD", "0,0,1", "1,0,1", "2,0,1", "4,0,1", "5,0,1", "7,7,2", "9,9,2",
                             "11,7,2", "7,11,2", "12,12,2", "13,5,2"})
        EXPECT_EQ(brain.handle(line), kNothing) << line;
    EXPECT_EQ(brain.handle("DONE"), (std::vector<std::string>{"3,0"}));
    EXPECT_EQ(brain.handle("TURN 9,10"), (std::vector<std::string>{"ERROR the game is over"}));
    // Five or more on a BOARD is a game already over.
    EXPECT_EQ(brain.handle("START 15"), kOk);
    for (const char* line : {"BOARD", "0,0,2", "1,0,2", "2,0,2", "3,0,2", "4,0,2", "5,0,2", "7,7,1",
                             "9,9,1", "11,7,1", "7,11,1", "12,12,1"})
        brain.handle(line);
    EXPECT_EQ(brain.handle("DONE"),
              (std::vector<std::string>{"ERROR the position holds five or more in a row"}));
}

TEST(BrainProtocol, EveryRefusalSaysWhyAndTheBrainGoesOn) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"START 20"}, "ERROR only 15x15 boards are played, not 20x20"},
        {{"START"}, "ERROR START needs the board size"},
        {{"RECTSTART 15,20"}, "ERROR only square 15x15 boards are played"},
        {{"TURN 7,7"}, "ERROR no game: START 15 first"},
        {{"START 15", "INFO rule 4"},
         "ERROR only rule 1 (exactly five in a row) and rule 0 (five or more) are played, not "
         "rule 4"},
        {{"START 15", "INFO timeout_turn soon"}, "ERROR INFO timeout_turn needs a whole number"},
        {{"START 15", "INFO max_memory 1000"}, ""}, // checked by prefix below
        {{"START 15", "TURN 15,3"}, "ERROR 15,3 is off the board"},
        {{"START 15", "TURN a,b"}, "ERROR TURN needs x,y"},
        {{"START 15", "TURN 1,2,3"}, "ERROR TURN needs x,y"},
        {{"START 15", "BOARD", "3,3,1", "4,4,1", "DONE"},
         "ERROR impossible position: 2 own and 0 opposing stones"},
        {{"START 15", "BOARD", "3,3,1", "3,3,2", "DONE"}, "ERROR BOARD names 3,3 twice"},
        {{"START 15", "BOARD", "3,3,7", "DONE"},
         "ERROR BOARD lines are x,y,1 for own and x,y,2 for theirs"},
        {{"START 15", "BOARD", "0,0,2", "1,0,2", "2,0,2", "3,0,2", "4,0,2", "0,5,1", "1,5,1",
          "2,5,1", "3,5,1", "DONE"},
         "ERROR the position holds exactly five in a row"},
        {{"START 15", "TAKEBACK 3,3"}, "ERROR no stone at 3,3"},
        {{"START 15", "FLY 3"}, "UNKNOWN FLY is not a command of this brain"},
    };
    for (const auto& [lines, expected] : cases) {
        GomocupBrain brain({});
        std::vector<std::string> last;
        for (const std::string& line : lines) last = brain.handle(line);
        ASSERT_EQ(last.size(), 1u) << lines.back();
        if (expected.empty())
            EXPECT_EQ(last[0].rfind("ERROR this brain needs ", 0), 0u) << last[0];
        else
            EXPECT_EQ(last[0], expected);
        // The refusal left the game as it was: a new game still starts and plays.
        EXPECT_EQ(brain.handle("START 15"), kOk) << lines.back();
        const auto move = brain.handle("BEGIN");
        ASSERT_EQ(move.size(), 1u);
        EXPECT_TRUE(std::regex_match(move[0], kMove)) << move[0];
    }
    // A taken cell, and a game that is over.
    GomocupBrain brain({});
    brain.handle("START 15");
    const std::string first = brain.handle("BEGIN").at(0);
    EXPECT_EQ(brain.handle("TURN " + first),
              std::vector<std::string>{"ERROR " + first + " is taken"});
    EXPECT_EQ(brain.handle("BEGIN"), std::vector<std::string>{"ERROR BEGIN needs an empty board"});
}

// The brain's moves are the calc command's for the same position, character and seeds.
TEST(BrainProtocol, PlaysTheCharactersMovesAsTheCalcCommandDoes) {
    for (const int opponent : {1, 6, 12}) {
        BrainOptions options;
        options.opponent = opponent;
        options.seed = 77;
        options.gameSeed = 5;
        GomocupBrain brain(options);
        brain.handle("START 15");
        for (const char* turn : {"7,7", "8,6", "9,9"}) {
            const auto answer = brain.handle(std::string("TURN ") + turn);
            ASSERT_EQ(answer.size(), 1u);
            // The position before the brain's answer, in the command-line notation.
            std::string position;
            for (std::size_t i = 0; i + 1 < brain.moves().size(); ++i) {
                const int cell = brain.moves()[i];
                position += (position.empty() ? "" : ",") + std::string(1, char('a' + cell % 20)) +
                            std::to_string(cell / 20 + 1);
            }
            const SCharacter character = *cli::opponentCharacter(15, opponent);
            const std::string command = data_test::shellQuoted(VAV_CLI_PATH) +
                                        " calc --board 15 --moves " + position + " --level " +
                                        std::to_string(character.level) + " --code " +
                                        std::to_string(character.code) + " --seed 77 --game-seed 5";
            FILE* pipe = popen(command.c_str(), "r");
            ASSERT_NE(pipe, nullptr);
            char line[256] = {};
            std::string calcMove;
            while (std::fgets(line, sizeof line, pipe))
                if (std::string(line).rfind("move: ", 0) == 0) calcMove = std::string(line + 6);
            pclose(pipe);
            while (!calcMove.empty() && (calcMove.back() == '\n')) calcMove.pop_back();
            const int cell = brain.moves().back();
            const std::string brainMove =
                std::string(1, char('a' + cell % 20)) + std::to_string(cell / 20 + 1);
            EXPECT_EQ(brainMove, calcMove) << "opponent " << opponent << " after " << position;
        }
    }
}

} // namespace

namespace {

int at(int x, int y) {
    return y * 20 + x;
}

// The thinking brain plays a win by continuous fours at once, and keeps clear of a move that
// gives the opponent one.
TEST(ThinkingBrain, PlaysAWinByFoursAndStopsTheOpponentsOne) {
    BrainOptions options;
    options.think = true;
    GomocupBrain brain(options);
    brain.handle("START 15");
    brain.handle("INFO timeout_turn 0"); // no search time: only the fours decide
    for (const char* line : {"BOARD", "3,3,1", "4,3,1", "5,3,1", "0,14,2", "9,9,2", "14,0,2"})
        EXPECT_TRUE(brain.handle(line).empty());
    const auto answer = brain.handle("DONE");
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0], "DEBUG a win by threats");
    EXPECT_TRUE(answer[1] == "2,3" || answer[1] == "6,3") << answer[1] << ": an open four";

    // The opponent's open three: a move far away lets it win by fours; blocking an end does not.
    const std::vector<int> moves = {at(0, 14), at(3, 3), at(14, 14), at(4, 3), at(14, 0), at(5, 3)};
    const ThreatBoard board = threatBoardOf(moves); // black to move, against white's three
    const auto later = std::chrono::steady_clock::now() + std::chrono::hours(1);
    EXPECT_TRUE(letsOpponentWinByThreats(board, at(10, 10), 4000));
    EXPECT_FALSE(letsOpponentWinByThreats(board, at(2, 3), 4000));
    EXPECT_EQ(firstSafeMove(board, {at(10, 10), at(11, 11), at(6, 3)}, 4000, later), at(6, 3));
    EXPECT_EQ(firstSafeMove(board, {at(10, 10)}, 4000, later), -1);
    EXPECT_EQ(firstSafeMove(board, {at(6, 3)}, 4000, std::chrono::steady_clock::now()), -1)
        << "past the deadline nothing more is tried";
}

// The searches for fours fit the time left: a share of it, never past the deadline.
TEST(ThinkingBrain, TheGuardsSearchesFitTheTimeLeft) {
    const auto now = std::chrono::steady_clock::now();
    EXPECT_EQ(positionsBefore(now - std::chrono::milliseconds(1), 0.5, 4000), 0);
    EXPECT_EQ(positionsBefore(now + std::chrono::hours(1), 0.5, 4000), 4000);
    const int tenth = positionsBefore(now + std::chrono::milliseconds(100), 0.1, 4000);
    const int half = positionsBefore(now + std::chrono::milliseconds(100), 0.5, 4000);
    EXPECT_GT(tenth, 0);
    EXPECT_LE(tenth * 40, 10'000) << "a tenth of 100 ms at 40 us a position at most";
    EXPECT_GT(half, 4 * tenth);
    EXPECT_EQ(positionsBefore(now + std::chrono::microseconds(500), 0.5, 4000), 0)
        << "too little time for a search worth making";
}

// Short of time (under 50 ms on the match clock) the brain answers without a search.
TEST(ThinkingBrain, ShortOfTimeItAnswersWithoutASearch) {
    BrainOptions options;
    options.think = true;
    GomocupBrain brain(options);
    brain.handle("START 15");
    brain.handle("INFO timeout_match 60000");
    brain.handle("INFO time_left 30");
    const auto answer = brain.handle("TURN 7,7");
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0], "DEBUG no time to search: the most plausible move");
    EXPECT_TRUE(std::regex_match(answer[1], kMove)) << answer[1];
    EXPECT_EQ(brain.moves().size(), 2u);
}

} // namespace

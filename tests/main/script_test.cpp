// The script format of the headless game, and the program run as a tester runs it.

#include "app/desktop/data_folder_lock.h"
#include "main/game_options.h"
#include "main/script.h"
#include "main/script_recorder.h"
#include "shell_quote.h"
#include "temp_folder.h"
#include "version.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace {

using Kind = ScriptStep::Kind;

TEST(Script, ReadsEveryStep) {
    const ParsedScript script =
        parseScript("# comment\n\nwait 250\nwait-turn\ntap 0.5 0.25\n"
                    "tap-cell c3\ntap-node replay\nkey back\nbackground\n"
                    "foreground\nscreenshot out.png\nresize 1366x768\nlocate play\nquit\n");
    ASSERT_EQ(script.error, "");
    // Must stop the test on failure, since the checks below index the steps up to 11.
    ASSERT_EQ(script.steps.size(), 12u);
    EXPECT_EQ(script.steps[0].kind, Kind::Wait);
    EXPECT_EQ(script.steps[0].milliseconds, 250);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[2].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(script.steps[2].y, 0.25f);
    EXPECT_EQ(script.steps[3].text, "c3");
    EXPECT_EQ(script.steps[4].text, "replay");
    EXPECT_EQ(script.steps[8].text, "out.png");
    EXPECT_EQ(script.steps[9].kind, Kind::Resize);
    EXPECT_EQ(script.steps[9].width, 1366);
    EXPECT_EQ(script.steps[9].height, 768);
    EXPECT_EQ(script.steps[10].kind, Kind::Locate);
    EXPECT_EQ(script.steps[10].text, "play");
    EXPECT_EQ(script.steps[11].kind, Kind::Quit);
}

TEST(Script, NamesTheFirstLineThatIsNoStep) {
    // Lines are counted from 1. The parser knows no board, so z9 fails here as no cell at all,
    // while a cell that is merely off the current board is refused later, when the step runs. A
    // word that takes no argument, such as quit, is no step once something follows it.
    const std::pair<const char*, const char*> cases[] = {
        {"wait-turn\njump 3\n", "line 2: not a step: jump"},
        {"wait -5\n", "line 1: wait takes a number of milliseconds"},
        {"tap 1.5 0\n", "line 1: tap takes two fractions of the window, 0 to 1"},
        {"tap-cell z9\n", "line 1: tap-cell takes a cell such as c3"},
        {"key f13\n", "line 1: key takes a key's name: back, enter, space, tab, shift+tab, left, "
                      "right, up, down, home, end, w, a, s, d, u, h, r, n, c, ctrl+n, ctrl+z, "
                      "ctrl+q or f1"},
        {"key\n", "line 1: key takes a key's name: back, enter, space, tab, shift+tab, left, "
                  "right, up, down, home, end, w, a, s, d, u, h, r, n, c, ctrl+n, ctrl+z, "
                  "ctrl+q or f1"},
        {"screenshot\n", "line 1: screenshot takes a file name"},
        {"locate\n", "line 1: locate takes a cell such as c3 or a node's name"},
        {"resize 1366\n", "line 1: resize takes a window size from 80x80 to 4096x4096, such as "
                          "1366x768"},
        {"resize 8000x600\n", "line 1: resize takes a window size from 80x80 to 4096x4096, "
                              "such as 1366x768"},
        {"quit now\n", "line 1: not a step: quit"},
    };
    // The whole message is compared, so a key added to the game changes the two expected lists of
    // key names as well.
    for (const auto& [text, error] : cases) EXPECT_EQ(parseScript(text).error, error) << text;
}

TEST(ScriptRecorder, WritesWhatThePlayerDidAsAScriptThatReplays) {
    std::ostringstream out;
    std::int64_t millis = 5000;
    // The recorder reads the time through this lambda, which holds millis by reference, so adding
    // to millis is what makes time pass. The clock starts at 5000 and the first wait comes out as
    // 1200: waits are measured from the recorder's creation, not from zero.
    ScriptRecorder recorder(out, [&millis] { return millis; });
    using Event = stage::Director::InputEvent;
    const stage::Size window{540, 960};
    millis += 1200;
    // In a window of 540 by 960 the touch lies at 270/540 = 0.5 across and 720/960 = 0.75 in y.
    // The script says 0.25, that is 1 - 0.75, because its y axis runs the other way.
    recorder.record({Event::Kind::TouchBegan, {270, 720}}, window);
    millis += 30;
    // Releases, and keys the game does not know, leave no step.
    recorder.record({Event::Kind::KeyPressed, {}, stage::KeyCode::BackTab}, window);
    recorder.record({Event::Kind::KeyReleased, {}, stage::KeyCode::BackTab}, window);
    recorder.record({Event::Kind::KeyPressed, {}, stage::KeyCode::None}, window);
    // No time has passed since shift+tab, so the two key lines stand together without a wait
    // between them. The same holds for background and foreground below.
    recorder.record({Event::Kind::KeyPressed, {}, stage::KeyCode::Back}, window);
    millis += 400;
    recorder.background();
    recorder.foreground();
    EXPECT_EQ(out.str(), "# recorded by vavirazav --record\nwait 1200\ntap 0.5000 0.2500\n"
                         "wait 30\nkey shift+tab\nkey back\nwait 400\nbackground\nforeground\n");
    // Reading the text back proves that the recorder writes only what the parser accepts. Eight
    // steps remain of nine lines, as the heading is a comment.
    const ParsedScript replay = parseScript(out.str());
    ASSERT_EQ(replay.error, "");
    ASSERT_EQ(replay.steps.size(), 8u);
    EXPECT_EQ(replay.steps[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(replay.steps[1].x, 0.5f);
    EXPECT_FLOAT_EQ(replay.steps[1].y, 0.25f);
    EXPECT_EQ(replay.steps[3].kind, Kind::Key);
    // The written name must lead back to the same key code, or the replay would press another key.
    EXPECT_EQ(stage::keyByName(replay.steps[3].text), stage::KeyCode::BackTab);
}

// Unknown switches and missing values can be refused by CommandLine, wrong values and combinations
// by readGameOptions; going through both lets a test expect one kind of error for all of them.
GameOptions parseGameOptions(const std::vector<std::string>& words) {
    return readGameOptions(base::CommandLine(words, base::joinOptions({kGameValueOptions}),
                                             base::joinOptions({kGameFlags})));
}

TEST(GameOptions, ShortcutsAndTheirErrors) {
    // Covers both spellings, a value after a space and a value after an equals sign. The language
    // is kept as a number, 5 for ru.
    const GameOptions good = parseGameOptions({"--board", "15", "--opponent=12", "--lang", "ru"});
    EXPECT_EQ(good.board, 15);
    EXPECT_EQ(good.opponent, 12);
    EXPECT_EQ(good.language, 5);
    // Each entry breaks a different rule: a board size the game lacks, an opponent just above the
    // highest one, an unknown language, a missing value, an unknown switch, and two switches that
    // exclude each other.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--board", "7"},
                                               {"--opponent", "13"},
                                               {"--lang", "fr"},
                                               {"--board"},
                                               {"--fly"},
                                               {"--two-players", "--opponent", "2"}})
        EXPECT_THROW(parseGameOptions(bad), base::UsageError) << bad[0];
}

// The status is the program's exit code, or -1 when it could not be started or did not exit
// normally, for instance when a signal ended it.
struct GameRun {
    int status;
    std::string output;
};

// Runs the game through the shell. The environment text stands in front of the command, so it may
// be assignments or an env call, and passing one replaces the default dummy drivers altogether.
// Only the program's path is quoted here: a caller must quote an argument that contains spaces.
// Standard error is merged into the output, so error messages can be checked too.
GameRun runGame(const std::string& arguments,
                const std::string& environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy") {
    const std::string command =
        environment + " " + data_test::shellQuoted(VAV_GAME_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads to the end before pclose, which waits for the program: with nobody reading, a program
    // that fills the pipe would block and both would wait for ever. A null pipe skips the loop.
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int status = pipe ? pclose(pipe) : -1;
    // pclose gives a wait status, not an exit code, so it has to be decoded. The -1 of a failed
    // popen does not count as a normal exit and stays -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// GoogleTest builds a new fixture object for each test, so no test finds the files of another.
// Runs within one test share the folder, which the tests of resuming rely on.
class GameProgram : public ::testing::Test {
protected:
    // Every call writes the same game.txt, so a second script replaces the first; run one before
    // making the next.
    std::string script(const std::string& text) {
        folder.write("game.txt", text);
        return folder.file("game.txt");
    }
    // The path is joined without a separator, so it has to end in a slash. The data folder is only
    // named here, and a first run has to create it.
    std::string dataArguments() const { return "--offscreen --data-dir " + folder.path() + "data"; }
    data_test::TempFolder folder;
};

TEST_F(GameProgram, AScriptedGameLeavesItsStoreAndItsSavedMatch) {
    const std::string path = script("wait-turn\ntap-cell b2\nwait-turn\nbackground\n"
                                    "screenshot " +
                                    folder.file("shot.png") + "\nquit\n");
    const GameRun run = runGame(dataArguments() + " --board 3 --opponent 4 --script " + path);
    ASSERT_EQ(run.status, 0) << run.output;
    // A missing file becomes an empty text, so the checks below fail with a message instead of
    // reading an empty optional.
    const std::string stats = folder.read("data/VavIraZav.stats").value_or("");
    for (const char* line :
         {"board_size=3\n", "opponentID=4\n", "players=1\n", "playing=1\n", "interCount=1\n"})
        EXPECT_NE(stats.find(line), std::string::npos) << line << stats;
    // 3648 bytes is the size of the engine's saved block, so the resume file holds that block and
    // nothing more.
    EXPECT_EQ(std::filesystem::file_size(folder.file("data/VavIraZav.resume")), 3648u);
    EXPECT_GT(std::filesystem::file_size(folder.file("shot.png")), 10000u);
}

// Two people play 3x3 from the keyboard alone: the first key shows the cursor in the middle,
// the arrows move it, Enter and Space play; player 1 takes the middle column and wins.
TEST_F(GameProgram, AWholeGamePlayedFromTheKeyboard) {
    // The first right arrow only shows the cursor on b2. After that each key goes on from the cell
    // last played: up and left lead from b2 to a1, and down, down, left from c1 to b3. Row 1 is
    // therefore the top row.
    const std::string path = script("wait-turn\nkey right\nkey enter\n"                    // X b2
                                    "wait-turn\nkey up\nkey left\nkey space\n"             // O a1
                                    "wait-turn\nkey right\nkey enter\n"                    // X b1
                                    "wait-turn\nkey right\nkey enter\n"                    // O c1
                                    "wait-turn\nkey down\nkey down\nkey left\nkey enter\n" // X b3
                                    "wait 4000\nbackground\nquit\n");
    const GameRun run = runGame(dataArguments() + " --board 3 --two-players --script " + path);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string stats = folder.read("data/VavIraZav.stats").value_or("");
    EXPECT_NE(stats.find("players=2\n"), std::string::npos) << stats;
    // Once a game is over the key is missing altogether, so the search is for its name and not for
    // a value of 0.
    EXPECT_EQ(stats.find("playing="), std::string::npos) << "the game was played to its end\n"
                                                         << stats;
}

// Sent to the background while the computer thinks, then closed as a phone would kill it: the
// next start resumes the same position with the same player to move.
TEST_F(GameProgram, AMatchLeftDuringTheComputersMoveResumesWhereItWas) {
    const std::string arguments = dataArguments() + " --board 15 --opponent 12 --script ";
    // The 16 milliseconds after the tap are meant to be too short for the strongest opponent's
    // reply on the largest board, so the background step falls into its thinking time.
    GameRun run =
        runGame(arguments + script("wait-turn\ntap-cell h8\nwait 16\nbackground\nquit\n"));
    ASSERT_EQ(run.status, 0) << run.output;
    const auto first = folder.read("data/VavIraZav.resume");
    // Without this check two missing files would compare equal at the end and the test would pass.
    ASSERT_TRUE(first);
    EXPECT_NE(folder.read("data/VavIraZav.stats")->find("playing=1\n"), std::string::npos);
    // The next start is on the title: the storage question (not allowed), then Play.
    run = runGame(dataArguments() + " --script " +
                  script("wait 50\ntap-node left\nwait 100\ntap-node play\nwait-turn\n"
                         "background\nquit\n"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(folder.read("data/VavIraZav.resume"), first)
        << "the same two stones, and player one to move";
}

// The driver reaches the dialogs' buttons by name: the options, the statistics, the quit dialog.
TEST_F(GameProgram, AScriptWalksThroughTheDialogsAndLeavesTheMatch) {
    // The way back goes level by level: the back key leaves the statistics, the node named back
    // leaves the settings, and exit opens the dialog whose yes gives up the match. The waits give
    // each dialog time to come and go before the next tap looks for a node.
    const std::string path =
        script("wait-turn\ntap-cell b2\nwait-turn\ntap-node settings\nwait 400\n"
               "tap-node stats\nwait 1200\nscreenshot " +
               folder.file("stats.png") +
               "\nkey back\nwait 1200\ntap-node back\nwait 400\ntap-node exit\nwait 600\n"
               "tap-node yes\nwait 600\n");
    const GameRun run = runGame(dataArguments() + " --board 4 --two-players --script " + path);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(folder.file("stats.png")), 10000u);
    const std::string stats = folder.read("data/VavIraZav.stats").value_or("");
    // Leaving through the dialog drops the match, unlike the quit step or Ctrl+Q, which keep it
    // for the next start.
    EXPECT_EQ(stats.find("playing="), std::string::npos) << "the match was left";
    EXPECT_NE(stats.find("board_size=4\n"), std::string::npos) << stats;
}

// A look back at three games, each on another design: R opens the review, the arrows, Home and
// End step, N and C turn the move numbers and coordinates on, back returns to the game over.
TEST_F(GameProgram, AReviewSessionThroughTheDriverInThreeDesigns) {
    std::string text;
    for (int game = 0; game < 3; ++game) {
        text += "wait-turn\n";
        // Skipped for the first game, so three games make two changes of design.
        if (game > 0) text += "tap-node board\nwait 600\n"; // the next design
        // X takes b2, a1, c1 and a3 and wins with the seventh stone on the diagonal a3, b2, c1,
        // while O has a2, c3 and b1.
        for (const char* cell : {"b2", "a2", "a1", "c3", "c1", "b1", "a3"})
            text += std::string("tap-cell ") + cell + "\nwait-turn\n";
        // The last three keys, End and two steps left, leave the review two moves before the end,
        // so the picture shows a position from within the game.
        text += "wait 4000\nkey r\nwait 400\nkey home\nkey right\nkey end\nkey left\nkey left\n";
        // Pressed in the first game only; the stored settings checked after the third show that
        // they last.
        if (game == 0) text += "key n\nkey c\n";
        text += "wait 300\nscreenshot " + folder.file("review" + std::to_string(game) + ".png") +
                "\nkey back\nwait 600\ntap-node replay\nwait 1500\n";
    }
    // The year is taken before and after the run, and either may match, so a run across New Year
    // does not fail.
    const std::string yearBefore = localDateAndTime(std::time(nullptr)).substr(0, 4);
    const GameRun run =
        runGame(dataArguments() + " --board 3 --two-players --script " + script(text + "quit\n"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string records = folder.read("data/VavIraZav.records").value_or("");
    // A record is one line, so three line ends mean three games.
    EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 3) << records;
    // Dated by the wall clock, not by the game's own clock (1970 under a script).
    const std::string year = records.substr(5, 4);
    EXPECT_TRUE(year == yearBefore || year == localDateAndTime(std::time(nullptr)).substr(0, 4))
        << records;
    EXPECT_NE(records.find("moves=b2,a2,a1,c3,c1,b1,a3\n"), std::string::npos) << records;
    const std::string stats = folder.read("data/VavIraZav.stats").value_or("");
    EXPECT_NE(stats.find("move_numbers=last10\n"), std::string::npos) << stats;
    EXPECT_NE(stats.find("coordinates=1\n"), std::string::npos) << stats;
    EXPECT_NE(stats.find("selectedBoard-graphics.xml=board-3\n"), std::string::npos)
        << "from the second design on, twice to the next\n"
        << stats;
    std::set<std::string> pictures;
    // Equal pictures fall together in the set. One missing file would still count as a distinct
    // entry, the empty text, which is why that entry is checked for separately.
    for (int game = 0; game < 3; ++game)
        pictures.insert(folder.read("review" + std::to_string(game) + ".png").value_or(""));
    EXPECT_EQ(pictures.size(), 3u) << "three designs, three pictures";
    EXPECT_EQ(pictures.count(""), 0u);
}

TEST_F(GameProgram, ReviewOpensARecordLineOrTheNewestGameOfAFile) {
    const std::string older = "when=2026-12-25T10:00:00 board=3 x=you o=opponent2 result=draw "
                              "moves=b2,a1,a2,c2,c1,a3,b1,b3,c3";
    const std::string newer = "when=2026-12-26T18:04:11 board=15 x=player1 o=player2 result=x "
                              "moves=h8,a1,i8,a2,j8,a3,k8,g8,l8";
    // The line between the two records is no record, and it must be passed over without spoiling
    // the rest of the file.
    folder.write("games.records", older + "\nnot a record\n" + newer + "\n");
    const std::string shot = folder.file("review.png");
    const std::string steps =
        script("wait 600\nscreenshot " + shot + "\nkey back\nwait 600\nquit\n");
    // The record is given once as a file and once as the line itself, in single quotes because it
    // contains spaces and the shell would split it.
    for (const std::string& record : {folder.file("games.records"), "'" + newer + "'"}) {
        const GameRun run = runGame(dataArguments() + " --review " + record + " --script " + steps);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_GT(std::filesystem::file_size(shot), 10000u);
        // Removed so that the second round cannot pass on the picture of the first.
        std::filesystem::remove(shot);
    }
    folder.write("empty.records", "not a record\n");
    // One byte more than the limit, the smallest file that must be refused for its size.
    folder.write("huge.records", std::string(kRecordsFileLimit + 1, 'x'));
    // Opening a named pipe for reading waits until somebody writes, and /dev/zero has no end. Both
    // have to be refused by their kind of file, or the game would hang and this test with it.
    const std::string fifo = folder.file("fifo.records");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Arguments, and a part of the message they must lead to. The record with b2 twice is well
    // formed but cannot be played, as the second stone falls on a taken cell.
    const std::pair<std::string, std::string> refused[] = {
        {folder.file("missing.records"), "--review: cannot read "},
        {"/dev/zero", "--review: /dev/zero is not a plain file"},
        {fifo, "is not a plain file"},
        {folder.file("huge.records"), "is larger than a records file can be"},
        {folder.file("empty.records"), "holds no record of a game"},
        {"'when=2026-12-26T18:04:11 board=3 x=you o=opponent1 result=x moves=b2,b2'",
         "--review: not the record of a game that can be played"},
        {"'" + newer + "' --board 3", "--review cannot go with a switch into a match"},
    };
    for (const auto& [arguments, message] : refused) {
        // There is no script here, which is refused on its own account too, yet the message about
        // the record must be the one that comes out.
        const GameRun run = runGame("--offscreen --review " + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    }
}

TEST_F(GameProgram, ClosingTheGameMidMatchKeepsTheMatch) {
    // The script has no background step, so quitting itself must save the match.
    const GameRun run = runGame(dataArguments() + " --board 4 --two-players --script " +
                                script("wait-turn\ntap-cell b2\nwait-turn\nquit\n"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(std::filesystem::file_size(folder.file("data/VavIraZav.resume")), 3648u);
    EXPECT_NE(folder.read("data/VavIraZav.stats")->find("playing=1\n"), std::string::npos);
}

// Started from a desktop menu nobody reads the console: the game's log (here of a stored board
// the game does not have) is there only when asked for.
TEST_F(GameProgram, TheConsoleStaysQuietUnlessTheLogIsAskedFor) {
    const std::string arguments =
        dataArguments() + " --script " + script("wait 300\ntap-node play\nwait 300\nquit\n");
    // With askedExternal set, the storage question does not come up and play can be tapped at
    // once. Board 42 is the reason for a line in the log.
    folder.write("data/VavIraZav.stats", "askedExternal=1\nboard_size=42\n");
    const GameRun quiet = runGame(arguments);
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(quiet.output, "");
    // Written again because the first run may have replaced the stored board, and then the second
    // would have nothing to log.
    folder.write("data/VavIraZav.stats", "askedExternal=1\nboard_size=42\n");
    const GameRun verbose = runGame(arguments + " --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("store: stored board 42 is not one the game has"),
              std::string::npos)
        << verbose.output;
}

// A folder where the records file should be: the first game that cannot be recorded is told
// of, the next is not, and the folder is left as it was.
TEST_F(GameProgram, GamesThatCannotBeRecordedAreToldOfOnce) {
    const std::string game = "wait-turn\ntap-cell b2\nwait-turn\ntap-cell a2\nwait-turn\n"
                             "tap-cell a1\nwait-turn\ntap-cell c3\nwait-turn\ntap-cell c1\n"
                             "wait-turn\ntap-cell b1\nwait-turn\ntap-cell a3\nwait 3000\n";
    // The folder has something in it, so a plain remove or a rename over it would fail. That
    // inside still exists at the end shows that the game did not clear it away.
    std::filesystem::create_directories(folder.file("data/VavIraZav.records/inside"));
    // Both games are played in one run, joined by replay, since the message is held back only
    // after it has been given once.
    const GameRun run = runGame(dataArguments() + " --board 3 --two-players --script " +
                                script(game + "tap-node replay\n" + game + "quit\n"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string told = "vavirazav: This game could not be added to your records in " +
                             folder.file("data/VavIraZav.records") +
                             " (the file there is not a plain file). The game goes on and tries "
                             "again after the next game.";
    // The output is compared as a whole, so a second message after the second game would fail
    // here.
    EXPECT_EQ(run.output, told + "\n");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("data/VavIraZav.records/inside")));
    EXPECT_EQ(folder.read("data/VavIraZav.stats")->find("playing="), std::string::npos);
}

// Ctrl+Q leaves as closing the window does: the match is kept, and nothing after it runs.
TEST_F(GameProgram, CtrlQQuitsKeepingTheMatch) {
    const GameRun run =
        runGame(dataArguments() + " --board 4 --two-players --script " +
                script("wait-turn\ntap-cell b2\nwait-turn\nkey ctrl+q\nscreenshot " +
                       folder.file("after.png") + "\n"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(std::filesystem::file_size(folder.file("data/VavIraZav.resume")), 3648u);
    EXPECT_NE(folder.read("data/VavIraZav.stats")->find("playing=1\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("after.png")));
}

TEST_F(GameProgram, AFixedDateDatesTheRecordsTheSameEveryRun) {
    const std::string steps = "wait-turn\ntap-cell b2\nwait-turn\ntap-cell a2\nwait-turn\n"
                              "tap-cell a1\nwait-turn\ntap-cell c3\nwait-turn\ntap-cell c1\n"
                              "wait-turn\ntap-cell b1\nwait-turn\ntap-cell a3\nwait 2000\nquit\n";
    std::string when[2];
    for (std::string& dated : when) {
        // Without a fresh folder the second run would add its record below the first, and the same
        // first line would be compared with itself.
        std::filesystem::remove_all(folder.file("data"));
        const GameRun run = runGame(
            dataArguments() + " --date 2026-12-26T18:04:11 --board 3 --two-players --script " +
            script(steps));
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string records = folder.read("data/VavIraZav.records").value_or("");
        // Keeps the text up to the first space, which is the when= field.
        dated = records.substr(0, records.find(' '));
    }
    // The match ends some time after the fixed start, so the last digit of the minute is left open
    // here. The two runs must still agree to the second, which holds only if the clock follows the
    // script and not real time.
    EXPECT_EQ(when[0].rfind("when=2026-12-26T18:0", 0), 0u) << when[0];
    EXPECT_EQ(when[0], when[1]);
}

TEST_F(GameProgram, TheSameScriptGivesTheSamePictures) {
    std::optional<std::string> pictures[2];
    for (int run = 0; run < 2; ++run) {
        // A saved match or changed settings from the first run could alter the second picture.
        std::filesystem::remove_all(folder.file("data"));
        const std::string shot = folder.file("shot" + std::to_string(run) + ".png");
        const GameRun result =
            runGame(dataArguments() + " --board 6 --opponent 9 --script " +
                    script("wait-turn\ntap-cell c3\nwait-turn\ntap-cell d4\nwait-turn\n"
                           "screenshot " +
                           shot + "\n"));
        ASSERT_EQ(result.status, 0) << result.output;
        pictures[run] = folder.read("shot" + std::to_string(run) + ".png");
        // Two missing pictures would compare equal below, so each must exist.
        ASSERT_TRUE(pictures[run]);
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both pictures on a
    // difference.
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the two screenshots differ";
}

TEST_F(GameProgram, AScriptThatCannotRunSaysWhereAndExitsTwo) {
    // The first script fails while it is read. The other two are well formed and fail when the
    // step runs: e5 is a cell, but not on 3x3, and no node has the name asked for. All three name
    // the line.
    const std::pair<std::string, std::string> cases[] = {
        {"wait-turn\nfly away\n", "script line 2: not a step: fly"},
        {"wait-turn\ntap-cell e5\n", "script line 2: e5 is not on the 3x3 board"},
        {"tap-node nothing-of-that-name\n", "script line 1: no visible node nothing-of-that-name"},
    };
    for (const auto& [text, expected] : cases) {
        const GameRun run = runGame(dataArguments() + " --board 3 --script " + script(text));
        EXPECT_EQ(run.status, 2) << text;
        EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
    }
}

TEST_F(GameProgram, AnUnknownSwitchIsOneLineNamingTheCommandTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"-x", "unexpected argument '-x'"},
        {"stray", "unexpected argument 'stray'"},
        {"--size big", "--size must be WxH such as 540x960, not 'big'"},
        {"--frames 0", "--frames must be a number from 1 to 1000000000, not '0'"},
        {"--board", "--board needs a value"},
        {"--board 7", "--board must be 3, 4, 5, 6 or 15"},
        {"--offscreen=yes", "--offscreen takes no value"},
        {"--host-dpi -3", "--host-dpi must be a number from 1 to 2147483647, not '-3'"},
        {"--two-players --opponent 3", "--two-players and --opponent cannot go together"},
    };
    for (const auto& [arguments, why] : cases) {
        const GameRun run = runGame(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        // The whole output is compared, so nothing may be printed besides this one line.
        EXPECT_EQ(run.output, std::string("vavirazav: ") + why + " (try --help)\n");
    }
    // VAV_COMMAND changes the name the message starts with. The environment given here replaces
    // the default, so the video driver has to be set again.
    const GameRun played = runGame("--bogus", "VAV_COMMAND=./play SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(played.status, 2);
    EXPECT_EQ(played.output, "./play: unknown option --bogus (try --help)\n");
}

TEST_F(GameProgram, VersionAndHelpGoToStandardOutputAndExitZero) {
    const GameRun version = runGame("--version");
    EXPECT_EQ(version.status, 0);
    // The version is matched in full, the help only by its usage line, so the help text can grow
    // without a change here.
    EXPECT_EQ(version.output, std::string("vavirazav ") + kVavVersion + "\n");
    const GameRun help = runGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: vavirazav"), std::string::npos);
}

TEST_F(GameProgram, WithoutADisplayOrAScriptTheGameSaysHowToRunItAndExitsTwo) {
    const std::string data = "--data-dir " + folder.path() + "data";
    // Assignments alone could not take away variables inherited from the tester's own session, and
    // with a display the game would open a window. The env call removes them; further options or
    // assignments can be appended before the program's path.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    struct Case {
        std::string arguments, environment, expected;
    };
    // VAV_COMMAND changes the name in front and also the advice on how to play in the terminal.
    // The last two cases show that --offscreen and --script each need the other.
    const Case cases[] = {
        {data, noDisplay + " -u VAV_COMMAND",
         "vavirazav: no display found; run with --offscreen --script FILE, or 'vavirazav-cli "
         "play' for the game in the terminal\n"},
        {data, noDisplay + " VAV_COMMAND=./play",
         "./play: no display found; run with --offscreen --script FILE, or './play --terminal' "
         "for the game in the terminal\n"},
        // Offscreen without a script nobody could ever play: refused, not run for ever.
        {"--offscreen " + data, "SDL_VIDEODRIVER=dummy",
         "vavirazav: --offscreen runs with --script FILE\n"},
        {data + " --script " + script("quit\n"), "SDL_VIDEODRIVER=dummy",
         "vavirazav: --script runs with --offscreen\n"},
    };
    for (const Case& c : cases) {
        const GameRun run = runGame(c.arguments, c.environment);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.output, c.expected);
    }
}

TEST_F(GameProgram, ASecondCopyOnTheSameDataFolderIsRefused) {
    // No game has run yet, so the folder has to be made before a lock can be taken in it.
    std::filesystem::create_directories(folder.file("data"));
    // The test plays the first copy: the lock stays held until the end of this scope, while the
    // game runs as a separate process.
    const DataFolderLock first(folder.path() + "data/");
    ASSERT_TRUE(first.held());
    const GameRun run = runGame(dataArguments() + " --script " + script("quit\n"));
    EXPECT_EQ(run.status, 2);
    // The message goes on with the folder, which differs from run to run, so only the fixed part
    // is looked for.
    EXPECT_NE(run.output.find("VavIraZav is already running with its files in "), std::string::npos)
        << run.output;
}

} // namespace

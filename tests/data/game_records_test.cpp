// The records of finished games: the line format read back as written, the lines refused, the
// cap on the file, and an append that fails or meets a file it cannot read.
#include "data/game_records.h"
#include "data_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace data_test {
namespace {

// A move is row * 20 + column, both from zero, whatever the board size. It is written as a column
// letter and a row number from one, so 8 * 20 + 7 is column 7, row 8, or "h9".
GameRecord gomokuGame() {
    GameRecord record;
    record.when = "2026-12-26T18:04:11";
    record.board = 15;
    record.x = "you";
    record.o = "opponent12";
    record.result = "o";
    record.moves = {7 * 20 + 7, 8 * 20 + 8, 8 * 20 + 7};
    return record;
}

TEST(GameRecords, ALineReadsBackAsItWasWritten) {
    const GameRecord record = gomokuGame();
    const std::string line = recordLine(record);
    EXPECT_EQ(line, "when=2026-12-26T18:04:11 board=15 x=you o=opponent12 result=o moves=h8,i9,h9");
    // The reader accepts a line with its line end still attached.
    const auto read = parseRecordLine(line + "\r\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->when, record.when);
    EXPECT_EQ(read->board, 15);
    EXPECT_EQ(read->x, "you");
    EXPECT_EQ(read->o, "opponent12");
    EXPECT_EQ(read->result, "o");
    EXPECT_EQ(read->moves, record.moves);
    // A game without moves is still a record: its line ends in "moves=" with nothing after it,
    // unlike a line that lacks the field, which is refused.
    GameRecord empty = record;
    empty.moves.clear();
    empty.result = "draw";
    EXPECT_TRUE(parseRecordLine(recordLine(empty)));
}

TEST(GameRecords, LinesThatCannotBeAGameAreRefused) {
    // Each line departs from a good one in a single way: a missing field, a date without a time,
    // an unknown board, player or result, trailing text, or fields out of order. "d4" is column 3,
    // row 3, outside the 0 to 2 of a 3x3 board, and "a1,a1" plays one cell twice.
    const char* const bad[] = {
        "",
        "when=2026-12-26T18:04:11 board=15 x=you o=opponent12 result=o",
        "when=2026-12-26 board=15 x=you o=opponent12 result=o moves=h8",
        "when=2026-12-26T18:04:11 board=7 x=you o=opponent12 result=o moves=a1",
        "when=2026-12-26T18:04:11 board=3 x=me o=opponent12 result=o moves=a1",
        "when=2026-12-26T18:04:11 board=3 x=you o=opponent13 result=o moves=a1",
        "when=2026-12-26T18:04:11 board=3 x=you o=opponent1 result=won moves=a1",
        "when=2026-12-26T18:04:11 board=3 x=you o=opponent1 result=x moves=d4",
        "when=2026-12-26T18:04:11 board=3 x=you o=opponent1 result=x moves=a1,a1",
        "when=2026-12-26T18:04:11 board=3 x=you o=opponent1 result=x moves=a1 more",
        "board=3 when=2026-12-26T18:04:11 x=you o=opponent1 result=x moves=a1",
    };
    for (const char* line : bad) EXPECT_FALSE(parseRecordLine(line)) << line;
}

TEST(GameRecords, TheFileKeepsTheNewestGames) {
    std::string text;
    GameRecord record = gomokuGame();
    // Five games over the cap push out games 0 to 4. Game 5 has the single move 5, which is row 0,
    // column 5, written "f1".
    for (std::size_t i = 0; i < kRecordsKept + 5; ++i) {
        record.moves = {static_cast<int>(i % 15)};
        text = withRecordAppended(text, record);
    }
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), kRecordsKept);
    // The oldest went: the first line now is game 5.
    EXPECT_EQ(
        text.rfind("when=2026-12-26T18:04:11 board=15 x=you o=opponent12 result=o moves=f1\n", 0),
        0u);
}

class RecordsFileTest : public DataTest {};

TEST_F(RecordsFileTest, AppendsAndAFailedAppendLeavesTheRecordsAsTheyWere) {
    const std::string path = folder.file(kRecordsFileName);
    ASSERT_TRUE(appendRecord(path, gomokuGame()));
    // These bytes are the baseline that every failed append below is compared with.
    const std::string one = folder.read(kRecordsFileName).value_or("");
    EXPECT_EQ(one, recordLine(gomokuGame()) + "\n");
    for (const FailingStep::Step step : {FailingStep::Open, FailingStep::Write, FailingStep::Sync,
                                         FailingStep::Close, FailingStep::Rename}) {
        // A fresh object for each step, taken out again before it goes out of scope, so the file
        // layer is never left pointing at a dead one.
        FailingStep failing(step);
        stage::FileUtils::getInstance()->setFileOps(&failing);
        std::string reason;
        EXPECT_FALSE(appendRecord(path, gomokuGame(), &reason)) << "step " << step;
        EXPECT_NE(reason, "") << "step " << step;
        stage::FileUtils::getInstance()->setFileOps(nullptr);
        EXPECT_EQ(folder.read(kRecordsFileName), one) << "step " << step;
    }
    // After five failures an ordinary append still works and adds exactly one line, so nothing
    // left behind by them gets in its way.
    ASSERT_TRUE(appendRecord(path, gomokuGame()));
    EXPECT_EQ(folder.read(kRecordsFileName), one + one);
}

TEST_F(RecordsFileTest, AKillDuringAnAppendLeavesEveryRecordWhole) {
    const std::string path = folder.file(kRecordsFileName);
    ASSERT_TRUE(appendRecord(path, gomokuGame()));
    // A process appending as fast as it can is killed at a few moments; whatever moment it
    // met, the file holds whole records only, the first one still there.
    for (const int microseconds : {0, 500, 2000, 7000}) {
        // Through the pipe the child reports its first finished append. Without that, a kill after
        // 0 microseconds could land before anything was written and the round would prove nothing.
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            GameRecord record = gomokuGame();
            for (int i = 0; i < 1000000; ++i) {
                // Both moves share a column, in rows 0 and 1, so they never name the same cell and
                // the record stays readable: i = 16 gives 1 and 21, "b1,b2".
                record.moves = {i % 15, 20 + i % 15};
                appendRecord(path, record);
                // The parent kills only once a game of this life is on disk.
                const char byte = 1;
                if (i == 0 && ::write(pipeEnds[1], &byte, 1) != 1) _exit(2);
            }
            // _exit ends the child without running the clean-up and buffer flushing it inherited
            // from the test process.
            _exit(0);
        }
        ::close(pipeEnds[1]);
        char byte = 0;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // instead of waiting for ever.
        ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1) << "the appending child died";
        ::close(pipeEnds[0]);
        usleep(static_cast<useconds_t>(microseconds));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone makes sure no append is still under way when the file is
        // read.
        waitpid(child, &status, 0);
        const std::string text = folder.read(kRecordsFileName).value_or("");
        ASSERT_FALSE(text.empty());
        // getline would accept a last line without its line feed, so the ending is checked
        // separately.
        EXPECT_EQ(text.back(), '\n');
        std::istringstream lines(text);
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_TRUE(parseRecordLine(line)) << "torn line " << count << ": " << line;
        EXPECT_LE(count, kRecordsKept);
        // The first game plus at least the one the child reported before it was killed.
        EXPECT_GE(count, 2u) << "the game the killed process told of is not there";
        // Once the file is full the oldest records drop out, so the first game can be expected
        // only below the cap. The file is carried over from one round to the next and keeps
        // growing.
        if (count < kRecordsKept) {
            EXPECT_EQ(text.rfind(recordLine(gomokuGame()) + "\n", 0), 0u) << "the first game";
        }
    }
}

TEST_F(RecordsFileTest, AFileThatCannotBeReadIsNotReplaced) {
    // A folder where the file should be: nothing is read, so nothing is written over it.
    const std::string path = folder.file(kRecordsFileName);
    // The folder makes reading fail for a reason other than a missing file. A missing file merely
    // starts a new list, as the first append in the tests above shows.
    std::filesystem::create_directory(path);
    std::string reason;
    EXPECT_FALSE(appendRecord(path, gomokuGame(), &reason));
    EXPECT_EQ(reason, "the file there is not a plain file");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
} // namespace data_test

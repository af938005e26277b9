/*
 * Checks what message, format and halt write, and where. Messages go to the stream in g_output, so
 * the fixture points it at a scratch file and clears the flags around each test. format returns a
 * shared buffer, and halt ends the process, so it is run in death tests.
 */
#include "base/diagnostics.h"

#include <gtest/gtest.h>
#include <string>

namespace app_test {
namespace {

// Points `g_output` at a scratch file and gives back what was written to it.
class DiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file = std::tmpfile();
        ASSERT_NE(m_file, nullptr);
        g_output = m_file;
        DebugFlag::m_flag = 0;
    }
    void TearDown() override {
        // The output goes back to stdout before the file is closed, so g_output never points at a
        // closed stream.
        g_output = stdout;
        DebugFlag::m_flag = 0;
        std::fclose(m_file);
    }
    // Flushing and rewinding let the same stream be read after it was written. The character is
    // held in an int because EOF lies outside the range of a byte.
    std::string written() {
        std::fflush(m_file);
        std::rewind(m_file);
        std::string text;
        for (int c; (c = std::fgetc(m_file)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* m_file = nullptr;
};

TEST_F(DiagnosticsTest, MessageWritesPrefixTextAndLineFeed) {
    message("first");
    message("second", "note: ");
    message("third", nullptr);
    EXPECT_EQ(written(), "first\nnote: second\nthird\n");
}

TEST_F(DiagnosticsTest, SilentFlagSuppressesMessages) {
    DebugFlag::m_flag = kDebugSilent;
    message("hidden");
    DebugFlag::m_flag = kDebugFlushEach;
    message("shown");
    EXPECT_EQ(written(), "shown\n");
}

TEST_F(DiagnosticsTest, LongMessageIsCutToTheBuffer) {
    const std::string text(2000, 'x');
    message(text.c_str(), "p:");
    // The limit of 1023 covers prefix, text and line feed together: 2 for "p:" and 1021 of the x's
    // fill it, so the line feed is lost.
    EXPECT_EQ(written(), "p:" + std::string(1023 - 2, 'x'));
}

TEST(Format, FormatsIntoOneSharedBufferCutToFit) {
    const char* first = format("bad value %d", 13);
    EXPECT_STREQ(first, "bad value 13");
    const char* second = format("NOT opened file [%s]", "graphics.xml");
    // The second call has overwritten the first text, so a result must be used or copied before
    // format is called again.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(second, "NOT opened file [graphics.xml]");
    const std::string big(3000, 'y');
    EXPECT_EQ(std::string(format("%s", big.c_str())), std::string(1023, 'y'));
}

TEST(HaltDeathTest, EndsWithStatusOneAndTheMessageOnTheErrorStream) {
    EXPECT_EXIT(halt("illegal chr$ id"), ::testing::ExitedWithCode(1),
                "^ERROR: illegal chr\\$ id\n$");
}

// The flag is set inside the tested statement, which runs in a child process, so the other tests
// do not see it.
TEST(HaltDeathTest, IsHeardEvenWhenMessagesAreSilenced) {
    EXPECT_EXIT(
        {
            DebugFlag::m_flag = kDebugSilent;
            halt(format("bad value %d", 99));
        },
        ::testing::ExitedWithCode(1), "^ERROR: bad value 99\n$");
}

} // namespace
} // namespace app_test

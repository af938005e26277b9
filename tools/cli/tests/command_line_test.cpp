/*
 * Checks that command-line words become typed options, looked up by name. Unknown, missing or
 * stray words throw while parsing, whereas a malformed or out-of-range number throws when it is
 * read as an integer. The option tests share one helper that fixes which names take a value and
 * which are flags; a last test covers the seed taken from the clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "common_options.h"

namespace {

base::CommandLine parse(std::vector<std::string> words) {
    return base::CommandLine(words, {"board", "seed", "code"}, {"quick", "help"});
}

TEST(CommandLine, ReadsValuesInBothSpellingsAndFlags) {
    const auto args = parse({"--board", "15", "--seed=0x10", "--quick"});
    EXPECT_EQ(args.integer("board", 3, 15, 0), 15);
    EXPECT_EQ(args.integer("seed", 0, 100, 0), 16);
    EXPECT_TRUE(args.has("quick"));
    EXPECT_FALSE(args.has("help"));
    // The option was not given, so the fallback 7 comes back.
    EXPECT_EQ(args.integer("code", 0, 9, 7), 7);
}

TEST(CommandLine, RefusesUnknownMissingAndStrayWords) {
    const std::vector<std::vector<std::string>> bad = {{"--colour", "red"}, {"--board"},   {"15"},
                                                       {"-b", "15"},        {"--quick=1"}, {"--"}};
    for (const auto& words : bad) EXPECT_THROW(parse(words), base::UsageError) << words[0];
}

TEST(CommandLine, RefusesMalformedAndOutOfRangeNumbers) {
    // Each value gets through the parse and fails at the read: 16 and 2 lie just outside 3 to 15,
    // and the twenty-digit number does not fit in 64 bits.
    for (const char* value : {"", "x", "12a", "0x", "3.5", "16", "2", "99999999999999999999"}) {
        const auto args = parse({"--board", value});
        EXPECT_THROW(args.integer("board", 3, 15, 3), base::UsageError) << value;
    }
    EXPECT_THROW(parse({}).requiredInteger("board", 3, 15), base::UsageError);
}

TEST(CommandLine, ParsesDecimalHexAndNegativeWholeWords) {
    EXPECT_EQ(base::parseInteger("0x424001A3"), 0x424001A3);
    EXPECT_EQ(base::parseInteger("-5"), -5);
    // This is the largest unsigned 32-bit value, so the result must be wider than a 32-bit int.
    EXPECT_EQ(base::parseInteger("4294967295"), 4294967295ll);
    EXPECT_FALSE(base::parseInteger("0x1g").has_value());
    EXPECT_FALSE(base::parseInteger(" 1").has_value());
}

} // namespace

namespace {

// Sessions started without a seed within one second must not play alike: the seed follows
// the clock to the microsecond.
TEST(ClockSeed, DiffersWithinOneSecond) {
    std::set<std::uint32_t> seeds;
    auto last = std::chrono::system_clock::now();
    for (int i = 0; i < 50; ++i) {
        // Spins until the clock is two microseconds past the previous reading, since calls within
        // one microsecond may give equal seeds.
        while (std::chrono::system_clock::now() - last < std::chrono::microseconds(2)) {
        }
        last = std::chrono::system_clock::now();
        seeds.insert(cli::clockSeed());
    }
    EXPECT_EQ(seeds.size(), 50u);
}

} // namespace

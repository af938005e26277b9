// The one UTF-8 reader: characters of every length, and every kind of byte that is none.

#include "stage/utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace stage {
namespace {

// A refused byte yields U+FFFD with length 1, so a caller stepping by `length` moves on and can
// try again at the next byte. `valid` is what tells such a replacement from a real U+FFFD in the
// text.
TEST(Utf8, ReadsCharactersAndRefusesWhatTheXmlParserRefuses) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t code;
        std::size_t length;
        bool valid;
    };
    // The rows sit on the edges of the ranges. D0 98 gives 0x10 << 6 | 0x18 = 0x418; F4 90 80 80
    // would give 0x110000, one past the largest code; ED A0 80 would give 0xD800, the first
    // surrogate. The last literal is split so that its "a" is not read as another hex digit of the
    // escape.
    const Case cases[] = {
        {"ascii", "a", U'a', 1, true},
        {"two bytes", "\xD0\x98", U'И', 2, true},
        {"three bytes", "\xE2\x80\x99", U'\u2019', 3, true},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"largest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
        {"overlong NUL", std::string("\xC0\x80", 2), 0xFFFD, 1, false},
        {"overlong C1", "\xC1\xBF", 0xFFFD, 1, false},
        {"overlong three", "\xE0\x80\x80", 0xFFFD, 1, false},
        {"overlong four", "\xF0\x80\x80\x80", 0xFFFD, 1, false},
        {"surrogate", "\xED\xA0\x80", 0xFFFD, 1, false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1, false},
        {"lead F5", "\xF5\x80\x80\x80", 0xFFFD, 1, false},
        {"lead FF", "\xFF", 0xFFFD, 1, false},
        {"lone continuation", "\x80", 0xFFFD, 1, false},
        {"cut off", "\xE2\x80", 0xFFFD, 1, false},
        {"broken by ascii",
         "\xE2"
         "a\x99",
         0xFFFD, 1, false},
    };
    for (const Case& c : cases) {
        const Utf8Char got = decodeUtf8(c.bytes, 0);
        EXPECT_EQ(got.code, c.code) << c.name;
        EXPECT_EQ(got.length, c.length) << c.name;
        EXPECT_EQ(got.valid, c.valid) << c.name;
    }
}

} // namespace
} // namespace stage

// The web edition reads numbers without std::from_chars; it must read exactly what from_chars
// reads here, where both exist.
#include "base/decimal_number.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using Reader = const char* (*)(const char*, const char*, float&);

// What std::from_chars makes of the text, a number out of range or not finite refused: the
// length read (-1: no number) and the value.
std::pair<long, float> fromChars(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return {-1, 0};
    return {end - text.data(), value};
}

// The readers signal "no number" with a null end pointer, which becomes the same -1 that fromChars
// returns.
std::pair<long, float> readWith(Reader reader, const std::string& text) {
    float value = 0;
    const char* end = reader(text.data(), text.data() + text.size(), value);
    if (!end) return {-1, 0};
    return {end - text.data(), value};
}

void expectSameReading(const std::string& text) {
    const auto expected = fromChars(text);
    // Both readers are held to the same expectation, so the one without from_chars is exercised
    // even where from_chars exists.
    for (const Reader reader : {&base::readDecimal, &base::readDecimalWithoutFromChars}) {
        const auto read = readWith(reader, text);
        EXPECT_EQ(read.first, expected.first) << '"' << text << '"';
        // A refused text has no value worth comparing. Otherwise the floats must be equal, with no
        // tolerance.
        if (expected.first >= 0) {
            EXPECT_EQ(read.second, expected.second) << '"' << text << '"';
        }
    }
}

TEST(DecimalNumber, ReadsWhatFromCharsReads) {
    // Besides the value, the stopping point matters: "1e+" is read as 1 with length 1, and "1.5}"
    // stops before the brace.
    for (const char* text :
         {"12.5", "-0.25", ".5",    "5.",           "-.5",   "1e3",
          "1E-2", "1e",    "1e+",   "2.5e+x",       "-",     ".",
          "-.",   "",      "+1",    " 1",           "0x1p3", "inf",
          "nan",  "1e40",  "-1e40", "3.4028235e38", "1e-50", "0.1000000000000000055511151231257827",
          "1.5}", "{1,2}", "007",   "1..2"})
        expectSameReading(text);
}

TEST(DecimalNumber, AgreesWithFromCharsOnRandomTexts) {
    // The fixed seed repeats the same generator sequence on each run, so a failure can be
    // reproduced.
    std::mt19937 random(20261230);
    // Mostly characters that occur in numbers, so that many texts are nearly valid. Lengths start
    // at 0, which includes the empty text.
    const std::string alphabet = "0123456789.-+eE x}";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
        expectSameReading(text);
        // Stops at the first text that differs instead of reporting thousands.
        if (HasFailure()) return;
    }
}

} // namespace

#include "base/decimal_number.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace base {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Past the digits from `at`.
const char* skipDigits(const char* at, const char* last) {
    while (at != last && isDigit(*at)) ++at;
    return at;
}

// The end of the longest prefix of the general format: -?digits(.digits?)? or -?.digits, then
// an exponent only when it has digits.
const char* numberEnd(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    const char* whole = skipDigits(at, last);
    const char* end = whole;
    if (end != last && *end == '.') end = skipDigits(end + 1, last);
    // Neither whole nor fraction digits: no number.
    if (whole == at && end - whole <= 1) return nullptr;
    if (end != last && (*end == 'e' || *end == 'E')) {
        const char* exponent = end + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* digits = skipDigits(exponent, last);
        if (digits != exponent) end = digits;
    }
    return end;
}

} // namespace

const char* readDecimalWithoutFromChars(const char* first, const char* last, float& value) {
    const char* end = numberEnd(first, last);
    if (!end) return nullptr;
    const std::string number(first, end);
    errno = 0;
    const float read = std::strtof(number.c_str(), nullptr);
    if (errno == ERANGE) return nullptr;
    value = read;
    return end;
}

const char* readDecimal(const char* first, const char* last, float& value) {
#if defined(_LIBCPP_VERSION)
    return readDecimalWithoutFromChars(first, last, value);
#else
    float read = 0;
    const auto [end, error] = std::from_chars(first, last, read);
    if (error != std::errc{} || !std::isfinite(read)) return nullptr;
    value = read;
    return end;
#endif
}

} // namespace base

#pragma once
// JNI passes strings as modified UTF-8: a NUL is written C0 80 and a character beyond the
// basic plane as its two UTF-16 surrogates, three bytes each. The game's own texts are
// standard UTF-8; these convert between the two.

#include <string>
#include <string_view>

// Standard UTF-8 into modified UTF-8. Invalid bytes become U+FFFD, so the result is always
// something the JVM accepts.
std::string toModifiedUtf8(std::string_view text);
// Modified UTF-8 back into standard UTF-8 (surrogate pairs joined, C0 80 a NUL).
std::string fromModifiedUtf8(std::string_view text);

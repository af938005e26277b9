#pragma once
// The one UTF-8 reader of the 2D layer, as strict as the XML parser the content passes
// through: an overlong form, a surrogate, a value beyond U+10FFFF, a lead byte that starts no
// character (0x80..0xC1, 0xF5..0xFF) and a cut-off sequence are each one byte that is no
// character. Line breaking, font fallback and measuring all step through text with it, so
// they agree on the same bytes.

#include <cstddef>
#include <string_view>

namespace stage {

struct Utf8Char {
    char32_t code = 0xFFFD; // U+FFFD for a byte that is no character
    std::size_t length = 1;
    bool valid = false;
};

// The character that starts at `at` (which must be inside the text).
Utf8Char decodeUtf8(std::string_view text, std::size_t at);

} // namespace stage

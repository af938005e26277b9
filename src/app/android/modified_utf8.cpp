/*
 * Both conversions run the same loop: decode takes one code point off the input, and an append
 * helper writes it in the target form. decode lets surrogates through, so each caller settles them
 * itself: toModifiedUtf8 replaces them, while fromModifiedUtf8 joins pairs and replaces the rest.
 * Bad input never stops a conversion; it becomes U+FFFD and reading goes on.
 */
#include "app/android/modified_utf8.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// c must be below 0x10000, since the lead byte has room for only four of its bits. Surrogate
// halves are written here like any other value.
void appendThreeBytes(std::string& out, char32_t c) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

void appendStandard(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        appendThreeBytes(out, c);
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point at `i` (advancing `i`), or U+FFFD for a byte that starts no valid sequence.
// Surrogates count as valid here: modified UTF-8 writes them as three-byte sequences.
char32_t decode(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80                   ? 1
                 : lead >= 0xC0 && lead < 0xE0 ? 2
                 : lead >= 0xE0 && lead < 0xF0 ? 3
                 : lead >= 0xF0 && lead < 0xF5 ? 4
                                               : 0;
    // Only one byte is skipped, so a sequence cut off at the end gives one U+FFFD for each of its
    // bytes: a final E2 82 yields two.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    i += static_cast<std::size_t>(length);
    // C0 80 is modified UTF-8's NUL; other overlong forms are not text.
    if (c < kSmallest[length] && !(length == 2 && c == 0)) return kReplacement;
    return c > 0x10FFFF ? kReplacement : c;
}

} // namespace

std::string toModifiedUtf8(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = decode(text, i);
        if (c >= 0xD800 && c < 0xE000) c = kReplacement; // a lone surrogate is no character
        if (c == 0) {
            out += "\xC0\x80";
        } else if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here: its top ten bits give D83D and its low ten DE00, written
            // as ED A0 BD ED B8 80.
            c -= 0x10000;
            appendThreeBytes(out, 0xD800 + (c >> 10));
            appendThreeBytes(out, 0xDC00 + (c & 0x3FF));
        } else {
            appendStandard(out, c);
        }
    }
    return out;
}

std::string fromModifiedUtf8(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = decode(text, i);
        if (c >= 0xD800 && c < 0xDC00) {
            // The look-ahead moves a copy of i, so a code point that is no low surrogate is
            // decoded again on its own in the next round.
            std::size_t next = i;
            const char32_t low = next < text.size() ? decode(text, next) : 0;
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i = next;
            } else {
                c = kReplacement;
            }
        } else if (c >= 0xDC00 && c < 0xE000) {
            c = kReplacement;
        }
        appendStandard(out, c);
    }
    return out;
}

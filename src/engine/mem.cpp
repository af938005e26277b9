/*
 * Fills memory and compares counted strings without regard to case, folding each character just
 * before it is compared.
 */
#include "mem.h"

#include <cstring>

// Only the letters a to z change, 'a' (97) becoming 65; accented letters compare as they are.
unsigned User::Fold(unsigned ch) {
    return (ch >= 'a' && ch <= 'z') ? ch - ('a' - 'A') : ch;
}

void Mem::Fill(void* dst, int n, TChar ch) {
    if (n > 0)
        std::memset(dst, static_cast<int>(static_cast<unsigned>(ch) & 0xffu),
                    static_cast<std::size_t>(n));
}

void Mem::FillZ(void* dst, int n) {
    if (n > 0) std::memset(dst, 0, static_cast<std::size_t>(n));
}

namespace {
// No terminator is looked for. "b" against "A" gives 66 - 65 = 1, and "ab" against "ABC" gives 2 -
// 3 = -1.
template <typename Char> int compareFolded(const Char* a, int aLen, const Char* b, int bLen) {
    const int n = aLen < bLen ? aLen : bLen;
    for (int i = 0; i < n; ++i) {
        const int fa = static_cast<int>(User::Fold(a[i]));
        const int fb = static_cast<int>(User::Fold(b[i]));
        if (fa != fb) return fa - fb;
    }
    return aLen - bLen;
}
} // namespace

int Mem::CompareF(const std::uint8_t* a, int aLen, const std::uint8_t* b, int bLen) {
    return compareFolded(a, aLen, b, bLen);
}

int Mem::CompareF(const std::uint16_t* a, int aLen, const std::uint16_t* b, int bLen) {
    return compareFolded(a, aLen, b, bLen);
}

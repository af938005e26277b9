#pragma once
// Byte helpers and a character wrapper of the engine framework.

#include <cstdint>

class TChar {
public:
    TChar() = default;
    TChar(unsigned code) : m_code(code) {}
    TChar& operator=(unsigned code) {
        m_code = code;
        return *this;
    }
    operator unsigned() const { return m_code; }

private:
    unsigned m_code = 0;
};

namespace User {
unsigned Fold(unsigned ch); // case folding for comparisons: upper case
}

namespace Mem {
void Fill(void* dst, int n, TChar ch); // n bytes of ch's low byte
void FillZ(void* dst, int n);          // nothing for n <= 0
// Case-insensitive comparison: the difference of the first unequal folded pair, else of lengths.
int CompareF(const std::uint8_t* a, int aLen, const std::uint8_t* b, int bLen);
int CompareF(const std::uint16_t* a, int aLen, const std::uint16_t* b, int bLen);
} // namespace Mem

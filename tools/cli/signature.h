#pragma once
// The bench signature: FNV-1a 64 over little-endian 32-bit values, so the same moves and
// iteration counts give the same signature on every machine.

#include <cstdint>
#include <string>

namespace cli {

class Signature {
public:
    void addInt32(std::int32_t value);
    std::uint64_t value() const { return m_hash; }
    // Sixteen lower-case hex digits.
    std::string hex() const;

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

} // namespace cli

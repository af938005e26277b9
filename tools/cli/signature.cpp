/*
 * Mixes values into a running hash byte by byte, low byte first, so the order of the calls
 * matters.
 */
#include "signature.h"

#include <cstdio>

namespace cli {

void Signature::addInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int byte = 0; byte < 4; ++byte) {
        m_hash ^= (bits >> (8 * byte)) & 0xFFu;
        m_hash *= 0x100000001b3ull;
    }
}

std::string Signature::hex() const {
    // Sixteen digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_hash));
    return text;
}

} // namespace cli

#include "stage/picture_header.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace stage {

namespace {

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

} // namespace

std::optional<PictureSize> pngSize(const std::string& fullPath) {
    // The signature (8 bytes), then the first chunk, which must be IHDR: its length (13) and
    // type, then the width and the height.
    constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                          0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(fullPath, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), kStart, sizeof kStart) != 0) return std::nullopt;
    return PictureSize{bigEndian(&header[16]), bigEndian(&header[20])};
}

} // namespace stage

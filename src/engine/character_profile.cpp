/*
 * Converts between a 32-bit personality code and the separate byte fields that hold its parts,
 * with one table of bit positions driving both directions. Cp_Initialise unpacks a code; the two
 * setters change a field and repack, so profileCode keeps matching the fields. After a direct
 * write to a field, Cp_RefreshProfile has to be called to bring the code up to date.
 */
#include "character_profile.h"

#include <cstring>

namespace {

// Where each byte field lives in the 32-bit personality code.
struct CodeField {
    std::uint8_t CCharacterProfile::*field;
    int firstBit;
    int bitCount;
};

// The ranges cover all 32 bits without overlap, so unpacking a code and packing it again gives the
// same code.
constexpr CodeField kCodeFields[] = {
    {&CCharacterProfile::code0_1, 0, 2},
    {&CCharacterProfile::explorationTrait, 2, 3},
    {&CCharacterProfile::code5_6, 5, 2},
    {&CCharacterProfile::code7_8, 7, 2},
    {&CCharacterProfile::code9_10, 9, 2},
    {&CCharacterProfile::playWhenBehind, 11, 3},
    {&CCharacterProfile::playWhenAhead, 14, 3},
    {&CCharacterProfile::budgetStyle, 17, 3},
    {&CCharacterProfile::code20_21, 20, 2},
    {&CCharacterProfile::regionTrait, 30, 2},
    {&CCharacterProfile::code22_24, 22, 3},
    {&CCharacterProfile::blunderTrait, 25, 2},
    {&CCharacterProfile::playoutDepthTrait, 27, 3},
};

// Fits -3..4 into three bits: -3..-1 become 1..3 and 1..4 become 4..7. Zero and anything out of
// range become 0, so -2 is stored as 2 and 5 as 0.
std::uint8_t encodeSigned(signed char v) {
    if (v >= -3 && v <= -1) return static_cast<std::uint8_t>(v + 4);
    if (v >= 1 && v <= 4) return static_cast<std::uint8_t>(v + 3);
    return 0;
}

signed char decodeSigned(std::uint8_t stored) {
    if (stored >= 1 && stored <= 3) return static_cast<signed char>(stored - 4);
    if (stored >= 4 && stored <= 7) return static_cast<signed char>(stored - 3);
    return 0;
}

} // namespace

void CCharacterProfile::Cp_Initialise(unsigned level, unsigned code, int s1, int s2, int s3, int s4,
                                      int s5, int s6, int s7) {
    playerLevel = static_cast<std::int32_t>(level);
    profileCode = code;
    UncompressProfile();
    std::memset(moveFlags, 0, sizeof(moveFlags));
    evalNoise = 0;
    const std::int32_t settings[7] = {s1, s2, s3, s4, s5, s6, s7};
    std::memcpy(initSettings, settings, sizeof(settings));
}

void CCharacterProfile::UncompressProfile() {
    for (const CodeField& f : kCodeFields) {
        const std::uint32_t mask = (1u << f.bitCount) - 1u;
        // For 0x02040000, budgetStyle is (code >> 17) & 7 = 2 and blunderTrait is (code >> 25) & 3
        // = 1.
        this->*f.field = static_cast<std::uint8_t>((profileCode >> f.firstBit) & mask);
    }
}

void CCharacterProfile::Cp_RefreshProfile() {
    std::uint32_t code = 0;
    for (const CodeField& f : kCodeFields) {
        const std::uint32_t mask = (1u << f.bitCount) - 1u;
        // The mask drops bits too high for the field, which would otherwise spill into its
        // neighbours.
        code |= (static_cast<std::uint32_t>(this->*f.field) & mask) << f.firstBit;
    }
    profileCode = code;
}

void CCharacterProfile::Cp_SetPlayWhenAhead(signed char v) {
    playWhenAhead = encodeSigned(v);
    Cp_RefreshProfile();
}

void CCharacterProfile::Cp_SetPlayWhenBehind(signed char v) {
    playWhenBehind = encodeSigned(v);
    Cp_RefreshProfile();
}

signed char CCharacterProfile::Cp_GetPlayWhenAhead() const {
    return decodeSigned(playWhenAhead);
}
signed char CCharacterProfile::Cp_GetPlayWhenBehind() const {
    return decodeSigned(playWhenBehind);
}

void CCharacterProfile::Cp_CharacterEval(int& value, CKRandom* random) const {
    if (moveFlags[0] != 0) value = -value;
    if (evalNoise != 0 && random != nullptr) value += random->Ra_GenRandomNumber(evalNoise);
}

// Works on raw bytes, so identity must stay the first member; the 67 bytes after it are copied.
void CCharacterProfile::copyProfileDataFrom(const CCharacterProfile& other) {
    constexpr std::size_t kIdentity = sizeof(identity);
    std::memcpy(reinterpret_cast<unsigned char*>(this) + kIdentity,
                reinterpret_cast<const unsigned char*>(&other) + kIdentity,
                sizeof(*this) - kIdentity);
}

#pragma once
// A player's personality: a strength and a 32-bit code whose bit fields steer the computer
// player. The record is stored byte for byte inside the game-state record (and so in saved
// matches), which is why it is packed and carries no virtual table: its first eight bytes are
// the reserved identity word of the stored layout.

#include <cstddef>
#include <cstdint>

#include "k_random.h"

#pragma pack(push, 1)
class CCharacterProfile {
public:
    void Cp_Initialise(unsigned level, unsigned code, int s1, int s2, int s3, int s4, int s5,
                       int s6, int s7);
    void UncompressProfile(); // profileCode -> byte fields
    void Cp_RefreshProfile(); // byte fields -> profileCode
    void Cp_SetPlayWhenAhead(signed char v);
    void Cp_SetPlayWhenBehind(signed char v);
    signed char Cp_GetPlayWhenAhead() const;
    signed char Cp_GetPlayWhenBehind() const;
    void Cp_CharacterEval(int& value, CKRandom* random) const;

    // Copies everything but the identity word (bytes 8..74), as the framework does between
    // the stored profiles and the calculating player.
    void copyProfileDataFrom(const CCharacterProfile& other);

    std::uint64_t identity{};
    std::uint8_t code0_1{};
    std::uint8_t explorationTrait{};
    std::uint8_t code5_6{};
    std::uint8_t code7_8{};
    std::uint8_t code9_10{};
    std::uint8_t playWhenBehind{};
    std::uint8_t playWhenAhead{};
    std::uint8_t budgetStyle{};
    std::uint8_t code20_21{};
    std::uint8_t regionTrait{};
    std::uint8_t code22_24{};
    std::uint8_t blunderTrait{};
    std::uint8_t playoutDepthTrait{};
    std::uint8_t moveFlags[6]{};
    std::int32_t initSettings[7]{};
    std::int32_t evalNoise{};
    std::int32_t playerLevel{};
    std::uint32_t profileCode{};
    std::int32_t reserved{};
    std::int32_t profileFlags{};
};
#pragma pack(pop)

class CKPlayer : public CCharacterProfile {};

static_assert(sizeof(CCharacterProfile) == 75);
static_assert(sizeof(CKPlayer) == 75);
static_assert(offsetof(CCharacterProfile, code0_1) == 8);
static_assert(offsetof(CCharacterProfile, explorationTrait) == 9);
static_assert(offsetof(CCharacterProfile, code5_6) == 10);
static_assert(offsetof(CCharacterProfile, code7_8) == 11);
static_assert(offsetof(CCharacterProfile, code9_10) == 12);
static_assert(offsetof(CCharacterProfile, playWhenBehind) == 13);
static_assert(offsetof(CCharacterProfile, playWhenAhead) == 14);
static_assert(offsetof(CCharacterProfile, budgetStyle) == 15);
static_assert(offsetof(CCharacterProfile, code20_21) == 16);
static_assert(offsetof(CCharacterProfile, regionTrait) == 17);
static_assert(offsetof(CCharacterProfile, code22_24) == 18);
static_assert(offsetof(CCharacterProfile, blunderTrait) == 19);
static_assert(offsetof(CCharacterProfile, playoutDepthTrait) == 20);
static_assert(offsetof(CCharacterProfile, moveFlags) == 21);
static_assert(offsetof(CCharacterProfile, initSettings) == 27);
static_assert(offsetof(CCharacterProfile, evalNoise) == 55);
static_assert(offsetof(CCharacterProfile, playerLevel) == 59);
static_assert(offsetof(CCharacterProfile, profileCode) == 63);
static_assert(offsetof(CCharacterProfile, reserved) == 67);
static_assert(offsetof(CCharacterProfile, profileFlags) == 71);

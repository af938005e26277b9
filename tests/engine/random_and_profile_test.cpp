// The random sequence and the packing of personality codes: both are part of what a stored
// game and a reproducible computer move depend on.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/character_profile.h"
#include "engine/k_random.h"
#include "engine/mem.h"

namespace {

// std::minstd_rand multiplies by 48271 modulo 2147483647, so seed 1 must give 48271 first. The
// seeds include 1 and 2147483646, the two ends of the range of states.
TEST(RandomTest, FollowsTheMinimalStandardSequence) {
    for (const std::uint32_t seed : {1u, 42u, 48271u, 2147483646u, 987654321u}) {
        CKRandom random(seed);
        std::minstd_rand reference(seed);
        for (int i = 0; i < 10000; ++i)
            ASSERT_EQ(random.Ra_GenNextRandomNumber(), reference())
                << "seed " << seed << " step " << i;
    }
}

// Zero would stay zero under a purely multiplicative step, so it has to be replaced.
TEST(RandomTest, SeedZeroBehavesAsSeedOne) {
    CKRandom zero(0);
    CKRandom one(1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(zero.Ra_GenNextRandomNumber(), one.Ra_GenNextRandomNumber());
}

TEST(RandomTest, BoundedNumberSwapsHalvesAndClearsTheTopBit) {
    CKRandom random(7);
    CKRandom reference(7);
    for (const int n : {1, 2, 3, 5, 15, 183, 100000, 2147483647}) {
        const std::uint32_t v = reference.Ra_GenNextRandomNumber();
        // With seed 7 the first number is 7 * 48271 = 337897, or 0x000527e9, and swapping its
        // halves gives 0x27e90005. Clearing the top bit keeps the value inside a non-negative int.
        // One bounded number uses one step, so both generators stay level through the loop.
        const std::uint32_t swapped = ((v << 16) | (v >> 16)) & 0x7fffffffu;
        EXPECT_EQ(random.Ra_GenRandomNumber(n),
                  static_cast<int>(swapped % static_cast<std::uint32_t>(n)));
    }
}

TEST(RandomTest, NonPositiveBoundGivesZeroWithoutAdvancing) {
    CKRandom random(99);
    EXPECT_EQ(random.Ra_GenRandomNumber(0), 0);
    EXPECT_EQ(random.Ra_GenRandomNumber(-3), 0);
    EXPECT_EQ(random.seed, 99u);
}

TEST(ProfileTest, DecodesEveryFieldFromItsBits) {
    CKPlayer p;
    // The sum is 0x424601a3. Its low byte, 10100011 in binary, gives 3 from bits 0 and 1, 0 from
    // bits 2 to 4 and 1 from bits 5 and 6. The added 3 * 0x20000 lands at bit 17 and comes back as
    // budgetStyle 3.
    p.Cp_Initialise(7, 0x424001A3u + 3 * 0x20000u, 4, 0, 60000, 500, 5, 10, 30);
    EXPECT_EQ(+p.playerLevel, 7); // + reads the packed field by value
    EXPECT_EQ(p.code0_1, 3);
    EXPECT_EQ(p.explorationTrait, 0);
    EXPECT_EQ(p.code5_6, 1);
    EXPECT_EQ(p.code7_8, 3);
    EXPECT_EQ(p.code9_10, 0);
    EXPECT_EQ(p.budgetStyle, 3);
    EXPECT_EQ(p.code22_24, 1);
    EXPECT_EQ(p.blunderTrait, 1);
    EXPECT_EQ(p.playoutDepthTrait, 0);
    EXPECT_EQ(p.regionTrait, 1);
    EXPECT_EQ(+p.initSettings[2], 60000);
    EXPECT_EQ(+p.initSettings[6], 30);

    struct Case {
        std::uint32_t code;
        std::uint8_t CCharacterProfile::*field;
        int value;
    };
    // Each code sets all the bits of one field, so a wrong shift or too narrow a mask shows: 7 <<
    // 11 must come back as playWhenBehind 7.
    const Case cases[] = {
        {0x3u << 0, &CCharacterProfile::code0_1, 3},
        {0x7u << 2, &CCharacterProfile::explorationTrait, 7},
        {0x7u << 11, &CCharacterProfile::playWhenBehind, 7},
        {0x7u << 14, &CCharacterProfile::playWhenAhead, 7},
        {0x3u << 20, &CCharacterProfile::code20_21, 3},
        {0x7u << 22, &CCharacterProfile::code22_24, 7},
        {0x3u << 25, &CCharacterProfile::blunderTrait, 3},
        {0x7u << 27, &CCharacterProfile::playoutDepthTrait, 7},
        {0x3u << 30, &CCharacterProfile::regionTrait, 3},
    };
    for (const Case& c : cases) {
        CKPlayer q;
        q.Cp_Initialise(1, c.code, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(q.*c.field, c.value) << std::hex << c.code;
    }
}

TEST(ProfileTest, PackingAndUnpackingRoundTrip) {
    CKRandom random(5);
    for (int i = 0; i < 1000; ++i) {
        // A generated number has 31 bits, so the second is shifted left by one to let bit 31 vary
        // too.
        const std::uint32_t code =
            random.Ra_GenNextRandomNumber() ^ (random.Ra_GenNextRandomNumber() << 1);
        CKPlayer p;
        p.Cp_Initialise(3, code, 0, 0, 0, 0, 0, 0, 0);
        // Clearing the packed code forces Cp_RefreshProfile to rebuild it from the fields; a bit
        // that no field holds would be lost here.
        p.profileCode = 0;
        p.Cp_RefreshProfile();
        ASSERT_EQ(+p.profileCode, code);
    }
}

TEST(ProfileTest, PlayWhenAheadAndBehindStoreSignedValues) {
    struct Case {
        signed char value;
        int stored;
        signed char readBack;
    };
    // Negative values are stored four higher and positive ones three higher, which keeps 0 for
    // zero: -1 becomes 3 and 1 becomes 4. Values outside -3 to 4 become 0.
    const Case cases[] = {{0, 0, 0}, {-3, 1, -3}, {-1, 3, -1}, {1, 4, 1},
                          {4, 7, 4}, {5, 0, 0},   {-4, 0, 0}};
    for (const Case& c : cases) {
        CKPlayer p;
        p.Cp_SetPlayWhenAhead(c.value);
        p.Cp_SetPlayWhenBehind(c.value);
        EXPECT_EQ(p.playWhenAhead, c.stored) << int{c.value};
        EXPECT_EQ(p.Cp_GetPlayWhenAhead(), c.readBack);
        EXPECT_EQ(p.Cp_GetPlayWhenBehind(), c.readBack);
        EXPECT_EQ((p.profileCode >> 14) & 7u, static_cast<unsigned>(c.stored));
        EXPECT_EQ((p.profileCode >> 11) & 7u, static_cast<unsigned>(c.stored));
    }
}

TEST(ProfileTest, CharacterEvalNegatesAndAddsNoise) {
    CKPlayer p;
    CKRandom random(3);
    int value = 40;
    p.Cp_CharacterEval(value, &random);
    EXPECT_EQ(value, 40);
    p.moveFlags[0] = 1;
    p.evalNoise = 10;
    CKRandom reference(3);
    // The noise is 0 to 9. Taking it from a fresh generator with seed 3 also shows that the first
    // call, which left 40 alone, drew no number.
    const int noise = reference.Ra_GenRandomNumber(10);
    p.Cp_CharacterEval(value, &random);
    EXPECT_EQ(value, -40 + noise);
}

TEST(MemTest, FillsAndComparesIgnoringCase) {
    unsigned char buffer[6] = {1, 2, 3, 4, 5, 6};
    // Only the low byte of 0x1ab is stored, and the length of -1 below writes nothing, so the 6
    // survives.
    Mem::Fill(buffer, 3, TChar(0x1ab));
    Mem::FillZ(buffer + 3, 2);
    Mem::FillZ(buffer + 5, -1);
    const unsigned char expected[6] = {0xab, 0xab, 0xab, 0, 0, 6};
    EXPECT_EQ(0, std::memcmp(buffer, expected, 6));

    const auto* abc = reinterpret_cast<const std::uint8_t*>("abC");
    const auto* ABD = reinterpret_cast<const std::uint8_t*>("ABD");
    EXPECT_EQ(Mem::CompareF(abc, 3, ABD, 3), 'C' - 'D');
    EXPECT_EQ(Mem::CompareF(abc, 2, ABD, 2), 0);
    EXPECT_EQ(Mem::CompareF(abc, 3, ABD, 2), 1);
    const std::uint16_t wide1[] = {'x', 'Y'};
    const std::uint16_t wide2[] = {'X', 'y'};
    EXPECT_EQ(Mem::CompareF(wide1, 2, wide2, 2), 0);
}

} // namespace

// The opponents' table: strengths, codes and the lookups the game refuses.

#include <gtest/gtest.h>

#include "engine/character_profile.h"
#include "engine/characters.h"

namespace {

TEST(CharactersTest, TableEntriesDecodeToTheirStrengthAndStyle) {
    struct Case {
        int boardSize;
        int opponent;
        int level;
        int budgetStyle;
    };
    // Strength does not simply rise with the opponent's number: on 3x3 number 7 has level 15 and
    // number 9 only level 12.
    const Case cases[] = {
        {3, 1, 1, 0},   {3, 7, 15, 0}, {3, 9, 12, 3},   {4, 2, 5, 2},
        {4, 11, 15, 0}, {5, 1, 8, 3},  {5, 5, 8, 1},    {6, 9, 15, 0},
        {6, 11, 10, 1}, {15, 6, 8, 3}, {15, 11, 12, 3}, {15, 12, 15, 0},
    };
    for (const Case& c : cases) {
        SCharacter ch{};
        ASSERT_EQ(lookupCharacter(c.boardSize, c.opponent, ch), CharacterLookup::Found);
        CKPlayer p;
        // Cp_Initialise splits the packed code into the separate traits, so the table is checked
        // through the same decoding a player goes through.
        p.Cp_Initialise(static_cast<unsigned>(ch.level), ch.code, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(ch.level, c.level) << c.boardSize << "/" << c.opponent;
        EXPECT_EQ(p.budgetStyle, c.budgetStyle) << c.boardSize << "/" << c.opponent;
        EXPECT_EQ(p.explorationTrait, 0);
        EXPECT_EQ(p.playoutDepthTrait, 0);
        // Of the sampled entries only this one has no blunder trait. Its code is 0, which leaves
        // the traits checked here at 0.
        const bool strongestGomoku = c.boardSize == 15 && c.opponent == 12;
        EXPECT_EQ(p.blunderTrait, strongestGomoku ? 0 : 1);
    }
    SCharacter top{};
    lookupCharacter(15, 12, top);
    EXPECT_EQ(top.code, 0u);
}

TEST(CharactersTest, UnknownBoardsAndOpponentsAreReported) {
    // Recognisable starting values, so that a failed lookup that wrote to the result would show.
    // Numbers 0 and 13 lie just outside the opponents 1 to 12.
    SCharacter ch{-1, 7};
    EXPECT_EQ(lookupCharacter(7, 1, ch), CharacterLookup::UnknownBoardSize);
    EXPECT_EQ(lookupCharacter(42, 1, ch), CharacterLookup::UnknownBoardSize);
    EXPECT_EQ(lookupCharacter(3, 0, ch), CharacterLookup::UnknownOpponent);
    EXPECT_EQ(lookupCharacter(15, 13, ch), CharacterLookup::UnknownOpponent);
    EXPECT_EQ(ch.level, -1) << "nothing is written on failure";
}

TEST(CharactersTest, DemoAndHintCharacters) {
    CKPlayer demo;
    demo.Cp_Initialise(static_cast<unsigned>(kDemoCharacter.level), kDemoCharacter.code, 0, 0, 0, 0,
                       0, 0, 0);
    // The demo character is weaker than the hint one, level 5 against 10, and its code carries a
    // budget style and the blunder trait, while the hint code is 0.
    EXPECT_EQ(+demo.playerLevel, 5);
    EXPECT_EQ(demo.budgetStyle, 2);
    EXPECT_EQ(demo.blunderTrait, 1);
    EXPECT_EQ(kHintCharacter.level, 10);
    EXPECT_EQ(kHintCharacter.code, 0u);
}

} // namespace

// A saved block is read back field by field at the offsets of the stored layout, so a change
// of the record that would break saved matches shows up here.

#include <gtest/gtest.h>

#include <cstring>

#include "engine_fixture.h"

using namespace enginetest;

namespace {

std::int32_t readInt(const std::vector<unsigned char>& block, std::size_t offset) {
    std::int32_t v;
    std::memcpy(&v, block.data() + offset, sizeof(v));
    return v;
}

TEST(StateLayoutTest, SavedBlockHoldsEveryFieldAtItsOffset) {
    auto engine = std::make_unique<CTicTacEngine>();
    CNewGameSettings settings(777, 3, 1); // 6x6
    ASSERT_EQ(engine->Kv_InitialiseNewGame(kLiveState, &settings), 1);
    engine->Kv_SetUpHumanPlayer(kLiveState, 0);
    engine->Kv_SetUpAIPlayer(kLiveState, 1, 12, 0x424001A3u + 0x40000u, 11);
    play(*engine, {cellOf("c3"), cellOf("d4"), cellOf("b2")});

    const std::vector<unsigned char> block = engine->saveToBytes();
    ASSERT_EQ(block.size(), 3648u);

    // The second player's profile starts at 75.
    EXPECT_EQ(block[75 + 15], 2);           // budgetStyle
    EXPECT_EQ(block[75 + 19], 1);           // blunderTrait
    EXPECT_EQ(readInt(block, 75 + 59), 12); // playerLevel
    EXPECT_EQ(static_cast<std::uint32_t>(readInt(block, 75 + 63)), 0x424001A3u + 0x40000u);
    EXPECT_EQ(readInt(block, 75 + 71), 11);                // profileFlags
    EXPECT_EQ(readInt(block, 0 + 59), 0);                  // the human: level 0
    EXPECT_EQ(readInt(block, 152), 0);                     // sideToMove at the start
    EXPECT_EQ(readInt(block, 164), 1);                     // gameStatus
    EXPECT_EQ(readInt(block, 172), 777);                   // newGameSeed
    EXPECT_EQ(readInt(block, 180), 2);                     // evalMode
    EXPECT_EQ(readInt(block, 188), 1);                     // initialised
    EXPECT_EQ(readInt(block, 196), 3);                     // boardType
    EXPECT_EQ(readInt(block, 200), 1);                     // ruleFlags
    EXPECT_EQ(readInt(block, 204 + 4 * cellOf("c3")), 99); // start board: empty
    EXPECT_EQ(readInt(block, 1804), 6);                    // boardSize
    EXPECT_EQ(readInt(block, 1808), 4);                    // winLength
    EXPECT_EQ(readInt(block, 1812), 36);                   // cellCount
    EXPECT_EQ(readInt(block, 1824), 0);                    // stonesPlaced at the start
    EXPECT_EQ(readInt(block, 1828), 3);                    // historyCount
    EXPECT_EQ(readInt(block, 1832), 0);                    // currentPly at the start
    const int expected[3][2] = {{cellOf("c3"), 0}, {cellOf("d4"), 1}, {cellOf("b2"), 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readInt(block, 1836 + 8 * i), expected[i][0]);
        EXPECT_EQ(readInt(block, 1836 + 8 * i + 4), expected[i][1]);
    }
    // Saving leaves the live game where it was.
    EXPECT_EQ(engine->state().currentPly, 3);
    EXPECT_EQ(engine->state().cells[cellOf("d4")], 1);
}

} // namespace

// Saving a match and resuming it, and refusing blocks that cannot belong to a game.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/board_tables.h"
#include "engine_fixture.h"

using namespace enginetest;

namespace {

// Copies four bytes in the machine's own byte order, at any alignment; offset + 4 must not pass
// the end of the block.
void putInt(std::vector<unsigned char>& block, std::size_t offset, std::int32_t v) {
    std::memcpy(block.data() + offset, &v, sizeof(v));
}

struct GameCase {
    const char* name;
    int type;
    std::vector<const char*> moves;
};

TEST(SavedMatchTest, ResumeReproducesTheGameExactly) {
    const GameCase cases[] = {
        {"gomoku in progress", 6, {"h8", "i9", "g9", "j10", "f10"}},
        {"3x3 already won", 0, {"a1", "a2", "b1", "b2", "c1"}},
        {"6x6 after an undo", 3, {"a1", "b2", "c3", "d4"}},
        {"empty history", 1, {}},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = newEngine(c.type);
        for (const char* m : c.moves) play(*engine, {cellOf(m)});
        // Type 3 is the 6x6 case: its last move, d4, is taken back before saving and must be
        // missing after the resume.
        if (c.type == 3) engine->Kv_RewindMoves(kLiveState, 1);
        const CGameState live = engine->state();
        const std::vector<unsigned char> block = engine->saveToBytes();

        auto fresh = newEngine(6); // a different board before the resume
        ASSERT_TRUE(fresh->resumeFromBytes(block));
        const CGameState& s = fresh->state();
        EXPECT_EQ(0, std::memcmp(s.cells, live.cells, sizeof(s.cells)));
        EXPECT_EQ(s.sideToMove, live.sideToMove);
        EXPECT_EQ(s.gameStatus, live.gameStatus);
        EXPECT_EQ(s.boardSize, live.boardSize);
        // A move taken back stays taken back: the saved history ends at the current position.
        EXPECT_EQ(s.currentPly, live.currentPly);
        EXPECT_EQ(s.historyCount, live.currentPly);
        // Compares entries up to the current ply only, as the live history may still hold the
        // undone move behind it.
        EXPECT_EQ(
            0, std::memcmp(s.history, live.history, sizeof(CGameSpecificMove) * live.currentPly));
        // And the resumed game plays on its own board.
        CGameSpecificMove* none = nullptr;
        const int moves = fresh->Kv_GenerateMoves(kLiveState, &none);
        // A finished game offers no moves; otherwise each free cell is one, 225 - 5 = 220 in the
        // gomoku case.
        EXPECT_EQ(moves, s.gameStatus == kStatusInProgress ? live.cellCount - s.stonesPlaced : 0);
    }
}

TEST(SavedMatchTest, DamagedOrForeignBlocksAreRefusedAndChangeNothing) {
    auto source = newEngine(0);
    play(*source, {cellOf("a1"), cellOf("b2"), cellOf("c3")});
    const std::vector<unsigned char> good = source->saveToBytes();

    using Damage = std::function<void(std::vector<unsigned char>&)>;
    struct Case {
        const char* name;
        Damage damage;
    };
    // Each case spoils a copy of the good block, whose moves are cells 0, 21 and 42. Cells start
    // at offset 204, four bytes each, and moves at 1836, eight bytes each with the cell first, so
    // 1836 + 16 is the third move. The history length is at 1828 and the ply at 1832: ply 4
    // exceeds the three moves, while ply 2 fits them but is refused because the saved board must
    // be the one from the start.
    const Case cases[] = {
        {"one byte short", [](auto& b) { b.pop_back(); }},
        {"one byte long", [](auto& b) { b.push_back(0); }},
        {"empty", [](auto& b) { b.clear(); }},
        {"unknown board type", [](auto& b) { putInt(b, 196, 9); }},
        {"negative board type", [](auto& b) { putInt(b, 196, -1); }},
        {"size does not match the type", [](auto& b) { putInt(b, 1804, 15); }},
        {"win length does not match", [](auto& b) { putInt(b, 1808, 5); }},
        {"history too long", [](auto& b) { putInt(b, 1828, 227); }},
        {"negative history", [](auto& b) { putInt(b, 1828, -1); }},
        {"ply beyond the history", [](auto& b) { putInt(b, 1832, 4); }},
        {"negative ply", [](auto& b) { putInt(b, 1832, -2); }},
        {"board not at the start of the game", [](auto& b) { putInt(b, 1832, 2); }},
        {"side to move 2", [](auto& b) { putInt(b, 152, 2); }},
        {"status 0", [](auto& b) { putInt(b, 164, 0); }},
        {"not initialised", [](auto& b) { putInt(b, 188, 0); }},
        {"cell value 5", [](auto& b) { putInt(b, 204 + 4 * 21, 5); }},
        {"stone off the board",
         [](auto& b) {
             // Cell 3 is row 0, column 3, just past the last column of a 3x3 board. The stone
             // count is raised with it, so that a wrong count is not the reason for the refusal.
             putInt(b, 204 + 4 * 3, 0);
             putInt(b, 1824, 1);
         }},
        {"stone count does not match", [](auto& b) { putInt(b, 1824, 2); }},
        {"move off the board", [](auto& b) { putInt(b, 1836 + 8, 3); }},
        {"move outside the grid", [](auto& b) { putInt(b, 1836 + 8, 400); }},
        {"negative move", [](auto& b) { putInt(b, 1836 + 16, -21); }},
        {"move onto a stone", [](auto& b) { putInt(b, 1836 + 16, 0); }},
        {"move after the end",
         [](auto& b) {
             // The first side takes a1, b1 and c1 and wins with the fifth move, so the sixth comes
             // too late. The history length must rise from 3 to 6 to take it in.
             const int moves[] = {0, 20, 1, 21, 2, 22};
             for (int i = 0; i < 6; ++i) putInt(b, 1836 + 8 * i, moves[i]);
             putInt(b, 1828, 6);
         }},
        {"rule flags out of range", [](auto& b) { putInt(b, 200, 8); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = newEngine(6);
        play(*engine, {cellOf("h8"), cellOf("i9")});
        // The engine keeps a live state and a snapshot of the start; both are copied, so a refusal
        // that touched either one is noticed.
        const std::vector<unsigned char> before = stateBytes(engine->state());
        const std::vector<unsigned char> snapshot = stateBytes(engine->startSnapshot());
        std::vector<unsigned char> block = good;
        c.damage(block);
        EXPECT_FALSE(engine->resumeFromBytes(block));
        EXPECT_EQ(stateBytes(engine->state()), before);
        EXPECT_EQ(stateBytes(engine->startSnapshot()), snapshot);
        play(*engine, {cellOf("j10")}); // and the game goes on
    }
}

TEST(SavedMatchTest, PushGamesRefuseIllegalPushes) {
    auto source = newEngine(7);
    play(*source, {1, 2, 3});
    const std::vector<unsigned char> good = source->saveToBytes();
    // Each value replaces the third push, after 1 and 2. 0, 13 and -1 lie outside 1 to 12, while 8
    // is in range and fails only because of the push before it.
    for (const int push : {0, 13, -1, 8}) { // 8 may not follow 2
        std::vector<unsigned char> block = good;
        putInt(block, 1836 + 16, push);
        auto engine = newEngine(7);
        EXPECT_FALSE(engine->resumeFromBytes(block)) << push;
    }
    // The unchanged block is accepted, so the refusals above come from the replaced push. An
    // engine made for type 0 can take it, as the board type comes from the block.
    auto engine = newEngine(0);
    EXPECT_TRUE(engine->resumeFromBytes(good));
    EXPECT_EQ(engine->state().currentPly, 3);
    EXPECT_EQ(engine->state().lastPush, 3);
}

// The fuzzer starts from these files; they must stay blocks a game really saved, of every board
// type, or the fuzzer would spend its time on blocks refused at the first check.
TEST(SavedMatchTest, FuzzSeedsAreRealSavedGamesOfEveryBoard) {
    std::set<int> boardTypes;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VAV_RESUME_CORPUS)) {
        // Binary mode keeps line-end bytes unchanged, which the byte-for-byte comparison below
        // needs.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<unsigned char> block{std::istreambuf_iterator<char>(in), {}};
        auto engine = newEngine(0);
        EXPECT_TRUE(engine->resumeFromBytes(block)) << entry.path();
        // Saving again must give the same bytes, so a file that is accepted but not written as the
        // engine writes it still fails.
        EXPECT_EQ(engine->saveToBytes(), block) << entry.path();
        boardTypes.insert(engine->state().boardType);
        ++files;
    }
    // Several files of one board could reach this count, so the set of types is checked as well.
    EXPECT_GE(files, 6);
    for (const int code : {3, 4, 5, 6, 15, kPushBoardCode})
        EXPECT_TRUE(boardTypes.contains(boardTypeForCode(code))) << "board " << code;
}

} // namespace

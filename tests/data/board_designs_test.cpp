/*
 * Pins down how design files become boards and piece sets, and how a manager picks and steps
 * through them. The parsing tests feed XML text straight to parseBoardDesigns. The manager tests
 * write a file into the fixture's folder, then build a BoardManager on it and a settings store
 * that holds the player's choice under a key of its own for each file. The last suite runs the
 * same manager over the design files in the content root.
 */
#include "data/board_manager.h"
#include "data_fixture.h"

#include <vector>

namespace data_test {
namespace {

std::string designFile(const std::string& children) {
    return "<?xml version=\"1.0\"?>\n<graphics>\n" + children + "</graphics>\n";
}

// Fills in the attributes most tests don't care about. Optional ones go in through `extra`, which
// is pasted in just before the element closes.
std::string boardElement(const std::string& background, const std::string& piece,
                         const std::string& extra = "") {
    return "<board tiled=\"false\" logo=\"logo\" board=\"" + background + "\" piece=\"" + piece +
           "\" soundx=\"x.mp3\" soundo=\"o.mp3\" " + extra + "/>\n";
}

// The optional values all differ from the defaults expected in the next test, so an attribute the
// parser skipped cannot pass unnoticed.
TEST(DesignParsing, ReadsEveryAttributeOfADesign) {
    const BoardDesigns designs = parseBoardDesigns(designFile(
        R"(<board tiled="true" logo="logo_chalk" board="board-2" piece="OX-chalk" edge="frame-chalk"
                  central="central-zen" lastmove="OX-chalk_lastmove" lastmoveopacity="110"
                  piece_scale_adjust="0.85" divider_opacity="230" decor="5"
                  popR="10" popG="20" popB="30" soundx="chalk_x.mp3" soundo="chalk_o.mp3"/>)"));
    // The key comes from the element's position, not from its attributes: this board's background
    // is "board-2", yet it is filed as "board-0".
    ASSERT_EQ(designs.boards.count("board-0"), 1u);
    const Board& b = designs.boards.at("board-0");
    EXPECT_TRUE(b.tiled);
    EXPECT_TRUE(b.edged);
    EXPECT_TRUE(b.hasLogo);
    EXPECT_TRUE(b.hasCentral);
    EXPECT_EQ(b.background, "board-2");
    EXPECT_EQ(b.edge, "frame-chalk");
    EXPECT_EQ(b.logo, "logo_chalk");
    EXPECT_EQ(b.central, "central-zen");
    EXPECT_EQ(b.pieceSheet, "OX-chalk");
    EXPECT_EQ(b.lastMove, "OX-chalk_lastmove");
    EXPECT_EQ(b.lastMoveOpacity, 110);
    EXPECT_FLOAT_EQ(b.pieceScaleAdjust, 0.85f);
    EXPECT_EQ(b.dividerOpacity, 230);
    EXPECT_EQ(b.popColour, (stage::Color3B{10, 20, 30}));
    EXPECT_EQ(b.decor, 5);
    EXPECT_EQ(b.soundX, "chalk_x.mp3");
    EXPECT_EQ(b.soundO, "chalk_o.mp3");
    EXPECT_TRUE(b.extraNames.empty());
}

TEST(DesignParsing, AbsentOptionalAttributesTakeTheirDefaults) {
    // The board is copied out because the parsed designs are a temporary that dies at the end of
    // this statement; a reference would dangle.
    const Board b =
        parseBoardDesigns(designFile(boardElement("board-0", "OX-plain", "lastmove=\"m\"")))
            .boards.at("board-0");
    EXPECT_FALSE(b.tiled);
    EXPECT_FALSE(b.edged);
    EXPECT_FALSE(b.hasCentral);
    EXPECT_EQ(b.edge, "");
    EXPECT_EQ(b.central, "");
    EXPECT_EQ(b.lastMove, "m");
    EXPECT_EQ(b.lastMoveOpacity, 255);
    EXPECT_FLOAT_EQ(b.pieceScaleAdjust, 0.5f);
    EXPECT_EQ(b.dividerOpacity, 255);
    EXPECT_EQ(b.popColour, (stage::Color3B{255, 255, 255}));
    EXPECT_EQ(b.decor, 0);
}

// One row of the table below: the attributes put into an otherwise bare board element, and the two
// values they must lead to.
struct AttributeCase {
    const char* name;
    std::string attributes;
    bool tiled;
    stage::Color3B pop;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const AttributeCase& c, std::ostream* os) {
    *os << c.name;
}

class DesignAttributes : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(DesignAttributes, ReadsTiledAndPopColour) {
    const Board b = parseBoardDesigns(designFile("<board " + GetParam().attributes + "/>"))
                        .boards.at("board-0");
    EXPECT_EQ(b.tiled, GetParam().tiled);
    EXPECT_EQ(b.popColour, GetParam().pop);
}

// Only the exact text "true" makes a board tiled. The pop colour hangs on popR: without it the
// other two are ignored and the colour stays white, while with it a missing or non-numeric part
// reads as 0. Numbers are clamped to 0..255, so 300, -4 and "x" give {255, 0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Board, DesignAttributes,
    ::testing::Values(
        AttributeCase{"tiled_true", R"(tiled="true")", true, {255, 255, 255}},
        AttributeCase{"tiled_other_text", R"(tiled="TRUE")", false, {255, 255, 255}},
        AttributeCase{"tiled_absent", "", false, {255, 255, 255}},
        AttributeCase{
            "green_and_blue_without_red_ignored", R"(popG="1" popB="2")", false, {255, 255, 255}},
        AttributeCase{"red_alone_reads_the_others_as_zero", R"(popR="9")", false, {9, 0, 0}},
        AttributeCase{
            "out_of_range_clamped", R"(popR="300" popG="-4" popB="x")", false, {255, 0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

// A board without any attributes is still kept, under its usual key, with empty names.
TEST(DesignParsing, MissingRequiredAttributesReadEmpty) {
    const Board b = parseBoardDesigns(designFile("<board/>")).boards.at("board-0");
    EXPECT_EQ(b.background, "");
    EXPECT_EQ(b.pieceSheet, "");
    EXPECT_EQ(b.soundX, "");
    EXPECT_EQ(b.soundO, "");
    EXPECT_EQ(b.logo, "");
}

// Twelve boards are needed to reach two-digit numbers, where file order and string order part:
// "board-10" sorts before "board-2".
TEST(DesignParsing, KeysFollowFileOrderButSortAsStrings) {
    std::string children;
    for (int i = 0; i < 12; ++i) children += boardElement("bg" + std::to_string(i), "P");
    const BoardDesigns designs = parseBoardDesigns(designFile(children));
    std::vector<std::string> keys;
    for (const auto& [key, board] : designs.boards) {
        keys.push_back(key);
        // substr(6) drops "board-", so the key "board-10" must hold the background "bg10".
        EXPECT_EQ(board.background, "bg" + key.substr(6)) << "board-N is the N-th element";
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"board-0", "board-1", "board-10", "board-11",
                                              "board-2", "board-3", "board-4", "board-5", "board-6",
                                              "board-7", "board-8", "board-9"}));
}

// The later element replaces the earlier one whole and is not merged with it: the second "OX" has
// no win attribute and gets the default "V-0", not the "win" of the first.
TEST(DesignParsing, LaterPieceDesignReplacesEarlierOne) {
    const BoardDesigns designs = parseBoardDesigns(
        designFile(R"(<piece-design name="OX" dividers="3" pieces="3" win="win"/>)"
                   R"(<piece-design name="OX" dividers="1" pieces="2"/>)"
                   R"(<piece-design name="Y" dividers="4" pieces="5" win="line"/>)"));
    ASSERT_EQ(designs.pieceDesigns.size(), 2u);
    EXPECT_EQ(designs.pieceDesigns.at("OX").dividers, 1);
    EXPECT_EQ(designs.pieceDesigns.at("OX").pieces, 2);
    EXPECT_EQ(designs.pieceDesigns.at("OX").win, "V-0");
    EXPECT_EQ(designs.pieceDesigns.at("Y").win, "line");
}

// The text is well-formed XML, but its root has another name, so the board inside it is not picked
// up.
TEST(DesignParsing, OnlyAGraphicsDocumentHoldsDesigns) {
    const BoardDesigns designs = parseBoardDesigns(R"(<designs><board board="b"/></designs>)");
    EXPECT_TRUE(designs.boards.empty());
}

TEST(DesignParsing, DamagedTextYieldsNothingAndSaysWhy) {
    // Each round opens one element and puts two end tags inside a quoted value, so a reader that
    // skips quoted text sees 300 elements left open.
    std::string hiding = "<graphics>";
    for (int i = 0; i < 300; ++i)
        hiding += std::string("<a>") + "<?xml version=\"" + "</a></a>" + "\"?>";
    for (const std::string& text :
         {std::string("<graphics"), std::string(""),
          "<graphics>" + std::string(4000, '<') + "</graphics>",
          // A multi-byte character cut off at the very end.
          designFile(boardElement("a", "P")) + "<\xD0",
          // A declaration inside the content hides end tags from a guard that skips quotes.
          hiding + "</graphics>"}) {
        // Every text must give both an empty result and a message. The empty string counts as
        // damaged as well, not as a file without designs.
        std::string damage;
        const BoardDesigns designs = parseBoardDesigns(text, &damage);
        EXPECT_TRUE(designs.boards.empty()) << text.substr(0, 40);
        EXPECT_TRUE(designs.pieceDesigns.empty());
        EXPECT_NE(damage, "") << text.substr(0, 40);
    }
}

class BoardManagerTest : public DataTest {
protected:
    // The path is set before the store is made, so the store starts empty and no choice from an
    // earlier run can reach a test.
    void SetUp() override {
        DataTest::SetUp();
        storage.internal = "/nonexistent-vav-folder/";
        config = std::make_unique<ConfigManager>(storage);
    }
    // A design file of `count` boards "bg0".."bg<count-1>" on the piece set "P" ("win" given).
    void writeDesigns(int count, const std::string& fileName = "graphics.xml") {
        std::string children = R"(<piece-design name="P" dividers="2" pieces="3" win="win"/>)";
        children += R"(<piece-design name="Q" dividers="1" pieces="1"/>)";
        for (int i = 0; i < count; ++i) children += boardElement("bg" + std::to_string(i), "P");
        folder.write(fileName, designFile(children));
    }

    FakeStorage storage;
    // Declared after the storage it is built on, and so destroyed before it.
    std::unique_ptr<ConfigManager> config;
};

// With the file name in the key, each design file keeps its own choice.
TEST_F(BoardManagerTest, SelectionKeyNamesTheDesignFile) {
    writeDesigns(2, "graphics-gomoku.xml");
    EXPECT_EQ(BoardManager("graphics-gomoku.xml", *config).selectionKey(),
              "selectedBoard-graphics-gomoku.xml");
}

// The default is "board-1", not the first board, and falling back on it when no choice exists
// writes nothing to the store.
TEST_F(BoardManagerTest, WithoutAStoredChoiceTheSecondDesignIsCurrent) {
    writeDesigns(3);
    BoardManager manager("graphics.xml", *config);
    EXPECT_EQ(manager.currentBoardKey(), "board-1");
    EXPECT_EQ(manager.giveLevelBackgroundTextureSheet(), "bg1");
    EXPECT_FALSE(config->exists("selectedBoard-graphics.xml"));
}

TEST_F(BoardManagerTest, StoredChoiceIsCurrent) {
    writeDesigns(3);
    config->set("selectedBoard-graphics.xml", "board-2");
    BoardManager manager("graphics.xml", *config);
    EXPECT_EQ(manager.getBoardIndex().background, "bg2");
    config->set("selectedBoard-graphics.xml", "board-0");
    // Reads the stored choice again, so a manager that already exists follows a value set after it
    // was built.
    manager.initCurrentPlayBoard();
    EXPECT_EQ(manager.getBoardIndex().background, "bg0");
}

// Starting from the default "board-1", three steps over three designs pass the end once and come
// back to the start. The store must match after each step, not just at the end.
TEST_F(BoardManagerTest, IncCurrentBoardWrapsAndStoresTheChoice) {
    writeDesigns(3);
    BoardManager manager("graphics.xml", *config);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        manager.incCurrentBoard();
        seen.push_back(manager.currentBoardKey());
        EXPECT_EQ(config->getString("selectedBoard-graphics.xml"), manager.currentBoardKey());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"board-2", "board-0", "board-1"}));
}

// Stepping follows the sorted keys, so "board-1" is followed by "board-10". After the first four
// steps, eight more complete the round of twelve: "board-4" to "board-9", then "board-0" and
// "board-1".
TEST_F(BoardManagerTest, IncCurrentBoardFollowsStringOrderOfTheKeys) {
    writeDesigns(12);
    BoardManager manager("graphics.xml", *config);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        manager.incCurrentBoard();
        seen.push_back(manager.currentBoardKey());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"board-10", "board-11", "board-2", "board-3"}));
    for (int i = 0; i < 8; ++i) manager.incCurrentBoard();
    EXPECT_EQ(manager.currentBoardKey(), "board-1");
}

// The second board is current at first and uses "Q", which names no win texture, hence "Q_V-0".
// One step wraps to the first board, where "P" gives "P_win".
TEST_F(BoardManagerTest, PieceSetAndWinningLineFollowTheCurrentDesign) {
    folder.write("graphics.xml",
                 designFile(R"(<piece-design name="P" dividers="2" pieces="3" win="win"/>)"
                            R"(<piece-design name="Q" dividers="1" pieces="4"/>)" +
                            boardElement("bg0", "P") + boardElement("bg1", "Q")));
    BoardManager manager("graphics.xml", *config);
    EXPECT_EQ(manager.pieceDesign(), "Q");
    EXPECT_EQ(manager.giveLevelPlayTextureSheet(), "Q");
    EXPECT_EQ(manager.numDividers(), 1);
    EXPECT_EQ(manager.numPieces(), 4);
    EXPECT_EQ(manager.winTexture(), "Q_V-0");
    manager.incCurrentBoard();
    EXPECT_EQ(manager.winTexture(), "P_win");
    EXPECT_EQ(manager.getPieceDesignIndex().pieces, 3);
}

using BoardManagerDeathTest = BoardManagerTest;

TEST_F(BoardManagerDeathTest, MissingFileStopsTheProgram) {
    // EXPECT_EXIT runs the statement in a child process and matches the pattern against its error
    // output, so the exit does not end the test run.
    EXPECT_EXIT(BoardManager("graphics.xml", *config), ::testing::ExitedWithCode(1),
                "^ERROR: NOT opened file \\[graphics.xml\\]\n$");
}

// A stored key must match an existing one as text: "board-01" is no more valid than "board-7".
// Unlike a choice that was never made, a bad one is overwritten in the store with the default.
TEST_F(BoardManagerTest, ChoiceOfAVanishedDesignFallsBackToTheDefaultInTheStoreToo) {
    writeDesigns(3);
    for (const char* stored : {"board-7", "", "board-01", "<empty>"}) {
        config->set("selectedBoard-graphics.xml", stored);
        BoardManager manager("graphics.xml", *config);
        EXPECT_EQ(manager.currentBoardKey(), "board-1") << stored;
        EXPECT_EQ(manager.getBoardIndex().background, "bg1") << stored;
        EXPECT_EQ(config->getString("selectedBoard-graphics.xml"), "board-1") << stored;
    }
}

// The default "board-1" needs a second design. Building the manager still works; the program stops
// only when a property of the current board is asked for.
TEST_F(BoardManagerDeathTest, FileWithOneDesignHasNoDefaultDesign) {
    writeDesigns(1);
    BoardManager manager("graphics.xml", *config);
    EXPECT_EXIT(manager.isTiled(), ::testing::ExitedWithCode(1), "^ERROR: cant find board\\?\n$");
}

// The file defines no piece sets at all. pieceDesign() only hands back the name from the board, so
// it still answers, while calls that need the set's data end the program.
TEST_F(BoardManagerDeathTest, UnknownPieceSetStopsThePieceLookups) {
    folder.write("graphics.xml", designFile(boardElement("a", "P") + boardElement("b", "none")));
    BoardManager manager("graphics.xml", *config);
    EXPECT_EQ(manager.pieceDesign(), "none");
    EXPECT_EXIT(manager.numPieces(), ::testing::ExitedWithCode(1),
                "^ERROR: cant find PieceDesign\\?\n$");
    EXPECT_EXIT(manager.winTexture(), ::testing::ExitedWithCode(1),
                "^ERROR: cant find PieceDesign\\?\n$");
}

// The design files the game ships: every design of both can be walked through and has its
// piece set.
class ShippedDesigns : public ::testing::TestWithParam<const char*> {
protected:
    // Points file lookup at the content root, with "globals" as search path, so that the bare
    // names given as parameters are found there.
    void SetUp() override {
        stage::FileUtils::getInstance()->setResourceRoots({VAV_CONTENT_ROOT});
        stage::FileUtils::getInstance()->setSearchPaths({"globals"});
        storage.internal = "/nonexistent-vav-folder/";
    }
    // The file utilities are one instance for the whole process; resetting the roots keeps later
    // tests from finding the content files.
    void TearDown() override { stage::FileUtils::getInstance()->setResourceRoots({}); }
    FakeStorage storage;
};

TEST_P(ShippedDesigns, EveryDesignHasItsPieceSet) {
    ConfigManager config(storage);
    BoardManager manager(GetParam(), config);
    // Two designs are the least that gives the default "board-1" something to name.
    ASSERT_GE(manager.boardCount(), 2u);
    for (std::size_t i = 0; i < manager.boardCount(); ++i) {
        SCOPED_TRACE(manager.currentBoardKey());
        EXPECT_GT(manager.numPieces(), 0);
        EXPECT_GT(manager.numDividers(), 0);
        EXPECT_FALSE(manager.giveLevelBackgroundTextureSheet().empty());
        EXPECT_FALSE(manager.getBoardIndex().soundX.empty());
        manager.incCurrentBoard();
    }
    // As many steps as there are boards must lead back to the start, which shows that the loop
    // went once round.
    EXPECT_EQ(manager.currentBoardKey(), "board-1");
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedDesigns,
                         ::testing::Values("graphics.xml", "graphics-gomoku.xml"));

} // namespace
} // namespace data_test

// Every picture the board-design files name exists in the generated sheets.
#include "manifest.h"
#include "sheet_index.h"
#include "test_paths.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tinyxml.h>

namespace {

// The starting values hold for attributes a file leaves out: no pieces, no dividers, and the first
// vertical line as the winning mark.
struct PieceDesign {
    int dividers = 0, pieces = 0;
    std::string win = "V-0";
};

// The boards keep the order of the file, because a design is known by its position: the first is
// board-0, the second board-1.
struct DesignFile {
    std::vector<std::map<std::string, std::string>> boards; // attribute name -> value
    std::map<std::string, PieceDesign> pieceDesigns;
};

// A file that is missing, malformed or has another root element gives an empty result and no
// error, so a test that loops over the boards should first make sure there are some.
DesignFile readDesigns(const std::string& file) {
    DesignFile designs;
    TiXmlDocument doc;
    // The order of the checks matters, since the root element's name can be read only once the
    // file has loaded and a root is known to exist.
    if (!doc.LoadFile((kDesignFolder + "/" + file).c_str()) || !doc.RootElement() ||
        std::string(doc.RootElement()->Value()) != "graphics")
        return designs;
    for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        // Elements of other kinds are passed over, and so is a piece design without a name, as no
        // board could refer to it.
        if (std::string(e->Value()) == "board") {
            std::map<std::string, std::string> attributes;
            for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
                attributes[a->Name()] = a->Value();
            designs.boards.push_back(attributes);
        } else if (std::string(e->Value()) == "piece-design" && e->Attribute("name")) {
            PieceDesign p;
            // A missing attribute leaves the number as it was, which is how the zero above stays
            // in force.
            e->QueryIntAttribute("dividers", &p.dividers);
            e->QueryIntAttribute("pieces", &p.pieces);
            if (e->Attribute("win")) p.win = e->Attribute("win");
            // If a name occurs twice, the later element replaces the earlier one.
            designs.pieceDesigns[e->Attribute("name")] = p;
        }
    }
    return designs;
}

// The frame names the match builds from one design, as its board rendering does.
std::vector<std::string> framesOf(const std::map<std::string, std::string>& board,
                                  const DesignFile& file, bool gomoku) {
    // A missing attribute and an empty one both come back as empty text, so the steps below treat
    // them alike.
    auto get = [&](const char* key) {
        const auto it = board.find(key);
        return it == board.end() ? std::string() : it->second;
    };
    // Gomoku has one fixed logo whatever the design says, while the other game takes the design's
    // own with "_p" after it.
    std::vector<std::string> frames{get("board"), gomoku ? "logo_go_moku_p" : get("logo") + "_p"};
    // An edge stands for two pictures, the bar and its shadow, so both must be in the sheets.
    if (!get("edge").empty()) {
        frames.push_back(get("edge") + "_h");
        frames.push_back(get("edge") + "_h_shadow");
    }
    for (const char* optional : {"central", "lastmove"})
        if (!get(optional).empty()) frames.push_back(get(optional));
    const std::string sheet = get("piece");
    const auto design = file.pieceDesigns.find(sheet);
    // For an unknown piece set the number of pieces is not known, so the list stops here. The
    // calling test reports the unknown name itself.
    if (design == file.pieceDesigns.end()) return frames;
    const std::string p = sheet + "_";
    // Pieces and dividers are numbered from 0: two pieces give X-0, O-0, X-1 and O-1.
    for (int i = 0; i < design->second.pieces; ++i) {
        frames.push_back(p + "X-" + std::to_string(i));
        frames.push_back(p + "O-" + std::to_string(i));
    }
    for (int k = 0; k < design->second.dividers; ++k) {
        frames.push_back(p + "V-" + std::to_string(k));
        frames.push_back(p + "H-" + std::to_string(k));
    }
    const int decor = get("decor").empty() ? 0 : std::stoi(get("decor"));
    // Decorations are numbered from 1, unlike the pieces: a decor of 2 gives decoration_1 and
    // decoration_2, and none at all when the attribute is absent.
    for (int d = 1; d <= decor; ++d) frames.push_back(p + "decoration_" + std::to_string(d));
    frames.push_back(p + design->second.win);
    return frames;
}

// The parameter is the name of a design file, so each TEST_P below runs once for either game.
class BoardDesigns : public ::testing::TestWithParam<const char*> {
protected:
    bool gomoku() const { return std::string(GetParam()) == "graphics-gomoku.xml"; }
};

TEST_P(BoardDesigns, NameOnlyFramesTheSheetsHold) {
    const DesignFile file = readDesigns(GetParam());
    // Without this a file that could not be read would pass, as the loop would have no boards to
    // check.
    ASSERT_FALSE(file.boards.empty()) << "no designs read from " << GetParam();
    const SheetIndex low = indexSheets(kContentRoot + "/low"),
                     high = indexSheets(kContentRoot + "/high");
    ASSERT_EQ(low.error, "");
    ASSERT_EQ(high.error, "");
    for (size_t i = 0; i < file.boards.size(); ++i) {
        const auto& board = file.boards[i];
        for (const char* required : {"tiled", "logo", "board", "piece", "soundx", "soundo"})
            EXPECT_TRUE(board.count(required)) << "board-" << i << " lacks " << required;
        EXPECT_TRUE(file.pieceDesigns.count(board.at("piece")))
            << "board-" << i << " names an unknown piece set";
        // Each name is looked up in both resolutions, since a picture could be missing from just
        // one of them.
        for (const auto& frame : framesOf(board, file, gomoku())) {
            EXPECT_TRUE(low.frames.count(frame))
                << "board-" << i << ": " << frame << " missing (low)";
            EXPECT_TRUE(high.frames.count(frame))
                << "board-" << i << ": " << frame << " missing (high)";
        }
    }
}

// A design's "tiled" flag must match its picture: tiles are small, stretched pictures fill a
// screen.
TEST_P(BoardDesigns, TiledBackgroundsAreTilesAndTheOthersFillTheScreen) {
    const DesignFile file = readDesigns(GetParam());
    std::vector<art::FrameSpec> manifest;
    std::string error;
    ASSERT_TRUE(art::readManifest(kManifest, manifest, error)) << error;
    std::map<std::string, art::FrameSpec> byName;
    for (const auto& f : manifest) byName[f.name] = f;
    for (const auto& board : file.boards) {
        const art::FrameSpec& bg = byName[board.at("board")];
        // 540 is the width of the screen, so a tile must be narrower. For stretched pictures the
        // sides are multiplied crosswise, which tests 9:16 without rounding: 540 by 960 gives 8640
        // on both sides.
        if (board.at("tiled") == "true")
            EXPECT_LT(bg.width, 540) << bg.name << " is tiled but as wide as a screen";
        else
            EXPECT_EQ(bg.width * 16, bg.height * 9)
                << bg.name << " is stretched but not a 9:16 picture";
    }
}

// The last argument names the runs. Test names may hold only letters, digits and underscores, so
// the file names with their dots and dash cannot be used.
INSTANTIATE_TEST_SUITE_P(BothFiles, BoardDesigns,
                         ::testing::Values("graphics.xml", "graphics-gomoku.xml"),
                         [](const auto& test) {
                             return std::string(test.param) == "graphics.xml" ? "TicTacToe"
                                                                              : "Gomoku";
                         });

TEST(BoardDesigns, EveryPieceSetAndBoardPictureIsOfferedAndGomokuHasAChoice) {
    const DesignFile ticTac = readDesigns("graphics.xml"),
                     gomoku = readDesigns("graphics-gomoku.xml");
    std::set<std::string> sets, backgrounds;
    // Only the first game's designs are collected here, so a piece set offered for Gomoku alone
    // would count as not on offer.
    for (const auto& board : ticTac.boards) sets.insert(board.at("piece"));
    for (const auto* file : {&ticTac, &gomoku})
        for (const auto& board : file->boards) backgrounds.insert(board.at("board"));
    EXPECT_EQ(sets, (std::set<std::string>{"OX-biro-1", "OX-biro-2", "OX-chalk", "OX-digital",
                                           "OX-gomoku", "OX-plain", "OX-sand", "OX-zen"}));
    // A picture used by several designs counts once. A new background or piece set makes this test
    // fail until the numbers and names here are brought up to date.
    EXPECT_EQ(backgrounds.size(), 9u);
    EXPECT_GE(gomoku.boards.size(), 3u);
    EXPECT_GE(ticTac.boards.size(), 2u) << "a new player starts on the second design, board-1";
    EXPECT_GE(gomoku.boards.size(), 2u) << "a new player starts on the second design, board-1";
}

// On the 15x15 board the grid lines are scaled as a whole, thickness included, so a piece set used
// there needs long, thin lines: no thicker than a tenth of a cell.
TEST(BoardDesigns, GomokuGridLinesStayThin) {
    std::vector<art::FrameSpec> manifest;
    std::string error;
    ASSERT_TRUE(art::readManifest(kManifest, manifest, error)) << error;
    std::map<std::string, art::FrameSpec> byName;
    for (const auto& f : manifest) byName[f.name] = f;
    // A cell is 540 * 0.9 / 15 = 32.4. Lines run from the middle of the first cell to the middle
    // of the last, which is one cell less than the board: 486 - 32.4 = 453.6.
    const double screen = 540, cell = screen * 0.9 / 15, gridWidth = screen * 0.9 - cell;
    for (const auto& board : readDesigns("graphics-gomoku.xml").boards) {
        const art::FrameSpec& line = byName[board.at("piece") + "_H-0"];
        // The width is divided by below, so a line without one has to end the test here.
        ASSERT_GT(line.width, 0) << board.at("piece");
        // The height grows or shrinks by the same factor as the length. With a limit of 3.24, a
        // picture 1000 wide and 7 high comes to 3.18 and passes, while one 8 high comes to 3.63
        // and fails.
        const double thickness = line.height * gridWidth / line.width;
        EXPECT_LE(thickness, cell * 0.1)
            << board.at("piece") << " grid lines are " << thickness << " px";
    }
}

} // namespace

/*
 * Turns a design file's XML into two maps, boards keyed by position and piece sets keyed by name,
 * and keeps the key of the current board. The constructor reads and parses the file, stops the
 * program when either step reports failure, and then takes up the stored choice. A board's piece
 * sheet name is the key into the piece sets, so currentPieceDesign goes through currentBoard. Both
 * look up afresh at each use, so a missing entry stops the program only when something asks for
 * it.
 */
#include "data/board_manager.h"

#include "base/diagnostics.h"
#include "data/statistics_keys.h"
#include "stage/file_utils.h"
#include "stage/xml_document.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The design a player starts with: the second in the file.
constexpr const char* kDefaultBoard = "board-1";

// Whole numbers as the files write them; out-of-range values saturate, anything else reads 0.
int integerAttribute(const TiXmlElement& element, const char* name, int fallback) {
    const char* text = element.Attribute(name);
    if (!text) return fallback;
    const long long value = std::strtoll(text, nullptr, 10);
    // The clamp works on the wide type, before the cast could change the value: "3000000000" gives
    // 2147483647. Parsing stops at the first character that is not a digit, so "12px" gives 12.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

float decimalAttribute(const TiXmlElement& element, const char* name, float fallback) {
    const char* text = element.Attribute(name);
    return text ? std::strtof(text, nullptr) : fallback;
}

std::uint8_t colourAttribute(const TiXmlElement& element, const char* name) {
    // Without the clamp the cast would wrap: 300 would become 44, where it now becomes 255.
    return static_cast<std::uint8_t>(std::clamp(integerAttribute(element, name, 0), 0, 255));
}

std::string textAttribute(const TiXmlElement& element, const char* name) {
    return std::string(stage::attributeText(element, name));
}

Board readBoard(const TiXmlElement& element) {
    Board board;
    board.tiled = stage::attributeText(element, "tiled") == "true";
    board.hasLogo = true;
    board.background = textAttribute(element, "board");
    board.logo = textAttribute(element, "logo");
    board.pieceSheet = textAttribute(element, "piece");
    board.soundX = textAttribute(element, "soundx");
    board.soundO = textAttribute(element, "soundo");
    // Presence of the attribute sets the flag, whatever its text; the same goes for "central"
    // below.
    if (element.Attribute("edge")) {
        board.edged = true;
        board.edge = textAttribute(element, "edge");
    }
    if (element.Attribute("central")) {
        board.hasCentral = true;
        board.central = textAttribute(element, "central");
    }
    board.lastMove = textAttribute(element, "lastmove");
    // Passing the field as its own fallback leaves the default values in one place, the Board
    // struct.
    board.lastMoveOpacity = integerAttribute(element, "lastmoveopacity", board.lastMoveOpacity);
    board.pieceScaleAdjust =
        decimalAttribute(element, "piece_scale_adjust", board.pieceScaleAdjust);
    board.dividerOpacity = integerAttribute(element, "divider_opacity", board.dividerOpacity);
    board.decor = integerAttribute(element, "decor", board.decor);
    // popR decides for the whole colour. Without it popG and popB are ignored and the colour stays
    // white; with it, a missing popG or popB reads as 0.
    if (element.Attribute("popR"))
        board.popColour = {colourAttribute(element, "popR"), colourAttribute(element, "popG"),
                           colourAttribute(element, "popB")};
    return board;
}

PieceDesign readPieceDesign(const TiXmlElement& element) {
    PieceDesign design;
    design.dividers = integerAttribute(element, "dividers", 0);
    design.pieces = integerAttribute(element, "pieces", 0);
    if (element.Attribute("win")) design.win = textAttribute(element, "win");
    return design;
}

} // namespace

BoardDesigns parseBoardDesigns(std::string_view text, std::string* damage) {
    BoardDesigns designs;
    TiXmlDocument doc;
    if (!stage::parseXmlDocument(text, doc, damage)) return designs;
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::string_view(root->Value()) != "graphics") return designs;
    int boardNumber = 0;
    for (const TiXmlElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const std::string_view kind = child->Value();
        // Only board elements advance the number, so piece designs standing between them leave no
        // gaps. As the key comes from the position, inserting a board ahead of others changes
        // which design a player's stored key means.
        if (kind == "board")
            designs.boards["board-" + std::to_string(boardNumber++)] = readBoard(*child);
        else if (kind == "piece-design")
            designs.pieceDesigns[textAttribute(*child, "name")] = readPieceDesign(*child);
    }
    return designs;
}

BoardManager::BoardManager(const std::string& fileName, ConfigManager& config)
    : m_config(config), m_selectionKey(statistics_keys::selectedBoard(fileName)) {
    const auto text = stage::FileUtils::getInstance()->getStringFromFile(fileName);
    if (!text) halt(format("NOT opened file [%s]", fileName.c_str()));
    std::string damage;
    BoardDesigns designs = parseBoardDesigns(*text, &damage);
    // Without its designs no board can be drawn: as with a missing file, the game stops, but
    // says what is wrong with the file.
    if (!damage.empty()) halt(format("damaged file [%s]: %s", fileName.c_str(), damage.c_str()));
    m_boards = std::move(designs.boards);
    m_pieceDesigns = std::move(designs.pieceDesigns);
    initCurrentPlayBoard();
}

void BoardManager::initCurrentPlayBoard() {
    // Set before the store is consulted, so it also holds when nothing is stored; in that case the
    // store is left without an entry.
    m_currentBoard = kDefaultBoard;
    if (!m_config.exists(m_selectionKey)) return;
    const std::string stored = m_config.getString(m_selectionKey);
    if (m_boards.contains(stored)) {
        m_currentBoard = stored;
        return;
    }
    // A design an update dropped, or a damaged file: the player gets the default design.
    message(format("stored design %.40s is not in the design file; %s instead", stored.c_str(),
                   kDefaultBoard),
            "store: ");
    m_config.set(m_selectionKey, m_currentBoard);
}

// The reference points into m_boards, which does not change after construction, so it stays valid
// as long as the manager lives.
const Board& BoardManager::currentBoard() const {
    const auto it = m_boards.find(m_currentBoard);
    if (it == m_boards.end()) halt("cant find board?");
    return it->second;
}

const PieceDesign& BoardManager::currentPieceDesign() const {
    const auto it = m_pieceDesigns.find(currentBoard().pieceSheet);
    if (it == m_pieceDesigns.end()) halt("cant find PieceDesign?");
    return it->second;
}

Board BoardManager::getBoardIndex() const {
    return currentBoard();
}

PieceDesign BoardManager::getPieceDesignIndex() const {
    return currentPieceDesign();
}

// Joins sheet and suffix with an underscore: a sheet "wood" whose piece set has the default suffix
// gives "wood_V-0".
std::string BoardManager::winTexture() const {
    return currentBoard().pieceSheet + "_" + currentPieceDesign().win;
}

void BoardManager::incCurrentBoard() {
    auto it = m_boards.find(m_currentBoard);
    if (it == m_boards.end()) halt("cant find board?");
    // The step follows the map's string order, not the file's: with twelve boards, "board-1" is
    // followed by "board-10", "board-11" and then "board-2", and "board-9" wraps to "board-0".
    if (++it == m_boards.end()) it = m_boards.begin();
    m_currentBoard = it->first;
    m_config.set(m_selectionKey, m_currentBoard);
}

// incCurrentBoard steps on from the design shown here, so initCurrentPlayBoard has to run first if
// the step should start from the player's own choice.
void BoardManager::showBoard(const std::string& key) {
    if (m_boards.contains(key)) m_currentBoard = key;
}

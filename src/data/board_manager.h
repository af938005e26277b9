#pragma once
// BoardManager: the board designs of one design file and the one the player chose. There are
// two: the n-by-n boards' ("graphics.xml") and Gomoku's ("graphics-gomoku.xml").
//
// Design file: the document element "graphics" holds, in any order, <board .../> elements (one
// per design, keyed "board-0", "board-1", ... in file order) and <piece-design name=.../>
// elements (a later one of the same name replaces the earlier).

#include "data/board_design.h"
#include "data/config_manager.h"

#include <map>
#include <string>
#include <string_view>

// What a design file holds.
struct BoardDesigns {
    // Ordered as strings: "board-10" comes before "board-2".
    std::map<std::string, Board> boards;
    std::map<std::string, PieceDesign> pieceDesigns;
};

// Reads a design file's text; damaged or hostile text yields nothing, with `damage` (when
// given) saying why.
BoardDesigns parseBoardDesigns(std::string_view text, std::string* damage = nullptr);

class BoardManager {
public:
    // Reads the file through the search paths; an unreadable file stops the program with
    // "NOT opened file [<name>]", a damaged one with "damaged file [<name>]: <reason>".
    BoardManager(const std::string& fileName, ConfigManager& config);

    // The stored choice, or "board-1" (the second design) when nothing is stored; a stored
    // design the file does not hold is replaced by "board-1" in the store too.
    void initCurrentPlayBoard();
    // Every lookup of the current design stops the program with "cant find board?" when it is
    // not in the file, and of its piece set with "cant find PieceDesign?".
    Board getBoardIndex() const;
    bool isTiled() const { return currentBoard().tiled; }
    bool isEdged() const { return currentBoard().edged; }
    bool hasCentral() const { return currentBoard().hasCentral; }
    float scaleAdjust() const { return currentBoard().pieceScaleAdjust; }
    std::string pieceDesign() const { return currentBoard().pieceSheet; }
    std::string giveLevelPlayTextureSheet() const { return currentBoard().pieceSheet; }
    std::string giveLevelBackgroundTextureSheet() const { return currentBoard().background; }
    PieceDesign getPieceDesignIndex() const;
    int numDividers() const { return currentPieceDesign().dividers; }
    int numPieces() const { return currentPieceDesign().pieces; }
    // The frame name of the winning-line picture.
    std::string winTexture() const;
    // The next design in key order becomes current, wrapping round, and is stored under the
    // selection key (the caller saves the store).
    void incCurrentBoard();
    // Shows a design for a while (the title's demo) without choosing it: the store keeps the
    // player's choice, which the next initCurrentPlayBoard brings back. A key the file does
    // not hold changes nothing.
    void showBoard(const std::string& key);

    const std::string& selectionKey() const { return m_selectionKey; }
    const std::string& currentBoardKey() const { return m_currentBoard; }
    std::size_t boardCount() const { return m_boards.size(); }

private:
    const Board& currentBoard() const;
    const PieceDesign& currentPieceDesign() const;

    ConfigManager& m_config;
    std::string m_selectionKey;
    std::string m_currentBoard;
    std::map<std::string, Board> m_boards;
    std::map<std::string, PieceDesign> m_pieceDesigns;
};

#pragma once
// What every board screen draws the same way from a design: the background behind the board,
// the size a frame was drawn at, and the look of the last-move marker.

#include "data/board_design.h"
#include "data/board_manager.h"
#include "stage/geometry.h"
#include "stage/node.h"

#include <cstdint>
#include <string>

// The size a frame was drawn at; 1 x 1 for a frame no sheet has, so scales stay finite.
stage::Size drawnFrameSize(const std::string& frameName);

// What the screens take from a board's code: how much of a column's width the board covers,
// and which catalogue of designs draws it.
struct BoardFacts {
    int code;
    float widthShare;      // in the match on a 3:4 screen, and in the title's demo
    float phoneWidthShare; // in the match on a phone
    float reviewShare;     // in the look back, with room along the edges for the coordinates
    bool gomokuDesigns;    // drawn from the Gomoku designs rather than the tic-tac-toe ones
};
// The facts of one of kBoardCodes (3x3's for any other code).
const BoardFacts& boardFacts(int boardCode);

// The catalogue of designs the board is drawn from.
BoardManager& designsFor(int boardCode, BoardManager& ticTac, BoardManager& gomoku);

// The scale of a piece's frame in a cell `cellSize` wide: every set is sized against the plain
// set's O, then by the design's own adjustment.
float pieceScale(float cellSize, float scaleAdjust);

// The design's background over a width x height screen: one picture stretched over it, or a
// tile repeated across it; at global z 0.
void addBoardBackground(stage::Node& root, const Board& board, float width, float height);

// The last-move marker over a cell of `cellSize`, as the design shows it on this board.
struct LastMoveLook {
    float scale = 1;
    stage::Color3B colour{255, 255, 255};
    std::uint8_t opacity = 255;
};
LastMoveLook lastMoveLook(const Board& board, int boardCode, float cellSize);

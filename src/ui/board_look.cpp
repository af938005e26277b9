/*
 * Turns a board code and a design into what the screens draw: board shares, piece scale,
 * background and last-move marker. The scales divide by drawnFrameSize, which never returns a zero
 * or negative side, so a missing frame cannot cause a division by zero.
 */
#include "ui/board_look.h"

#include "engine/board_tables.h"
#include "stage/sprite_frame_cache.h"
#include "ui/frame_sprite.h"

#include <algorithm>
#include <array>

namespace {

constexpr stage::Color3B kIceBlue{129, 233, 255};

// In the order of kBoardCodes.
constexpr std::array<BoardFacts, kBoardCodes.size()> kBoardFacts = {{
    {3, 0.6f, 0.6f, 0.6f, false},
    {4, 0.8f, 0.8f, 0.74f, false},
    {5, 0.8f, 0.8f, 0.74f, false},
    {6, 0.8f, 0.8f, 0.74f, false},
    {15, 0.8f, 0.9f, 0.8f, true},
}};

void addTiles(stage::Node& root, const std::string& frame, float width, float height) {
    const stage::Size tile = drawnFrameSize(frame);
    // The extra tile makes up for a partly covered edge and for the overlap: width 1000 with tiles
    // of 100 gives 11 columns, which reach 1091.
    const int columns = static_cast<int>(width / tile.width + 1);
    const int rows = static_cast<int>(height / tile.height + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto piece = frameSprite(frame);
            piece->setAnchorPoint({0, 0});
            // One pixel of overlap, so that no seam shows between the tiles.
            piece->setPosition(static_cast<float>(column) * (tile.width - 1),
                               height - tile.height - static_cast<float>(row) * (tile.height - 1));
            piece->setGlobalZOrder(0);
            root.addChild(piece);
        }
    }
}

} // namespace

const BoardFacts& boardFacts(int boardCode) {
    const int index = boardCodeIndex(boardCode);
    // A negative index, for a code not in the table, falls back to the first entry, 3x3.
    return kBoardFacts[static_cast<std::size_t>(std::max(index, 0))];
}

BoardManager& designsFor(int boardCode, BoardManager& ticTac, BoardManager& gomoku) {
    return boardFacts(boardCode).gomokuDesigns ? gomoku : ticTac;
}

stage::Size drawnFrameSize(const std::string& frameName) {
    const auto frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame || frame->originalSize.width <= 0 || frame->originalSize.height <= 0) return {1, 1};
    return frame->originalSize;
}

float pieceScale(float cellSize, float scaleAdjust) {
    // If the plain O is 100 wide, a cell of 200 with an adjustment of 1.1 gives 2.2.
    return cellSize / drawnFrameSize("OX-plain_O-0").width * scaleAdjust;
}

void addBoardBackground(stage::Node& root, const Board& board, float width, float height) {
    if (board.tiled) {
        addTiles(root, board.background, width, height);
        return;
    }
    auto background = frameSprite(board.background);
    const stage::Size size = drawnFrameSize(board.background);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    // Each axis has its own scale, so the picture fills the screen even if its proportions change.
    background->setScale(width / size.width, height / size.height);
    background->setGlobalZOrder(0);
    root.addChild(background);
}

LastMoveLook lastMoveLook(const Board& board, int boardCode, float cellSize) {
    const bool gomoku = boardCode == 15;
    // The "OX-zen" set is tested first, so it keeps 1.3 on the 15 board too.
    const float factor = board.pieceSheet == "OX-zen" ? 1.3f : gomoku ? 2.3f : 1.0f;
    LastMoveLook look;
    look.scale = cellSize / drawnFrameSize(board.lastMove).width * factor;
    if (gomoku && board.background == "board-8") look.colour = kIceBlue;
    // Clamped before narrowing to eight bits, where 300 would otherwise wrap to 44.
    look.opacity = static_cast<std::uint8_t>(std::clamp(board.lastMoveOpacity, 0, 255));
    return look;
}

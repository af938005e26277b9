/*
 * Draws a recorded game with sprites under a parent node. The constructor fixes the cell size and
 * hangs the grid once; show then drops the node with the stones, marker, numbers and coordinates
 * and builds it anew for the number of moves asked for. Stones and aids take their positions from
 * cellCentre, and addGrid measures from the same middle of the board, so they line up.
 */
#include "review/review_board.h"

#include "data/board_manager.h"
#include "engine/board_tables.h"
#include "engine/engine_types.h"
#include "stage/sprite.h"
#include "ui/board_glyphs.h"
#include "ui/board_look.h"
#include "ui/frame_sprite.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kGridZ = 10;
constexpr float kStoneZ = 10;
constexpr float kGlyphZ = 12;

std::shared_ptr<stage::Sprite> boardSprite(const std::string& frame, stage::Vec2 at, float z) {
    auto sprite = frameSprite(frame);
    sprite->setPosition(at);
    sprite->setGlobalZOrder(z);
    return sprite;
}

} // namespace

// m_cell is computed from m_size, so m_size has to stay declared before it. m_design is a copy,
// taken when the board is made.
ReviewBoard::ReviewBoard(stage::Node& parent, BoardManager& boards, int boardCode, float width,
                         stage::Vec2 centre)
    : m_parent(parent), m_boards(boards), m_design(boards.getBoardIndex()), m_boardCode(boardCode),
      m_size(boardGeometry(boardTypeForCode(boardCode)).boardSize),
      m_cell(width / static_cast<float>(m_size)), m_centre(centre) {
    m_grid = stage::Node::create();
    m_parent.addChild(m_grid);
    addGrid();
}

// Column and row are measured from the middle of the board, and row 0 is at the top. On a 3 by 3
// board with cells of 100 and its centre at (300, 300), half is 1 and cell 2 (row 0, column 2)
// lies at (400, 400).
stage::Vec2 ReviewBoard::cellCentre(int cell) const {
    const float half = static_cast<float>(m_size - 1) / 2;
    return {m_centre.x + m_cell * (static_cast<float>(cell % kGridWidth) - half),
            m_centre.y - m_cell * (static_cast<float>(cell / kGridWidth) - half)};
}

bool ReviewBoard::contains(stage::Vec2 point) const {
    const float half = m_cell * static_cast<float>(m_size) / 2;
    return std::abs(point.x - m_centre.x) <= half && std::abs(point.y - m_centre.y) <= half;
}

void ReviewBoard::addGrid() {
    const std::string sheet = m_design.pieceSheet;
    const float width = m_cell * static_cast<float>(m_size);
    // Clamped before the narrowing, as 256 would otherwise wrap round to 0 and hide the lines.
    const auto opacity = static_cast<std::uint8_t>(std::clamp(m_design.dividerOpacity, 0, 255));
    const auto line = [&](const std::string& frame, stage::Vec2 at, bool vertical, float length) {
        auto sprite = boardSprite(frame, at, kGridZ);
        // The horizontal frame's width is the measure for both directions. Gomoku lines are scaled
        // evenly, dividers just along their length, which keeps their thickness.
        const float scale = length / drawnFrameSize(sheet + "_H-0").width;
        if (m_boardCode == 15)
            sprite->setScale(scale);
        else if (vertical)
            sprite->setScaleY(scale);
        else
            sprite->setScaleX(scale);
        sprite->setOpacity(opacity);
        m_grid->addChild(sprite);
    };
    const float half = static_cast<float>(m_size - 1) / 2;
    if (m_boardCode == 15) {
        // The lines of the Gomoku board run through the cells' centres.
        for (int i = 0; i < m_size; ++i) {
            // With cells of 50 the offsets run from -350 to 350, and a line is 750 - 50 = 700
            // long, from the first centre to the last.
            const float offset = m_cell * (static_cast<float>(i) - half);
            line(sheet + "_V-0", {m_centre.x + offset, m_centre.y}, true, width - m_cell);
            line(sheet + "_H-0", {m_centre.x, m_centre.y - offset}, false, width - m_cell);
        }
        return;
    }
    // The inner dividers between the cells, cycling through the design's variants.
    const int variants = std::max(1, m_boards.numDividers());
    for (int i = 0; i + 1 < m_size; ++i) {
        const std::string variant = std::to_string(i % variants);
        // Half a cell past a centre: three cells of 100 give dividers at -50 and 50, and none at
        // the rim.
        const float offset = m_cell * (static_cast<float>(i) + 0.5f - half);
        line(sheet + "_V-" + variant, {m_centre.x + offset, m_centre.y}, true, width);
        line(sheet + "_H-" + variant, {m_centre.x, m_centre.y - offset}, false, width);
    }
}

void ReviewBoard::show(const std::vector<int>& moves, int shown, const ReadingAids& aids) {
    if (m_root) m_root->removeFromParent();
    m_root = stage::Node::create();
    m_parent.addChild(m_root);
    // Keeps the indices used by addStones and addMoveNumbers inside moves; neither checks them
    // itself.
    shown = std::clamp(shown, 0, static_cast<int>(moves.size()));
    addStones(moves, shown);
    addMoveNumbers(moves, shown, aids);
    if (aids.coordinates) addCoordinates();
}

void ReviewBoard::addStones(const std::vector<int>& moves, int shown) {
    const std::string sheet = m_design.pieceSheet;
    // The marker lies under the stone it marks.
    if (shown > 0 && !m_design.lastMove.empty()) {
        const LastMoveLook look = lastMoveLook(m_design, m_boardCode, m_cell);
        auto marker = boardSprite(m_design.lastMove,
                                  cellCentre(moves[static_cast<std::size_t>(shown - 1)]), kStoneZ);
        marker->setScale(look.scale);
        marker->setColor(look.colour);
        marker->setOpacity(look.opacity);
        marker->setName("lastmove");
        m_root->addChild(marker);
    }
    const float scale = pieceScale(m_cell, m_boards.scaleAdjust());
    const int variants = m_boardCode == 15 ? 1 : std::max(1, m_boards.numPieces());
    for (int ply = 0; ply < shown; ++ply) {
        const bool x = ply % 2 == 0;
        // An X and the O after it share a variant: with three variants, plies 0 and 1 use 0, plies
        // 2 and 3 use 1, and ply 6 starts again at 0. As this depends on the ply and not on shown,
        // a stone keeps its picture while the player steps.
        const int variant = (ply / 2) % variants;
        auto stone = boardSprite(sheet + (x ? "_X-" : "_O-") + std::to_string(variant),
                                 cellCentre(moves[static_cast<std::size_t>(ply)]), kStoneZ);
        stone->setScale(scale);
        m_root->addChild(stone);
    }
}

void ReviewBoard::addMoveNumbers(const std::vector<int>& moves, int shown,
                                 const ReadingAids& aids) {
    for (int ply = 0; ply < shown; ++ply) {
        if (!aids.numbered(ply, shown)) continue;
        addGlyphWord(*m_root, m_design.pieceSheet, std::to_string(ply + 1),
                     cellCentre(moves[static_cast<std::size_t>(ply)]),
                     moveNumberHeight(ply + 1, m_cell), kGlyphZ,
                     moveNumberInk(m_design.pieceSheet, ply + 1));
    }
}

// The lambda packs row and column into the cell number that cellCentre takes apart again.
void ReviewBoard::addCoordinates() {
    addBoardCoordinates(
        *m_root, m_design.pieceSheet, m_size, m_cell,
        [this](int column, int row) { return cellCentre(row * kGridWidth + column); }, kGlyphZ);
}

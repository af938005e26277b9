#pragma once
// The board of a game looked back at: the grid of the player's design, the stones of the first
// moves of the game, the last of them marked as the design marks the last move, and the reading
// aids (numbers on the stones, coordinates along the edges) written with the design's glyphs.

#include "data/board_design.h"
#include "data/reading_aids.h"
#include "stage/geometry.h"
#include "stage/node.h"

#include <memory>
#include <vector>

class BoardManager;

class ReviewBoard {
public:
    // A board `width` wide centred on `centre`, in the current design of `boards`, hung under
    // `parent`.
    ReviewBoard(stage::Node& parent, BoardManager& boards, int boardCode, float width,
                stage::Vec2 centre);

    // The first `shown` of the moves (cells, X first) with the aids asked for.
    void show(const std::vector<int>& moves, int shown, const ReadingAids& aids);

    bool contains(stage::Vec2 point) const;
    float cellSize() const { return m_cell; }
    // The centre of a cell (row * 20 + column) on the screen.
    stage::Vec2 cellCentre(int cell) const;

private:
    void addGrid();
    void addStones(const std::vector<int>& moves, int shown);
    void addMoveNumbers(const std::vector<int>& moves, int shown, const ReadingAids& aids);
    void addCoordinates();

    stage::Node& m_parent;
    BoardManager& m_boards;
    Board m_design;
    int m_boardCode;
    int m_size;
    float m_cell;
    stage::Vec2 m_centre;
    std::shared_ptr<stage::Node> m_root;
    std::shared_ptr<stage::Node> m_grid;
};

#pragma once
// The reading aids written on a board with its design's glyphs ("<set>_glyph_<c>": digits and
// the letters a-o): move numbers on the stones and coordinates along the edges, columns a-o
// under the board and rows 1-15 down its left side, as the command-line tools name the cells.

#include "stage/geometry.h"
#include "stage/node.h"

#include <functional>
#include <string>

// A word of glyphs centred on `at` in `parent`'s space, each glyph's frame `height` high there;
// their white lines take the colour `ink` (the dark rim stays dark).
void addGlyphWord(stage::Node& parent, const std::string& pieceSheet, const std::string& word,
                  stage::Vec2 at, float height, float globalZ,
                  stage::Color3B ink = {255, 255, 255});

// The ink of the number of move `number` (from 1) on its piece: dark on the white stones of
// the designs of stones, where white lines would be lost; white on every other piece.
stage::Color3B moveNumberInk(const std::string& pieceSheet, int number);

// The height of a move number's glyphs on a stone in a cell `cellSize` wide: three digits still
// fit on the stone.
float moveNumberHeight(int number, float cellSize);

// Cell centres on the screen by column and row (row 0 at the top).
using CellCentres = std::function<stage::Vec2(int column, int row)>;

void addBoardCoordinates(stage::Node& parent, const std::string& pieceSheet, int size,
                         float cellSize, const CellCentres& centreOf, float globalZ);

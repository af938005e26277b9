/*
 * Writes short words on a board as rows of glyph sprites, and chooses the ink and height for move
 * numbers. addBoardCoordinates works out where the edge labels go and leaves each of them to
 * addGlyphWord.
 */
#include "ui/board_glyphs.h"

#include "ui/board_look.h"
#include "ui/frame_sprite.h"

#include <algorithm>

namespace {

// Glyphs are drawn 32 x 48 with room for their rim, and set closer than their frames.
constexpr float kGlyphAdvance = 0.55f;

} // namespace

void addGlyphWord(stage::Node& parent, const std::string& pieceSheet, const std::string& word,
                  stage::Vec2 at, float height, float globalZ, stage::Color3B ink) {
    // The height sets both scale and spacing. "12" at height 20 advances by 11, so its glyphs sit
    // 5.5 left and right of the middle.
    const float scale = height / drawnFrameSize(pieceSheet + "_glyph_0").height;
    const float advance = height * kGlyphAdvance;
    float x = at.x - advance * static_cast<float>(word.size() - 1) / 2;
    for (const char c : word) {
        auto glyph = frameSprite(pieceSheet + "_glyph_" + c);
        glyph->setPosition(x, at.y);
        glyph->setScale(scale);
        glyph->setGlobalZOrder(globalZ);
        glyph->setName("glyph");
        glyph->setColor(ink);
        parent.addChild(glyph);
        x += advance;
    }
}

stage::Color3B moveNumberInk(const std::string& pieceSheet, int number) {
    // The second player's stones are the white ones.
    const bool whiteStone = pieceSheet == "OX-gomoku" && number % 2 == 0;
    // Moves count from 1, so the even ones are the second player's.
    return whiteStone ? stage::Color3B{40, 40, 40} : stage::Color3B{255, 255, 255};
}

float moveNumberHeight(int number, float cellSize) {
    // In a cell 50 wide, move 7 is 31 high and move 100 is 25; 56 is the cap.
    return std::min(cellSize * (number < 100 ? 0.62f : 0.5f), 56.0f);
}

void addBoardCoordinates(stage::Node& parent, const std::string& pieceSheet, int size,
                         float cellSize, const CellCentres& centreOf, float globalZ) {
    const float height = std::clamp(cellSize * 0.5f, 22.0f, 34.0f);
    // Just beyond the stones of the outer cells.
    const float gap = cellSize * 0.6f + height * 0.4f;
    // Row 0 is at the top, so the last row gives the bottom edge.
    const stage::Vec2 bottomLeft = centreOf(0, size - 1);
    for (int i = 0; i < size; ++i) {
        addGlyphWord(parent, pieceSheet, std::string(1, static_cast<char>('a' + i)),
                     {centreOf(i, size - 1).x, bottomLeft.y - gap}, height, globalZ);
        addGlyphWord(parent, pieceSheet, std::to_string(i + 1),
                     {bottomLeft.x - gap, centreOf(0, i).y}, height, globalZ);
    }
}

/*
 * Sorts a window by its aspect and derives the column width from that; both limits, 0.8 and 1.25,
 * count as Square.
 */
#include "app/window_shape.h"

#include <algorithm>

namespace window_shape {

namespace {

// Between these aspects (width / height) a window is near square.
constexpr float kSquareFrom = 0.8f;
constexpr float kSquareTo = 1.25f;

} // namespace

ScreenShape shapeOf(stage::Size size) {
    // Avoids a division by zero for a window without height.
    if (size.height <= 0) return ScreenShape::Portrait;
    const float aspect = size.width / size.height;
    if (aspect < kSquareFrom) return ScreenShape::Portrait;
    return aspect <= kSquareTo ? ScreenShape::Square : ScreenShape::Landscape;
}

float paneWidth(stage::Size size) {
    const float width = shapeOf(size) == ScreenShape::Landscape ? size.width / 2 : size.width;
    // At 1600 by 800, half is 800 but the cap gives 600.
    return std::min(width, kColumnAspect * size.height);
}

} // namespace window_shape

/*
 * Derives every layout rectangle from the current render size on each call, so nothing here goes
 * stale after a resize and callers must ask again.
 */
#include "ui/layout_frame.h"

#include "ui/render_size.h"

#include <algorithm>

LayoutFrame LayoutFrame::narrowedTo(float aspect) const {
    // Also keeps the division-free path for an empty frame. Otherwise 1600 x 900 at aspect 0.75
    // becomes 675 wide, starting at x 462.5.
    if (height <= 0 || width <= aspect * height) return *this;
    const float narrow = aspect * height;
    return {x + (width - narrow) / 2, y, narrow, height};
}

namespace layout {

ScreenShape shape() {
    return window_shape::shapeOf({render::width(), render::height()});
}

LayoutFrame screen() {
    return {0, 0, render::width(), render::height()};
}

LayoutFrame column() {
    return screen().narrowedTo(kColumnAspect);
}

float paneWidth() {
    return window_shape::paneWidth({render::width(), render::height()});
}

LayoutFrame middlePane() {
    const LayoutFrame whole = screen();
    const float width = paneWidth();
    return {whole.centreX() - width / 2, whole.y, width, whole.height};
}

BoardBeside boardBeside() {
    const LayoutFrame whole = screen();
    // At 1600 x 900 the board is 900 wide and the column 700; at 1200 x 900 the column keeps its
    // 504 and the board gets 696.
    const float side = std::min(whole.height, whole.width - 0.56f * whole.height);
    return {{whole.x, whole.y, side, whole.height},
            {whole.x + side, whole.y, whole.width - side, whole.height}};
}

LayoutFrame leftHalf() {
    return shape() == ScreenShape::Landscape ? screen().leftPart(0.5f) : column();
}

LayoutFrame rightHalf() {
    return shape() == ScreenShape::Landscape ? screen().rightPart(0.5f) : column();
}

} // namespace layout

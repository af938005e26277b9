#pragma once
// The rectangles screens lay themselves out in. A phone's portrait screen is one frame, the
// whole screen, and every position is a fraction of its width or height. A desktop window may
// have any shape: a portrait screen then keeps to a column the shape of a tall phone or a
// tablet, and a landscape one sets two such columns side by side.

#include "app/window_shape.h"
#include "stage/geometry.h"

struct LayoutFrame {
    float x = 0, y = 0, width = 0, height = 0;

    float right() const { return x + width; }
    float bottom() const { return y; }
    float top() const { return y + height; }
    float centreX() const { return x + width / 2; }
    float centreY() const { return y + height / 2; }
    // The part of the frame at one side: `fraction` of its width, or of its height.
    LayoutFrame leftPart(float fraction) const { return {x, y, width * fraction, height}; }
    LayoutFrame rightPart(float fraction) const {
        return {x + width * (1 - fraction), y, width * fraction, height};
    }
    LayoutFrame bottomPart(float fraction) const { return {x, y, width, height * fraction}; }
    // The largest centred frame no wider than `aspect` (width / height) allows.
    LayoutFrame narrowedTo(float aspect) const;
    // As wide for its height as a 4:3 tablet, or wider (the platform's 4:3 test of a screen).
    bool isFourByThree() const { return height > 0 && width / height >= 0.74f; }
};

namespace layout {

inline constexpr float kColumnAspect = window_shape::kColumnAspect;

// The shape of the render size now.
ScreenShape shape();
// The whole render area.
LayoutFrame screen();
// Where a portrait screen lays itself out: the whole screen when it is no wider than 3:4,
// otherwise the centred column of that shape.
LayoutFrame column();
// The width of one column of the current shape (window_shape::paneWidth): the column's, or a
// landscape half's narrowed to a column. Buttons and the maker's logo take their size from it.
float paneWidth();
// One column at the window's height, in the window's middle: where a dialog lays itself out.
LayoutFrame middlePane();
// A landscape window's board on the left, a square of the window's height (less when the
// column beside it would be narrower than a phone's screen for that height), and the column.
struct BoardBeside {
    LayoutFrame board;
    LayoutFrame column;
};
BoardBeside boardBeside();
// A landscape screen's two halves (on another shape, the column both times).
LayoutFrame leftHalf();
LayoutFrame rightHalf();

} // namespace layout

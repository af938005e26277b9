#include "ui/layout_frame.h"

#include "ui/render_size.h"

LayoutFrame LayoutFrame::narrowedTo(float aspect) const {
    if (height <= 0 || width <= aspect * height) return *this;
    const float narrow = aspect * height;
    return {x + (width - narrow) / 2, y, narrow, height};
}

namespace layout {

namespace {

// Between these aspects (width / height) a window is near square.
constexpr float kSquareFrom = 0.8f;
constexpr float kSquareTo = 1.25f;

} // namespace

ScreenShape shapeOf(stage::Size size) {
    if (size.height <= 0) return ScreenShape::Portrait;
    const float aspect = size.width / size.height;
    if (aspect < kSquareFrom) return ScreenShape::Portrait;
    return aspect <= kSquareTo ? ScreenShape::Square : ScreenShape::Landscape;
}

ScreenShape shape() {
    return shapeOf({render::width(), render::height()});
}

LayoutFrame screen() {
    return {0, 0, render::width(), render::height()};
}

LayoutFrame column() {
    return screen().narrowedTo(kColumnAspect);
}

LayoutFrame pane() {
    return shape() == ScreenShape::Landscape ? leftHalf().narrowedTo(kColumnAspect) : column();
}

LayoutFrame leftHalf() {
    return shape() == ScreenShape::Landscape ? screen().leftPart(0.5f) : column();
}

LayoutFrame rightHalf() {
    return shape() == ScreenShape::Landscape ? screen().rightPart(0.5f) : column();
}

} // namespace layout

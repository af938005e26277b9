#pragma once
// The shapes a window can have, and the width one column of a screen takes in it. The screens
// lay themselves out by these (ui/layout_frame.h), and start-up picks the pictures by them.

#include "stage/geometry.h"

enum class ScreenShape {
    Portrait,  // narrower than 4:5: one column, the whole window
    Square,    // from 4:5 to 5:4: one column of the window's height, centred
    Landscape, // wider than 5:4: two columns side by side
};

namespace window_shape {

// The widest a portrait column may be for its height: a 3:4 tablet.
inline constexpr float kColumnAspect = 0.75f;

ScreenShape shapeOf(stage::Size size);
// The width of one column: the window's (at most 3:4 of its height), or half a landscape
// window's.
float paneWidth(stage::Size size);

} // namespace window_shape

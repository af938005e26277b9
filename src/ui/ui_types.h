#pragma once
// The small vocabularies the screens pass to their layer's layout and animation operations.

// Where a node comes from (the entering animations) or goes to (the leaving ones). An
// animation given a value of the other group, or any other value, does nothing.
enum BOUNCE_DIR : int {
    BOUNCE_FROM_LEFT = 0,
    BOUNCE_FROM_RIGHT = 1,
    BOUNCE_FROM_TOP = 2,
    BOUNCE_FROM_BOTTOM = 3,
    BOUNCE_TO_LEFT = 4,
    BOUNCE_TO_RIGHT = 5,
    BOUNCE_TO_TOP = 6,
    BOUNCE_TO_BOTTOM = 7,
};

// Which side of the screen's vertical centre line a node is put on.
enum MenuRelativePosition : int {
    LEFT_OF_CENTRE = 0,
    RIGHT_OF_CENTRE = 1,
};

// The colour family a screen names for a button. The screens pass three of them; none changes
// how the button looks, the pictures alone decide that.
enum ButtonColour : int {
    BUTTON_COLOUR_0 = 0,
    BUTTON_COLOUR_3 = 3,
    BUTTON_COLOUR_4 = 4,
};

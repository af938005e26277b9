/*
 * Holds the one scale that screens share for their buttons, 1 until it is set.
 */
#include "ui/button_scale.h"

#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"

float g_buttonScale = 1.0f;

void setButtonScale(float scale) {
    g_buttonScale = scale;
}

float buttonScale() {
    return g_buttonScale;
}

void fitButtonScaleToScreen() {
    const float width = frameSprite("button_big")->getContentSize().width;
    // A picture 500 wide in a pane of 1000 gives 0.8; one without width leaves the scale as it
    // was.
    if (width > 0) setButtonScale(0.4f * layout::paneWidth() / width);
}

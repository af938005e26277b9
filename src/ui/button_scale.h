#pragma once
// The scale every screen multiplies its buttons by. The title screen sets it once so that a big
// button spans 40 % of the screen width on any screen size.

extern float g_buttonScale;

void setButtonScale(float scale);
float buttonScale();

// The title screen's choice: a "button_big" picture spans 40 % of the render width.
void fitButtonScaleToScreen();

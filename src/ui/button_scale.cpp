#include "ui/button_scale.h"

float g_buttonScale = 1.0f;

void setButtonScale(float scale) {
    g_buttonScale = scale;
}

float buttonScale() {
    return g_buttonScale;
}

// The end-of-game suggestions before they are built: no ranking is worked out and no pop-up
// is offered, so every game ends in the plain game-over state.

#include "match/level.h"

void level::calcChartPosition(bool) {}
int level::isPopup() {
    return 0;
}
void level::buildSwapSplash() {}
void level::zoomSwapSplashText() {}
void level::doSwapChartSplash() {}
void level::buildNormalSplash() {}
void level::clearSplashes() {}

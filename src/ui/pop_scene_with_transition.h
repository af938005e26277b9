#pragma once

// Goes back one screen with the screen underneath sliding in from the left over `duration`
// seconds (the mirror of the slide from the right screens are pushed with). Popping the last
// screen ends the application.
void popSceneWithTransition(float duration);

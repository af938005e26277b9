/*
 * Runs the reset hook before the pop, testing it first because calling an empty std::function
 * throws.
 */
#include "match/leave_match.h"

#include "ui/pop_scene_with_transition.h"

std::function<void()> g_resetOpponentMenuButtons;

void leaveMatchScene() {
    if (g_resetOpponentMenuButtons) g_resetOpponentMenuButtons();
    popSceneWithTransition(0.25f);
}

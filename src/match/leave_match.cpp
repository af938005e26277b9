/*
 * Leaves the scene even when no match layer is there to wake the screen below.
 */
#include "match/leave_match.h"

#include "match/level_layer.h"
#include "ui/pop_scene_with_transition.h"

void leaveMatchScene() {
    if (g_levelTLayer) g_levelTLayer->wakeScreenBelow();
    popSceneWithTransition(0.25f);
}

/*
 * A yes starts the next game from close's callback, if the match layer exists.
 */
#include "match/level_new_game_layer.h"

#include "match/level_layer.h"

void levelNewGameLayer::answerYes() {
    hide();
    close([] {
        if (g_levelTLayer) g_levelTLayer->controller().startAnotherGame();
    });
}

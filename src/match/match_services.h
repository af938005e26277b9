#pragma once
// What a match needs of the game's long-lived objects: a screen's, and the engine;
// `levelLayer::createScene` hands them in, and the title hands them to its demo game.

#include "ui/screen_services.h"

class CTicTacEngine;

struct MatchServices : ScreenServices {
    CTicTacEngine& engine;
};

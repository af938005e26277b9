#pragma once
// Building and tearing down the game's long-lived objects.

#include "stage/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class System;

// Makes the platform services of the host the game runs beside.
using SystemFactory = std::function<std::unique_ptr<System>()>;
// The host installs its factory before the first `initRAV`.
void setSystemFactory(SystemFactory factory);

// "low" for a screen under 6.5 inches across whose width is under 640 pixels, "high"
// otherwise.
std::string chooseResolutionFolder(int width, int height, int dpi);
// On a desktop the pixels shown decide: "low" while one column of the window (the picture
// scale the screens use) is under 640 pixels wide, "high" from there.
std::string chooseDesktopResolutionFolder(stage::Size window);
// A desktop window that now wants the other resolution's sheets gets them in place of the
// loaded ones; the pictures keep their sizes (SpriteFrameCache::replaceSpriteFramesWithFiles).
void followWindowResolution(stage::Size window);

// The sprite sheets start-up loads, in loading order.
const std::vector<std::string>& startUpSpriteSheets();

// Creates the platform services (once per process), the store, the text catalogue in the
// stored language, both board-design catalogues and the engine; chooses the content folders,
// writes the missing defaults (in memory only), seeds rand() from the clock and loads every
// sprite sheet (naming, through `message`, any that cannot be loaded).
void initRAV();
// Stops a running computer move and waits for any worker; then destroys the store (which
// saves), the text catalogue, both board-design catalogues, the engine and the opponent roster.
// The platform services stay.
void closeRAV();

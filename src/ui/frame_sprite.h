#pragma once

#include "stage/sprite.h"

#include <memory>
#include <string>

// The sprite of a named frame; an empty sprite (nothing drawn, no size) when no loaded sheet has
// the frame, so a missing picture leaves a gap on the screen rather than stopping the game.
std::shared_ptr<stage::Sprite> frameSprite(const std::string& frameName);

// Stretches a sprite anchored at its lower-left corner over the whole render size and a little
// beyond every edge, as a dialog's veil lies over the screen under it.
void coverWindow(stage::Sprite& veil);

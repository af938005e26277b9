/*
 * Replaces a null sprite with an empty one, so callers can use the result without a check.
 */
#include "ui/frame_sprite.h"

std::shared_ptr<stage::Sprite> frameSprite(const std::string& frameName) {
    if (auto sprite = stage::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return stage::Sprite::create();
}

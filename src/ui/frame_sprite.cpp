/*
 * Makes sprites from frame names, with an empty sprite as the fallback, and stretches a veil over
 * the window.
 */
#include "ui/frame_sprite.h"

#include "ui/render_size.h"

std::shared_ptr<stage::Sprite> frameSprite(const std::string& frameName) {
    if (auto sprite = stage::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return stage::Sprite::create();
}

void coverWindow(stage::Sprite& veil) {
    const float w = render::width();
    const float h = render::height();
    const stage::Size size = veil.getContentSize();
    veil.setScale(size.width > 0 ? 1.1f * w / size.width : 1,
                  size.height > 0 ? 1.1f * h / size.height : 1);
    // Half of the extra tenth goes beyond each edge.
    veil.setPosition(-0.05f * w, -0.05f * h);
}

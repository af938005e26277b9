#include "stage/sliced_sprite.h"

#include "stage/draw_list.h"
#include "stage/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>

namespace stage {

std::shared_ptr<SlicedSprite> SlicedSprite::create(const std::string& frameName, float inset) {
    auto frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return nullptr;
    auto sprite = std::make_shared<SlicedSprite>();
    sprite->setSpriteFrame(std::move(frame));
    sprite->setInset(inset);
    return sprite;
}

void SlicedSprite::draw(GraphicsBackend& graphics, const DrawItem& item) {
    const auto& frame = getSpriteFrame();
    if (!frame || !frame->texture || item.opacity == 0) return;
    const SpriteFrame& f = *frame;
    const float k = f.texelsPerPoint > 0 ? f.texelsPerPoint : 1;
    const bool whole = std::fabs(f.rect.size.width / k - f.originalSize.width) < 0.5f &&
                       std::fabs(f.rect.size.height / k - f.originalSize.height) < 0.5f &&
                       f.offset.x == 0 && f.offset.y == 0;
    if (f.rotated || !whole) return Sprite::draw(graphics, item);

    // Three columns and three rows, in the node's space and in the frame's pixels; a size smaller
    // than both borders shares it between them.
    const Size size = getContentSize();
    const float insetX = std::min(m_inset, size.width / 2);
    const float insetY = std::min(m_inset, size.height / 2);
    const float xs[4] = {0, insetX, size.width - insetX, size.width};
    const float ys[4] = {0, insetY, size.height - insetY, size.height};
    const Texture* pixels = f.texture->drawable();
    if (!pixels) return;
    const Size texture = f.texture->size();
    const float left = f.rect.origin.x, top = f.rect.origin.y;
    const float fw = f.rect.size.width, fh = f.rect.size.height;
    // The borders are points; the picture may hold more pixels to a point.
    const float border = m_inset * k;
    const float us[4] = {left, left + border, left + fw - border, left + fw};
    // Texture rows run from the top; the node's y runs from the bottom.
    const float vs[4] = {top + fh, top + fh - border, top + border, top};
    const Color4B color{item.color.r, item.color.g, item.color.b, item.opacity};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            Quad quad;
            quad.texture = pixels;
            quad.sampling = getSampling();
            for (int corner = 0; corner < 4; ++corner) {
                const int cx = column + corner % 2, cy = row + corner / 2;
                quad.corners[corner] = {item.world.apply({xs[cx], ys[cy]}),
                                        {us[cx] / texture.width, vs[cy] / texture.height},
                                        color};
            }
            graphics.drawQuad(quad);
        }
    }
}

} // namespace stage

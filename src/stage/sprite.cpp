/*
 * Draws a sprite frame as one textured quad. Setting a frame starts its picture loading and takes
 * the frame's original size as the content size; `draw` then places the stored part within that
 * size and finds its corners in the texture. The frame object is shared with the frame cache,
 * which can rewrite it in place, so `draw` works everything out from it anew.
 */
#include "stage/sprite.h"

#include "stage/draw_list.h"
#include "stage/sprite_frame_cache.h"

#include <utility>

namespace stage {

std::shared_ptr<Sprite> Sprite::create() {
    return std::make_shared<Sprite>();
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    // An unknown name gives a null frame, which the callee passes on as a null sprite.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    if (!frame) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    // Null leaves the present frame in place.
    if (!frame) return;
    // Compared before the move below empties `frame`. Setting the same frame again does not change
    // the look, but still prefetches a picture that was let go.
    if (frame != m_frame) lookChanged();
    // A picture decoded on demand starts now, to be ready by the first frame that shows it.
    if (frame->texture) frame->texture->prefetch();
    m_frame = std::move(frame);
    setContentSize(m_frame->originalSize);
}

// Records use without drawing, so a picture on a still screen can count as used though no frame is
// drawn.
void Sprite::markPicturesShown() {
    if (m_frame && m_frame->texture) m_frame->texture->markUsed();
}

void Sprite::setSampling(Sampling sampling) {
    if (sampling == m_sampling) return;
    m_sampling = sampling;
    lookChanged();
}

bool Sprite::setSpriteFrame(const std::string& name) {
    auto frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return false;
    setSpriteFrame(std::move(frame));
    return true;
}

void Sprite::draw(GraphicsBackend& graphics, const DrawItem& item) {
    if (!m_frame || !m_frame->texture || item.opacity == 0) return;
    const SpriteFrame& f = *m_frame;
    // This can wait for a decoding, or do it, when the picture is not loaded yet.
    const Texture* pixels = f.texture->drawable();
    if (!pixels) return;
    const Size texture = f.texture->size();
    const Rect& r = f.rect;
    // The stored picture sits in the middle of the original size, shifted by the offset; the
    // picture's pixels are points unless sheets of another resolution took its place.
    const float k = f.texelsPerPoint > 0 ? f.texelsPerPoint : 1;
    const float w = r.size.width / k, h = r.size.height / k;
    // With an original width of 100 points, 80 stored pixels, 2 pixels to a point and an offset of
    // 10 pixels, `w` is 40 and `x0` is 30 + 5 = 35.
    const float x0 = (f.originalSize.width - w) / 2 + f.offset.x / k;
    const float y0 = (f.originalSize.height - h) / 2 + f.offset.y / k;
    // Bottom left, bottom right, top left, top right; the texture coordinates below must keep this
    // order.
    const Vec2 local[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
    const float left = r.origin.x / texture.width, top = r.origin.y / texture.height;
    Vec2 uv[4];
    if (f.rotated) {
        // Stored turned clockwise: the picture's left edge runs along the stored area's top.
        const float right = (r.origin.x + r.size.height) / texture.width;
        // The rect holds the upright size, so width and height change places: a 40x20 picture
        // takes up 20x40 pixels of the sheet.
        const float bottom = (r.origin.y + r.size.width) / texture.height;
        uv[0] = {left, top};
        uv[1] = {left, bottom};
        uv[2] = {right, top};
        uv[3] = {right, bottom};
    } else {
        const float right = (r.origin.x + r.size.width) / texture.width;
        const float bottom = (r.origin.y + r.size.height) / texture.height;
        // Texture rows run down from the top, so the lower corners take the larger coordinate.
        uv[0] = {left, bottom};
        uv[1] = {right, bottom};
        uv[2] = {left, top};
        uv[3] = {right, top};
    }
    // Swapping after either layout mirrors left and right as seen on the node, whether or not the
    // picture is stored turned.
    if (isFlippedX()) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    Quad quad;
    quad.texture = pixels;
    quad.sampling = m_sampling;
    const Color4B color{item.color.r, item.color.g, item.color.b, item.opacity};
    for (int i = 0; i < 4; ++i) quad.corners[i] = {item.world.apply(local[i]), uv[i], color};
    graphics.drawQuad(quad);
}

} // namespace stage

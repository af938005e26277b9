/*
 * Loads a picture in two steps: a decoder that can run on another thread yields the pixels, and
 * the back end's `uploadPicture` makes a texture of them on the caller's thread. `prefetch` starts
 * the first step, and `drawable` collects its result or decodes on the spot. After
 * `releaseIfUnusedSince` the next `drawable` loads again, but a failed load is final, since
 * `m_failed` is never cleared.
 */
#include "stage/sheet_picture.h"

#include "base/threads.h"
#include "stage/director.h"
#include "stage/sprite_frame_cache.h"

#include <cstdio>

namespace stage {

SheetPicture::SheetPicture(std::string fullPath, Size size, double now)
    : m_path(std::move(fullPath)), m_size(size), m_lastUsed(now) {}

SheetPicture::~SheetPicture() {
    if (m_decoding.valid()) m_decoding.wait();
}

void SheetPicture::prefetch() {
    GraphicsBackend* graphics = Director::getInstance()->getGraphics();
    // Without threads nothing is decoded ahead: the picture is decoded when first drawn.
    if (!base::kThreadsAvailable || m_failed || !graphics || m_decoding.valid()) return;
    // A texture made by another back end does not count as loaded here.
    if (m_loaded && m_loadedBy == graphics) return;
    // `std::async` copies the path, so the task does not read this object's members.
    m_decoding = std::async(std::launch::async, graphics->pictureDecoder(), m_path);
}

const Texture* SheetPicture::drawable() {
    GraphicsBackend* graphics = Director::getInstance()->getGraphics();
    if (m_failed || !graphics) return nullptr;
    markUsed();
    if (m_loaded && m_loadedBy == graphics) return m_loaded.get();
    // `get` waits for the decoding and leaves the future invalid, so that a later `prefetch` can
    // start another one.
    std::unique_ptr<DecodedPicture> decoded =
        m_decoding.valid() ? m_decoding.get() : graphics->pictureDecoder()(m_path);
    std::shared_ptr<Texture> loaded =
        decoded ? graphics->uploadPicture(std::move(decoded)) : nullptr;
    // The file changed since its sheet was read: its frames would cut the wrong pixels.
    if (loaded && !(loaded->size() == m_size)) {
        std::fprintf(stderr, "picture %s is %.0fx%.0f, no longer %.0fx%.0f: not drawn\n",
                     m_path.c_str(), loaded->size().width, loaded->size().height, m_size.width,
                     m_size.height);
        loaded.reset();
    }
    if (!loaded) {
        m_failed = true;
        return nullptr;
    }
    m_loaded = std::move(loaded);
    m_loadedBy = graphics;
    return m_loaded.get();
}

void SheetPicture::markUsed() {
    m_lastUsed = SpriteFrameCache::getInstance()->now();
}

bool SheetPicture::releaseIfUnusedSince(double time) {
    // A picture last used exactly at `time` stays.
    if (!m_loaded || m_lastUsed >= time) return false;
    m_loaded.reset();
    m_loadedBy = nullptr;
    return true;
}

} // namespace stage

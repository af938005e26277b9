/*
 * Turns PNG files into SDL textures and draws quads in batches that share a texture and a sampling
 * mode. A frame starts with beginFrame or beginPartialFrame, takes quads through drawQuad, moves
 * between areas with nextPartialArea and finishes with endFrame. Where the target would not keep
 * its pixels between frames, drawing goes to a kept texture that endFrame copies to the window, so
 * a later frame can repaint parts of it. Decoding can run on another thread, but creating textures
 * and drawing use the renderer.
 */
#include "stage/sdl/sdl_graphics.h"

#include "stage/picture_header.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace stage::sdl {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height)
    : m_texture(texture), m_size{static_cast<float>(width), static_cast<float>(height)} {}

SdlTexture::~SdlTexture() {
    release();
}

// Clearing the handle makes a second call harmless: the back end may release a texture whose own
// destructor runs later. drawQuad skips a texture without a handle.
void SdlTexture::release() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info{};
    m_softwareRenderer = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                         std::string_view(info.name) == "software";
}

SdlGraphics::~SdlGraphics() {
    if (m_kept) SDL_DestroyTexture(m_kept);
    // Textures may be held longer than this object, so their SDL handles are destroyed here and
    // the holders keep empty shells.
    for (const auto& weak : m_textures)
        if (auto texture = weak.lock()) texture->release();
}

unsigned SdlGraphics::largestPicture() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) != 0) return kPictureCap;
    // The smaller side limit counts, because checkedSize holds width and height to one number.
    const int reported = std::min(info.max_texture_width, info.max_texture_height);
    // A software renderer reports no limit.
    return reported > 0 ? std::min(static_cast<unsigned>(reported), kPictureCap) : kPictureCap;
}

std::optional<Size> SdlGraphics::checkedSize(const std::string& fullPath, unsigned largest) {
    // Checked before decoding: a hostile header could otherwise cost gigabytes.
    const std::optional<PictureSize> size = pngSize(fullPath);
    if (!size) {
        std::fprintf(stderr, "picture %s is not a PNG file: not loaded\n", fullPath.c_str());
        return std::nullopt;
    }
    // A side equal to the limit passes; a zero side is refused with the same message.
    if (size->width == 0 || size->height == 0 || size->width > largest || size->height > largest) {
        std::fprintf(stderr, "picture %s is %ux%u, beyond the largest of %ux%u: not loaded\n",
                     fullPath.c_str(), size->width, size->height, largest, largest);
        return std::nullopt;
    }
    return Size{static_cast<float>(size->width), static_cast<float>(size->height)};
}

// The caller owns the surface and must free it. Null means either a refused header or a failed
// decode.
SDL_Surface* SdlGraphics::decode(const std::string& fullPath, unsigned largest) {
    return checkedSize(fullPath, largest) ? IMG_Load(fullPath.c_str()) : nullptr;
}

std::shared_ptr<Texture> SdlGraphics::loadTexture(const std::string& fullPath) {
    SDL_Surface* surface = decode(fullPath, largestPicture());
    if (!surface) return nullptr;
    auto texture = createTexture(surface);
    SDL_FreeSurface(surface);
    return texture;
}

std::optional<Size> SdlGraphics::pictureSize(const std::string& fullPath) {
    return checkedSize(fullPath, largestPicture());
}

namespace {

// A picture decoded off the drawing thread, waiting for its upload.
struct DecodedSurface : DecodedPicture {
    explicit DecodedSurface(SDL_Surface* decoded) : surface(decoded) {}
    ~DecodedSurface() override { SDL_FreeSurface(surface); }
    DecodedSurface(const DecodedSurface&) = delete;
    DecodedSurface& operator=(const DecodedSurface&) = delete;
    SDL_Surface* surface;
};

} // namespace

PictureDecoder SdlGraphics::pictureDecoder() const {
    // Asked here: the renderer is the drawing thread's.
    const unsigned largest = largestPicture();
    // The closure holds just the number, not this object, so running it on another thread touches
    // neither the renderer nor the texture list.
    return [largest](const std::string& fullPath) -> std::unique_ptr<DecodedPicture> {
        SDL_Surface* surface = decode(fullPath, largest);
        if (!surface) return nullptr;
        return std::make_unique<DecodedSurface>(surface);
    };
}

std::shared_ptr<Texture> SdlGraphics::uploadPicture(std::unique_ptr<DecodedPicture> picture) {
    // The cast gives null both for an empty pointer and for another kind of picture. The surface
    // stays owned by the picture, which frees it after the upload.
    const auto* decoded = dynamic_cast<const DecodedSurface*>(picture.get());
    return decoded ? createTexture(decoded->surface) : nullptr;
}

std::shared_ptr<SdlTexture> SdlGraphics::createTexture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto made = std::make_shared<SdlTexture>(texture, surface->w, surface->h);
    // Dropping dead entries at each creation keeps the list from growing with every texture ever
    // loaded.
    std::erase_if(m_textures, [](const auto& weak) { return weak.expired(); });
    m_textures.push_back(made);
    return made;
}

Size SdlGraphics::renderSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Returns whether the pixels of earlier frames stay on the current target. m_drawingKept is set
// only when m_kept is that target, which tells endFrame to copy it to the window.
bool SdlGraphics::targetKeptPicture() {
    m_drawingKept = false;
    // The host's own target (the offscreen canvas) keeps what is drawn on it, and so does the
    // window's picture SDL's own renderer draws on.
    if (SDL_GetRenderTarget(m_renderer) || m_softwareRenderer) return true;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // A new output size makes the old picture useless; its replacement has no valid content until
    // a whole frame is drawn.
    if (m_kept && (width != m_keptWidth || height != m_keptHeight)) {
        SDL_DestroyTexture(m_kept);
        m_kept = nullptr;
    }
    if (!m_kept && width > 0 && height > 0) {
        m_kept = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
        if (m_kept) {
            // endFrame's copy must replace the window's pixels, not blend with them, and at equal
            // size it needs no smoothing.
            SDL_SetTextureBlendMode(m_kept, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(m_kept, SDL_ScaleModeNearest);
        }
        m_keptWidth = width;
        m_keptHeight = height;
    }
    if (!m_kept || SDL_SetRenderTarget(m_renderer, m_kept) != 0) return false;
    m_drawingKept = true;
    return true;
}

void SdlGraphics::beginFrame(Color4B clear) {
    m_partial = false;
    const bool kept = targetKeptPicture();
    // SDL reports the size of the current target, so this must follow targetKeptPicture. The
    // height is needed to flip y.
    m_height = renderSize().height;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
    m_keptWhole = kept;
    m_keptSize = renderSize();
}

// Worth asking before a partial frame: it is true only after a whole frame was drawn on a keeping
// target and while the output size is still the same.
bool SdlGraphics::keepsPicture() const {
    return m_keptWhole && renderSize() == m_keptSize;
}

void SdlGraphics::beginPartialFrame(Color4B clear, Rect area) {
    if (!targetKeptPicture()) return beginFrame(clear);
    m_partial = true;
    m_height = renderSize().height;
    clearArea(clear, area);
}

void SdlGraphics::nextPartialArea(Color4B clear, Rect area) {
    // A frame that could not keep its picture draws everything once, unclipped.
    if (!m_partial) return;
    // Queued quads belong to the previous area and must be drawn before the clip moves, or the new
    // clip would cut them.
    flush();
    clearArea(clear, area);
}

void SdlGraphics::clearArea(Color4B clear, Rect area) {
    // SDL counts rows from the top: in a window 960 high, an area from y 100 to 150 starts at row
    // 810.
    const SDL_Rect clip{static_cast<int>(area.minX()), static_cast<int>(m_height - area.maxY()),
                        static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    SDL_RenderSetClipRect(m_renderer, &clip);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    // Without blending, the fill replaces the old pixels even if the clear colour is translucent.
    // SDL_RenderClear would not do here, as it ignores the clip and wipes the whole target.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(m_renderer, &clip);
}

void SdlGraphics::drawQuad(const Quad& quad) {
    const auto* texture = static_cast<const SdlTexture*>(quad.texture);
    if (!texture || !texture->handle()) return;
    // A batch has one texture and one sampling mode, so a change of either draws what is queued.
    // The batch keeps a raw pointer, so the texture must live until the next flush.
    if (texture != m_batchTexture || quad.sampling != m_batchSampling) {
        flush();
        m_batchTexture = texture;
        m_batchSampling = quad.sampling;
    }
    // Indices count from the batch's start: a second quad after a plain one has base 4 and adds 4,
    // 5, 6, 6, 5, 7.
    const int base = static_cast<int>(m_vertices.size());
    for (const Vertex& v : quad.corners) {
        m_vertices.push_back({{v.position.x, m_height - v.position.y},
                              {v.color.r, v.color.g, v.color.b, v.color.a},
                              {v.uv.x, v.uv.y}});
    }
    if (!(m_partial && m_softwareRenderer && isMagnified(quad, texture->size()))) {
        for (int i : {0, 1, 2, 2, 1, 3}) m_indices.push_back(base + i);
        return;
    }
    // SDL's own renderer copies a quad that is an upright rectangle as a stretched part of its
    // picture, and a clip that leaves less than a texel of it draws nothing. As four triangles
    // about its middle, the quad is drawn pixel by pixel, clipped right.
    SDL_Vertex middle = m_vertices[static_cast<std::size_t>(base)];
    middle.position = {0, 0};
    middle.tex_coord = {0, 0};
    // Each corner adds a quarter, giving the average: corners at x 0, 100, 0 and 100 put the
    // middle at 50.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& corner = m_vertices[static_cast<std::size_t>(base + i)];
        middle.position.x += corner.position.x / 4;
        middle.position.y += corner.position.y / 4;
        middle.tex_coord.x += corner.tex_coord.x / 4;
        middle.tex_coord.y += corner.tex_coord.y / 4;
    }
    m_vertices.push_back(middle);
    // Vertex 4 is the middle; the triangles go round the edges 0-1, 1-3, 3-2 and 2-0.
    for (int i : {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4}) m_indices.push_back(base + i);
}

bool SdlGraphics::isMagnified(const Quad& quad, Size texture) {
    const Vertex* c = quad.corners;
    // Adding the u and v parts also measures a quad whose picture is turned a quarter in its
    // texture, where an edge runs along v.
    const float texelsAcross = std::abs(c[1].uv.x - c[0].uv.x) * texture.width +
                               std::abs(c[1].uv.y - c[0].uv.y) * texture.height;
    const float texelsUp = std::abs(c[2].uv.x - c[0].uv.x) * texture.width +
                           std::abs(c[2].uv.y - c[0].uv.y) * texture.height;
    const float across =
        std::hypot(c[1].position.x - c[0].position.x, c[1].position.y - c[0].position.y);
    const float up =
        std::hypot(c[2].position.x - c[0].position.x, c[2].position.y - c[0].position.y);
    constexpr float kPixelsPerTexel = 4;
    // Either direction is enough: 2 texels across 10 pixels count, as 10 is more than 8, but 2
    // across 8 do not.
    return across > kPixelsPerTexel * texelsAcross || up > kPixelsPerTexel * texelsUp;
}

void SdlGraphics::flush() {
    if (m_batchTexture && !m_indices.empty()) {
        SDL_Texture* texture = m_batchTexture->handle();
        const SDL_ScaleMode wanted =
            m_batchSampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(texture, &current);
        // SDL reads a texture's scale mode when its queued draws run, not when they are queued:
        // draws queued under the old mode must run before the mode changes.
        if (current != wanted) {
            SDL_RenderFlush(m_renderer);
            SDL_SetTextureScaleMode(texture, wanted);
        }
        SDL_RenderGeometry(m_renderer, texture, m_vertices.data(),
                           static_cast<int>(m_vertices.size()), m_indices.data(),
                           static_cast<int>(m_indices.size()));
    }
    m_vertices.clear();
    m_indices.clear();
    // Forgetting the texture makes the next quad start a new batch and leaves no pointer to one
    // that may be freed.
    m_batchTexture = nullptr;
}

void SdlGraphics::endFrame() {
    // The last quads must be drawn while their area's clip and the kept target are still set.
    flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Without the kept texture, the quads already went straight to the target, so there is nothing
    // to copy.
    if (!m_drawingKept) return;
    m_drawingKept = false;
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderCopy(m_renderer, m_kept, nullptr, nullptr);
}

} // namespace stage::sdl

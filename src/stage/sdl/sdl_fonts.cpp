/*
 * Measures text and composes label pictures in memory. renderText gathers the faces that open,
 * wraps the plain ones for measuring, and has drawLine split each line into runs, place them from
 * left to right and blend them onto one transparent surface, which then becomes a texture. Open
 * fonts are shared through one cache; the Font objects handed out only borrow from it, so they
 * must not be used once the SdlFonts is gone.
 */
#include "stage/sdl/sdl_fonts.h"

#include "stage/sdl/sdl_graphics.h"
#include "stage/text_runs.h"

#include <algorithm>
#include <cmath>

namespace stage::sdl {

namespace {

// Whole pixels, at least 1: 17.6 becomes 18 and 0.2 becomes 1. openFont and renderText both round
// here, so a text is drawn at the size it was measured at.
int wholeSize(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}

// Borrows its handle from the SdlFonts cache and does not close it.
class SdlFont : public Font {
public:
    explicit SdlFont(TTF_Font* font) : m_font(font) {}
    float textWidth(std::string_view text) const override {
        if (text.empty()) return 0;
        int width = 0, height = 0;
        // SDL2_ttf needs a terminated string, which a string_view need not be.
        const std::string copy(text);
        if (TTF_SizeUTF8(m_font, copy.c_str(), &width, &height) != 0) return 0;
        return static_cast<float>(width);
    }
    float lineHeight() const override { return static_cast<float>(TTF_FontLineSkip(m_font)); }
    bool hasGlyph(char32_t character) const override {
        return TTF_GlyphIsProvided32(m_font, static_cast<Uint32>(character)) != 0;
    }

private:
    TTF_Font* m_font;
};

std::uint8_t channel(std::uint32_t pixel, int shift) {
    return static_cast<std::uint8_t>((pixel >> shift) & 0xFF);
}

// Straight-alpha "source over destination" of an ARGB8888 picture onto an ARGB8888 target, so
// that antialiased edges keep their colour instead of darkening towards transparent black.
void blendOver(SDL_Surface* source, SDL_Surface* target, int left, int top) {
    for (int y = 0; y < source->h; ++y) {
        const int ty = top + y;
        // Rows and pixels outside the target are skipped, so an outline that starts at a negative
        // offset is clipped instead of written out of bounds.
        if (ty < 0 || ty >= target->h) continue;
        // The pitch is in bytes and may include padding, so rows are found on byte pointers before
        // the cast to pixels.
        const auto* src = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     ty * target->pitch);
        for (int x = 0; x < source->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target->w) continue;
            const std::uint32_t s = src[x], d = dst[tx];
            // Most pixels are fully covered or land on empty space: no blending needed.
            if (channel(s, 24) == 0) continue;
            if (channel(s, 24) == 255 || channel(d, 24) == 0) {
                dst[tx] = s;
                continue;
            }
            const float sa = channel(s, 24) / 255.0f, da = channel(d, 24) / 255.0f;
            // The alpha of both layers together: half over half gives 0.5 + 0.5 x 0.5 = 0.75. The
            // colours are weighted 0.5 and 0.25 and divided by this 0.75, which keeps them
            // independent of alpha.
            const float a = sa + da * (1 - sa);
            if (a <= 0) continue;
            auto mix = [&](int shift) {
                const float value =
                    (channel(s, shift) * sa + channel(d, shift) * da * (1 - sa)) / a;
                return static_cast<std::uint32_t>(std::lround(value));
            };
            dst[tx] = (static_cast<std::uint32_t>(std::lround(a * 255)) << 24) | (mix(16) << 16) |
                      (mix(8) << 8) | mix(0);
        }
    }
}

// The surface returned is the caller's to free, or null on failure. It is converted because
// blendOver reads pixels as ARGB8888 words.
SDL_Surface* renderLine(TTF_Font* font, const std::string& text, Color4B color) {
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), {color.r, color.g, color.b, color.a});
    if (!rendered) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

} // namespace

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
}

// The outline is a setting of the opened font itself, so each width needs its own handle; sharing
// one would alter the plain text and its measured widths. A font that fails to open is not
// remembered, and the next request tries again.
TTF_Font* SdlFonts::handle(const std::string& path, int size, int outline) {
    const auto key = std::make_tuple(path, size, outline);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) return nullptr;
    if (outline > 0) TTF_SetFontOutline(font, outline);
    m_fonts.emplace(key, font);
    return font;
}

std::shared_ptr<Font> SdlFonts::openFont(const std::string& fullPath, float pixelSize) {
    TTF_Font* font = handle(fullPath, wholeSize(pixelSize), 0);
    return font ? std::make_shared<SdlFont>(font) : nullptr;
}

std::vector<SdlFonts::Face> SdlFonts::facesFor(const TextRaster& raster, int size) {
    std::vector<Face> faces;
    auto add = [&](const std::string& path) {
        TTF_Font* plain = handle(path, size, 0);
        if (!plain) return;
        // Null also when the second opening fails; drawLine then draws the text without its
        // outline.
        TTF_Font* outlined =
            raster.outlineWidth > 0 ? handle(path, size, raster.outlineWidth) : nullptr;
        faces.push_back({plain, outlined, 0});
    };
    add(raster.fontPath);
    // The label's font sets the baseline, so without it the fallbacks are not even tried.
    if (faces.empty()) return faces;
    for (const std::string& path : raster.fallbackFontPaths) add(path);
    const int ascent = TTF_FontAscent(faces.front().plain);
    // With ascents of 30 for the label's font and 24 for a fallback, the fallback moves down by 6;
    // a taller fallback gets a negative drop and moves up.
    for (Face& face : faces) face.baselineDrop = ascent - TTF_FontAscent(face.plain);
    return faces;
}

void SdlFonts::drawLine(SDL_Surface* target, const TextRaster& raster, const TextRaster::Line& line,
                        const std::vector<Face>& faces, const std::vector<const Font*>& measures) {
    struct Placed {
        const Face* face;
        std::string text;
        int x;
    };
    std::vector<Placed> placed;
    int x = static_cast<int>(std::lround(line.x));
    // A run's font is an index into measures, which renderText builds in the order of faces, so
    // the same index finds the face to draw with.
    for (const TextRun& run : splitRuns(line.text, measures)) {
        placed.push_back({&faces[run.font], std::string(run.text), x});
        x += static_cast<int>(measures[run.font]->textWidth(run.text));
    }
    const int y = static_cast<int>(std::lround(line.y));
    const int outline = raster.outlineWidth;
    // Every outline of the line before any text, so no run's outline covers its neighbour.
    for (const Placed& run : placed) {
        if (!run.face->outlined) continue;
        if (SDL_Surface* surface = renderLine(run.face->outlined, run.text, raster.outlineColor)) {
            // The outlined picture has a border of the outline's width on each side. Starting it
            // that much further left and up, at 8 for an x of 10 and an outline of 2, puts its
            // glyphs exactly under the plain ones.
            blendOver(surface, target, run.x - outline, y + run.face->baselineDrop - outline);
            SDL_FreeSurface(surface);
        }
    }
    for (const Placed& run : placed) {
        if (SDL_Surface* surface = renderLine(run.face->plain, run.text, raster.textColor)) {
            blendOver(surface, target, run.x, y + run.face->baselineDrop);
            SDL_FreeSurface(surface);
        }
    }
}

std::shared_ptr<Texture> SdlFonts::renderText(const TextRaster& raster) {
    const std::vector<Face> faces = facesFor(raster, wholeSize(raster.fontSize));
    if (faces.empty()) return nullptr;
    std::vector<SdlFont> fonts;
    for (const Face& face : faces) fonts.emplace_back(face.plain);
    // Addresses are taken in a second loop, once fonts has stopped growing: a reallocation would
    // leave them pointing at freed memory.
    std::vector<const Font*> measures;
    for (const SdlFont& font : fonts) measures.push_back(&font);

    // Rounded up so that a fractional size loses no edge pixels, and at least 1 so that an empty
    // label still has a surface.
    const int width = std::max(1, static_cast<int>(std::ceil(raster.size.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(raster.size.height)));
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    // Fully transparent, so the first pixels to land are copied by blendOver without mixing.
    SDL_FillRect(target, nullptr, 0);
    for (const TextRaster::Line& line : raster.lines)
        if (!line.text.empty()) drawLine(target, raster, line, faces, measures);
    auto texture = m_graphics.createTexture(target);
    SDL_FreeSurface(target);
    return texture;
}

} // namespace stage::sdl

#pragma once

#include "stage/backend.h"

#include <SDL_ttf.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace stage::sdl {

class SdlGraphics;

// TTF fonts through SDL2_ttf. Fonts are opened once per file, whole pixel size and outline
// width and kept for the life of the back end; label pictures are composed in memory (outline
// under text) and uploaded through the graphics back end. A line is drawn run by run as
// splitRuns cuts it between the label's font and its fallbacks; the runs sit side by side on
// the label font's baseline.
class SdlFonts : public FontBackend {
public:
    explicit SdlFonts(SdlGraphics& graphics) : m_graphics(graphics) {}
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    std::shared_ptr<Font> openFont(const std::string& fullPath, float pixelSize) override;
    std::shared_ptr<Texture> renderText(const TextRaster& raster) override;

private:
    // One font of a label picture: plain and (when the label has one) outlined, and how far
    // its glyphs move down to share the label font's baseline.
    struct Face {
        TTF_Font* plain = nullptr;
        TTF_Font* outlined = nullptr;
        int baselineDrop = 0;
    };

    TTF_Font* handle(const std::string& path, int size, int outline);
    // The label's font first, then each fallback that opens; empty when the label's does not.
    std::vector<Face> facesFor(const TextRaster& raster, int size);
    // Draws the line's runs side by side, outlines under text; `measures` are the faces' fonts.
    static void drawLine(SDL_Surface* target, const TextRaster& raster,
                         const TextRaster::Line& line, const std::vector<Face>& faces,
                         const std::vector<const Font*>& measures);

    SdlGraphics& m_graphics;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts;
};

} // namespace stage::sdl

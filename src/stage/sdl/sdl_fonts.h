#pragma once

#include "stage/backend.h"

#include <SDL_ttf.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace stage::sdl {

class SdlGraphics;

// TTF fonts through SDL2_ttf. Fonts are opened once per file, whole pixel size and outline
// width and kept for the life of the back end; label pictures are composed in memory (outline
// under text) and uploaded through the graphics back end.
class SdlFonts : public FontBackend {
public:
    explicit SdlFonts(SdlGraphics& graphics) : m_graphics(graphics) {}
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    std::shared_ptr<Font> openFont(const std::string& fullPath, float pixelSize) override;
    std::shared_ptr<Texture> renderText(const TextRaster& raster) override;

private:
    TTF_Font* handle(const std::string& path, int size, int outline);

    SdlGraphics& m_graphics;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts;
};

} // namespace stage::sdl

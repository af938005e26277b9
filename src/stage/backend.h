#pragma once

#include "stage/geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The abstract services the 2D layer draws, measures, loads and plays through. The SDL back end
// implements them for the window and offscreen rendering; tests implement them with fakes.
namespace stage {

enum class Sampling { Linear, Nearest };

// A picture the graphics back end can draw; its size is in pixels. A picture may also stand for
// one decoded only when it is first drawn (a sheet's); such a picture overrides the last three.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Size size() const = 0;
    // What to draw with: this picture, or the one loaded for it now; null when it cannot be.
    virtual const Texture* drawable() { return this; }
    // Starts decoding off the drawing thread, so that the picture is ready when first drawn.
    virtual void prefetch() {}
    // The picture is on the screen now, whether or not a frame draws it.
    virtual void markUsed() {}
};

// A picture decoded from its file and not yet made a texture; what it holds is the back end's.
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
};

// Decodes a picture file on any thread, holding nothing of the back end that made it; null (said
// on the error stream) when the file is refused.
using PictureDecoder = std::function<std::unique_ptr<DecodedPicture>(const std::string& fullPath)>;

// One corner of a textured quad: position in window pixels (origin bottom-left), texture
// coordinates in 0..1 (origin top-left of the picture), and the modulating colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    const Texture* texture = nullptr;
    Vertex corners[4];
    Sampling sampling = Sampling::Linear;
};

class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    // Null when the file is missing or not a picture.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& fullPath) = 0;
    // The size of the picture in the file, from what it says of itself and without decoding
    // it, when the back end would take it; nullopt, said on the error stream, when it would
    // not. By default the size of the picture loaded.
    virtual std::optional<Size> pictureSize(const std::string& fullPath);
    // Pictures are decoded with `pictureDecoder` (on any thread) and made textures with
    // `uploadPicture` (on the drawing thread; null when refused). By default the decoder only
    // remembers the path, and the upload loads it.
    virtual PictureDecoder pictureDecoder() const;
    virtual std::shared_ptr<Texture> uploadPicture(std::unique_ptr<DecodedPicture> picture);
    virtual Size renderSize() const = 0;
    virtual void beginFrame(Color4B clear) = 0;
    // Whether the picture of the frame drawn last is kept, at the render size, for the next
    // frame to draw over a part of; false by default.
    virtual bool keepsPicture() const { return false; }
    // A frame that draws over `area` of the picture kept (render pixels, origin bottom-left)
    // and nothing else: it clears the area and clips every quad to it. Asked only of a back end
    // that keeps its picture.
    virtual void beginPartialFrame(Color4B clear, Rect area) {
        (void)area;
        beginFrame(clear);
    }
    // The same frame draws over another area next: the quads so far are drawn, and the ones to
    // come clipped to the new area, which is cleared first.
    virtual void nextPartialArea(Color4B clear, Rect area) {
        (void)clear;
        (void)area;
    }
    virtual void drawQuad(const Quad& quad) = 0;
    virtual void endFrame() = 0;
};

// An opened font at one pixel size; measures single lines of UTF-8 text.
class Font {
public:
    virtual ~Font() = default;
    virtual float textWidth(std::string_view text) const = 0;
    virtual float lineHeight() const = 0;
    // Whether the font has a glyph of its own for the character; a font that cannot tell
    // claims every character.
    virtual bool hasGlyph(char32_t) const { return true; }
};

// What a label asks to be rasterised: the laid-out lines and the style, in pixels. The picture
// is `size` large; each line is drawn with its left edge at `x` and its top at `y` (from the top).
struct TextRaster {
    struct Line {
        std::string text;
        float x = 0;
        float y = 0;
    };
    std::string fontPath;
    // Tried in order for characters the font has no glyph for (see splitRuns).
    std::vector<std::string> fallbackFontPaths;
    float fontSize = 0;
    Color4B textColor;
    Color4B outlineColor;
    int outlineWidth = 0;
    Size size;
    std::vector<Line> lines;
};

class FontBackend {
public:
    virtual ~FontBackend() = default;
    // Null when the file cannot be opened as a font.
    virtual std::shared_ptr<Font> openFont(const std::string& fullPath, float pixelSize) = 0;
    virtual std::shared_ptr<Texture> renderText(const TextRaster& raster) = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns an id for the started effect, or -1 when it could not be played.
    virtual int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                           float gain) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void stopAllEffects() = 0;
};

} // namespace stage

#pragma once

#include "stage/backend.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <vector>

namespace stage::sdl {

// A picture uploaded to an SDL renderer; owns the SDL texture.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    Size size() const override { return m_size; }
    SDL_Texture* handle() const { return m_texture; }
    // Destroys the SDL texture now; the object stays as an empty picture.
    void release();

private:
    SDL_Texture* m_texture;
    Size m_size;
};

// Draws quads with SDL_RenderGeometry. Consecutive quads of one texture and sampling go out in
// one call. The layer's y axis points up; SDL's points down, so y is flipped here.
//
// Textures may outlive the back end (a frame cache or a sprite the game keeps): when the back end
// goes, it destroys every SDL texture it made, and the objects left behind draw nothing.
class SdlGraphics : public GraphicsBackend {
public:
    // Well above the largest sheet the game ships (2048 pixels a side) and within what every
    // phone's GPU takes; 64 MB at four bytes a pixel.
    static constexpr unsigned kPictureCap = 4096;

    explicit SdlGraphics(SDL_Renderer* renderer);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    // Refuses, naming the file on the error stream, anything but a PNG file, and a picture
    // wider or higher than `largestPicture`, before decoding it. The picture size, the decoder
    // and the upload make the same checks.
    std::shared_ptr<Texture> loadTexture(const std::string& fullPath) override;
    std::optional<Size> pictureSize(const std::string& fullPath) override;
    PictureDecoder pictureDecoder() const override;
    std::shared_ptr<Texture> uploadPicture(std::unique_ptr<DecodedPicture> picture) override;
    // The renderer's largest texture side, at most kPictureCap.
    unsigned largestPicture() const;
    // Uploads a picture made in memory; null when the renderer refuses it.
    std::shared_ptr<SdlTexture> createTexture(SDL_Surface* surface);
    Size renderSize() const override;
    void beginFrame(Color4B clear) override;
    // The picture is kept from frame to frame: drawn into the host's own target when it has one
    // (offscreen, the canvas) and on the window's own picture with SDL's renderer, else (GL)
    // into a texture of the window's size, copied to the window at the end of every frame.
    bool keepsPicture() const override;
    void beginPartialFrame(Color4B clear, Rect area) override;
    void nextPartialArea(Color4B clear, Rect area) override;
    void drawQuad(const Quad& quad) override;
    void endFrame() override;

    SDL_Renderer* renderer() const { return m_renderer; }
    // Frames are drawn straight on the window's own picture (SDL's renderer on a window).
    bool drawsOnWindowPicture() const { return m_softwareRenderer; }

private:
    void flush();
    // Makes the picture kept the target of the frame's drawing; false when the window is drawn
    // on directly (no texture could be made for it), which keeps nothing.
    bool targetKeptPicture();
    // Clips what follows to the area and clears it.
    void clearArea(Color4B clear, Rect area);
    // Whether the quad draws its picture four or more times larger than it is, along either side.
    static bool isMagnified(const Quad& quad, Size texture);
    // The picture decoded from the file, or null (said on the error stream) when refused or
    // wider or higher than `largest`. Safe on any thread.
    static SDL_Surface* decode(const std::string& fullPath, unsigned largest);
    // The header's size when the picture is within `largest`; said on the error stream if not.
    static std::optional<Size> checkedSize(const std::string& fullPath, unsigned largest);

    SDL_Renderer* m_renderer;
    float m_height = 0;
    const SdlTexture* m_batchTexture = nullptr;
    Sampling m_batchSampling = Sampling::Linear;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<std::weak_ptr<SdlTexture>> m_textures;
    // The window's picture between frames, and its size; none offscreen.
    SDL_Texture* m_kept = nullptr;
    int m_keptWidth = 0;
    int m_keptHeight = 0;
    // Drawing into `m_kept` this frame, to be copied to the window at its end.
    bool m_drawingKept = false;
    // The picture kept holds a whole frame, of this render size.
    bool m_keptWhole = false;
    Size m_keptSize;
    // A partial frame is being drawn, on SDL's own renderer.
    bool m_partial = false;
    bool m_softwareRenderer = false;
};

} // namespace stage::sdl

#pragma once

#include "stage/backend.h"

#include <filesystem>
#include <string>
#include <vector>

namespace stage::test {

// A font whose every character is `advance` times the pixel size wide (half by default) and
// whose lines are the pixel size high, so layouts can be worked out by hand. A Latin-only font
// has glyphs for ASCII alone.
class FakeFont : public Font {
public:
    explicit FakeFont(float size, float advance = 0.5f, bool latinOnly = false)
        : m_size(size), m_advance(advance), m_latinOnly(latinOnly) {}
    float textWidth(std::string_view text) const override;
    float lineHeight() const override { return m_size; }
    bool hasGlyph(char32_t character) const override { return !m_latinOnly || character < 0x80; }

private:
    float m_size;
    float m_advance;
    bool m_latinOnly;
};

class FakeTexture : public Texture {
public:
    explicit FakeTexture(Size size, std::string source = {})
        : m_size(size), m_source(std::move(source)) {}
    Size size() const override { return m_size; }
    const std::string& source() const { return m_source; }

private:
    Size m_size;
    std::string m_source;
};

// Opens any font file except those named "broken*.ttf"; records what it rasterises. Fonts named
// "latin*.ttf" are Latin-only, those named "wide*.ttf" have characters 0.8 of the size wide.
class FakeFonts : public FontBackend {
public:
    std::shared_ptr<Font> openFont(const std::string& fullPath, float pixelSize) override;
    std::shared_ptr<Texture> renderText(const TextRaster& raster) override;
    std::vector<TextRaster> rendered;
};

// Loads "pictures" that are text files reading "picture W H"; records every quad drawn, and
// counts the frames begun. With `keeping` set it keeps its picture once a whole frame is drawn,
// and records the area of every partial frame.
class FakeGraphics : public GraphicsBackend {
public:
    // Counts the pictures loaded; measuring one loads nothing.
    std::shared_ptr<Texture> loadTexture(const std::string& fullPath) override;
    std::optional<Size> pictureSize(const std::string& fullPath) override;
    int loads = 0;
    Size renderSize() const override { return {540, 960}; }
    void beginFrame(Color4B) override {
        quads.clear();
        ++frames;
        drewWhole = true;
    }
    bool keepsPicture() const override { return keeping && drewWhole; }
    void beginPartialFrame(Color4B, Rect area) override {
        quads.clear();
        ++frames;
        partialAreas.push_back(area);
    }
    void nextPartialArea(Color4B, Rect area) override { partialAreas.push_back(area); }
    void drawQuad(const Quad& quad) override { quads.push_back(quad); }
    void endFrame() override {}
    std::vector<Quad> quads;
    int frames = 0;
    bool keeping = false;
    bool drewWhole = false;
    std::vector<Rect> partialAreas;
};

// A fresh folder under /tmp, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Writes a file (creating its folders) and returns its full path.
    std::string write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;

private:
    std::string m_path;
};

} // namespace stage::test

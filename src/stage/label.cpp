/*
 * Turns a label's text, style and fonts into a measured layout, then into a texture drawn as a
 * single quad. Text and style changes go through relayout, which drops the texture and recomputes
 * layout and content size; the texture is rendered again by the next draw that needs it. A text
 * colour change drops only the texture, because the measurements still hold.
 */
#include "stage/label.h"

#include "stage/director.h"
#include "stage/draw_list.h"
#include "stage/file_utils.h"
#include "stage/text_runs.h"

#include <algorithm>

namespace stage {

namespace {

// The label's font at a size, with whichever fallback fonts open behind it.
FontAtSize fontsFor(const std::string& path, const std::vector<std::string>& fallbackPaths) {
    // Both arguments are captured by copy, because the function outlives this call and setFont
    // passes a temporary empty list.
    return [path, fallbackPaths](float size) -> std::shared_ptr<Font> {
        FontBackend* fonts = Director::getInstance()->getFonts();
        std::shared_ptr<Font> own = fonts ? fonts->openFont(path, size) : nullptr;
        // Fallbacks only stand behind the label's own font: if that one fails to open, the result
        // is null even when a fallback would open.
        if (!own || fallbackPaths.empty()) return own;
        std::vector<std::shared_ptr<Font>> chain{own};
        for (const std::string& fallback : fallbackPaths)
            if (auto font = fonts->openFont(fallback, size)) chain.push_back(std::move(font));
        if (chain.size() == 1) return own;
        return std::make_shared<FallbackFont>(std::move(chain));
    };
}

std::vector<std::string> fallbackPathsFor(const std::string& ownPath) {
    std::vector<std::string> paths;
    for (const std::string& name : Director::getInstance()->getFallbackFonts()) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        // The label's own font is skipped because it already heads the chain; names that resolve
        // to no path are dropped.
        if (!path.empty() && path != ownPath) paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize, Size dimensions,
                                            TextHAlignment horizontal, TextVAlignment vertical) {
    auto label = std::make_shared<Label>();
    if (!label->initWithTTF(text, fontFile, fontSize, dimensions, horizontal, vertical))
        return nullptr;
    return label;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        Size dimensions, TextHAlignment horizontal, TextVAlignment vertical) {
    // Text and style are stored before setFont, since its relayout measures with them.
    m_text = text;
    m_style.dimensions = dimensions;
    m_style.horizontal = horizontal;
    m_style.vertical = vertical;
    return setFont(fontFile, fontSize);
}

bool Label::setFont(const std::string& fontFile, float fontSize) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    // The font is opened once as a test, without fallbacks, before any member is written, so a
    // failure keeps the previous font and size.
    if (path.empty() || fontSize <= 0 || !fontsFor(path, {})(fontSize)) return false;
    m_fontPath = path;
    m_fallbackPaths = fallbackPathsFor(path);
    m_style.fontSize = fontSize;
    relayout();
    return true;
}

void Label::setFontSize(float fontSize) {
    if (fontSize <= 0) return;
    m_style.fontSize = fontSize;
    relayout();
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void Label::setTextColor(Color4B color) {
    if (color == m_textColor) return;
    m_textColor = color;
    m_texture.reset();
    lookChanged();
}

void Label::enableOutline(Color4B color, int width) {
    m_outlineColor = color;
    // A negative width counts as no outline. The outline takes room on both sides of the text, so
    // changing it needs a new layout.
    m_style.outlineWidth = std::max(0, width);
    relayout();
}

void Label::disableOutline() {
    enableOutline(m_outlineColor, 0);
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    m_style.horizontal = alignment;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    m_style.vertical = alignment;
    relayout();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    m_style.horizontal = horizontal;
    m_style.vertical = vertical;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    m_style.maxLineWidth = width;
    relayout();
}

void Label::setDimensions(float width, float height) {
    m_style.dimensions = {width, height};
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    m_style.overflow = overflow;
    relayout();
}

void Label::relayout() {
    m_texture.reset();
    lookChanged();
    // Setters may run before a font is set; the values are kept and setFont lays them out.
    if (m_fontPath.empty()) return;
    m_layout = layoutLabel(m_text, m_style, fontsFor(m_fontPath, m_fallbackPaths));
    setContentSize(m_layout.contentSize);
}

void Label::draw(GraphicsBackend& graphics, const DrawItem& item) {
    FontBackend* fonts = Director::getInstance()->getFonts();
    if (!fonts || m_text.empty() || item.opacity == 0) return;
    if (!m_texture) {
        // The size comes from the layout rather than the style, so shrunk text is rasterised at
        // the size it was measured with.
        TextRaster raster{m_fontPath,           m_fallbackPaths, m_layout.fontSize,
                          m_textColor,          m_outlineColor,  m_style.outlineWidth,
                          m_layout.contentSize, m_layout.lines};
        m_texture = fonts->renderText(raster);
        // A failed render leaves the texture null, so the next draw tries again.
        if (!m_texture) return;
    }
    const Size size = m_layout.contentSize;
    const Vec2 local[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    // The bottom corners take v = 1 and the top ones v = 0, because node space grows upwards while
    // the raster's lines are placed from the top.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    Quad quad;
    quad.texture = m_texture.get();
    // The text colour went into the raster, so the corners carry just the item's colour and
    // opacity; fading a label does not render its text again.
    const Color4B color{item.color.r, item.color.g, item.color.b, item.opacity};
    for (int i = 0; i < 4; ++i) quad.corners[i] = {item.world.apply(local[i]), uv[i], color};
    graphics.drawQuad(quad);
}

} // namespace stage

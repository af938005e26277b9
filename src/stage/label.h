#pragma once

#include "stage/label_layout.h"
#include "stage/node.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {

// A text label drawn with a TTF font found through the file search paths. It is anchored in its
// middle; its content size follows the text unless dimensions are fixed. The rendered picture
// is kept until the text or the style changes. Characters the font has no glyph for are measured
// and drawn with the director's fallback fonts, found when the font is set.
class Label : public Node {
public:
    // Null when the font cannot be found or opened.
    static std::shared_ptr<Label> createWithTTF(const std::string& text,
                                                const std::string& fontFile, float fontSize,
                                                Size dimensions = {},
                                                TextHAlignment horizontal = TextHAlignment::Left,
                                                TextVAlignment vertical = TextVAlignment::Top);
    Label();
    // For subclasses made with make_shared: false when the font cannot be set up.
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     Size dimensions = {}, TextHAlignment horizontal = TextHAlignment::Left,
                     TextVAlignment vertical = TextVAlignment::Top);

    // False, with the label unchanged, when the font cannot be found or opened.
    bool setFont(const std::string& fontFile, float fontSize);
    void setFontSize(float fontSize);
    float getFontSize() const { return m_style.fontSize; }
    // The size actually drawn, smaller than the font size when the text was shrunk to fit.
    float getRenderedFontSize() const { return m_layout.fontSize; }
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return m_textColor; }
    void enableOutline(Color4B color, int width);
    void disableOutline();
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setMaxLineWidth(float width);
    void setDimensions(float width, float height);
    Size getDimensions() const { return m_style.dimensions; }
    void setOverflow(Overflow overflow);
    const LabelLayout& getLayout() const { return m_layout; }

    void draw(GraphicsBackend& graphics, const DrawItem& item) override;

private:
    void relayout();

    std::string m_text;
    std::string m_fontPath;
    std::vector<std::string> m_fallbackPaths;
    LabelStyle m_style;
    Color4B m_textColor{255, 255, 255, 255};
    Color4B m_outlineColor{0, 0, 0, 255};
    LabelLayout m_layout;
    std::shared_ptr<Texture> m_texture;
};

} // namespace stage

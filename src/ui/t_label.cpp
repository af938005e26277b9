/*
 * Creates the game's text labels and shrinks those too wide for their place.
 */
#include "ui/t_label.h"

#include "base/diagnostics.h"

#include <algorithm>

std::shared_ptr<TLabel> TLabel::createWithTTF(const std::string& text, const std::string& fontFile,
                                              float size) {
    auto label = std::make_shared<TLabel>();
    if (!label->initWithTTF(text, fontFile, size, {}, stage::TextHAlignment::Left,
                            stage::TextVAlignment::Top))
        return nullptr;
    return label;
}

TLabel::~TLabel() {
    message("~TLABEL!!");
}

// The height is read before the box is set, so the label keeps its one-line height. The width is
// held to at least 1, even for a zero or negative request.
void shrinkToWidth(stage::Label& label, float width) {
    const stage::Size size = label.getContentSize();
    if (size.width <= width) return;
    label.setDimensions(std::max(width, 1.0f), size.height);
    label.setOverflow(stage::Overflow::Shrink);
    label.setVerticalAlignment(stage::TextVAlignment::Center);
}

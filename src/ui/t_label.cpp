#include "ui/t_label.h"

#include "base/diagnostics.h"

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

/*
 * Assembles a menu button from two frame pictures and, when there is text, a caption child sized
 * from the normal picture. Without text the button gets neither a name nor a caption.
 */
#include "ui/t_button.h"

#include "app/catalogue_text.h"
#include "ui/frame_sprite.h"
#include "ui/t_label.h"

namespace {

// Long captions get a smaller font so that they still fit on one button.
constexpr std::size_t kLongCaptionBytes = 19;

void addCaption(TButton& button, const std::string& text, float labelOffset, bool useArial) {
    const stage::Size picture = button.getContentSize();
    // Length is counted in bytes, so multibyte letters reach the limit sooner. On a picture 100
    // high, 19 bytes give size 50 and 20 bytes give 30.
    const float fontSize = picture.height * (text.size() > kLongCaptionBytes ? 0.3f : 0.5f);
    auto caption = TLabel::createWithTTF(text, useArial ? "arial.ttf" : "comic.ttf", fontSize);
    if (!caption) return;
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setAlignment(stage::TextHAlignment::Center, stage::TextVAlignment::Center);
    // Text still too wide at the chosen size shrinks into a box 80% of the picture's width.
    caption->setOverflow(stage::Overflow::Shrink);
    caption->setDimensions(picture.width * 0.8f, picture.height);
    caption->setName("label1");
    caption->setPosition(picture.width * labelOffset + 2 + picture.width / 2,
                         picture.height / 2 - 1);
    caption->setTextColor({255, 168, 0, 255});
    // An opaque rim: the orange alone is lost on the light button.
    caption->enableOutline({0, 0, 100, 255}, static_cast<int>(fontSize * 0.15f));
    button.addChild(caption);
}

} // namespace

std::shared_ptr<TButton> TButton::create(const std::string& frameName, const std::string& text,
                                         bool withLight, float labelOffset, bool textIsLiteral,
                                         bool useArial) {
    // The pictures come from separate frameSprite calls even when the frame is the same, so each
    // state has its own sprite.
    auto button = std::make_shared<TButton>(
        frameSprite(frameName), frameSprite(withLight ? frameName + "_light" : frameName), nullptr,
        Callback{});
    button->setAnchorPoint({0.5f, 0.5f});
    if (text.empty()) return button;
    const std::string caption = textIsLiteral ? text : catalogueText(text);
    button->setName(caption);
    addCaption(*button, caption, labelOffset, useArial);
    return button;
}

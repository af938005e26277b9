#include "app/catalogue_text.h"
#include "base/diagnostics.h"
#include "stage/label.h"
#include "ui/button_scale.h"
#include "ui/frame_sprite.h"
#include "ui/render_size.h"
#include "ui/t_layer.h"

#include <algorithm>

namespace {

// 1 when the picture has no width (a missing frame), so that nothing divides by zero.
float scaleToWidth(float targetWidth, const stage::Node& node) {
    const float width = node.getContentSize().width;
    return width > 0 ? targetWidth / width : 1.0f;
}

// A caption wraps between words; a single word wider than the caption's line is drawn smaller
// instead of being broken in two (a long word in a wider alphabet or font).
float widestWord(const std::string& text, float fontSize) {
    float widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // For "New game" the first word ends at 3 and the next starts at 4; no separator follows,
        // so the end becomes 8, start becomes 9 and the loop stops.
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        // Two separators in a row give an empty word, which is skipped. A word whose label cannot
        // be made adds no width.
        if (end > start)
            if (auto word = stage::Label::createWithTTF(text.substr(start, end - start),
                                                        "comic.ttf", fontSize))
                widest = std::max(widest, word->getContentSize().width);
        start = end + 1;
    }
    return widest;
}

// The captions' outline; a line keeps room for it on both sides.
constexpr int kCaptionOutline = 1;
// A button's caption: its letters half the button's height, its lines at most 0.8 of its width,
// and all of them within 0.85 of its height.
constexpr float kCaptionHeight = 0.5f;
constexpr float kCaptionWidth = 0.8f;
constexpr float kCaptionRoom = 0.85f;

// Smaller letters until every word fits a line whole and the lines fit on the button (a longer
// text in another language).
void fitCaption(stage::Label& caption, stage::Size button) {
    const float room = kCaptionWidth * button.width - 2.0f * kCaptionOutline;
    if (room <= 0) return;
    float size = caption.getFontSize();
    for (int step = 0; step < 20 && widestWord(caption.getString(), size) > room; ++step)
        size *= 0.95f;
    if (size != caption.getFontSize()) caption.setFontSize(size);
    for (int step = 0; step < 20 && caption.getContentSize().height > kCaptionRoom * button.height;
         ++step)
        caption.setFontSize(caption.getFontSize() * 0.95f);
}

// The black caption with a light outline that custom buttons and button-shaped sprites carry.
std::shared_ptr<stage::Label> blackCaption(const std::string& textId, stage::Size owner,
                                           float labelOffset) {
    auto label = stage::Label::createWithTTF(
        catalogueText(textId), "comic.ttf", owner.height * kCaptionHeight, {},
        stage::TextHAlignment::Center, stage::TextVAlignment::Center);
    if (!label) return nullptr;
    label->setMaxLineWidth(owner.width * kCaptionWidth);
    fitCaption(*label, owner);
    label->setTag(0);
    label->setPosition(owner.width * labelOffset + owner.width / 2, owner.height / 2);
    label->setTextColor({0, 0, 0, 255});
    label->enableOutline({200, 200, 200, 255}, kCaptionOutline);
    return label;
}

} // namespace

float TLayer::addGameLogo(bool subtitleInRussian) {
    auto logo = frameSprite("logo");
    logo->setAnchorPoint({0.5f, 1.0f});
    logo->setName("logo");
    addChild(logo);
    m_gameLogo = logo.get();
    auto subtitle = frameSprite(subtitleInRussian ? "universe_ru" : "universe");
    subtitle->setName("universe");
    subtitle->setAnchorPoint({0.5f, 1.0f});
    addChild(subtitle);
    m_subtitleLogo = subtitle.get();
    return placeGameLogo(layout::screen());
}

float TLayer::placeGameLogo(const LayoutFrame& frame) {
    if (!m_gameLogo || !m_subtitleLogo) return frame.top();
    const stage::Size logoSize = m_gameLogo->getContentSize();
    const float s = scaleToWidth(0.6f * frame.width, *m_gameLogo);
    m_gameLogo->setScale(s);
    m_gameLogo->placeAt({frame.centreX(), frame.top() - 0.2f * s * logoSize.height});
    m_subtitleLogo->setScale(s);
    const stage::Vec2 top = m_gameLogo->restingPosition();
    m_subtitleLogo->placeAt({top.x, top.y - s * logoSize.height});
    return m_subtitleLogo->restingPosition().y - s * m_subtitleLogo->getContentSize().height;
}

float TLayer::placeMenuLogo() {
    return placeGameLogo(layout::shape() == ScreenShape::Landscape
                             ? layout::leftHalf().bottomPart(0.8f)
                             : layout::column());
}

void TLayer::addQorvLogo() {
    auto logo = frameSprite("qorv_logo");
    logo->setAnchorPoint({0, 0});
    logo->setPosition(0, 0);
    addChild(logo);
    m_makerLogo = logo.get();
    placeMakerLogo();
}

void TLayer::placeMakerLogo() {
    // As wide as on a phone of the window's height, however wide the window is.
    if (m_makerLogo) m_makerLogo->setScale(scaleToWidth(0.4f * layout::paneWidth(), *m_makerLogo));
}

void TLayer::tileBackground(const std::string& frameName) {
    auto background = stage::Sprite::createWithSpriteFrameName(frameName);
    if (!background) halt("can't find background sprite?");
    background->setSampling(stage::Sampling::Nearest);
    background->setAnchorPoint({0, 0});
    addChild(background);
    m_background = background.get();
    placeBackground();
}

void TLayer::placeBackground() {
    if (!m_background) return;
    const stage::Size size = m_background->getContentSize();
    m_background->setScaleX(render::width() / size.width);
    m_background->setScaleY(render::height() / size.height);
    m_background->setPosition(0, render::height() - m_background->getScaleY() * size.height);
}

stage::Menu* TLayer::addScreenMenu() {
    auto menu = stage::Menu::create();
    menu->setPosition(0, 0);
    menu->setName("menu");
    stage::Menu* made = menu.get();
    addChild(menu, 1);
    return made;
}

void TLayer::addBackButton(stage::Menu* menu, ButtonColour, std::function<void()> onPress) {
    auto button = stage::MenuItemSprite::create(frameSprite("button_small"),
                                                frameSprite("button_small_light"));
    button->setCallback([onPress = std::move(onPress)](stage::MenuItem*) { onPress(); });
    // Named, so that the scripted driver and the tests can press it.
    button->setName("back");
    m_backButton = button.get();
    const stage::Size size = button->getContentSize();
    if (auto caption = blackCaption("back", size, 0)) button->addChild(caption);
    button->setAnchorPoint({0.5f, 0.5f});
    menu->addChild(button);
    placeBackButton(layout::screen());
}

void TLayer::placeBackButton(const LayoutFrame& frame) {
    if (!m_backButton) return;
    m_backButton->setScale(g_buttonScale);
    placeItem(m_backButton,
              {frame.centreX(),
               frame.bottom() + m_backButton->getContentSize().height * g_buttonScale * 0.8f});
}

stage::MenuItemSprite* TLayer::addMenuButton(stage::Menu& menu, const MenuButton& button,
                                             std::function<void()> onPress) {
    auto item = createCustomButton(button.frame, button.textId, button.lit, button.colour,
                                   button.labelOffset);
    item->setCallback([onPress = std::move(onPress)](stage::MenuItem*) { onPress(); });
    item->setName(button.name);
    stage::MenuItemSprite* made = item.get();
    menu.addChild(item);
    return made;
}

std::shared_ptr<stage::MenuItemSprite> TLayer::createCustomButton(const std::string& frameName,
                                                                  const std::string& textId,
                                                                  bool withLight, ButtonColour,
                                                                  float labelOffset) {
    auto item = stage::MenuItemSprite::create(
        frameSprite(frameName), withLight ? frameSprite(frameName + "_light") : nullptr);
    item->setAnchorPoint({0.5f, 0.5f});
    // Without a caption there is no child with tag 0, so a later resetLabel on this item does
    // nothing.
    if (textId.empty()) return item;
    if (auto caption = blackCaption(textId, item->getContentSize(), labelOffset))
        item->addChild(caption);
    return item;
}

void TLayer::addLabelToSprite(const std::string& textId, stage::Node* sprite, float labelOffset) {
    auto caption = blackCaption(textId, sprite->getContentSize(), labelOffset);
    if (!caption) return;
    // The sprite's order is read once; changing it afterwards does not move the caption along.
    caption->setGlobalZOrder(sprite->getGlobalZOrder() + 1);
    sprite->addChild(caption);
}

void TLayer::resetSmallLabel(stage::Node* node, const std::string& textId) {
    // The cast gives null both when no child has the tag and when that child is not a label.
    auto* caption = dynamic_cast<stage::Label*>(node->getChildByTag(0));
    if (!caption) return;
    caption->setFontSize(0.3f * node->getContentSize().height);
    caption->setString(catalogueText(textId));
}

void TLayer::resetLabel(stage::Node* node, const std::string& textId) {
    auto* caption = dynamic_cast<stage::Label*>(node->getChildByTag(0));
    if (!caption) return;
    // As the caption was made: a longer word may have made the old one smaller.
    const stage::Size button = node->getContentSize();
    caption->setFontSize(kCaptionHeight * button.height);
    caption->setString(catalogueText(textId));
    fitCaption(*caption, button);
}

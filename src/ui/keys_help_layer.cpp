/*
 * Builds and lays out a full-window help table: a dark veil, a title and rows pairing a key with
 * what it does. The constructor creates the labels once, and layoutScreen sizes and places them,
 * so it can run again for another window shape. The layer's children own the labels, while the
 * members are plain pointers to them. A touch only marks the layer closed and hides it.
 */
#include "ui/keys_help_layer.h"

#include "app/catalogue_text.h"
#include "stage/event_listener.h"
#include "stage/label.h"
#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"

#include <algorithm>
#include <string>

namespace {

// Above every screen's pictures and dialogs, below the keyboard's ring.
constexpr float kHelpZ = 900;
constexpr std::uint8_t kVeilOpacity = 230;
constexpr stage::Color4B kKeyColour{255, 230, 90, 255};
constexpr stage::Color4B kTextColour{255, 255, 255, 255};
// Each row's text id; what the keys do is under the id with "_does".
constexpr const char* kRowIds[] = {"keys_focus", "keys_press",  "keys_board", "keys_undo",
                                   "keys_hint",  "keys_review", "keys_new",   "keys_back",
                                   "keys_full",  "keys_quit",   "keys_help"};

stage::Label* addLine(stage::Node& layer, const std::string& textId, stage::Color4B colour,
                      stage::TextHAlignment alignment, stage::Vec2 anchor) {
    // The label may fail to be created, so callers must accept null.
    auto line = stage::Label::createWithTTF(catalogueText(textId), "arial.ttf", 20);
    if (!line) return nullptr;
    line->setHorizontalAlignment(alignment);
    line->setAnchorPoint(anchor);
    line->setGlobalZOrder(kHelpZ);
    line->setTextColor(colour);
    stage::Label* raw = line.get();
    layer.addChild(line);
    return raw;
}

} // namespace

KeysHelpLayer::KeysHelpLayer() {
    setName("keyshelp");
    setGlobalZOrder(kHelpZ);
    auto veil = frameSprite("black_square");
    veil->setAnchorPoint({0, 0});
    veil->setGlobalZOrder(kHelpZ);
    veil->setOpacity(kVeilOpacity);
    m_veil = veil.get();
    addChild(veil);
    m_title = addLine(*this, "keys_title", kKeyColour, stage::TextHAlignment::Center, {0.5f, 1});
    for (const char* id : kRowIds) {
        Row row{addLine(*this, id, kKeyColour, stage::TextHAlignment::Right, {1, 1}),
                addLine(*this, std::string(id) + "_does", kTextColour, stage::TextHAlignment::Left,
                        {0, 1})};
        // A row is kept only when both labels exist, so layoutScreen can use them unchecked; the
        // title may be null and is tested there.
        if (row.keys && row.does) m_rows.push_back(row);
    }
    auto touches = stage::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](const stage::Touch&) { return true; };
    touches->onTouchEnded = [this](const stage::Touch&) { close(); };
    addEventListener(std::move(touches));
    // Runs last because it needs the veil, title and rows in place.
    layoutScreen();
}

void KeysHelpLayer::layoutScreen() {
    coverWindow(*m_veil);
    // A table in the window's middle column, as a phone of its height would show it: the keys
    // right-aligned up to a little left of the middle, what they do from just right of it.
    const LayoutFrame pane = layout::middlePane();
    // With a pane 1000 wide at x 0, the text is 42 high, keys end at 420 and wrap at 380, and
    // descriptions start at 460 and wrap at 500, leaving 40 free at both edges.
    const float size = 0.042f * pane.width;
    const float keysRight = pane.x + 0.42f * pane.width;
    const float doesLeft = keysRight + 0.04f * pane.width;
    const float gap = 0.5f * size;
    if (m_title) m_title->setFontSize(1.5f * size);
    float height = m_title ? m_title->getContentSize().height + 2 * gap : 0;
    for (const Row& row : m_rows) {
        row.keys->setFontSize(size);
        row.keys->setMaxLineWidth(keysRight - pane.x - 0.04f * pane.width);
        row.does->setFontSize(size);
        row.does->setMaxLineWidth(pane.x + 0.96f * pane.width - doesLeft);
        // Measured only after font size and wrap width are set, since both change a label's
        // height. The taller label decides the row.
        height +=
            std::max(row.keys->getContentSize().height, row.does->getContentSize().height) + gap;
    }
    // Labels hang from their top edge, so placing starts at the top and subtracts the same heights
    // and gaps as were summed above.
    float top = pane.y + pane.height / 2 + height / 2;
    if (m_title) {
        m_title->setPosition(pane.centreX(), top);
        top -= m_title->getContentSize().height + 2 * gap;
    }
    for (const Row& row : m_rows) {
        row.keys->setPosition(keysRight, top);
        row.does->setPosition(doesLeft, top);
        top -= std::max(row.keys->getContentSize().height, row.does->getContentSize().height) + gap;
    }
}

void KeysHelpLayer::close() {
    m_closed = true;
    setVisible(false);
}

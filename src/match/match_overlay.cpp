/*
 * Lays a veil and a dialog's buttons and texts over the window and turns the end of a touch into a
 * call of answerTouch. The constructor starts the veil's fade, whose end calls becomeReady; until
 * then touches are swallowed but not answered. Subclasses add their content with addButton and
 * addText and finish with close(), which fades the veil out and sets m_closed. The veil and the
 * buttons are kept as plain pointers, while the node tree owns them.
 */
#include "match/match_overlay.h"

#include "app/catalogue_text.h"
#include "stage/actions.h"
#include "stage/event_listener.h"
#include "stage/label.h"
#include "ui/button_scale.h"
#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"

namespace {

// Above the match's buttons, so that the dialog owns the screen while it is up.
constexpr float kVeilZ = 31;
constexpr float kContentZ = 32;
constexpr std::uint8_t kVeilOpacity = 200;
constexpr float kVeilFade = 0.5f;

} // namespace

MatchOverlay::MatchOverlay(ScreenServices services) : m_services(services) {
    setGlobalZOrder(kVeilZ);
    m_pane = layout::middlePane();
    auto veil = frameSprite("black_square");
    veil->setAnchorPoint({0, 0});
    coverWindow(*veil);
    veil->setGlobalZOrder(kVeilZ);
    veil->setOpacity(0);
    m_veil = veil.get();
    addChild(veil);
    veil->runAction(stage::Sequence::create(stage::FadeTo::create(kVeilFade, kVeilOpacity),
                                            stage::CallFunc::create([this] { becomeReady(); })));

    auto touches = stage::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning true claims each touch from its start; without that the end of the touch would not
    // be reported here and the match below could take it.
    touches->onTouchBegan = [](const stage::Touch&) { return true; };
    touches->onTouchEnded = [this](const stage::Touch& touch) {
        if (isReady()) answerTouch(touch.getLocation());
    };
    addEventListener(std::move(touches));
}

void MatchOverlay::onEnter() {
    TLayer::onEnter();
    layoutScreen();
}

void MatchOverlay::layoutScreen() {
    // The dialog lies in the window's own terms, whatever its parent is scaled to.
    const stage::Transform parent =
        getParent() ? getParent()->getNodeToWorldTransform() : stage::Transform{};
    // Undoes the parent's scale and offset. With a parent scaled by 2 and moved to (100, 40), this
    // node gets scale 0.5 and position (-50, -20), so a child at p lands on p in the window. A
    // scale of zero or less counts as 1, which keeps the division valid.
    const float k = parent.a > 0 ? parent.a : 1;
    setScale(1 / k);
    setPosition(stage::Vec2{parent.tx, parent.ty} * (-1 / k));
    // Its texts and buttons keep their places in the middle column, which may have changed;
    // they grow and shrink with its width.
    const LayoutFrame was = m_pane;
    const LayoutFrame now = layout::middlePane();
    m_pane = now;
    // Without an earlier size there is no ratio to work out, and the divisions below would be by
    // zero.
    if (was.width <= 0 || was.height <= 0) return;
    const float sx = now.width / was.width;
    const float sy = now.height / was.height;
    for (const auto& child : getChildren()) {
        if (child.get() == m_veil) continue;
        const stage::Vec2 at = child->restingPosition();
        // Distances from the column's centre grow with its width: if it goes from 400 to 600, a
        // button 100 right of the centre moves to 150. Both scale factors use sx, so pictures keep
        // their proportions.
        child->placeAt({now.centreX() + (at.x - was.centreX()) * sx, now.y + (at.y - was.y) * sy});
        child->setScale(child->getScaleX() * sx, child->getScaleY() * sx);
    }
    coverWindow(*m_veil);
}

void MatchOverlay::addFocusStops(std::vector<FocusStop>& stops) {
    for (stage::Node* button : m_buttons) {
        if (!button->isVisibleInTree()) continue;
        // The action holds plain pointers; the weak reference beside it is what can tell that the
        // button is gone. Enter answers with the button's centre in world coordinates, so
        // position-based answers work as for a touch.
        stops.push_back(
            {button->weak_from_this(), [this, button] {
                 const stage::Size size = button->getContentSize();
                 if (isReady())
                     answerTouch(button->convertToWorldSpace({size.width / 2, size.height / 2}));
             }});
    }
}

void MatchOverlay::close(std::function<void()> closed) {
    m_veil->runAction(stage::Sequence::create(stage::FadeTo::create(kVeilFade, 0),
                                              stage::CallFunc::create([this, closed] {
                                                  // Set before the callback, so that the callback
                                                  // already sees the dialog as closed. The callback
                                                  // comes last, and no member is used after it.
                                                  m_closed = true;
                                                  if (closed) closed();
                                              })));
}

stage::Node* MatchOverlay::addButton(const std::string& textId, stage::Vec2 at) {
    auto button = frameSprite("button_small");
    button->setScale(buttonScale());
    button->setPosition(at);
    button->setGlobalZOrder(kContentZ);
    addLabelToSprite(textId, button.get(), 0);
    button->setName(textId);
    stage::Node* raw = button.get();
    addChild(button);
    m_buttons.push_back(raw);
    return raw;
}

stage::Node* MatchOverlay::addText(const std::string& textId, float pointSize, stage::Vec2 at,
                                   int outline) {
    auto text = stage::Label::createWithTTF(catalogueText(textId), "comic.ttf", pointSize);
    // Callers have to expect null here, when the label could not be created.
    if (!text) return nullptr;
    text->setHorizontalAlignment(stage::TextHAlignment::Center);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(at);
    text->setGlobalZOrder(kContentZ);
    if (outline > 0) text->enableOutline({0, 0, 0, 255}, outline);
    stage::Node* raw = text.get();
    addChild(text);
    return raw;
}

void MatchOverlay::addYesAndNo(stage::Node*& yes, stage::Node*& no) {
    const LayoutFrame f = layout::middlePane();
    // One scaled button height below the middle: with a column 800 high and a button 100 high at
    // scale 0.5, y is 350. The sprite made here only serves to be measured.
    const float y =
        f.height / 2 - buttonScale() * frameSprite("button_small")->getContentSize().height;
    yes = addButton("yes", {f.centreX(), y});
    setRelativeToVerticalCentre(yes, LEFT_OF_CENTRE, 0.2f, f);
    no = addButton("no", {f.centreX(), y});
    setRelativeToVerticalCentre(no, RIGHT_OF_CENTRE, 0.2f, f);
}

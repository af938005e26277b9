/*
 * Works out where menu items and other nodes stand in a frame, and keeps those places right for
 * buttons that are away from them. Frame-based layout reads a node's place with savedOr and writes
 * it with placeItem, so a button whose position is saved has its saved place updated while it
 * stays off screen. computeRelatives spreads the items registered in m_layoutTags, and
 * layOutButtonColumn builds on it for a whole column. A change of window size enters through
 * visibleSizeChanged and reaches this code again through the screen's layoutScreen.
 */
#include "ui/button_scale.h"
#include "ui/render_size.h"
#include "ui/t_layer.h"

#include <algorithm>
#include <cmath>

namespace {

// The menu's registered items in registration order; tags with no item in this menu are left
// out of the layout altogether.
std::vector<stage::Node*> registeredItems(const stage::Menu& menu,
                                          const std::vector<std::int32_t>& tags) {
    std::vector<stage::Node*> items;
    // The order comes from the tags, not from the menu's children. A skipped tag also does not
    // count when the gap is shared out.
    for (std::int32_t tag : tags)
        if (stage::Node* item = menu.getChildByTag(tag)) items.push_back(item);
    return items;
}

} // namespace

void TLayer::visibleSizeChanged() {
    // First, because placeBackButton reads the button scale when layoutScreen lays the screen out
    // again.
    fitButtonScaleToScreen();
    placeBackground();
    placeMakerLogo();
    layoutScreen();
}

void TLayer::computeRelatives(stage::Menu* menu, bool vertical, float spanFraction,
                              float startFraction, bool centre) {
    computeRelatives(menu, vertical, spanFraction, startFraction, centre, layout::screen());
}

void TLayer::computeRelatives(stage::Menu* menu, bool vertical, float spanFraction,
                              float startFraction, bool centre, const LayoutFrame& frame) {
    const std::vector<stage::Node*> items = registeredItems(*menu, m_layoutTags);
    if (items.empty()) return;
    auto length = [vertical](const stage::Node* item) {
        return vertical ? item->getContentSize().height : item->getContentSize().width;
    };

    // Step 1-2: the length along the layout and the span the items share.
    const float L = vertical ? frame.height : frame.width;
    const float span = L * spanFraction;
    // Step 3-4: what is left of the span after the items, shared out in whole points.
    float sum = 0;
    for (const stage::Node* item : items) sum += length(item);
    // Divided by the number of items, not of spaces between them, so one gap is left over after
    // the last item. Items longer than the span give a negative gap and overlap evenly: 4 items of
    // 60 in a span of 200 get -10.
    const float gap = std::trunc((span - sum) / static_cast<float>(items.size()));
    // Step 5-6: where the first item starts.
    float pos = L - L * startFraction;
    // The block is span - gap long, as the last gap is empty. Height 800, span 0.5, start 0 and 4
    // items of 60 give a gap of 40 and a block of 360; its top is at 580 and the middles lie at
    // 550, 450, 350 and 250, around 400. Along the width, a start of 1 is what centres the block
    // in the frame.
    if (centre) {
        // Whole-pixel halves, as the platform gives the screen's.
        if (vertical)
            pos -= std::trunc(frame.height / 2) - (span - gap) / 2;
        else
            pos += std::trunc(frame.width / 2) - (span - gap) / 2;
    }
    // From the frame's own corner (on the whole screen the corner is the origin).
    pos += vertical ? frame.y : frame.x;
    // Step 7: downwards from the top, or rightwards.
    for (stage::Node* item : items) {
        const stage::Vec2 at = savedOr(item);
        if (vertical) {
            placeItem(item, {at.x, pos - length(item) / 2});
            pos -= length(item) + gap;
        } else {
            placeItem(item, {pos + length(item) / 2, at.y});
            pos += length(item) + gap;
        }
    }
}

// Sets the node's present x directly: a saved place is neither read nor updated, unlike in the
// frame form. For a scaled width of 100, a gap of 0.5 and a centre at 200, the node goes to 100 on
// the left or 300 on the right, its near edge 50 from the line.
void TLayer::setRelativeToVerticalCentre(stage::Node* node, MenuRelativePosition position,
                                         float gapFraction) {
    const float w = node->getContentSize().width * node->getScaleX();
    if (position == LEFT_OF_CENTRE)
        node->setPositionX(render::halfWidth() - w / 2 - gapFraction * w);
    else if (position == RIGHT_OF_CENTRE)
        node->setPositionX(render::halfWidth() + w / 2 + gapFraction * w);
}

void TLayer::setRelativeToVerticalCentre(stage::Node* node, MenuRelativePosition position,
                                         float gapFraction, const LayoutFrame& frame) {
    const float w = node->getContentSize().width * node->getScaleX();
    const float y = savedOr(node).y;
    if (position == LEFT_OF_CENTRE)
        placeItem(node, {frame.centreX() - w / 2 - gapFraction * w, y});
    else if (position == RIGHT_OF_CENTRE)
        placeItem(node, {frame.centreX() + w / 2 + gapFraction * w, y});
}

void TLayer::layOutButtonColumn(stage::Menu* menu,
                                const std::vector<stage::MenuItemSprite*>& buttons,
                                ColumnSpread spread, const LayoutFrame& frame, float ceiling) {
    if (buttons.empty()) return;
    // The buttons' middles lie span / count apart.
    const float spacing = spread.span * frame.height / static_cast<float>(buttons.size());
    const float w = layout::paneWidth();
    for (stage::MenuItemSprite* button : buttons) {
        const stage::Size size = button->getContentSize();
        const float scale = size.width > 0 ? 0.6f * w / size.width : 1;
        // The cap leaves a little air between neighbours: a 300 by 100 button in a column 400 wide
        // would get 0.8, but a spacing of 60 holds it to 0.57.
        button->setScale(size.height > 0 ? std::min(scale, 0.95f * spacing / size.height) : scale);
        // Sets x alone, since the vertical spread below keeps each item's x and replaces its y.
        placeItem(button, {frame.centreX(), savedOr(button).y});
    }
    // This spreads the menu's registered items, not the vector, so both must hold the same buttons
    // in the same order for the spacing and the test of the first button's edge to hold.
    computeRelatives(menu, true, spread.span, spread.start, true, frame);
    // Placed before the test below, because its top edge becomes the floor of the second spread.
    placeBackButton(frame);
    if (laidOutEdge(buttons.front(), 1) <= ceiling) return;
    const float floor = m_backButton ? laidOutEdge(m_backButton, 1) : frame.bottom();
    // The second spread replaces the y values of the first but keeps the scales. The minimum of 1
    // keeps the frame's height positive when the ceiling is at or under the floor.
    computeRelatives(menu, true, 0.95f, 0, true,
                     {frame.x, floor, frame.width, std::max(ceiling - floor, 1.0f)});
}

// Saves where the item is now, so it must be called before the item is moved away; afterwards the
// place off screen would be saved.
void TLayer::pushButtonPosition(stage::MenuItem* item) {
    item->setEnabled(false);
    m_savedPositions.push_back({item, item->getPosition()});
}

// The saved entry is not matched against the item, so items must be popped in the reverse order of
// their pushes: after A and B, first B, then A. With nothing saved the item is left as it is, not
// even enabled.
void TLayer::popButtonPosition(stage::MenuItem* item) {
    if (m_savedPositions.empty()) return;
    item->setPosition(m_savedPositions.back().position);
    m_savedPositions.pop_back();
    item->setEnabled(true);
}

stage::Vec2 TLayer::savedOr(const stage::Node* node) const {
    for (const SavedPosition& saved : m_savedPositions)
        if (saved.item == node) return saved.position;
    return node->restingPosition();
}

// At y 200, height 100 and scale 0.8, the top edge is 240 and the bottom edge 160.
float TLayer::laidOutEdge(const stage::Node* node, float side) const {
    return savedOr(node).y + side * node->getContentSize().height * node->getScaleY() / 2;
}

void TLayer::placeItem(stage::Node* node, stage::Vec2 position) {
    const auto saved = std::find_if(m_savedPositions.rbegin(), m_savedPositions.rend(),
                                    [node](const SavedPosition& s) { return s.item == node; });
    if (saved == m_savedPositions.rend()) {
        node->placeAt(position);
        return;
    }
    // Off screen until the screen comes back: it stays off by as much as before.
    const stage::Vec2 delta = position - saved->position;
    // The shift is taken from the old saved place, so it has to be computed before this line. A
    // button saved at y 300 and waiting at -880 that is laid out at 340 gets 340 as its saved
    // place and waits at -840.
    saved->position = position;
    node->setPosition(node->getPosition() + delta);
    // A MoveTo ends at a fixed point, so the shift is passed on to the actions as well as to the
    // node.
    node->getActionManager().translate(delta);
}

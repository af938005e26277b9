#include "ui/render_size.h"
#include "ui/t_layer.h"

#include <cmath>

namespace {

// The menu's registered items in registration order; tags with no item in this menu are left
// out of the layout altogether.
std::vector<stage::Node*> registeredItems(const stage::Menu& menu,
                                          const std::vector<std::int32_t>& tags) {
    std::vector<stage::Node*> items;
    for (std::int32_t tag : tags)
        if (stage::Node* item = menu.getChildByTag(tag)) items.push_back(item);
    return items;
}

} // namespace

void TLayer::computeRelatives(stage::Menu* menu, bool vertical, float spanFraction,
                              float startFraction, bool centre) {
    const std::vector<stage::Node*> items = registeredItems(*menu, m_layoutTags);
    if (items.empty()) return;
    auto length = [vertical](const stage::Node* item) {
        return vertical ? item->getContentSize().height : item->getContentSize().width;
    };

    // Step 1-2: the length along the layout and the span the items share.
    const float L = vertical ? render::height() : render::width();
    const float span = L * spanFraction;
    // Step 3-4: what is left of the span after the items, shared out in whole points.
    float sum = 0;
    for (const stage::Node* item : items) sum += length(item);
    const float gap = std::trunc((span - sum) / static_cast<float>(items.size()));
    // Step 5-6: where the first item starts.
    float pos = L - L * startFraction;
    if (centre) {
        if (vertical)
            pos -= render::halfHeight() - (span - gap) / 2;
        else
            pos += render::halfWidth() - (span - gap) / 2;
    }
    // Step 7: downwards from the top, or rightwards.
    for (stage::Node* item : items) {
        if (vertical) {
            item->setPositionY(pos - length(item) / 2);
            pos -= length(item) + gap;
        } else {
            item->setPositionX(pos + length(item) / 2);
            pos += length(item) + gap;
        }
    }
}

void TLayer::setRelativeToVerticalCentre(stage::Node* node, MenuRelativePosition position,
                                         float gapFraction) {
    const float w = node->getContentSize().width * node->getScaleX();
    if (position == LEFT_OF_CENTRE)
        node->setPositionX(render::halfWidth() - w / 2 - gapFraction * w);
    else if (position == RIGHT_OF_CENTRE)
        node->setPositionX(render::halfWidth() + w / 2 + gapFraction * w);
}

void TLayer::pushButtonPosition(stage::MenuItem* item) {
    item->setEnabled(false);
    m_savedPositions.push_back(item->getPosition());
}

void TLayer::popButtonPosition(stage::MenuItem* item) {
    if (m_savedPositions.empty()) return;
    item->setPosition(m_savedPositions.back());
    m_savedPositions.pop_back();
    item->setEnabled(true);
}

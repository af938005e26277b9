/*
 * Gathers the enabled menu items below a layer as focus stops, walking the child tree depth first
 * so that the stops come out in child order.
 */
#include "ui/t_layer.h"

namespace {

void collectItems(stage::Node& node, std::vector<FocusStop>& stops) {
    // A nested TLayer is skipped with its whole subtree, so its items are not listed among this
    // layer's stops.
    if (!node.isVisible() || dynamic_cast<TLayer*>(&node)) return;
    if (auto* menu = dynamic_cast<stage::Menu*>(&node); menu && !menu->isEnabled()) return;
    if (auto* item = dynamic_cast<stage::MenuItem*>(&node)) {
        if (item->isEnabled())
            stops.push_back({item->weak_from_this(), [item] { item->activate(); }});
        return;
    }
    for (const auto& child : node.getChildren()) collectItems(*child, stops);
}

} // namespace

void TLayer::addFocusStops(std::vector<FocusStop>& stops) {
    if (!isVisible()) return;
    for (const auto& child : getChildren()) collectItems(*child, stops);
}

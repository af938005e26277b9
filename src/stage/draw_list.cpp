#include "stage/draw_list.h"

#include "stage/node.h"

#include <algorithm>

namespace stage {

namespace {

void visit(Node& node, const Transform& parentWorld, std::uint8_t parentOpacity,
           Color3B parentColor, bool parentCascadesOpacity, bool parentCascadesColor,
           std::vector<DrawItem>& out) {
    if (!node.isVisible()) return;
    DrawItem item;
    item.node = &node;
    item.world = parentWorld * node.getNodeToParentTransform();
    item.opacity = node.getOpacity();
    if (parentCascadesOpacity)
        item.opacity = static_cast<std::uint8_t>(unsigned{item.opacity} * parentOpacity / 255);
    item.color = node.getColor();
    if (parentCascadesColor) {
        item.color.r = static_cast<std::uint8_t>(unsigned{item.color.r} * parentColor.r / 255);
        item.color.g = static_cast<std::uint8_t>(unsigned{item.color.g} * parentColor.g / 255);
        item.color.b = static_cast<std::uint8_t>(unsigned{item.color.b} * parentColor.b / 255);
    }
    const auto& children = node.sortedChildren();
    std::size_t i = 0;
    auto visitChild = [&](Node& child) {
        visit(child, item.world, item.opacity, item.color, node.isCascadeOpacityEnabled(),
              node.isCascadeColorEnabled(), out);
    };
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitChild(*children[i]);
    out.push_back(item);
    for (; i < children.size(); ++i) visitChild(*children[i]);
}

} // namespace

std::vector<DrawItem> buildDrawList(Node& root) {
    std::vector<DrawItem> items;
    Transform parent;
    if (Node* p = root.getParent()) parent = p->getNodeToWorldTransform();
    visit(root, parent, 255, {}, false, false, items);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.node->getGlobalZOrder() < b.node->getGlobalZOrder();
    });
    return items;
}

} // namespace stage

/*
 * Flattens a node tree into visible nodes with their world transforms and cascaded opacity and
 * colour, then sorts them for drawing. The recursive visit numbers the nodes as it appends them,
 * and appendDrawList uses that number to break ties between equal global z-orders.
 */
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
    // Opacity and colour scale as fractions of 255: 128 under a parent at 128 gives 128 * 128 /
    // 255 = 64, while a parent at 255 changes nothing.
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
    // Children with a negative local z-order go behind their parent, so they are appended before
    // it. The split relies on sortedChildren being in local z-order.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitChild(*children[i]);
    item.treeOrder = static_cast<std::uint32_t>(out.size());
    out.push_back(item);
    for (; i < children.size(); ++i) visitChild(*children[i]);
}

} // namespace

void appendDrawList(Node& root, std::vector<DrawItem>& out) {
    // Items already in the list keep their places; only those from here on are sorted.
    const auto first = static_cast<std::ptrdiff_t>(out.size());
    Transform parent;
    // A root inside a larger tree keeps its place on screen, but takes no opacity or colour from
    // its ancestors.
    if (Node* p = root.getParent()) parent = p->getNodeToWorldTransform();
    visit(root, parent, 255, {}, false, false, out);
    // Stable by the tree order each item carries: std::stable_sort would allocate its buffer.
    std::sort(out.begin() + first, out.end(), [](const DrawItem& a, const DrawItem& b) {
        const float za = a.node->getGlobalZOrder(), zb = b.node->getGlobalZOrder();
        return za < zb || (za == zb && a.treeOrder < b.treeOrder);
    });
}

std::vector<DrawItem> buildDrawList(Node& root) {
    std::vector<DrawItem> items;
    appendDrawList(root, items);
    return items;
}

} // namespace stage

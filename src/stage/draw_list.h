#pragma once

#include "stage/geometry.h"

#include <cstdint>
#include <vector>

namespace stage {

class Node;

// One visible node with what drawing it needs: its world transform and the opacity and colour
// it shows after cascading from its ancestors.
struct DrawItem {
    Node* node = nullptr;
    Transform world;
    std::uint8_t opacity = 255;
    Color3B color;
    std::uint32_t treeOrder = 0; // its place in scene-graph order
};

// The visible nodes under `root` (itself included) in drawing order: by global z-order, and
// among equal global z-orders in scene-graph order (see Node). Invisible nodes and everything
// below them are left out. Touches are offered in the reverse of this order.
std::vector<DrawItem> buildDrawList(Node& root);
// The same list appended to `out`, in the room it already has (the frame's own drawing, which
// must not allocate once it runs steadily).
void appendDrawList(Node& root, std::vector<DrawItem>& out);

} // namespace stage

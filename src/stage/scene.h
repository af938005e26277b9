#pragma once

#include "stage/node.h"

#include <memory>

namespace stage {

// The root of what the director shows; sized to the visible area, anchored bottom-left.
class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    Scene();
};

// A full-screen grouping node that screens derive from; sized to the visible area.
class Layer : public Node {
public:
    static std::shared_ptr<Layer> create();
    Layer();
};

} // namespace stage

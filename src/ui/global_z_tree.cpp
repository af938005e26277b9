/*
 * Sets one depth on a node and, recursively, its current descendants; children added later need
 * another call.
 */
#include "ui/global_z_tree.h"

#include "stage/node.h"

void setGlobalZTree(stage::Node* node, float z) {
    node->setGlobalZOrder(z);
    for (const auto& child : node->getChildren()) setGlobalZTree(child.get(), z);
}

#pragma once
// Drawing a whole subtree at one global depth (a button with its pictures and caption).

namespace stage {
class Node;
}

void setGlobalZTree(stage::Node* node, float z);

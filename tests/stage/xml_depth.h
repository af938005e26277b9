#pragma once
// How deep the tree TinyXML built is, counted without recursion (a tree from hostile text may be
// far deeper than the stack allows).

#include <tinyxml.h>
#include <utility>
#include <vector>

namespace stage::test {

// 1 for a document holding one element, 0 for an empty one.
inline int elementDepth(const TiXmlNode& root) {
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open = {{&root, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
            if (!child->ToElement()) continue;
            deepest = std::max(deepest, depth + 1);
            open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

} // namespace stage::test

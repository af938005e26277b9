#include "scene_layout_check.h"

#include "stage/label.h"
#include "stage/menu.h"

#include <algorithm>
#include <cmath>

namespace layout_check {

namespace {

// Antialiased edges and whole-pixel rounding: a pixel's touch is not an overlap.
constexpr float kSlack = 1.5f;
// Pictures have soft, see-through rims: two that meet by less than this part of the smaller
// one's side only touch.
constexpr float kRim = 0.08f;

bool shown(const stage::Node* node) {
    for (const stage::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->getDisplayedOpacity() > 0;
}

const stage::MenuItem* owningButton(const stage::Node* node) {
    for (const stage::Node* n = node; n; n = n->getParent())
        if (const auto* item = dynamic_cast<const stage::MenuItem*>(n)) return item;
    return nullptr;
}

// Pictures that say something, which nothing may cover: the game's name and its subtitle.
bool isSolidPicture(const stage::Node& node) {
    return node.getName() == "logo" || node.getName() == "universe";
}

std::string nameOf(const stage::Node* node, const std::string& text) {
    if (!node->getName().empty()) return node->getName();
    return "\"" + text.substr(0, 32) + "\"";
}

void collect(const stage::Node* node, std::vector<Piece>& out) {
    if (!node->isVisible()) return;
    const stage::Transform world = node->getNodeToWorldTransform();
    if (const auto* label = dynamic_cast<const stage::Label*>(node)) {
        const stage::Rect text = label->getLayout().textBox;
        if (!label->getString().empty() && text.size.width > 0 && shown(node))
            out.push_back(
                {nameOf(node, label->getString()), stage::transformRect(text, world), node, false});
    } else if ((dynamic_cast<const stage::MenuItem*>(node) || isSolidPicture(*node)) &&
               shown(node)) {
        const stage::Rect content{{0, 0}, node->getContentSize()};
        out.push_back({nameOf(node, ""), stage::transformRect(content, world), node,
                       dynamic_cast<const stage::MenuItem*>(node) != nullptr});
    }
    for (const auto& child : node->getChildren()) collect(child.get(), out);
}

bool overlapAlong(float aMin, float aMax, float bMin, float bMax) {
    const float depth = std::min(aMax, bMax) - std::max(aMin, bMin);
    return depth > std::max(kSlack, kRim * std::min(aMax - aMin, bMax - bMin));
}

bool overlap(const stage::Rect& a, const stage::Rect& b) {
    return overlapAlong(a.minX(), a.maxX(), b.minX(), b.maxX()) &&
           overlapAlong(a.minY(), a.maxY(), b.minY(), b.maxY());
}

bool sameBox(const stage::Rect& a, const stage::Rect& b) {
    return std::fabs(a.minX() - b.minX()) < kSlack && std::fabs(a.minY() - b.minY()) < kSlack &&
           std::fabs(a.maxX() - b.maxX()) < kSlack && std::fabs(a.maxY() - b.maxY()) < kSlack;
}

bool inside(const stage::Rect& inner, const stage::Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.minY() >= outer.minY() - kSlack &&
           inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

bool onScreen(const stage::Rect& r, stage::Size window) {
    return r.maxX() >= 0 && r.maxY() >= 0 && r.minX() <= window.width && r.minY() <= window.height;
}

std::string boxText(const stage::Rect& r) {
    const auto i = [](float v) { return std::to_string(static_cast<int>(v)); };
    return "(" + i(r.minX()) + "," + i(r.minY()) + ")-(" + i(r.maxX()) + "," + i(r.maxY()) + ")";
}

} // namespace

std::vector<Piece> visiblePieces(const stage::Node* root) {
    std::vector<Piece> pieces;
    if (root) collect(root, pieces);
    return pieces;
}

std::vector<std::string> faults(const std::vector<Piece>& pieces, stage::Size window,
                                const Overlap& meant) {
    std::vector<std::string> found;
    for (const Piece& p : pieces) {
        const stage::Rect& r = p.box;
        // Wholly off screen (flown out, or not yet in) is not seen at all.
        if (!onScreen(r, window)) continue;
        if (r.minX() < -kSlack || r.minY() < -kSlack || r.maxX() > window.width + kSlack ||
            r.maxY() > window.height + kSlack)
            found.push_back(p.name + " " + boxText(r) + " reaches outside the window");
    }
    // A caption on its own button stays on it (a longer text in another language must fit it
    // too); one set beside its button is the button's name, not its caption.
    for (const Piece& text : pieces) {
        const stage::MenuItem* button = owningButton(text.node);
        if (text.button || !button || !onScreen(text.box, window)) continue;
        for (const Piece& owner : pieces)
            if (owner.node == button && overlap(text.box, owner.box) &&
                !inside(text.box, owner.box))
                found.push_back(text.name + " " + boxText(text.box) + " spills over its button " +
                                owner.name + " " + boxText(owner.box));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece& a = pieces[i];
            const Piece& b = pieces[j];
            const stage::MenuItem* buttonA = owningButton(a.node);
            if (buttonA && buttonA == owningButton(b.node)) continue;
            // One text drawn twice in one place (the banners that part when they leave).
            if (a.name == b.name && sameBox(a.box, b.box)) continue;
            if (!onScreen(a.box, window) || !onScreen(b.box, window) || !overlap(a.box, b.box) ||
                (meant && (meant(a, b) || meant(b, a))))
                continue;
            found.push_back(a.name + " " + boxText(a.box) + " lies on " + b.name + " " +
                            boxText(b.box));
        }
    }
    return found;
}

} // namespace layout_check

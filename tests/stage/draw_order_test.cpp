/*
 * Checks the flat draw list made from a node tree, then the conversion between node and world
 * coordinates, and last how children are found, removed and owned. The ordering cases are tables:
 * drawOrder() builds a tree from the rows, asks for its draw list and returns the node names in
 * that order. Each test makes its own nodes.
 */
#include "stage_fixture.h"

#include <string>
#include <vector>

namespace stage::test {
namespace {

// One node of a tree written as a table: name, parent name, local z, global z.
struct NodeRow {
    const char* name;
    // Must be "root" or the name of an earlier row; a node whose parent comes later is never
    // attached and is missing from the result. Names should differ within a case, as every match
    // gets the child.
    const char* parent;
    int localZ;
    float globalZ;
};

struct OrderCase {
    const char* title;
    std::vector<NodeRow> nodes;
    std::vector<std::string> expected;
};

std::vector<std::string> drawOrder(const std::vector<NodeRow>& rows) {
    auto root = Node::create();
    root->setName("root");
    std::vector<std::shared_ptr<Node>> made{root};
    for (const NodeRow& s : rows) {
        auto node = Node::create();
        node->setName(s.name);
        node->setGlobalZOrder(s.globalZ);
        for (const auto& candidate : made)
            if (candidate->getName() == s.parent) candidate->addChild(node, s.localZ);
        // Added after the search, so a row cannot become its own parent.
        made.push_back(node);
    }
    std::vector<std::string> names;
    for (const DrawItem& item : buildDrawList(*root)) names.push_back(item.node->getName());
    return names;
}

// Global z decides first, so deep with -1 goes under the root despite its local 5. Local z only
// ranks siblings: in the last case b (0) comes before a (1), and a1 follows its parent a although
// its own local z is 0.
TEST(DrawOrder, GlobalThenLocalThenArrival) {
    const OrderCase cases[] = {
        {"insertion order among equals",
         {{"a", "root", 0, 0}, {"b", "root", 0, 0}, {"c", "root", 0, 0}},
         {"root", "a", "b", "c"}},
        {"local z sorts siblings, negative before the parent",
         {{"a", "root", 2, 0}, {"b", "root", -1, 0}, {"c", "root", 1, 0}},
         {"b", "root", "c", "a"}},
        {"global z beats tree order",
         {{"top", "root", 0, 30}, {"a", "root", 0, 0}, {"mid", "a", 0, 20}},
         {"root", "a", "mid", "top"}},
        {"a deep child with a low global z goes under everything",
         {{"a", "root", 0, 0}, {"deep", "a", 5, -1}, {"b", "root", 0, 0}},
         {"deep", "root", "a", "b"}},
        {"equal global z keeps scene-graph order across branches",
         {{"a", "root", 1, 10}, {"a1", "a", 0, 10}, {"b", "root", 0, 10}},
         {"root", "b", "a", "a1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(drawOrder(c.nodes), c.expected) << c.title;
}

TEST(DrawOrder, ReorderedChildBecomesLatestArrival) {
    auto root = Node::create();
    std::vector<std::shared_ptr<Node>> kids;
    for (const char* name : {"a", "b", "c"}) {
        kids.push_back(Node::create());
        kids.back()->setName(name);
        root->addChild(kids.back(), 1);
    }
    // The z ends where it began, but the change makes a the newest among equals, so it moves from
    // first to last.
    kids[0]->setLocalZOrder(0);
    kids[0]->setLocalZOrder(1);
    std::vector<std::string> names;
    for (const DrawItem& item : buildDrawList(*root))
        if (item.node != root.get()) names.push_back(item.node->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a"}));
}

TEST(DrawOrder, HiddenSubtreesAreLeftOutAndOpacityCascadesWhereAsked) {
    auto root = Node::create();
    auto hidden = Node::create();
    auto underHidden = Node::create();
    auto fading = Node::create();
    auto child = Node::create();
    root->addChild(hidden);
    hidden->addChild(underHidden);
    root->addChild(fading);
    fading->addChild(child);
    hidden->setVisible(false);
    fading->setOpacity(128);
    child->setOpacity(128);
    fading->setColor({255, 0, 128});

    auto find = [&](const Node* n) -> const DrawItem* {
        // Static so that the returned pointer stays valid after the call; the next call rebuilds
        // the list and ends that, so use each result at once.
        static std::vector<DrawItem> items;
        items = buildDrawList(*root);
        for (const auto& item : items)
            if (item.node == n) return &item;
        return nullptr;
    };
    EXPECT_EQ(find(hidden.get()), nullptr);
    EXPECT_EQ(find(underHidden.get()), nullptr);
    // Without cascading, the parent's 128 has no effect on the child.
    EXPECT_EQ(find(child.get())->opacity, 128);
    EXPECT_EQ(find(child.get())->color, (Color3B{255, 255, 255}));
    fading->setCascadeOpacityEnabled(true);
    fading->setCascadeColorEnabled(true);
    // The two opacities multiply: 128 * 128 / 255 is about 64.
    EXPECT_EQ(find(child.get())->opacity, 64);
    // The child is white, so multiplying by the parent's colour gives that colour unchanged.
    EXPECT_EQ(find(child.get())->color, (Color3B{255, 0, 128}));
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST(Transforms, AnchorScaleRotationAndTheirInverse) {
    auto parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    auto node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 10);
    parent->addChild(node);

    // The anchor (20, 10) sits at the parent's (10, 10), which the parent doubles and shifts.
    EXPECT_EQ(node->convertToWorldSpace({20, 10}), (Vec2{120, 220}));
    // The corner is (20, 10) before the anchor, so (-10, 0) in the parent; doubled and shifted
    // that is (80, 200).
    EXPECT_EQ(node->convertToWorldSpace({0, 0}), (Vec2{80, 200}));
    // The box is in the parent's coordinates, so the parent's scale of 2 does not enlarge it.
    EXPECT_EQ(node->getBoundingBox(), (Rect{{-10, 0}, {40, 20}}));

    node->setRotation(90); // clockwise: the node's +x axis points down
    // The middle of the right edge, 20 from the anchor. Turned, it lies 20 below it: (10, -10) in
    // the parent, (120, 180) in the world.
    const Vec2 right = node->convertToWorldSpace({40, 10});
    EXPECT_NEAR(right.x, 120, 1e-3);
    EXPECT_NEAR(right.y, 180, 1e-3);
    const Vec2 back = node->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 40, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
    // A quarter turn swaps the 40 by 20 sides.
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST(Tree, LookupAndRemovalByNameAndTag) {
    auto root = Node::create();
    auto a = Node::create();
    auto b = Node::create();
    root->addChild(a, 0, "alpha");
    root->addChild(b, 0, 7);
    EXPECT_EQ(root->getChildByName("alpha"), a.get());
    EXPECT_EQ(root->getChildByTag(7), b.get());
    EXPECT_EQ(root->getChildByName("none"), nullptr);
    root->removeChildByName("alpha");
    root->removeChildByTag(7);
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_EQ(a->getParent(), nullptr);
    root->removeChildByName("alpha"); // absent: nothing happens
    b->addChild(a);
    root->addChild(b);
    a->removeFromParent();
    EXPECT_TRUE(b->getChildren().empty());
}

TEST(Tree, AParentOwnsItsChildren) {
    std::weak_ptr<Node> watch;
    {
        auto root = Node::create();
        auto child = Node::create();
        watch = child;
        root->addChild(child);
        // Leaves the parent as the only owner, so the child living on is the parent's doing.
        child.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace stage::test

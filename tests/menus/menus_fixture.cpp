/*
 * Starts the title screen for the menu tests and lets them find, tap and name what is on the
 * director's scene stack. Lookups go to the top scene only and see only nodes that are visible
 * along with their parents. Screens are told apart by the class of a scene's child layer. Settings
 * must be stored before the title opens, because opening it runs the start-up first.
 */
#include "menus_fixture.h"

#include "app/globals.h"
#include "match/level_layer.h"
#include "match/level_options_layer.h"
#include "menus/char_menu.h"
#include "menus/credits_menu.h"
#include "menus/hello_world.h"
#include "menus/options_menu.h"
#include "menus/pre_menu.h"
#include "stage/director.h"
#include "stage/scene.h"
#include "stats/stats_menu.h"

#include <algorithm>

namespace menus_test {
namespace {

// Searches depth first, a parent before its children, so the earliest match wins when names
// repeat. A hidden node of that name is passed over and the search goes on; null means none was
// found.
stage::Node* visibleNamed(stage::Node* node, const std::string& name) {
    if (node->getName() == name && node->isVisibleInTree()) return node;
    for (const auto& child : node->getChildren())
        if (stage::Node* found = visibleNamed(child.get(), name)) return found;
    return nullptr;
}

// The first child of a known class decides. A scene with no such child, as may be met between two
// screens, is reported as "transition".
std::string kindOf(const std::shared_ptr<stage::Scene>& scene) {
    for (const auto& child : scene->getChildren()) {
        stage::Node* node = child.get();
        if (dynamic_cast<HelloWorld*>(node)) return "title";
        if (dynamic_cast<preMenu*>(node)) return "boards";
        if (dynamic_cast<charMenu*>(node)) return "opponents";
        if (dynamic_cast<optionsMenu*>(node)) return "options";
        if (dynamic_cast<statsMenu*>(node)) return "statistics";
        if (dynamic_cast<creditsMenu*>(node)) return "credits";
        if (dynamic_cast<levelLayer*>(node)) return "match";
        if (dynamic_cast<levelOptionsLayer*>(node)) return "match options";
    }
    return "transition";
}

} // namespace

void MenusTest::openTitle() {
    startUp();
    auto title = HelloWorld::createScene();
    scene = title;
    stage::Director::getInstance()->runWithScene(title);
    frame();
}

void MenusTest::openSettledTitle(std::map<std::string, std::string> entries) {
    // insert keeps an existing key, so a test that passes its own "askedExternal" is not
    // overruled.
    entries.insert({"askedExternal", "1"});
    store(entries);
    openTitle();
    frame();
}

stage::Node* MenusTest::topNode(const std::string& name) const {
    const auto& stack = stage::Director::getInstance()->getSceneStack();
    if (stack.empty()) return nullptr;
    return visibleNamed(stack.back().get(), name);
}

void MenusTest::tapNode(const std::string& name) {
    stage::Node* node = topNode(name);
    ASSERT_NE(node, nullptr) << "no visible node " << name << " on the top screen";
    // Aims at the node's centre: a 100 by 40 button is tapped at its local point (50, 20),
    // converted to world coordinates.
    tapAt(node->convertToWorldSpace(
        {node->getContentSize().width / 2, node->getContentSize().height / 2}));
}

void MenusTest::pressBack() {
    // No frame runs here, so a test can press twice before the game moves on.
    stage::Director::getInstance()->keyPressed(stage::KeyCode::Back);
    stage::Director::getInstance()->keyReleased(stage::KeyCode::Back);
}

std::vector<std::string> MenusTest::screens() const {
    std::vector<std::string> kinds;
    for (const auto& entry : stage::Director::getInstance()->getSceneStack())
        kinds.push_back(kindOf(entry));
    return kinds;
}

ScriptedSystem& MenusTest::host() {
    // Requires g_system to be a ScriptedSystem when this is called.
    return *dynamic_cast<ScriptedSystem*>(g_system);
}

int MenusTest::callsOf(const std::string& call) const {
    const auto calls = hostCalls();
    // Counts entries equal to the whole string, not those that merely contain it.
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace menus_test

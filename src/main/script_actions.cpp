/*
 * Turns script steps into touches, keys and background changes in the running game. Taps on a cell
 * or a node go through one of two finders of the same shape: each fills a point of the window and
 * returns an empty string, or returns the reason it found none. `actOnStep` touches that point,
 * while `locate` gives it back as fractions. The director and the match layer are looked up anew
 * at each call, so no position is kept between steps.
 */
#include "main/script_actions.h"

#include "app/globals.h"
#include "match/level_layer.h"
#include "stage/application.h"
#include "stage/director.h"
#include "stage/event_listener.h"
#include "stage/scene.h"

#include <cstdio>

namespace {

stage::Node* visibleNamed(stage::Node* node, const std::string& name) {
    // An invisible node hides its whole subtree from the search. Of several visible nodes with one
    // name the first in depth-first order wins, a parent before its children.
    if (!node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (const auto& child : node->getChildren())
        if (stage::Node* found = visibleNamed(child.get(), name)) return found;
    return nullptr;
}

void collectNames(stage::Node* node, std::string& names) {
    if (!node->isVisible()) return;
    if (!node->getName().empty()) names += (names.empty() ? "" : ", ") + node->getName();
    for (const auto& child : node->getChildren()) collectNames(child.get(), names);
}

void tap(stage::Vec2 at) {
    stage::Director* director = stage::Director::getInstance();
    director->touchBegan(0, at);
    director->touchEnded(0, at);
}

// Decides for `locate` between a cell and a node: "c3" is a cell, "hint" is not, as "int" is no
// number. A node with a name like "a1" can't be located, since the cell is taken.
bool isCell(const std::string& target) {
    return target.size() >= 2 && target[0] >= 'a' && target[0] <= 'o' &&
           target.find_first_not_of("0123456789", 1) == std::string::npos;
}

// Where the cell of the running match is, in the window's points.
std::string cellPosition(const std::string& name, stage::Vec2& at) {
    if (!g_levelTLayer) return "no match runs";
    level& match = g_levelTLayer->controller();
    // "c3" becomes column 2, row 2. "a0" becomes row -1, which the next test refuses.
    const BoardCell cell{name[0] - 'a', std::stoi(name.substr(1)) - 1};
    if (cell.column >= match.boardSize() || cell.row < 0 || cell.row >= match.boardSize())
        return name + " is not on the " + std::to_string(match.boardSize()) + "x" +
               std::to_string(match.boardSize()) + " board";
    at = match.cellOnScreen(cell);
    return {};
}

// Where the middle of the visible node of that name is, in the window's points.
std::string nodePosition(const std::string& name, stage::Vec2& at) {
    stage::Node* scene = stage::Director::getInstance()->getRunningScene();
    stage::Node* node = scene ? visibleNamed(scene, name) : nullptr;
    if (!node) {
        std::string names;
        if (scene) collectNames(scene, names);
        return "no visible node " + name + "; visible: " + names;
    }
    at = node->convertToWorldSpace(
        {node->getContentSize().width / 2, node->getContentSize().height / 2});
    return {};
}

// A tap where the position was found, or why there is none.
std::string tapAt(std::string (*position)(const std::string&, stage::Vec2&),
                  const std::string& name) {
    stage::Vec2 at;
    std::string failure = position(name, at);
    if (failure.empty()) tap(at);
    return failure;
}

} // namespace

std::string actOnStep(const ScriptStep& step, stage::Application& app) {
    using Kind = ScriptStep::Kind;
    stage::Director* director = stage::Director::getInstance();
    const stage::Size size = director->getVisibleSize();
    switch (step.kind) {
    case Kind::Tap:
        // A script counts y from the top, the window's points from the bottom: y 0.25 in a window
        // 800 high is 600. `locate` reverses this, 1 - 600/800 = 0.25.
        tap({step.x * size.width, (1 - step.y) * size.height});
        return {};
    case Kind::TapCell:
        return tapAt(cellPosition, step.text);
    case Kind::TapNode:
        return tapAt(nodePosition, step.text);
    case Kind::Key: {
        const stage::KeyCode key = stage::keyByName(step.text);
        director->keyPressed(key);
        director->keyReleased(key);
        return {};
    }
    case Kind::Background:
        app.applicationDidEnterBackground();
        return {};
    case Kind::Foreground:
        app.applicationWillEnterForeground();
        return {};
    default:
        // Waits, `locate`, `resize`, `screenshot` and `quit` end here; whoever plays the script
        // must handle them before calling.
        return "not a step that acts at once";
    }
}

std::string locate(const std::string& target, stage::Vec2& fraction) {
    stage::Vec2 at;
    const std::string failure =
        isCell(target) ? cellPosition(target, at) : nodePosition(target, at);
    if (!failure.empty()) return failure;
    const stage::Size size = stage::Director::getInstance()->getVisibleSize();
    fraction = {at.x / size.width, 1 - at.y / size.height};
    return {};
}

std::string locatedAt(const std::string& target, stage::Vec2 fraction) {
    char place[48];
    std::snprintf(place, sizeof place, " at %.4f %.4f", static_cast<double>(fraction.x),
                  static_cast<double>(fraction.y));
    return target + place;
}

bool turnOfAPerson() {
    // Without a match this is false, so `wait-turn` on a menu runs to its time limit.
    return g_levelTLayer && g_levelTLayer->controller().waitsForPerson();
}

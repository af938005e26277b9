/*
 * Runs the entering and leaving moves and the fades of a screen's nodes as actions on the nodes.
 * An entering or leaving method picks an easing and goes through enter or leave; these ask
 * offScreen for a place beyond the window's edge, wrap a MoveTo in the easing and hand it to
 * runAfter. The fades and the blink skip that path and start their action at once. Nothing is
 * stored in the layer: a move takes its places from where the node stands at the moment of the
 * call, so a node must be laid out before it is sent in or out.
 */
#include "stage/actions.h"
#include "stage/ease.h"
#include "ui/render_size.h"
#include "ui/t_layer.h"

#include <optional>

namespace {

constexpr float kMoveSeconds = TLayer::kMoveSeconds;

// Where an entering node starts: off screen on the side it comes from.
std::optional<stage::Vec2> enteringStart(int direction, stage::Vec2 at) {
    // The coordinate across the move is kept, so the node travels in a straight line. With a width
    // of 400, a node resting at x 200 comes 800 points from the left (from -600) but 400 from the
    // right (from 600), in the same time.
    switch (direction) {
    case BOUNCE_FROM_LEFT:
        return stage::Vec2{-1.5f * render::width(), at.y};
    case BOUNCE_FROM_RIGHT:
        return stage::Vec2{1.5f * render::width(), at.y};
    case BOUNCE_FROM_TOP:
        return stage::Vec2{at.x, 1.1f * render::height()};
    case BOUNCE_FROM_BOTTOM:
        return stage::Vec2{at.x, -1.1f * render::height()};
    // A direction without a case gives no place, and enter then leaves the node where it is and
    // runs nothing.
    default:
        return std::nullopt;
    }
}

// Where a leaving node ends: off screen on the side it goes to.
std::optional<stage::Vec2> leavingTarget(int direction, stage::Vec2 at) {
    switch (direction) {
    case BOUNCE_TO_LEFT:
        return stage::Vec2{-0.5f * render::width(), at.y};
    case BOUNCE_TO_RIGHT:
        return stage::Vec2{1.5f * render::width(), at.y};
    case BOUNCE_TO_TOP:
        return stage::Vec2{at.x, 1.1f * render::height()};
    case BOUNCE_TO_BOTTOM:
        return stage::Vec2{at.x, -1.1f * render::height()};
    default:
        return std::nullopt;
    }
}

// The move arrives here already eased, so the wait in front of it is not part of the curve.
void runAfter(stage::Node* node, float delay, std::shared_ptr<stage::ActionInterval> action) {
    if (delay == 0)
        node->runAction(std::move(action));
    else
        node->runAction(stage::Sequence::create(stage::DelayTime::create(delay), action));
}

using Easing = std::shared_ptr<stage::ActionInterval> (*)(std::shared_ptr<stage::ActionInterval>);

// The sides of the screen are the window's: a node whose parent stands elsewhere in the window
// (a column beside the board) or at another scale goes off the same sides. The places are
// reckoned in the window and taken back into the parent's terms.
using OffScreen = std::optional<stage::Vec2> (*)(int, stage::Vec2);

// With a window 400 wide and an unscaled parent standing at x 100, leaving to the right means x
// 600 in the window, which is 500 for the node.
std::optional<stage::Vec2> offScreen(const stage::Node& node, int direction, OffScreen rule) {
    const stage::Node* parent = node.getParent();
    const stage::Vec2 here =
        parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    const std::optional<stage::Vec2> there = rule(direction, here);
    // Without a parent the node's position already counts as a window place, so it needs no way
    // back.
    if (!there || !parent) return there;
    return parent->convertToNodeSpace(*there);
}

// The resting place has to be read before the node is put off screen, as it is the end of the
// move. Called during another move, it would take the point reached so far as that end.
void enter(stage::Node* node, int direction, float delay, Easing easing) {
    const stage::Vec2 target = node->getPosition();
    const std::optional<stage::Vec2> start = offScreen(*node, direction, enteringStart);
    if (!start) return;
    // Done at once and not after the delay, so that the node waits out of sight.
    node->setPosition(*start);
    runAfter(node, delay, easing(stage::MoveTo::create(kMoveSeconds, target)));
}

// The node stays where it is until the delay is over, but the target is fixed now: a change of
// place during the wait does not alter where the move ends.
void leave(stage::Node* node, int direction, float delay, Easing easing) {
    const std::optional<stage::Vec2> target = offScreen(*node, direction, leavingTarget);
    if (!target) return;
    runAfter(node, delay, easing(stage::MoveTo::create(kMoveSeconds, *target)));
}

std::shared_ptr<stage::ActionInterval> backOut(std::shared_ptr<stage::ActionInterval> move) {
    return stage::EaseBackOut::create(std::move(move));
}
std::shared_ptr<stage::ActionInterval> backIn(std::shared_ptr<stage::ActionInterval> move) {
    return stage::EaseBackIn::create(std::move(move));
}
std::shared_ptr<stage::ActionInterval> slowingDown(std::shared_ptr<stage::ActionInterval> move) {
    return stage::EaseOut::create(std::move(move), 0.5f);
}
std::shared_ptr<stage::ActionInterval> speedingUp(std::shared_ptr<stage::ActionInterval> move) {
    return stage::EaseIn::create(std::move(move), 0.1f);
}
std::shared_ptr<stage::ActionInterval> steady(std::shared_ptr<stage::ActionInterval> move) {
    return stage::EaseIn::create(std::move(move), 1.0f);
}

// Clamped before the cast, which would otherwise wrap: 300 becomes 255 here, not 44.
std::uint8_t opacityByte(int opacity) {
    return static_cast<std::uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
}

} // namespace

void TLayer::bounceIn(stage::Node* node, int direction, float delay) {
    enter(node, direction, delay, backOut);
}

void TLayer::slideIn(stage::Node* node, int direction, float delay) {
    enter(node, direction, delay, slowingDown);
}

void TLayer::flyIn(stage::Node* node, int direction, float delay) {
    enter(node, direction, delay, speedingUp);
}

void TLayer::bounceOut(stage::Node* node, int direction, float delay) {
    leave(node, direction, delay, backIn);
}

void TLayer::flyOut(stage::Node* node, int direction, float delay) {
    leave(node, direction, delay, steady);
}

void TLayer::fadeOut(stage::Node* node, float duration) {
    node->runAction(stage::FadeOut::create(duration));
}

void TLayer::fadeIn(stage::Node* node, float duration) {
    node->runAction(stage::FadeIn::create(duration));
}

void TLayer::fadeInFromZero(stage::Node* node, float duration) {
    // Set before the action is run, so the node is transparent from this call on; fadeIn leaves
    // the opacity as it finds it.
    node->setOpacity(0);
    node->runAction(stage::FadeIn::create(duration));
}

void TLayer::fadeTo(stage::Node* node, int opacity, float duration) {
    node->runAction(stage::FadeTo::create(duration, opacityByte(opacity)));
}

// The fourth argument is what selects this overload. With three arguments the opacity comes first,
// and a swapped call still compiles: 0.5f and 128 would mean opacity 0 over 128 seconds.
void TLayer::fadeTo(stage::Node* node, float duration, int opacity, float) {
    fadeTo(node, opacity, duration);
}

// The count is fixed, so the duration sets the pace: over 1 second the node blinks twice as fast
// as over 2.
void TLayer::blink(stage::Node* node, float duration) {
    node->runAction(stage::Blink::create(duration, 50));
}

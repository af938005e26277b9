/*
 * Bends the progress of an inner action through a curve. ActionEase forwards start, stop and
 * update to the inner action, and each subclass supplies the curve. The inner action is driven
 * only by the progress handed to it.
 */
#include "stage/ease.h"

#include <cmath>

namespace stage {

namespace ease {

// With rate 2, half the time gives 0.25 of the way.
float in(float t, float rate) {
    return std::pow(t, rate);
}

// The rate must not be 0. With rate 2, t = 0.5 gives about 0.71.
float out(float t, float rate) {
    return std::pow(t, 1.0f / rate);
}

float backIn(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // Negative until t is about 0.63; at 0.5 it gives about -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float backOut(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // Mirrors backIn: at t = 0.5, u is -0.5 and the result about 1.088.
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

} // namespace ease

ActionEase::ActionEase(std::shared_ptr<ActionInterval> inner)
    : ActionInterval(inner ? inner->getDuration() : 0), m_inner(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (m_inner && m_inner->isRunning()) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    // Back curves leave the range 0 to 1, so the inner action must accept such progress.
    if (m_inner) m_inner->update(curve(progress));
}

Vec2 ActionEase::restingPosition(Vec2 from) const {
    // The curves here end at 1, so easing does not change where the inner action comes to rest.
    return m_inner ? m_inner->restingPosition(from) : from;
}

void ActionEase::translate(Vec2 delta) {
    if (m_inner) m_inner->translate(delta);
}

std::shared_ptr<EaseIn> EaseIn::create(std::shared_ptr<ActionInterval> inner, float rate) {
    return std::make_shared<EaseIn>(std::move(inner), rate);
}

std::shared_ptr<EaseOut> EaseOut::create(std::shared_ptr<ActionInterval> inner, float rate) {
    return std::make_shared<EaseOut>(std::move(inner), rate);
}

std::shared_ptr<EaseBackIn> EaseBackIn::create(std::shared_ptr<ActionInterval> inner) {
    return std::make_shared<EaseBackIn>(std::move(inner));
}

std::shared_ptr<EaseBackOut> EaseBackOut::create(std::shared_ptr<ActionInterval> inner) {
    return std::make_shared<EaseBackOut>(std::move(inner));
}

} // namespace stage

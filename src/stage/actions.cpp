/*
 * Animates a node's position, opacity, visibility, scale and rotation, and chains such steps in
 * time. Starting an interval action that changes a value captures the node's present one, and
 * updates work from that start and the progress, so rounding does not build up from frame to
 * frame. Updates that touch the node look up their target first, as it is null once the action is
 * stopped. A sequence is itself an interval action: it turns its progress into a time and from
 * that starts, updates and finishes its steps in order.
 */
#include "stage/actions.h"

#include "stage/node.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

float totalDuration(const Sequence::Steps& steps) {
    float sum = 0;
    for (const auto& s : steps) sum += s ? s->getDuration() : 0;
    return sum;
}

} // namespace

std::shared_ptr<MoveTo> MoveTo::create(float duration, Vec2 to) {
    return std::make_shared<MoveTo>(duration, to);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getPosition();
}

void MoveTo::update(float progress) {
    if (Node* t = getTarget()) t->setPosition(m_from + (m_to - m_from) * progress);
}

Vec2 MoveTo::restingPosition(Vec2) const {
    return m_to;
}

void MoveTo::translate(Vec2 delta) {
    m_to = m_to + delta;
    m_from = m_from + delta;
}

std::shared_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return std::make_shared<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getPosition();
}

void MoveBy::update(float progress) {
    if (Node* t = getTarget()) t->setPosition(m_from + m_delta * progress);
}

// While it runs the node is already partway, so the offset counts from the captured start: from x
// 10 with a delta of 30 the answer is 40, even when the node stands at 25.
Vec2 MoveBy::restingPosition(Vec2 from) const {
    return (isRunning() ? m_from : from) + m_delta;
}

void MoveBy::translate(Vec2 delta) {
    m_from = m_from + delta;
}

std::shared_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float progress) {
    Node* t = getTarget();
    if (!t) return;
    const float value = static_cast<float>(m_from) + (static_cast<float>(m_to) - m_from) * progress;
    // An easing may overshoot: fading from 0 to 255 at progress 1.2 gives 306, which would wrap to
    // 50 in eight bits without the clamp.
    t->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

std::shared_ptr<Blink> Blink::create(float duration, int times) {
    return std::make_shared<Blink>(duration, times);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

// The visibility is put back first, because the base class forgets the target.
void Blink::stop() {
    if (Node* t = getTarget()) t->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    Node* t = getTarget();
    if (!t || m_times <= 0) return;
    // Each of the `times` slices shows the node hidden for its first half, shown for the second.
    const float slice = 1.0f / static_cast<float>(m_times);
    // With two blinks a slice is 0.5: progress 0.6 leaves 0.1 and hides the node, 0.8 leaves 0.3
    // and shows it.
    const float within = std::fmod(progress, slice);
    t->setVisible(within > slice / 2);
}

std::shared_ptr<DelayTime> DelayTime::create(float duration) {
    return std::make_shared<DelayTime>(duration);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return std::make_shared<ScaleTo>(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fromX = target->getScaleX();
    m_fromY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (Node* t = getTarget())
        t->setScale(m_fromX + (m_toX - m_fromX) * progress, m_fromY + (m_toY - m_fromY) * progress);
}

std::shared_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
    return std::make_shared<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getRotation();
    // The remainder lies within -180..180. From 350 to 10 the difference of -340 becomes 20, so
    // the node turns up to 370 and the last update sets it to exactly 10.
    m_delta = std::remainder(m_to - m_from, 360.0f);
}

void RotateTo::update(float progress) {
    if (Node* t = getTarget()) t->setRotation(progress >= 1 ? m_to : m_from + m_delta * progress);
}

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> function) {
    return std::make_shared<CallFunc>(std::move(function));
}

void CallFunc::update(float) {
    if (m_function) m_function();
}

std::shared_ptr<Sequence> Sequence::create(Steps steps) {
    return std::make_shared<Sequence>(std::move(steps));
}

Sequence::Sequence(Steps steps) : ActionInterval(totalDuration(steps)) {
    std::erase(steps, nullptr);
    m_steps = std::move(steps);
    float end = 0;
    // Summed in the same order as the total duration, so the last end equals it and progress 1
    // finishes the last step.
    for (const auto& s : m_steps) m_ends.push_back(end += s->getDuration());
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

// Passes the stop on to the step under way, so that a blink, for one, can restore its node.
void Sequence::stop() {
    if (m_current < m_steps.size() && m_currentStarted && m_steps[m_current]->isRunning())
        m_steps[m_current]->stop();
    ActionInterval::stop();
}

// Brings the step to its end state even when a long frame jumped past it. That update may stop the
// whole sequence and this step with it, hence the check before stopping.
void Sequence::finishCurrent() {
    auto& step = m_steps[m_current];
    step->update(1);
    if (step->isRunning()) step->stop();
    ++m_current;
    m_currentStarted = false;
}

// Steps of 1, 0 and 2 seconds end at 1, 1 and 3. At progress 0.5 the time is 1.5: the first two
// are finished in this one call, and the third gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float progress) {
    const float time = progress * getDuration();
    while (m_current < m_steps.size() && isRunning()) {
        if (!m_currentStarted) {
            m_steps[m_current]->startWithTarget(getTarget());
            m_currentStarted = true;
        }
        if (time < m_ends[m_current]) break;
        // A finished step, or a call-function, may stop this sequence or remove its node.
        finishCurrent();
    }
    if (!isRunning() || m_current >= m_steps.size()) return;
    const float start = m_ends[m_current] - m_steps[m_current]->getDuration();
    const float length = m_steps[m_current]->getDuration();
    m_steps[m_current]->update(length > 0 ? (time - start) / length : 1);
}

Vec2 Sequence::restingPosition(Vec2 from) const {
    // The steps still to come, each from where the one before leaves the target.
    Vec2 at = from;
    for (std::size_t i = m_current; i < m_steps.size(); ++i) at = m_steps[i]->restingPosition(at);
    return at;
}

// Finished steps are left alone; a move still to come needs its goal shifted too.
void Sequence::translate(Vec2 delta) {
    for (std::size_t i = m_current; i < m_steps.size(); ++i) m_steps[i]->translate(delta);
}

} // namespace stage

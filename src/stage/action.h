#pragma once

#include "stage/geometry.h"

#include <memory>

namespace stage {

class Node;

// An animation step run on one node by its action manager. `update(t)` receives the eased
// progress: 0 at the start, 1 at the end (easings may go slightly beyond either end).
class Action {
public:
    virtual ~Action() = default;

    virtual void startWithTarget(Node* target) { m_target = target; }
    // Called once when the action ends or is stopped; the target is forgotten afterwards.
    virtual void stop() { m_target = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float progress) = 0;
    virtual bool isDone() const = 0;
    // Where the action leaves its target when it is at `from` now (moves only; others leave it
    // where it is).
    virtual Vec2 restingPosition(Vec2 from) const { return from; }
    // The screen was laid out again: the places the action moves from and to move by `delta`.
    virtual void translate(Vec2) {}

    Node* getTarget() const { return m_target; }
    bool isRunning() const { return m_target != nullptr; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

private:
    Node* m_target = nullptr;
    int m_tag = -1;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : m_duration(duration) {}
    float getDuration() const { return m_duration; }

private:
    float m_duration;
};

// An action spread over its duration; progress = elapsed / duration.
class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return m_elapsed; }

private:
    float m_elapsed = 0;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant() : FiniteTimeAction(0) {}
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;
};

} // namespace stage

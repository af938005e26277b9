#pragma once

#include "stage/action.h"
#include "stage/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The interval and instant actions screens run on nodes. Every `create` returns a fresh action;
// an action runs on one node at a time.
namespace stage {

class MoveTo : public ActionInterval {
public:
    static std::shared_ptr<MoveTo> create(float duration, Vec2 to);
    MoveTo(float duration, Vec2 to) : ActionInterval(duration), m_to(to) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Vec2 restingPosition(Vec2 from) const override;
    void translate(Vec2 delta) override;

private:
    Vec2 m_to;
    Vec2 m_from;
};

class MoveBy : public ActionInterval {
public:
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), m_delta(delta) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Vec2 restingPosition(Vec2 from) const override;
    void translate(Vec2 delta) override;

private:
    Vec2 m_delta;
    Vec2 m_from;
};

// Opacity from the node's opacity at the start to a target (0..255).
class FadeTo : public ActionInterval {
public:
    static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_to(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    std::uint8_t m_to;
    std::uint8_t m_from = 0;
};

struct FadeIn {
    static std::shared_ptr<FadeTo> create(float duration) { return FadeTo::create(duration, 255); }
};

struct FadeOut {
    static std::shared_ptr<FadeTo> create(float duration) { return FadeTo::create(duration, 0); }
};

// Toggles visibility `times` times over the duration; the visibility the node had at the start
// is restored when the action ends or is stopped.
class Blink : public ActionInterval {
public:
    static std::shared_ptr<Blink> create(float duration, int times);
    Blink(float duration, int times) : ActionInterval(duration), m_times(times) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    int m_times;
    bool m_originalVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static std::shared_ptr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    void update(float) override {}
};

class ScaleTo : public ActionInterval {
public:
    static std::shared_ptr<ScaleTo> create(float duration, float scale);
    static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), m_toX(scaleX), m_toY(scaleY) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_toX, m_toY;
    float m_fromX = 1, m_fromY = 1;
};

// Turns to an angle in degrees the short way round.
class RotateTo : public ActionInterval {
public:
    static std::shared_ptr<RotateTo> create(float duration, float degrees);
    RotateTo(float duration, float degrees) : ActionInterval(duration), m_to(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float m_to;
    float m_from = 0;
    float m_delta = 0;
};

class CallFunc : public ActionInstant {
public:
    static std::shared_ptr<CallFunc> create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : m_function(std::move(function)) {}
    void update(float) override;

private:
    std::function<void()> m_function;
};

// Runs its actions one after the other; its duration is the sum of theirs.
class Sequence : public ActionInterval {
public:
    using Steps = std::vector<std::shared_ptr<FiniteTimeAction>>;
    static std::shared_ptr<Sequence> create(Steps steps);
    template <class... A> static std::shared_ptr<Sequence> create(std::shared_ptr<A>... steps) {
        return create(Steps{std::move(steps)...});
    }
    explicit Sequence(Steps steps);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Vec2 restingPosition(Vec2 from) const override;
    void translate(Vec2 delta) override;

private:
    void finishCurrent();

    Steps m_steps;
    std::vector<float> m_ends;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace stage

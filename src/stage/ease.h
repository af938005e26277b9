#pragma once

#include "stage/action.h"

#include <memory>

// Easing curves and the actions that apply them to an inner interval action.
namespace stage {

namespace ease {
// The overshoot games conventionally use for back easing (about 10 % past the end).
inline constexpr float kBackOvershoot = 1.70158f;

float in(float t, float rate);  // t^rate
float out(float t, float rate); // t^(1/rate)
float backIn(float t);          // pulls back below 0, then accelerates to 1
float backOut(float t);         // overshoots above 1, then settles at 1
} // namespace ease

// Runs an inner action with its progress passed through a curve.
class ActionEase : public ActionInterval {
public:
    explicit ActionEase(std::shared_ptr<ActionInterval> inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    Vec2 restingPosition(Vec2 from) const override;
    void translate(Vec2 delta) override;

protected:
    virtual float curve(float t) const = 0;

private:
    std::shared_ptr<ActionInterval> m_inner;
};

class EaseIn : public ActionEase {
public:
    static std::shared_ptr<EaseIn> create(std::shared_ptr<ActionInterval> inner, float rate);
    EaseIn(std::shared_ptr<ActionInterval> inner, float rate)
        : ActionEase(std::move(inner)), m_rate(rate) {}

protected:
    float curve(float t) const override { return ease::in(t, m_rate); }

private:
    float m_rate;
};

class EaseOut : public ActionEase {
public:
    static std::shared_ptr<EaseOut> create(std::shared_ptr<ActionInterval> inner, float rate);
    EaseOut(std::shared_ptr<ActionInterval> inner, float rate)
        : ActionEase(std::move(inner)), m_rate(rate) {}

protected:
    float curve(float t) const override { return ease::out(t, m_rate); }

private:
    float m_rate;
};

class EaseBackIn : public ActionEase {
public:
    static std::shared_ptr<EaseBackIn> create(std::shared_ptr<ActionInterval> inner);
    using ActionEase::ActionEase;

protected:
    float curve(float t) const override { return ease::backIn(t); }
};

class EaseBackOut : public ActionEase {
public:
    static std::shared_ptr<EaseBackOut> create(std::shared_ptr<ActionInterval> inner);
    using ActionEase::ActionEase;

protected:
    float curve(float t) const override { return ease::backOut(t); }
};

} // namespace stage

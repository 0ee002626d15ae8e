/*
 * Wraps a timed action and feeds it eased progress. The wrapper keeps the time, with the duration
 * taken from the inner action, and calls the inner update directly, never the inner step. Starting
 * and stopping are passed on, so the inner action can record its starting state before the first
 * update.
 */
#include "engine/actions/easeaction.h"

#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

EaseAction* EaseAction::make(IntervalAction* action, Curve curve, float parameter) {
    if (!action) {
        log("[EaseAction::create] refused a null action");
        return nullptr;
    }
    auto* ease = new EaseAction;
    ease->initWithDuration(action->getDuration());
    ease->inner_ = action;
    action->retain();
    ease->curve_ = curve;
    ease->parameter_ = parameter;
    ease->autorelease();
    return ease;
}

EaseAction* EaseAction::create(IntervalAction* action, Curve curve) {
    // Curve::In made this way gets the rate 1, which is an even pace.
    float parameter = curve == Curve::ElasticOut ? kDefaultElasticPeriod : 1;
    return make(action, curve, parameter);
}

EaseAction* EaseAction::createIn(IntervalAction* action, float rate) {
    return make(action, Curve::In, rate);
}

EaseAction* EaseAction::createElasticOut(IntervalAction* action, float period) {
    // Written as a negation so that NaN also falls back to the default.
    if (!(period > 0)) period = kDefaultElasticPeriod;
    return make(action, Curve::ElasticOut, period);
}

EaseAction::~EaseAction() {
    if (inner_) inner_->release();
}

float EaseAction::ease(Curve curve, float t, float parameter) {
    // The ends are fixed here because some formulas miss them: ExponentialIn would give 2^-10,
    // about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Curve::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Curve::SineOut:
            return std::sin(t * kPi / 2);
        case Curve::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Curve::ExponentialIn:
            return std::pow(2.0f, 10 * (t - 1));
        case Curve::ExponentialOut:
            return 1 - std::pow(2.0f, -10 * t);
        case Curve::ExponentialInOut:
            // Each half is an exponential squeezed into half the time and half the height: t =
            // 0.25 gives about 0.016, t = 0.75 about 0.984, and both halves meet at 0.5.
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case Curve::ElasticOut: {
            float period = parameter > 0 ? parameter : kDefaultElasticPeriod;
            // Overshoots 1 before settling. With the period 0.3, t = 0.15 gives 2^-1.5 × sin(π/2)
            // + 1, about 1.35, so inner actions must cope with progress above 1.
            return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
        }
        case Curve::In:
            return std::pow(t, parameter);
    }
    return t;
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    if (target_) inner_->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t) {
    inner_->update(ease(curve_, t, parameter_));
}

Action* EaseAction::copyWithZone() const {
    // If the inner copy is not an interval action the cast gives null, and make then refuses it.
    return make(dynamic_cast<IntervalAction*>(inner_->copyWithZone()), curve_, parameter_);
}

Action* EaseAction::reverse() const {
    // SineIn at 1 - t equals 1 minus SineOut at t, and the exponential pair mirrors alike, so
    // swapping them retraces the same pace backwards. The in-out curves are their own mirror.
    Curve mirrored = curve_;
    float parameter = parameter_;
    switch (curve_) {
        case Curve::SineIn:
            mirrored = Curve::SineOut;
            break;
        case Curve::SineOut:
            mirrored = Curve::SineIn;
            break;
        case Curve::ExponentialIn:
            mirrored = Curve::ExponentialOut;
            break;
        case Curve::ExponentialOut:
            mirrored = Curve::ExponentialIn;
            break;
        case Curve::SineInOut:
        case Curve::ExponentialInOut:
            break;
        case Curve::In:
            // A rate of 0 has no inverse; a rate of 2 becomes 0.5.
            if (parameter_ == 0) return noReverse();
            parameter = 1 / parameter_;
            break;
        case Curve::ElasticOut:
            return noReverse();
    }
    auto* back = dynamic_cast<IntervalAction*>(inner_->reverse());
    if (!back) return noReverse();
    return make(back, mirrored, parameter);
}

}  // namespace engine

// Runs a timed action at a changed pace: its progress t goes through an easing curve
// (sine in, out and in-out; exponential in, out and in-out; elastic out; in with a rate,
// t to the power of the rate). Every curve starts at exactly 0 and ends at exactly 1.
// Game thread only.
#pragma once

#include "engine/actions/intervalaction.h"

namespace engine {

class EaseAction : public IntervalAction {
public:
    enum class Curve {
        SineIn,
        SineOut,
        SineInOut,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        ElasticOut,
        In,
    };
    static constexpr float kDefaultElasticPeriod = 0.3f;

    // Autoreleased; null with a log line for a null action.
    static EaseAction* create(IntervalAction* action, Curve curve);
    // t^rate.
    static EaseAction* createIn(IntervalAction* action, float rate);
    static EaseAction* createElasticOut(IntervalAction* action,
                                        float period = kDefaultElasticPeriod);
    ~EaseAction() override;
    const char* getClassName() const override { return "EaseAction"; }

    // The curve's value at t; `parameter` is the rate of In and the period of ElasticOut.
    static float ease(Curve curve, float t, float parameter);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* copyWithZone() const override;
    // The reversed action with the mirrored curve (sine and exponential in and out swap,
    // in-out stays, In takes the inverse rate); null for ElasticOut.
    Action* reverse() const override;

    IntervalAction* getInnerAction() const { return inner_; }

private:
    static EaseAction* make(IntervalAction* action, Curve curve, float parameter);

    IntervalAction* inner_ = nullptr;
    Curve curve_ = Curve::In;
    float parameter_ = 1;
};

}  // namespace engine

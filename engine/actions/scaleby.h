// Multiplies a node's x and y scales by given factors over a duration: a scale to the
// start scales times the factors; reversible. Game thread only.
#pragma once

#include "engine/actions/scaleto.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    // Autoreleased.
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    const char* getClassName() const override { return "ScaleBy"; }

    void startWithTarget(Node* target) override;
    Action* copyWithZone() const override;
    // A scale by the inverse factors; null (log line) when a factor is 0.
    Action* reverse() const override;

private:
    float factorX_ = 1;
    float factorY_ = 1;
};

}  // namespace engine

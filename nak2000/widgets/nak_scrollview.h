// A scroll-view widget that takes a touch only when armed: the screen framework's touch
// dispatch arms it as a touch begins on it, and each arming lets exactly one touch start
// scrolling. It registers with the engine's touch dispatcher at priority 1 without
// swallowing. Game thread only.
#pragma once

#include "engine/ui/scrollview.h"
#include "nak2000/widgets/nak_uisprite.h"

namespace nak2000 {

class NAK_ScrollView : public NAK_UISprite, public engine::ScrollView {
public:
    // A scroll view of that view size with a default container, disarmed (autoreleased).
    static NAK_ScrollView* create(const engine::Size& viewSize);
    const char* getClassName() const override { return "NAK_ScrollView"; }

    void registerWithTouchDispatcher() override;
    void setScrollAble(bool armed) { armed_ = armed; }
    bool isScrollAble() const { return armed_; }
    // Armed: the engine's answer, then disarmed. Not armed: false.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool armed_ = false;
};

}  // namespace nak2000

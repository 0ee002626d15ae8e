/*
 * Turns the animation's callback into a reveal: the resolver hands out `playEnd`, which goes
 * through `revealCard` like the other callers, so one flag guards them all.
 */
#include "ccbext/buyfrontnode.h"

#include <cstring>

#include "engine/base/log.h"

engine::SelCallFuncN BuyFrontNode::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                  const char* selectorName) {
    if (target == this && selectorName && std::strcmp(selectorName, "playend") == 0) {
        return static_cast<engine::SelCallFuncN>(&BuyFrontNode::playEnd);
    }
    return nullptr;
}

bool BuyFrontNode::revealCard() {
    if (revealed_) return false;
    if (!revealDelegate_) {
        engine::log("[BuyFrontNode] card reveal asked with no screen to show it");
        return false;
    }
    // Set before the delegate is called, so a second request made from inside that call returns
    // false.
    revealed_ = true;
    revealDelegate_->showCardAnimation(this);
    return true;
}

void BuyFrontNode::playEnd(engine::Node*) {
    revealCard();
}

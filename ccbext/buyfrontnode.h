// The card flip of the new-item screen ("ccb/fanpai_chufa.ccbi"). Its file's "playend"
// callback asks the screen, through the reveal delegate, to reveal the card; the screen's own
// timer asks through `revealCard` too, and whichever comes first reveals the card, once.
// Game thread only.
#pragma once

#include "ccbext/effectnode.h"

class BuyFrontNode;

// The screen that shows the card behind a BuyFrontNode.
class BuyFrontNodeDelegate {
public:
    virtual ~BuyFrontNodeDelegate() = default;
    virtual void showCardAnimation(BuyFrontNode* node) = 0;
};

class BuyFrontNode : public EffectNode<BuyFrontNode> {
public:
    static constexpr const char* kTypeName = "BuyFrontNode";

    // Not retained; the screen clears it before it goes.
    void setRevealDelegate(BuyFrontNodeDelegate* delegate) { revealDelegate_ = delegate; }
    BuyFrontNodeDelegate* getRevealDelegate() const { return revealDelegate_; }
    // Tells the delegate to reveal the card unless it was revealed before. True when it told
    // the delegate now; false without a delegate (nothing is revealed) or after the first time.
    bool revealCard();
    bool isCardRevealed() const { return revealed_; }

    // "playend" with this node as the target resolves to `playEnd`.
    engine::SelCallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                        const char* selectorName) override;
    void playEnd(engine::Node* node);

private:
    BuyFrontNodeDelegate* revealDelegate_ = nullptr;
    bool revealed_ = false;
};

// The parameter block of the card reveals "ui_newitem" and "ui_manyitem": the card-gain reply's
// showCardComponentPara, shared with the sender (ReplyScreenHooks::showCardDisplay), carried in
// a screen block. `cardsOf` reads the cards from either form a screen may get: this block, or
// the connection's ScreenParamsPara (the random-card reply: its mode, its tips number, its int
// and its {type, base id} cards, without card ids or levels). Game thread only.
#pragma once

#include <memory>

#include "handler/showcardpara.h"
#include "ui/uicomponentpara.h"

class ShowCardBlock : public UIComponentPara {
public:
    // A new block (one reference, the caller's) holding `para`; its int is the para's int.
    static ShowCardBlock* create(std::shared_ptr<showCardComponentPara> para);
    const char* getClassName() const override { return "ShowCardBlock"; }

    const std::shared_ptr<showCardComponentPara>& getPara() const { return para_; }

    // The reveal's values in a block of either form; null for a null block or any other kind.
    static std::shared_ptr<const showCardComponentPara> cardsOf(const UIComponentPara* block);

private:
    explicit ShowCardBlock(std::shared_ptr<showCardComponentPara> para) : para_(std::move(para)) {}

    std::shared_ptr<showCardComponentPara> para_;
};

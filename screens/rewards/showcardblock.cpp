/*
 * Wraps a card-gain reply in a block for the reveal screens and reads the cards back out of either
 * kind of block, so a screen need not care which opener built it.
 */
#include "screens/rewards/showcardblock.h"

#include "ui/screenparamspara.h"

ShowCardBlock* ShowCardBlock::create(std::shared_ptr<showCardComponentPara> para) {
    auto* block = new ShowCardBlock(std::move(para));
    if (block->para_) block->setIntParam(block->para_->intParam);
    return block;
}

std::shared_ptr<const showCardComponentPara> ShowCardBlock::cardsOf(const UIComponentPara* block) {
    // An own block hands out the object it holds, so changes made by its other holders show here;
    // the other form is rebuilt as a new object at each call.
    if (const auto* own = dynamic_cast<const ShowCardBlock*>(block)) return own->para_;
    const auto* connection = dynamic_cast<const ScreenParamsPara*>(block);
    if (connection == nullptr) return nullptr;
    const ScreenParams& params = connection->getScreenParams();
    auto para = std::make_shared<showCardComponentPara>();
    para->showType = params.mode;
    para->tipsKind = params.displayNumber;
    para->intParam = params.intParam;
    for (const ScreenParams::Card& card : params.cards) {
        showCardInfo info;
        info.cardType = static_cast<int32_t>(card.type);
        info.baseId = card.baseId;
        para->cards.push_back(info);
    }
    return para;
}

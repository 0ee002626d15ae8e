/*
 * Turns the values gathered by the chained setters into a parameter block and passes it, with the
 * callback, to the UI manager's alert. Each makeBlock call allocates a fresh block, so one
 * ConfirmAsk can be shown more than once.
 */
#include "screens/common/confirmask.h"

#include <utility>

#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

ConfirmAsk& ConfirmAsk::listValue(int index, uint32_t value) {
    if (index >= 0 && index < UIComponentPara::kUInt32ListSize) list_[index] = value;
    return *this;
}

UIComponentPara* ConfirmAsk::makeBlock() const {
    auto* block = new UIComponentPara;
    block->setIntParam(mode_);
    block->setUInt64Param(uint64_);
    block->setUInt32Param(uint32_);
    block->setStringparam(text_);
    block->setBoolParam(flag_);
    for (int i = 0; i < UIComponentPara::kUInt32ListSize; ++i) {
        block->set_uint32ParamVecValue(i, list_[i]);
    }
    // The pair is passed on only when complete; a listener without a handler, or the reverse, is
    // left out of the block.
    if (listener_ && handler_) block->setMessageBoxOnOkHandler(listener_, handler_);
    return block;
}

void ConfirmAsk::show(std::function<void()> callback) const {
    showBlock(makeBlock(), std::move(callback));
}

void ConfirmAsk::showBlock(UIComponentPara* block, std::function<void()> callback) {
    UIManager::sharedDirector()->showAlert(kScreenName, kZOrder, block, std::move(callback));
}

/*
 * Shows the spending event from a copy of OthersManager's record and sends the claims for its
 * thresholds. `update` takes the copy, and the title and the table callbacks then read only the
 * copied members. A one-second ticker, run between `onShow` and `onHide`, refreshes the title and
 * closes the screen when the event ends. Each row carries its index into `thresholds_`; a tap on
 * its button reads the index back, checks the state again, sends the claim and notes it in
 * `sent_`.
 */
#include "screens/events/expendcomponent.h"

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_active_expend.h"
#include "layouts/UI_active_expend_cell.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/charge/rebateday.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/events/eventtexts.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kTimeLeftText = 226;

}  // namespace

ExpendComponent::~ExpendComponent() {
    UI_active_expend::disposeUIAssets();
    UI_active_expend_cell::disposeUIAssets();
}

void ExpendComponent::onCreationComplete() {
    layout_ = UI_active_expend::create();
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch_gift());
    // The callback captures `this`, so the ticker must not outlive the screen. `onShow` and
    // `onHide` test the pointer because it stays null when there is no layout.
    ticker_ = timedevent::SecondTicker::attach(this, [this] { setTitleInfo(); });
}

void ExpendComponent::onShow() {
    if (ticker_) ticker_->start();
}

void ExpendComponent::onHide() {
    if (ticker_) ticker_->stop();
}

void ExpendComponent::update() {
    const DiamondConsumeRecord& record = OthersManager::getInstance()->getExpendDiamondData();
    window_ = timedevent::windowOf(record);
    spent_ = record.consumenum;
    thresholds_ = record.rewardlist;
    // The record's flags now tell the looks of the rows collected before it.
    sent_.clear();
    if (!thresholds_.empty()) setTitleInfo();
    // Comes after the members are replaced and `sent_` is cleared, since the row callbacks read
    // them. Reloading earlier would draw rows from the previous record.
    if (table_) table_->reloadData();
}

void ExpendComponent::setTitleInfo() {
    if (!layout_) return;
    // One reading of the clock serves both the end check and the time left, so the two cannot
    // disagree within a tick.
    const int64_t now = timedevent::now();
    // Once the screen has been closed nothing more of it is touched, hence the immediate return.
    if (timedevent::closeIfOver(kScreenName, window_, now, timedevent::AtEnd::Remove)) return;
    if (auto* left = layout_->getTxt_lefttime())
        left->setString(timedevent::leftText(kTimeLeftText, window_, now, ""));
    if (auto* spent = layout_->getTxt_leftmoney()) spent->setString(reminder(kSpentText, {spent_}));
    if (auto* banner = layout_->getLoader_img_active()) banner->loadRGBAJPG(kBanner);
}

unsigned int ExpendComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(thresholds_.size());
}

engine::Size ExpendComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::Node* ExpendComponent::createRow(unsigned int) {
    UI_active_expend_cell* row = UI_active_expend_cell::create();
    if (row) row->setPositionX(kRowX);
    return row;
}

void ExpendComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (auto* cell = dynamic_cast<UI_active_expend_cell*>(row)) {
        cell->setPositionX(kRowX);
        setCellDaata(cell, idx);
    }
}

timedevent::ClaimState ExpendComponent::stateOf(unsigned int index) const {
    // An index past the copy counts as locked, so it can never be claimed.
    if (index >= thresholds_.size()) return timedevent::ClaimState::Locked;
    const massive::diamond_consume_cell& step = thresholds_[index];
    // Three facts decide the state: the record's flag, whether enough was spent, and whether a
    // claim was sent since the last record. Reaching the exact amount is enough: with 500 spent,
    // thresholds 300 and 500 are reached and 1000 is not.
    return timedevent::claimStateOf(step.getflag() != 0, step.num() <= spent_,
                                    sent_.has(step.num()));
}

void ExpendComponent::setCellDaata(UI_active_expend_cell* row, unsigned int index) {
    if (!row) return;
    // `onTouchEndCompoment` takes the index from here. Rows are refilled for other positions, so
    // it has to be written on each fill.
    row->setUIIntData(static_cast<int>(index));
    if (index >= thresholds_.size()) return;
    const massive::diamond_consume_cell& step = thresholds_[index];
    if (step.has_reward()) setRewardItemInfo(row, step.reward());

    const timedevent::ClaimState state = stateOf(index);
    timedevent::ClaimRow claim;
    claim.normalBar = row->getMc_img_normalbar();
    claim.availableBar = row->getMc_img_normalbar_available();
    claim.disabledBar = row->getMc_img_normalbar_disable();
    claim.done = row->getMc_done();
    if (auto* get = row->getMc_get()) {
        claim.button = get->getBtn_get();
        claim.buttonText = get->getTxt_button();
    }
    timedevent::showClaim(claim, state);
    // Claimable and collected rows use the same wording as the amount spent; a row in any other
    // state uses the threshold wording.
    const bool reached =
        state == timedevent::ClaimState::Claimable || state == timedevent::ClaimState::Collected;
    if (auto* number = row->getTxt_number())
        number->setString(reminder(reached ? kSpentText : kThresholdText, {step.num()}));
    // `txt_number` carries the text in all states, so the second label is kept hidden.
    if (auto* available = row->getTxt_number_available()) available->setVisible(false);
}

void ExpendComponent::setRewardItemInfo(UI_active_expend_cell* row, const std::string& reward) {
    if (!row || !row->getMc_item_3()) return;
    auto* group = row->getMc_item_3();
    nak2000::NAK_UIContainer* slots[] = {group->getMc_item1(), group->getMc_item2(),
                                         group->getMc_item3()};
    const auto rewards = rebateday::rewardsOf(reward);
    // The loop is bounded by the parsed list alone. Indexing `slots` depends on `rewardsOf`
    // returning at most three rewards; a fourth would need another slot here.
    for (size_t k = 0; k < rewards.size(); ++k)
        eventtexts::fillReward(slots[k], rewards[k].type, uint32_t(rewards[k].id), rewards[k].count,
                               IMG_SIZE_SMALL);
}

void ExpendComponent::clickBtnGet(UI_active_expend_cell* row, unsigned int index) {
    if (!row || index >= thresholds_.size()) return;
    // Guards against a second tap as well: once a threshold is in `sent_`, its state is no longer
    // claimable and no second request leaves.
    if (stateOf(index) != timedevent::ClaimState::Claimable) {
        engine::log("[ExpendComponent] threshold %u is not claimable now; nothing sent", index);
        return;
    }
    const uint32_t num = thresholds_[index].num();
    massive::ReqGetConsumeReward request;
    request.set_step(num);
    MsgSender::sendMessage(request);
    // Recorded before the row is redrawn, because `setCellDaata` asks `stateOf`, which looks in
    // `sent_`. The key is the threshold's amount and not its index.
    sent_.add(num);
    setCellDaata(row, index);
}

void ExpendComponent::setIconTips(nak2000::NAK_UISprite* slot) {
    eventtexts::showRewardTips(slot);
}

void ExpendComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                          engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_back") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_get") {
        nak2000::NAK_UISprite* get = rowkey::rowOf(widget);
        // `rowOf` is applied twice because the button sits inside `mc_get`, which itself sits
        // inside the row. The cast yields null for anything else and the tap is dropped.
        auto* row = dynamic_cast<UI_active_expend_cell*>(get ? rowkey::rowOf(get) : nullptr);
        if (row) clickBtnGet(row, static_cast<unsigned int>(row->getUIIntData()));
    } else if (name == "mc_item1" || name == "mc_item2" || name == "mc_item3") {
        // The tapped slot is the same holder that `fillReward` tagged, so it is passed on as it
        // is.
        setIconTips(widget);
    }
}

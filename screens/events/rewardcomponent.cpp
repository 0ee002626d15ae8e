#include "screens/events/rewardcomponent.h"

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_commonactive.h"
#include "layouts/UI_commonactive_cell.h"
#include "manager/features/rewardmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/events/eventtexts.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kActivityList = "ui_otherlist2";
constexpr uint32_t kProgressType = 1;
constexpr uint32_t kConditionType = 2;

}  // namespace

RewardComponent::~RewardComponent() {
    UI_commonactive::disposeUIAssets();
    UI_commonactive_cell::disposeUIAssets();
}

void RewardComponent::onCreationComplete() {
    layout_ = UI_commonactive::create();
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch_gift());
    ticker_ = timedevent::SecondTicker::attach(this, [this] { setTitleInfo(); });
}

void RewardComponent::onHide() {
    if (ticker_) ticker_->stop();
}

void RewardComponent::update() {
    if (ticker_) ticker_->start();
    gifts_ = RewardManager::getInstance()->getGiftList();
    if (table_) table_->reloadData();
    setTitleInfo();
}

void RewardComponent::setTitleInfo() {
    if (!layout_) return;
    RewardManager* rewards = RewardManager::getInstance();
    const timedevent::Window window{rewards->getStartTime(), rewards->getTimelast()};
    const int64_t now = timedevent::now();
    if (window.notStarted(now)) {
        UIManager::sharedDirector()->remove(kScreenName);
        return;
    }
    if (timedevent::closeIfOver(kScreenName, window, now, timedevent::AtEnd::Remove)) return;
    if (auto* left = layout_->getTxt_lefttime())
        left->setString(timedevent::leftText(kTimeLeftText, window, now));
    nak2000::NAK_UILoader* banner = layout_->getLoader_img_active();
    if (banner) banner->unLoad();
    nak2000::NAK_ImageLabel* amount = layout_->getTxt_leftmoney();
    const uint32_t kind = rewards->activityType;
    if (kind != kKindBanner && kind != kKindAmount) {
        setShown(amount, false);
        return;
    }
    if (banner) banner->loadRGBAJPG(kind == kKindBanner ? kBanner1 : kBanner2);
    if (!amount) return;
    if (kind == kKindAmount) {
        amount->setString(reminder(kAmountText, {rewards->activityValue2}));
        amount->setVisible(true);
    } else {
        amount->setVisible(false);
    }
}

unsigned int RewardComponent::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(gifts_.itemlist_size());
}

engine::Size RewardComponent::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    return engine::Size(kRowWidth, kRowHeight);
}

engine::Node* RewardComponent::createRow(unsigned int) {
    return UI_commonactive_cell::create();
}

void RewardComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (auto* cell = dynamic_cast<UI_commonactive_cell*>(row)) {
        cell->setPositionX(kRowX);
        setCellData(cell, idx);
    }
}

timedevent::ClaimState RewardComponent::stateOf(unsigned int index) const {
    if (index >= unsigned(gifts_.itemlist_size())) return timedevent::ClaimState::Locked;
    const msg::generalActivityGift& gift = gifts_.itemlist(int(index));
    return timedevent::claimStateOf(gift.isget(), gift.canget(), false);
}

void RewardComponent::setCellData(UI_commonactive_cell* row, unsigned int index) {
    if (!row) return;
    row->setUIIntData(static_cast<int>(index));
    row->setTouchable(false);
    nak2000::NAK_Label* number = row->getTxt_number();
    nak2000::NAK_Label* available = row->getTxt_number_available();
    setShown(number, false);
    setShown(row->getMc_done(), false);
    setShown(available, false);
    setShown(row->getMc_img_normalbar_disable(), false);
    setShown(row->getMc_img_normalbar(), false);
    setShown(row->getMc_img_normalbar_available(), false);
    timedevent::ClaimRow claim;
    if (auto* get = row->getMc_get()) {
        setShown(get->getTxt_button(), false);
        claim.button = get->getBtn_get();
        claim.buttonText = get->getTxt_button();
    }
    if (index >= unsigned(gifts_.itemlist_size())) return;
    const msg::generalActivityGift& gift = gifts_.itemlist(int(index));

    claim.normalBar = row->getMc_img_normalbar();
    claim.availableBar = row->getMc_img_normalbar_available();
    claim.disabledBar = row->getMc_img_normalbar_disable();
    claim.done = row->getMc_done();
    const timedevent::ClaimState state = stateOf(index);
    timedevent::showClaim(claim, state);
    setShown(state == timedevent::ClaimState::Locked ? available : number, true);

    for (int position = 0; position < gift.itemdata_size(); ++position)
        setRewardData(gift.itemdata(position), row, index, position);

    if (gift.type() == kProgressType) {
        if (number)
            number->setString(
                reminder(kProgressText, {RewardManager::getInstance()->activityValue3}));
        if (!gift.canget()) {
            setShown(number, false);
            if (gift.condition() != 0 && available) {
                available->setString(reminder(kNeedText, {gift.condition()}));
                available->setVisible(true);
            }
        }
    } else if (gift.type() == kConditionType) {
        setShown(available, false);
        if (number) {
            const bool claimable = !gift.isget() && gift.canget();
            number->setString(
                reminder(claimable ? kAmountText : kConditionText, {gift.condition()}));
            number->setVisible(true);
        }
    }
}

void RewardComponent::setRewardData(const msg::comm_item_data& item, UI_commonactive_cell* row,
                                    unsigned int, int position) {
    if (!row || !row->getMc_item_3() || item.itemnum() == 0 || position > 2) return;
    auto* group = row->getMc_item_3();
    nak2000::NAK_UIContainer* holders[] = {group->getMc_item1(), group->getMc_item2(),
                                           group->getMc_item3()};
    for (int later = position + 1; later < 3; ++later) setShown(holders[later], false);
    nak2000::NAK_UIContainer* holder = holders[position];
    if (!holder) return;
    holder->setVisible(true);
    eventtexts::fillReward(holder, int(item.itemtype()), item.itemid(), int(item.itemnum()),
                           IMG_SIZE_SMALL);
}

void RewardComponent::onClickCell(unsigned int index) {
    if (stateOf(index) != timedevent::ClaimState::Claimable) {
        engine::log("[RewardComponent] gift %u is not claimable now; nothing sent", index);
        return;
    }
    msg::generalActivityGift* gift = gifts_.mutable_itemlist(int(index));
    MsgSender::getInstance()->sendReqGainActivityAward(static_cast<uint16_t>(gift->type()),
                                                       gift->condition());
    // Taken in the screen's copy only: RewardManager's list stays the gateway's until its
    // next activity-button reply.
    gift->set_isget(true);
    gift->set_canget(false);
    if (table_) TableListComponent::reloadKeepingOffset(table_);
}

void RewardComponent::setIconTips(nak2000::NAK_UISprite* icon) {
    eventtexts::showRewardTips(icon);
}

void RewardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                          engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_back") {
        UIManager::sharedDirector()->remove(kScreenName);
        UIManager::sharedDirector()->show(kActivityList, 0, nullptr, false);
    } else if (name == "mc_get") {
        if (auto index = rowkey::intKey(widget); index && *index >= 0)
            onClickCell(static_cast<unsigned int>(*index));
    } else if (name == "mc_item1" || name == "mc_item2" || name == "mc_item3") {
        setIconTips(widget);
    }
}

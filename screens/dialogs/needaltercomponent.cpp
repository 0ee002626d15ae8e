/*
 * Offers two props against a shortage and makes OK either use the selected one or lead to a
 * purchase. update fills the prompt through showNeedAlter and showNeedAlterPropIcon, which ends in
 * select; select marks a prop and has showOkBtnInfo work out okState_, the value doOkEvent acts
 * on. The path to a purchase runs through a confirm box, which comes back through onConfirmBuy.
 * props_ must be set before select runs, and okState_ is only as fresh as the last showOkBtnInfo.
 */
#include "screens/dialogs/needaltercomponent.h"

#include <algorithm>
#include <limits>

#include "app/bgmmanager.h"
#include "app/soundids.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_needalert.h"
#include "manager/cards/itemmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// What each kind of shortage offers: the two props (item ids) and the reminder before each
// prop's effect.
struct KindRow {
    int kind;
    uint32_t first;
    uint32_t second;
    int effectReminder;
};

// Rows are found by their kind, not by their position. A money shortage (kind 2), for example,
// offers props 810 and 811 and words their effect with reminder 177.
constexpr KindRow kKinds[] = {
    {1, 800, 801, 176},  // strength
    {2, 810, 811, 177},  // money
    {3, 815, 816, 178},  // gold
    {4, 805, 806, 179},  // energy
};

const KindRow* kindRowOf(int kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

constexpr int kKindMoney = 2;
constexpr int kKindGold = 3;
// Item types of the props whose use is refused while their resource is full.
constexpr int kStrengthPropType = 11;
constexpr int kEnergyPropType = 12;
// Shop currencies (shop-sell column 5).
constexpr int kPaidInMoney = 1;
constexpr int kPaidInGold = 2;
// What OthersManager::getAvailableBuyTimes answers when the VIP level allows no purchase.
constexpr int kBuyNotAllowed = -20;
// Confirm-box modes: a shop purchase, and the VIP offer.
constexpr int kConfirmBuy = 3;
constexpr int kConfirmOpenVip = 9;
constexpr const char* kChargeScreen = "ui_charge";

// The literal texts of the money and gold shortages.
constexpr const char* kMoneyEnough = "金币足够";
constexpr const char* kMoneyLacking = "缺少金币";
constexpr const char* kGoldEnough = "钻石足够";
constexpr const char* kGoldLacking = "缺少钻石";
constexpr const char* kPlus = "＋";

uint32_t ownedCount(uint32_t itemId) {
    return MainCharacter::getInstance()->get_prop_num(itemId);
}

}  // namespace

NeedAlterComponent::~NeedAlterComponent() {
    UI_needalert::disposeUIAssets();
}

void NeedAlterComponent::onCreationComplete() {
    layout_ = UI_needalert::create();
    if (!layout_) return;
    addChild(layout_);
    // The resting height is read here, before showOkBtnInfo can have moved the caption; read
    // later, it could be the raised height.
    if (UI_needalert_mc_ok* ok = layout_->getMc_ok()) {
        if (nak2000::NAK_ImageLabel* caption = ok->getTxt_ok())
            captionRestingY_ = caption->getPositionY();
    }
}

void NeedAlterComponent::onShow() {
    // The sound switch and the missing row are the player's own rules.
    BGMManager::getInstance()->playEffectMusicBySoundID(soundid::kDialogOpen);
    if (UIComponentPara* para = getComponentParam()) {
        kind_ = para->getIntParam();
        // The openers' amounts are costs well inside the signed range; a larger value is
        // taken as the largest one rather than wrapped to a negative need.
        amount_ = static_cast<int>(
            std::min<uint32_t>(para->getUInt32Param(), std::numeric_limits<int>::max()));
    }
}

void NeedAlterComponent::update() {
    showNeedAlter();
}

// With 500 needed and 200 owned the result is 300; with 900 owned the difference is -400 and the
// result 0. The subtraction runs in 64 bits, so a balance beyond the int range does not wrap.
int NeedAlterComponent::getLackMoney() const {
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getBaseInfo();
    int64_t lack = amount_;
    if (kind_ == kKindMoney)
        lack -= player.getMoney();
    else if (kind_ == kKindGold)
        lack -= player.getGold();
    return static_cast<int>(std::max<int64_t>(lack, 0));
}

void NeedAlterComponent::showNeedAlter() {
    const KindRow* row = kindRowOf(kind_);
    // Past this check the kind is one of the four in the table, which is why the default case
    // below can stand for energy.
    if (!row) return;
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getBaseInfo();
    const int lack = getLackMoney();
    std::string title;
    std::string detail;
    switch (kind_) {
        case 1:
            title = reminder(182);
            detail = reminder(183) + ": " + std::to_string(player.getStrength());
            break;
        case kKindMoney:
            // The prompt may also open, or be refreshed, when nothing is missing any more; a lack
            // of 0 then picks the "enough" title.
            title = lack > 0 ? reminder(184) : kMoneyEnough;
            detail = std::string(kMoneyLacking) + ": " + std::to_string(lack);
            break;
        case kKindGold:
            title = lack > 0 ? reminder(186) : kGoldEnough;
            detail = std::string(kGoldLacking) + ": " + std::to_string(lack);
            break;
        default:
            title = reminder(188);
            detail = reminder(189) + ": " + std::to_string(player.getEnergy());
            break;
    }
    if (layout_) {
        if (nak2000::NAK_Label* label = layout_->getTxt_title()) label->setString(title);
        if (nak2000::NAK_Label* label = layout_->getTxt_detail()) label->setString(detail);
    }
    // Runs without a layout too: every slot is then empty, but the props and the selection are
    // still set.
    showNeedAlterPropIcon(row->first, row->second);
}

// Looks the widgets up afresh on each call, so no pointer into the layout is kept. Any index other
// than 0 gives the second container.
NeedAlterComponent::PropSlot NeedAlterComponent::slot(size_t index) const {
    PropSlot widgets;
    if (!layout_) return widgets;
    // A generic lambda, so that it accepts whatever container type each of the two getters
    // returns.
    auto fill = [&widgets](auto* box) {
        if (!box) return;
        widgets.box = box;
        widgets.bottom = box->getLoader_iconbottom();
        widgets.icon = box->getLoader_icon();
        widgets.effect = box->getTxt_num();
        widgets.owned = box->getTxt_level();
        widgets.mark = box->getMc_select();
    };
    if (index == 0)
        fill(layout_->getMc_item_0());
    else
        fill(layout_->getMc_item_1());
    return widgets;
}

void NeedAlterComponent::showNeedAlterPropIcon(uint32_t first, uint32_t second) {
    // Set first, because slot contents, select and showOkBtnInfo all go by the position in props_.
    props_ = {first, second};
    const KindRow* kind = kindRowOf(kind_);
    for (size_t i = 0; i < props_.size(); ++i) {
        const PropSlot widgets = slot(i);
        if (!widgets.box) continue;
        const Table_item* item =
            Table_Manager::sharedDirector()->getTable_item(static_cast<int>(props_[i]));
        if (!item) {
            engine::log("[NeedAlterComponent::showNeedAlterPropIcon] no item row for prop %u",
                        props_[i]);
            return;
        }
        if (widgets.bottom)
            widgets.bottom->loadRGBAJPG("itemicon/img_miditem_" + std::to_string(item->quality));
        if (widgets.icon) widgets.icon->loadRGBAJPG("itemicon/" + std::to_string(item->midIconId));
        if (widgets.effect && kind)
            widgets.effect->setString(reminder(kind->effectReminder) + kPlus +
                                      std::to_string(item->useValue));
    }
    // The counts are written only after both props have passed the row check above, so a missing
    // row leaves counts and selection as they were.
    const std::array<uint32_t, 2> owned = {ownedCount(first), ownedCount(second)};
    for (size_t i = 0; i < props_.size(); ++i) {
        if (nak2000::NAK_ImageLabel* label = slot(i).owned)
            label->setString(std::to_string(owned[i]));
    }
    // A selection that is still one of the two props is kept, so a refresh does not undo the
    // player's choice; one left from another kind, such as 801 when 810 and 811 are offered, is
    // chosen anew. The new choice prefers a prop the player owns: counts 0 and 3 select the
    // second, while 2 and 5, or 0 and 0, select the first.
    if (selectedProp_ == 0 || (selectedProp_ != first && selectedProp_ != second))
        select(owned[0] >= 1 || owned[1] == 0 ? 0 : 1);
    else
        select(selectedProp_ == first ? 0 : 1);
}

void NeedAlterComponent::select(size_t index) {
    selectedProp_ = props_[index];
    for (size_t i = 0; i < props_.size(); ++i) {
        if (nak2000::NAK_UIObject* mark = slot(i).mark) mark->setVisible(i == index);
    }
    showOkBtnInfo();
}

// The visible mark is what showOkBtnInfo takes as the selection; a slot without a mark widget
// never counts as selected.
bool NeedAlterComponent::markShown(size_t index) const {
    nak2000::NAK_UIObject* mark = slot(index).mark;
    return mark && mark->isVisible();
}

const Table_shopsell* NeedAlterComponent::goodsOf(uint32_t itemId) {
    for (const Table_shopsell* row : Table_Manager::sharedDirector()->getTable_shopsellList())
        if (row->itemId == static_cast<int>(itemId)) return row;
    return nullptr;
}

// Must run after the marks are set, since it reads the selection from them. It is not run again by
// the touch on OK, so doOkEvent follows the state the player sees.
void NeedAlterComponent::showOkBtnInfo() {
    UI_needalert_mc_ok* ok = layout_ ? layout_->getMc_ok() : nullptr;
    if (!ok) return;
    // Index 2, one past the last prop, means that the selected prop is owned and nothing has to be
    // bought.
    size_t buying = props_.size();  // none
    if (ownedCount(props_[0]) == 0 && markShown(0))
        buying = 0;
    else if (ownedCount(props_[1]) == 0 && markShown(1))
        buying = 1;

    // Stays null for gold, for an owned prop and for a prop no shop row sells; these cases share
    // the caption branch further down.
    const Table_shopsell* goods =
        buying < props_.size() && kind_ != kKindGold ? goodsOf(props_[buying]) : nullptr;
    nak2000::NAK_ImageLabel* caption = ok->getTxt_ok();
    UI_needalert_mc_prize* prize = ok->getMc_prize();
    if (goods) {
        const int64_t price = OthersManager::getInstance()->discountedPrice(
            goods->itemId, OthersManager::getInstance()->getShopTotalPricce(goods->id, 1));
        okState_ = kOkBuy;
        if (caption) {
            caption->setString("");
            // Counted from the resting height and not from the current one, so repeated calls do
            // not lift it further: a caption resting at 30 goes to 50 each time.
            caption->setPositionY(captionRestingY_ + kCaptionRise);
        }
        if (prize) {
            if (nak2000::NAK_ImageLabel* label = prize->getTxt_prize())
                label->setString(std::to_string(price));
            prize->setVisible(true);
        }
        return;
    }
    const bool charge = kind_ == kKindGold && buying < props_.size();
    okState_ = charge ? kOkBuy : kOkUse;
    if (caption) {
        caption->setString(reminder(charge ? 180 : 181));
        caption->setPositionY(captionRestingY_);
    }
    if (prize) prize->setVisible(false);
}

void NeedAlterComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close") {
        // Clearing the selection makes the next showing choose afresh. The hides in doOkEvent do
        // not clear it, so a return from the charge screen finds the same prop selected.
        selectedProp_ = 0;
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_item_0") {
        select(0);
    } else if (name == "mc_item_1") {
        select(1);
    } else if (name == "mc_ok") {
        doOkEvent();
    }
}

void NeedAlterComponent::doOkEvent() {
    if (okState_ == kOkUse) {
        MainCharacter* player = MainCharacter::getInstance();
        // A full resource refuses the prop with a toast and leaves the prompt open. Without an
        // item row neither check applies and the use goes ahead.
        if (const Table_item* item = ItemManager::getInstance()->getbase(selectedProp_)) {
            if (item->type == kStrengthPropType && player->checkStrFull()) {
                toast(17);
                return;
            }
            if (item->type == kEnergyPropType && player->checkEnergyFull()) {
                toast(18);
                return;
            }
        }
        useItem();
        return;
    }
    if (okState_ != kOkBuy) return;
    if (kind_ == kKindGold) {
        UIManager::sharedDirector()->hide(kScreenName);
        UIManager::sharedDirector()->show(kChargeScreen, 0, nullptr, false);
        return;
    }
    const Table_shopsell* goods = goodsOf(selectedProp_);
    if (!goods) return;
    const int times = OthersManager::getInstance()->getAvailableBuyTimes(goods->id).first;
    // Only 0 and kBuyNotAllowed lead to the VIP offer; every other answer, negative ones included,
    // goes on to the purchase.
    if (times != kBuyNotAllowed && times != 0) {
        // The goods are remembered by id, so the confirmation buys what was asked about even if
        // the selection changes in between.
        buyingGoods_ = static_cast<uint32_t>(goods->id);
        // The prompt is found again by name when the player confirms: the box outlives no
        // screen it holds.
        ConfirmAsk(kConfirmBuy).uint64Value(buyingGoods_).show([] {
            auto* prompt = dynamic_cast<NeedAlterComponent*>(
                UIManager::sharedDirector()->getUICompomentPtrByName(kScreenName));
            if (prompt) prompt->onConfirmBuy();
        });
        return;
    }
    ConfirmAsk(kConfirmOpenVip).show();
    UIManager::sharedDirector()->hide(kScreenName);
}

void NeedAlterComponent::useItem() {
    MainCharacter* player = MainCharacter::getInstance();
    uint32_t count = 1;
    // Money and gold props are used in one go: if 5 would cover the shortage and 3 are owned, 3
    // are used. Strength and energy skip this block and always use one.
    if (kind_ == kKindMoney || kind_ == kKindGold) {
        const uint32_t needed = ItemManager::getInstance()->getNeedNumByBaseID(
            selectedProp_, static_cast<uint32_t>(getLackMoney()));
        count = std::min(player->get_prop_num(selectedProp_), needed);
        // Reached when none is owned or none is needed; a request for zero props is not sent.
        if (count == 0) {
            toast(618);
            return;
        }
    }
    // The use request carries 16 bits; a larger stack is used as far as it goes.
    count = std::min<uint32_t>(count, std::numeric_limits<uint16_t>::max());
    player->use_prop(selectedProp_, static_cast<uint16_t>(count));
}

void NeedAlterComponent::onConfirmBuy() {
    // The row is looked up again from the remembered id, as the confirm box hands back no goods of
    // its own.
    const Table_shopsell* goods =
        Table_Manager::sharedDirector()->getTable_shopsell(static_cast<int>(buyingGoods_));
    if (!goods) return;
    const PlayerBaseInfo& player = MainCharacter::getInstance()->getBaseInfo();
    if (goods->currency == kPaidInMoney && goods->price > static_cast<int64_t>(player.getMoney())) {
        toast(26);
        return;
    }
    if (goods->currency == kPaidInGold && goods->price > static_cast<int64_t>(player.getGold())) {
        toast(1);
        return;
    }
    MsgSender::getInstance()->sendReqRandomBuyCard(buyingGoods_, 1);
}

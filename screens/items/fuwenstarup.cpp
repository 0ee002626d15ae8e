/*
 * Collects runes to feed to a target rune, previews what they give and cost, and sends the star-up
 * request. A tap reaches onclickForCell, which drops a pick, adds one, or asks about a valuable
 * rune in a box whose notice comes back to onComfirmSelectCard. The picks live in foodIds_ as ids,
 * and the experience, the cost and the marks on the cells are derived from them.
 * onclickForStarLevelUp checks the picks and the money before it sends and hides.
 */
#include "screens/items/fuwenstarup.h"

#include <algorithm>
#include <string>

#include "config/tablerows.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_fuwen_upgrate.h"
#include "layouts/UI_fuwenselect_cell.h"
#include "manager/cards/cardorder.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/layouts.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/common/tablelistcomponent.h"
#include "screens/dialogs/selectnotifydata.h"
#include "screens/items/runecell.h"
#include "screens/items/runestats.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kConfirmValuable = 18;
constexpr int kNoPicks = 53;
constexpr int kMoneyKind = 2;

// Gives a rune only together with its item row, so callers read itemInfo without a check. Id 0 and
// a record without a row both give null.
const PropCard* runeOf(uint64_t id) {
    const PropCard* rune = id == 0 ? nullptr : MainCharacter::getInstance()->get_propData(id);
    return rune && rune->itemInfo ? rune : nullptr;
}

}  // namespace

FuWenStarUp::~FuWenStarUp() {
    // Every observer of this screen goes with it, so no later post reaches a freed screen.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    UI_fuwen_upgrate::disposeUIAssets();
}

void FuWenStarUp::onCreationComplete() {
    layout_ = UI_fuwen_upgrate::create();
    if (!layout_) return;
    addChild(layout_);
    engine::NotificationCenter::getInstance()->addObserver(
        this, static_cast<engine::SelCallFuncO>(&FuWenStarUp::onComfirmSelectCard), kConfirmNotice);
    if (!tableView_) tableView_ = createGridTable(layout_->getMc_touch());
}

void FuWenStarUp::onHide() {
    targetRuneId_ = 0;
    runeViews_.clear();
    // Picks belong to one target; if kept, they would be counted and sent for the next one.
    foodIds_.clear();
}

void FuWenStarUp::update() {
    // Read again at every refresh, while foodIds_ is left alone, so a refresh during a showing
    // keeps the picks.
    if (const UIComponentPara* block = getComponentParam()) targetRuneId_ = block->getUInt64Param();
    setUIData();
}

void FuWenStarUp::setUIData() {
    setOrderedFuWenVector();
    setFuWenInfo();
    if (tableView_) tableView_->reloadData();
}

void FuWenStarUp::setOrderedFuWenVector() {
    runeViews_ = runecell::runesOfBag([this](const PropCard& rune) {
        // A hero id of 0 means that nobody wears the rune. The target is left out so that it
        // cannot be fed to itself.
        return rune.info.heroid() == 0 && rune.info.qwthisid() != targetRuneId_;
    });
    std::sort(runeViews_.begin(), runeViews_.end(), cmp_card_desc_item_fuwen);
}

uint64_t FuWenStarUp::expOfSelectFuwen() const {
    uint64_t total = 0;
    // Worked out from the present records on each call; an id for which runeOf gives null adds
    // nothing.
    for (uint64_t id : foodIds_)
        if (const PropCard* rune = runeOf(id))
            total +=
                runestats::foodValue(rune->itemInfo->quality, rune->info.star(), rune->info.exp());
    return total;
}

void FuWenStarUp::setFuWenInfo() {
    const PropCard* target = runeOf(targetRuneId_);
    nak2000::NAK_Label* tips =
        layout_ && layout_->getMc_tips() ? layout_->getMc_tips()->getTxt_detail_0() : nullptr;
    if (!target || !tips) return;
    const uint64_t eaten = expOfSelectFuwen();
    const int quality = target->itemInfo->quality;
    const uint32_t star = target->info.star();
    // The record's experience counts from the present star, so that star's threshold is added to
    // compare it with the next one. With thresholds of 100 and 250 and 30 experience, the label
    // reads 130/250. The last number is the price, two per point: picks worth 40 cost 80.
    tips->setString(reminder(447) + std::to_string(eaten) + "," + reminder(448) +
                    std::to_string(target->info.exp() + runestats::threshold(quality, star)) + "/" +
                    std::to_string(runestats::threshold(quality, star + 1)) + "\n" + reminder(449) +
                    std::to_string(2 * eaten));
}

bool FuWenStarUp::isPicked(uint64_t id) const {
    return std::find(foodIds_.begin(), foodIds_.end(), id) != foodIds_.end();
}

void FuWenStarUp::redraw() {
    // Keeps the scroll position, so a pick far down the list does not throw the player back to the
    // top.
    TableListComponent::reloadKeepingOffset(tableView_);
    setFuWenInfo();
}

void FuWenStarUp::onclickForCell(uint64_t runeId) {
    if (!tableView_ || runeId == 0) return;
    const auto picked = std::find(foodIds_.begin(), foodIds_.end(), runeId);
    // Unpicking is tried first and never asks, whatever the quality of the rune.
    if (picked != foodIds_.end()) {
        foodIds_.erase(picked);
    } else {
        const PropCard* rune = runeOf(runeId);
        if (!rune) return;
        const uint32_t base = rune->info.dwbaseid();
        // Runes with one of these two base ids are picked without a question even at
        // kValuableQuality or above.
        const bool food = base == kFoodBaseIds[0] || base == kFoodBaseIds[1];
        if (rune->itemInfo->quality >= kValuableQuality && !food) {
            // The box's OK posts the notice, which picks it.
            ConfirmAsk(kConfirmValuable).uint64Value(runeId).show();
            // Nothing is picked yet, so there is nothing to redraw; onComfirmSelectCard does both
            // if the notice comes.
            return;
        }
        foodIds_.push_back(runeId);
    }
    redraw();
}

void FuWenStarUp::onComfirmSelectCard(engine::Ref* data) {
    // The notice hands over a plain Ref; null or an object of another type gives null here and is
    // ignored.
    auto* notice = dynamic_cast<SelectNotifyData*>(data);
    // A rune is fed once: a second confirmation of the same rune changes nothing.
    if (!notice || isPicked(notice->getId())) return;
    foodIds_.push_back(notice->getId());
    redraw();
}

CmdWriter FuWenStarUp::starUpRequest(uint64_t target, const std::vector<uint64_t>& fed) {
    return Req::stUpgradeFuwenStar().set_target(target).set_fed(fed);
}

void FuWenStarUp::onclickForStarLevelUp() {
    if (foodIds_.empty()) {
        ScrollMessageManager::sharedDirector()->showReminder(kNoPicks);
        return;
    }
    const PropCard* target = runeOf(targetRuneId_);
    // The same price as in the tips: picks worth 150 cost 300, and a player with exactly 300 may
    // go on.
    const uint64_t cost = target ? 2 * expOfSelectFuwen() : 0;
    if (MainCharacter::getInstance()->getBaseInfo().getMoney() < cost) {
        // The box takes a 32-bit amount. A larger cost is capped at 4294967295, where a bare cast
        // would wrap it to a misleading smaller number.
        UIDataManager::getInstance()->showNeedAlter(
            kMoneyKind, static_cast<uint32_t>(std::min<uint64_t>(cost, UINT32_MAX)));
        return;
    }
    OthersManager* others = OthersManager::getInstance();
    others->runeStarUpId = targetRuneId_;
    // Stored before the request goes out, while the record still has the old star; the success
    // screen shows it as the value before.
    others->runeStarUpValue = MainCharacter::getInstance()->get_prop(targetRuneId_).star();
    // The request is built before the hide, because onHide clears the target and the picks.
    GatewaySender::send(starUpRequest(targetRuneId_, foodIds_));
    UIManager::sharedDirector()->hide(kScreenName);
}

engine::Node* FuWenStarUp::createSlot() {
    return UI_fuwenselect_cell::create();
}

void FuWenStarUp::fillSlot(engine::Node* slot, size_t index, unsigned int, int) {
    auto* cell = dynamic_cast<UI_fuwenselect_cell*>(slot);
    const auto* rune = static_cast<const PropCard*>(runeViews_[index].card);
    if (!runecell::fill(cell, rune, rune && isPicked(rune->info.qwthisid()))) return;
    // The list holds unworn runes only, so the wearer sign is off in each cell.
    if (auto* state = cell->getHero_info_0()->getMc_equipstate()) state->setVisible(false);
}

void FuWenStarUp::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) {
    drag_.touchBegan(tableView_);
}

void FuWenStarUp::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                      engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "button_cancel") {
        UIManager* screens = UIManager::sharedDirector();
        screens->hide(kScreenName);
        screens->show("ui_hero", 0, nullptr, true);
    } else if (name == "button_ok") {
        onclickForStarLevelUp();
    } else if (name == "hero_info_0" && tableView_ && drag_.isTap(tableView_)) {
        // A drag of the list can also end on a cell's face; the isTap check keeps it from changing
        // the picks.
        onclickForCell(widget->getUIUInt64Data());
    }
}

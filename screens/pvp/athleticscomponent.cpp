/*
 * Runs the arena screen around one number, tab_, which decides the request sent, the header
 * widgets shown and the AthleticsContainer made visible. A tap on a tab sets tab_, sends its
 * request and calls update straight away, which draws what AthleticsManager holds at that moment.
 * update fills the header from the shared counters, makes the tab's container if needed and
 * refreshes it. Buying a try takes two steps joined by pendingPrice_: onClickBuyTimes checks,
 * stores the price and asks, then onConfirmBuyAthleticTimes sends it.
 */
#include "screens/pvp/athleticscomponent.h"

#include <algorithm>
#include <string>

#include "config/configrecords.h"
#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_jjc.h"
#include "manager/player/maincharacter.h"
#include "manager/social/athleticsmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "screens/pvp/arenaband.h"
#include "screens/pvp/athleticscontainer.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// Indexes into AthleticsManager::counters. The reward screen and the container define some of the
// same slots for themselves, so a change of numbering must reach all three.
constexpr int kOwnRankSlot = 0;
constexpr int kPointsSlot = 2;
constexpr int kBoughtSlot = 3;
constexpr int kTriesLeftSlot = 4;

}  // namespace

AthleticsComponent::~AthleticsComponent() {
    UI_jjc::disposeUIAssets();
    // Gives back the reference update took on each container.
    for (AthleticsContainer* container : containers_) container->release();
    containers_.clear();
}

void AthleticsComponent::onCreationComplete() {
    layout_ = UI_jjc::create();
    if (layout_) addChild(layout_);
}

void AthleticsComponent::onShow() {
    // The parameter block carries the tab from one showing to the next; onTouchEndCompoment writes
    // it. Without a block tab_ keeps its value.
    if (UIComponentPara* block = getComponentParam()) tab_ = block->getIntParam();
    if (tab_ == kBattleTab) MsgSender::getInstance()->sendReqClickTotalCompete(kOpponentList);
    selectTabButtons();
}

void AthleticsComponent::onHide() {
    pendingPrice_ = 0;
}

// Finds the container by its tag, which update sets to the tab number. The result is null until
// the tab has been drawn once.
AthleticsContainer* AthleticsComponent::containerOf(int tab) const {
    engine::Node* area = layout_ ? layout_->getMc_touch() : nullptr;
    return area ? dynamic_cast<AthleticsContainer*>(area->getChildByTag(tab)) : nullptr;
}

std::vector<engine::Point> AthleticsComponent::getRedPointVec() const {
    std::vector<engine::Point> points;
    if (!layout_ || !layout_->getMc_touch()) return points;
    const engine::Point area = layout_->getMc_touch()->getPosition();
    for (int i = 1; i <= AthleticsContainer::kOpponentCells; ++i) {
        engine::Node* point =
            layout_->getUIChildByName(ReminderFormat::format("mc_gravityPoint%d", {i}));
        // A missing marker makes the result shorter than kOpponentCells, and createAthleticCells
        // then makes no cells.
        if (!point) continue;
        // The cells will stand inside mc_touch, so its position is taken off: a marker at (300,
        // 420) with the area at (40, 100) gives (260, 320).
        points.push_back(point->getPosition() - area);
    }
    return points;
}

void AthleticsComponent::update() {
    setPlayerInfo();
    engine::Node* area = layout_ ? layout_->getMc_touch() : nullptr;
    if (!area) return;
    AthleticsContainer* container = containerOf(tab_);
    if (!container) {
        // tab_ may come from the parameter block, so a number outside the three tabs must not
        // create a container.
        if (tab_ < kBattleTab || tab_ > kExchangeTab) return;
        container = AthleticsContainer::createAthleticsContainer(area->getContentSize(), tab_);
        // Cells are made once, with the container; later updates only refill them. The other two
        // tabs use a table instead.
        if (tab_ == kBattleTab) container->createAthleticCells(getRedPointVec());
        container->setTag(tab_);
        area->addChild(container);
        // The container arrives autoreleased and addChild holds it only while it is a child. This
        // extra reference keeps the pointer in containers_ valid until the destructor.
        container->retain();
        containers_.push_back(container);
    }
    setAllContainerVisableExcept(tab_);
    container->updateContainer();
}

void AthleticsComponent::setAllContainerVisableExcept(int tab) {
    for (AthleticsContainer* container : containers_)
        container->setVisible(container->getTag() == tab);
}

void AthleticsComponent::setPlayerInfo() {
    if (!layout_) return;
    const bool battle = tab_ == kBattleTab;
    const bool rank = tab_ == kRankTab;
    const bool exchange = tab_ == kExchangeTab;
    // The three tabs share one layout, so each widget is set on every pass, hidden as well as
    // shown; otherwise the last tab's widgets would remain.
    setShown(layout_->getMc_refresh(), battle);
    setShown(layout_->getMc_giftlistbutton(), battle || rank);
    setShown(layout_->getMc_playerrank(), battle);
    setShown(layout_->getMc_playerrank2(), rank);
    setShown(layout_->getMc_exchange_tips(), exchange);
    setShown(layout_->getTxt_battlenum(), battle);
    setShown(layout_->getMc_buy(), battle);
    AthleticsManager* arena = AthleticsManager::getInstance();
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    const uint32_t ownRank = arena->counters[kOwnRankSlot];
    if (battle) {
        // Both rank blocks are filled, though only the first is shown on this tab; the ranking
        // branch does the same with its own emblem style.
        arenaband::showRank(layout_->getMc_playerrank(), arenaband::kOpponentStyle, ownRank);
        arenaband::showRank(layout_->getMc_playerrank2(), arenaband::kOpponentStyle, ownRank);
        if (layout_->getTxt_battlenum())
            layout_->getTxt_battlenum()->setString(reminders->getReminderStringByIndex(
                kTriesReminder, {arena->counters[kTriesLeftSlot]}));
    } else if (rank) {
        arenaband::showRank(layout_->getMc_playerrank(), arenaband::kRankStyle, ownRank);
        arenaband::showRank(layout_->getMc_playerrank2(), arenaband::kRankStyle, ownRank);
    } else if (exchange && layout_->getMc_exchange_tips() &&
               layout_->getMc_exchange_tips()->getTxt_title()) {
        // The counter is unsigned but is shown signed: 4294967291 appears as -5. onClickExchange
        // reads the points the same way.
        layout_->getMc_exchange_tips()->getTxt_title()->setString(
            reminders->getReminderStringByIndex(
                kPointsReminder, {static_cast<int32_t>(arena->counters[kPointsSlot])}));
    }
}

uint32_t AthleticsComponent::tryPrice(uint32_t bought, int step, int cap) {
    // Widened before multiplying, so a large count cannot overflow. With step 50 and cap 200, 0
    // bought gives 50, 2 bought gives 150, and 5 bought gives 300, cut to 200.
    const int64_t price = static_cast<int64_t>(step) * (static_cast<int64_t>(bought) + 1);
    // The floor of 0 keeps a negative step or cap from wrapping to a huge unsigned price.
    return static_cast<uint32_t>(std::max<int64_t>(0, std::min<int64_t>(cap, price)));
}

void AthleticsComponent::onClickBuyTimes() {
    MainCharacter* player = MainCharacter::getInstance();
    const Table_vip* vip = Table_Manager::getInstance()->getTable_vip(player->getCurrentVipLevel());
    if (!vip) return;
    const int32_t bought =
        static_cast<int32_t>(AthleticsManager::getInstance()->counters[kBoughtSlot]);
    // With arenaBuys at 3, counts 0 to 2 go on and 3 gets the offer. This comes before the gold
    // check, so a player at the limit is not asked for gold.
    if (bought >= vip->arenaBuys) {
        ConfirmAsk(kVipOfferMode).show();
        return;
    }
    const auto& times = config::globalset().addJJCTimes;
    // A negative count is raised to 0 first; cast as it is, -1 would become 4294967295 and a
    // positive step would jump to the cap.
    const uint32_t price = tryPrice(static_cast<uint32_t>(std::max(0, bought)),
                                    times.price.asInt32(), times.maxPrice.asInt32());
    if (player->getPlayerBaseInfo().gold < price) {
        UIDataManager::getInstance()->showNeedAlter(kGoldKind, price);
        return;
    }
    // Stored before the box opens, because the callback captures nothing and reads the price from
    // the screen it finds.
    pendingPrice_ = price;
    // The box's OK runs the callback after the box has gone: the arena is found again by
    // name then, so a screen removed meanwhile is never reached.
    ConfirmAsk(kBuyTriesMode).uint32Value(price).show([] {
        if (auto* arena = dynamic_cast<AthleticsComponent*>(
                UIManager::sharedDirector()->findComponentByName(kScreenName)))
            arena->onConfirmBuyAthleticTimes();
    });
}

void AthleticsComponent::onConfirmBuyAthleticTimes() {
    // Sends the stored price and does not work it out again, so onClickBuyTimes must have run
    // first.
    MsgSender::getInstance()->sendReqPvpBuyTimes(pendingPrice_);
}

void AthleticsComponent::selectTabButtons() {
    if (!layout_) return;
    // Selection follows tab_ and not the tapped widget, so a tap that changes no tab leaves the
    // same button selected.
    if (layout_->getMc_battle() && layout_->getMc_battle()->getBtn_hero())
        layout_->getMc_battle()->getBtn_hero()->setSelected(tab_ == kBattleTab);
    if (layout_->getMc_rank() && layout_->getMc_rank()->getBtn_equip())
        layout_->getMc_rank()->getBtn_equip()->setSelected(tab_ == kRankTab);
    if (layout_->getMc_exchange() && layout_->getMc_exchange()->getBtn_item())
        layout_->getMc_exchange()->getBtn_item()->setSelected(tab_ == kExchangeTab);
}

void AthleticsComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                             engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    MsgSender* sender = MsgSender::getInstance();
    if (name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_battle") {
        tab_ = kBattleTab;
        sender->sendReqClickTotalCompete(kOpponentList);
        update();
    } else if (name == "mc_rank") {
        tab_ = kRankTab;
        sender->sendReqClickTotalCompete(kRankList);
        update();
    } else if (name == "mc_exchange") {
        tab_ = kExchangeTab;
        // Opening the tab sends 0; onConfirmAthleticsChange uses the same request with a good's
        // id.
        sender->sendReqClickExchange(0);
        update();
    } else if (name == "mc_giftlistbutton") {
        UIManager::sharedDirector()->show(kRewardScreen, 0, nullptr, false);
    } else if (name == "mc_refresh") {
        // No update here, unlike the tabs: the request alone changes nothing on the screen.
        sender->sendReqClickTotalCompete(kNewOpponents);
    } else if (name == "mc_buy") {
        onClickBuyTimes();
    } else if (name.find(AthleticsContainer::kOpponentCellName) != std::string::npos) {
        // Cell names end in their index, hence the search for the common part. The index itself
        // comes from the widget's int data.
        if (AthleticsContainer* container = containerOf(tab_))
            container->onClickAthletic(widget->getUIIntData());
    }
    selectTabButtons();
    if (UIComponentPara* block = getComponentParam()) block->setIntParam(tab_);
}

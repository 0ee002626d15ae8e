// UIDataManager: the item-tips screen and the shortage prompt, the many-items screen of a
// reward and the reward toasts shown one a second.
#include <string>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "net/screenparams.h"
#include "proto/message.pb.h"
#include "ui/screenparamspara.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// Both values are used on the component layer. The shortage prompt is one above the item tips, so
// it takes the higher place when both are open, and the many-items screen ranks below the two.
constexpr int kItemTipsZOrder = 499;
constexpr int kNeedAlterZOrder = 500;
constexpr int kManyItemZOrder = 100;
constexpr float kTipsInterval = 1.0f;

// Kinds of the many-items entries.
constexpr uint32_t kEntryHero = 1;
constexpr uint32_t kEntryEquipment = 3;
constexpr uint32_t kEntryMaterial = 4;

// The scheduler target of the one-a-second toast step.
class TipsStep : public engine::Ref {
public:
    explicit TipsStep(UIDataManager* owner) : owner_(owner) {}
    const char* getClassName() const override { return "UIDataManagerTipsStep"; }
    void tick(float) { owner_->showAllTips(); }

private:
    // A plain back pointer: the owner's destructor unschedules this step before releasing it, so
    // no tick reaches a destroyed owner.
    UIDataManager* owner_;
};

// Kept as one constant because unscheduling needs the same target and selector pair that was
// scheduled.
const engine::SelSchedule kTick = static_cast<engine::SelSchedule>(&TipsStep::tick);

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

std::string countToast(const std::string& name, uint32_t count) {
    return name + " × " + std::to_string(count);
}

}  // namespace

// tipsStep_ stays null until the first toast run, and then there is nothing to undo. The release
// gives back the reference that came from new in startShowAllTips.
UIDataManager::~UIDataManager() {
    if (tipsStep_ == nullptr) return;
    scheduler()->unscheduleAllForTarget(tipsStep_);
    tipsStep_->release();
}

void UIDataManager::showIconTips(int kind, int id) {
    // The block's first reference passes to the manager with show, so it is not released here.
    auto* block = new UIComponentPara;
    block->setIntParam(kind);
    // Going through int64_t spells out the sign extension: an id of -1 becomes
    // 18446744073709551615, and narrowing that to 32 bits gives -1 again.
    block->setUInt64Param(static_cast<uint64_t>(static_cast<int64_t>(id)));
    UIManager::sharedDirector()->show("ui_itemtips", kItemTipsZOrder, block, true);
}

void UIDataManager::showNeedAlter(int kind, uint32_t amount) {
    auto* block = new UIComponentPara;
    block->setIntParam(kind);
    block->setUInt32Param(amount);
    UIManager::sharedDirector()->show("ui_needalter", kNeedAlterZOrder, block, true);
}

// Queues toasts in a fixed order: heroes, materials, equipment, then gold, crystal and experience.
// An entry whose base id has no table row is skipped without a log, and a zero amount adds no
// line.
void UIDataManager::showRewardDataTips(const msg::reward_data* reward) {
    if (reward == nullptr) return;
    ScrollMessageManager* toasts = ScrollMessageManager::sharedDirector();
    const propertymanager* heroes = propertymanager::getInstance();
    const ItemManager* items = ItemManager::getInstance();
    // Each toast counts what the reward gives of the entry.
    for (const msg::reward_hero& hero : reward->hero_list()) {
        if (const Table_heroInfo* row = heroes->getbase(hero.baseid()))
            toasts->addMessage(countToast(row->name, hero.num()));
    }
    for (const msg::reward_material& material : reward->material_list()) {
        if (const Table_item* row = items->getbase(material.baseid()))
            toasts->addMessage(countToast(row->name, material.num()));
    }
    for (const msg::reward_equip& equip : reward->equip_list()) {
        if (const Table_item* row = items->getbase(equip.baseid()))
            toasts->addMessage(countToast(row->name, equip.num()));
    }
    if (reward->gold() != 0) toasts->addMessage("金币 + " + std::to_string(reward->gold()));
    if (reward->crystal() != 0) toasts->addMessage("钻石 + " + std::to_string(reward->crystal()));
    if (reward->exp() != 0) toasts->addMessage("经验 + " + std::to_string(reward->exp()));
    startShowAllTips();
}

// Makes one entry for each hero, material and equipment row, holding kind and base id, so a
// material row with num 5 still adds a single entry. Experience goes out as a toast instead of an
// entry.
void UIDataManager::showRewardDataManyItem(const msg::reward_data* reward) {
    if (reward == nullptr) return;
    ScreenParams params;
    for (const msg::reward_hero& hero : reward->hero_list())
        params.cards.push_back({kEntryHero, hero.baseid()});
    for (const msg::reward_material& material : reward->material_list())
        params.cards.push_back({kEntryMaterial, material.baseid()});
    for (const msg::reward_equip& equip : reward->equip_list())
        params.cards.push_back({kEntryEquipment, equip.baseid()});
    const bool toast = reward->exp() != 0;
    if (toast)
        ScrollMessageManager::sharedDirector()->addMessage("经验 + " +
                                                           std::to_string(reward->exp()));
    // A reward with experience alone opens no screen and shows just its toast. The final false
    // leaves the manager's current and previous screen names untouched.
    if (!params.cards.empty()) {
        UIManager::sharedDirector()->show("ui_manyitem", kManyItemZOrder,
                                          ScreenParamsPara::create(params), false);
    }
    if (toast) startShowAllTips();
}

// The direct call makes the first attempt at once instead of a second later. It has to come before
// schedule, since showAllTips may unschedule the step. The step object is made once and reused by
// later runs.
void UIDataManager::startShowAllTips() {
    showAllTips();
    if (tipsStep_ == nullptr) tipsStep_ = new TipsStep(this);
    // Scheduling again while the step runs only sets its interval again.
    scheduler()->schedule(tipsStep_, kTick, kTipsInterval, engine::Scheduler::kRepeatForever, 0,
                          false);
}

// Runs both from startShowAllTips and from each tick. The queue is tested before showAll, so a
// tick that empties it leaves the step scheduled, and the following tick finds it empty and stops.
void UIDataManager::showAllTips() {
    ScrollMessageManager* toasts = ScrollMessageManager::sharedDirector();
    // The step stops with the queue empty, and before the toasts exist, which would keep the
    // queue as it is.
    if (tipsStep_ != nullptr &&
        (toasts->getPendingMessages().empty() || toasts->getToastNode() == nullptr)) {
        scheduler()->unschedule(tipsStep_, kTick);
    }
    toasts->showAll();
}

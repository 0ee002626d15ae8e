/*
 * Holds the client's state for meals, activity entries, hot-buy offers, shop limits and prices,
 * discounts and daily tasks. Server notices are parsed first and change the kept state only when
 * the parse succeeds; the setters then refresh the screens that show it. Daily tasks tie most of
 * this together: their rows come from the table, notices only alter rows already loaded, so
 * loadDailyTaskList has to run before setDailyTaskData or setActivityOpen can have an effect on
 * them. The collect test reads the flags the other features set, and timer() repeats it to keep
 * the player bar's number current.
 */
#include "manager/features/othersmanager.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "config/orvconfig.h"
#include "config/table_manager.h"
#include "config/viplimit.h"
#include "engine/base/log.h"
#include "manager/features/conditionmanager.h"
#include "manager/features/featurescreenhooks.h"
#include "manager/features/rewardmanager.h"
#include "manager/player/maincharacter.h"
#include "net/cmdid.h"
#include "net/gametime.h"
#include "net/layouts.h"
#include "net/uihooks.h"

// The two notices kept whole end where their layouts do.
static_assert(OthersManager::kActivityOnOffSize == Ret::stGeneralActivityOnOff::kFixedSize);
// setHotBuyInfo copies exactly this many bytes out of the command once the reader has accepted it,
// so a layout that changes length must stop the build here.
static_assert(OthersManager::kHotBuySize == Ret::stNotifyHotBuyInfo::kFixedSize);

namespace {

constexpr const char* kPlayerBar = "ui_playerInfo";

// The daily-task row types the collect test and the show order know.
enum DailyTaskType {
    // These values are compared with the type column of the daily-task table, so they must change
    // together with it.
    kMealTask = 6,
    kCardDrawTask = 7,
    kGeneralActivityTask = 8,
    kSignInTask = 10,
    kStoreTask = 31,
    kServerTask = 99,
};
// The on/off notice's activity types that stand for the reward manager's general activity,
// and the exchange event whose times are kept.
constexpr uint32_t kGeneralActivityTypes = 3;
constexpr uint32_t kExchangeEventType = 12;
// Notices of this type open or close nothing.
constexpr int kIgnoredActivityType = 99;

// The hot-buy notice: the image kept before the first one.
constexpr uint16_t kHotBuyDefaultId = Cmd::Id::stNotifyHotBuyInfo;
constexpr uint32_t kHotBuyDefaultFillFrom = 27;
constexpr uint8_t kHotBuyDefaultFill = 9;

UiHooks& ui() {
    return UiHooks::get();
}

uint32_t serverNow() {
    return GameTime::getInstance()->getTimestamp();
}

// A task without a table row gives 0, which is none of the types above, so getTaskCanGet and
// getTaskShowOrder both answer 0 for it.
int rowType(const dailyTaskData& task) {
    return task.row == nullptr ? 0 : task.row->type;
}

}  // namespace

// Keys 1 to 101 all start visible, and the hot-buy record gets its default image so that its
// readers have a full record before the first notice.
OthersManager::OthersManager() {
    for (int key = 1; key <= 101; ++key) othersListVisible[key] = true;
    resetHotBuyInfo();
}

void OthersManager::resetHotBuyInfo() {
    hotBuyInfo_.fill(0);
    // The command id goes in low byte first, filling the two leading bytes of the record.
    hotBuyInfo_[0] = static_cast<uint8_t>(kHotBuyDefaultId & 0xff);
    hotBuyInfo_[1] = static_cast<uint8_t>(kHotBuyDefaultId >> 8);
    std::fill(hotBuyInfo_.begin() + kHotBuyDefaultFillFrom, hotBuyInfo_.end(), kHotBuyDefaultFill);
}

// The offset is summed in 64 bits, so a huge offer number cannot wrap round and pass the bound
// check; an offer beyond the record is simply inactive.
bool OthersManager::isHotBuyActive(uint32_t offer) const {
    const uint64_t at = uint64_t(kHotBuyActiveAt) + offer;
    return at < kHotBuySize && hotBuyInfo_[at] != 0;
}

// Returns the end time that setHotBuyInfo wrote in place of the count-down, or 0 when the eight
// bytes would not lie wholly inside the record. The copy goes through memcpy because the offset
// need not be aligned for a 64-bit read.
uint64_t OthersManager::getHotBuyEnd(uint32_t offer) const {
    const uint64_t at = uint64_t(kHotBuyEndAt) + 8ull * offer;
    if (at + 8 > kHotBuySize) return 0;
    uint64_t end = 0;
    std::memcpy(&end, hotBuyInfo_.data() + at, sizeof end);
    return end;
}

// Clears only the active byte; the offer's end time stays readable through getHotBuyEnd.
void OthersManager::clearHotBuyActive(uint32_t offer) {
    const uint64_t at = uint64_t(kHotBuyActiveAt) + offer;
    if (at < kHotBuySize) hotBuyInfo_[at] = 0;
}

void OthersManager::set_newMagicBoxData(const NewMagicBoxData& data) {
    newMagicBoxData_.starttime = data.starttime;
    newMagicBoxData_.timelast = data.timelast;
    newMagicBoxData_.boxlist = data.boxlist;
}

// ---- meals

void OthersManager::setIsEatedByTime(uint64_t lastMeal) {
    // Zero stands for no meal taken, and has to be caught before the subtraction below.
    if (lastMeal == 0) {
        eatenThisMeal = false;
        return;
    }
    // The bound is strict: a meal exactly kMealWindow old no longer counts as eaten.
    eatenThisMeal = static_cast<uint64_t>(serverNow()) - lastMeal < kMealWindow;
}

bool OthersManager::timeIsAble() {
    return isMealHour(GameTime::getInstance()->getFormatTime().hour);
}

// Two windows of two hours each, 12:00 to 13:59 and 18:00 to 19:59.
bool OthersManager::isMealHour(uint32_t hour) {
    return hour == 12 || hour == 13 || hour == 18 || hour == 19;
}

// ---- activities

void OthersManager::setActivityOpen(int type, unsigned char open) {
    if (type == kIgnoredActivityType) return;
    // Only ever raised here: closing an activity does not lower it, and clear_data resets it.
    if (open != 0) anyActivityOpen = true;
    if (ui().exists(kPlayerBar)) FeatureScreenHooks::get().showActivityBtn();
    // Several rows may share the type, so the screens are refreshed once after the loop, and not
    // at all when a repeated notice changes nothing.
    bool changed = false;
    for (dailyTaskData& task : dailyTasks_) {
        if (rowType(task) == type && task.taskState != open) {
            task.taskState = open;
            changed = true;
        }
    }
    if (changed) refreshDailyTaskUI();
}

bool OthersManager::setGeneralActivityOnOff(const Cmd::stGeneralActivityOnOff* cmd, unsigned size) {
    if (cmd == nullptr) return false;
    Ret::stGeneralActivityOnOff reply;
    if (!reply.read(cmd, size)) return false;
    const uint32_t type = reply.type;
    const uint8_t open = reply.open;
    const uint64_t first = reply.first;
    const uint64_t second = reply.second;
    // The raw bytes are kept under the notice's own type, even for types below 3, which share one
    // task row further down, and for type 99, which setActivityOpen ignores.
    auto& copy = generalActivities_[type];
    std::memcpy(copy.data(), cmd, kActivityOnOffSize);
    // Types 0, 1 and 2 all drive the row of type 8, with the reward manager told which one it is.
    // Type 2 thus sets activityType to 2 and opens or closes row type 8, while type 12 goes to row
    // type 12 and also stores its two times.
    if (type < kGeneralActivityTypes) {
        RewardManager::getInstance()->activityType = type;
        setActivityOpen(kGeneralActivityTask, open);
    } else {
        setActivityOpen(static_cast<int>(type), open);
    }
    if (type == kExchangeEventType) activity12Times = {first, second};
    return true;
}

void OthersManager::showAnnounceComponent() {
    if (ConditionManager::isCanShowAnnounceUI(false))
        ui().show("ui_announcement_net_version", 1000, nullptr);
}

bool OthersManager::setHotBuyInfo(const Cmd::stNotifyHotBuyInfo* cmd, unsigned size) {
    if (cmd == nullptr) return false;
    Ret::stNotifyHotBuyInfo reply;
    if (!reply.read(cmd, size)) return false;
    // The record is kept as the bytes received, each count-down turned into its end time in
    // place: the hot-buy screen reads the record at its offsets (isHotBuyActive, getHotBuyEnd),
    // and before any notice it holds the default image, which is no received command.
    std::memcpy(hotBuyInfo_.data(), cmd, kHotBuySize);
    // Read once, so that all offers of a notice count from the same moment.
    const uint64_t now = serverNow();
    for (size_t offer = 0; offer < reply.countdowns.size(); ++offer) {
        // A zero count-down stays zero in the record, so getHotBuyEnd gives 0 rather than the
        // current time. Otherwise, a count-down of 3600 received at server time 1000 is stored as
        // 4600.
        if (reply.countdowns[offer] == 0) continue;
        // The offer's count-down is read where getHotBuyEnd later reads its end.
        const uint64_t end = reply.countdowns[offer] + now;
        std::memcpy(hotBuyInfo_.data() + kHotBuyEndAt + 8 * offer, &end, sizeof end);
    }
    return true;
}

void OthersManager::setSunShineItemInfo(uint32_t time, const msg::pack_sunshine_item& items) {
    refreshTime() = time;
    sunshineSlots_.clear();
    for (const msg::sunshine_item& item : items.sunshine_item_list())
        sunshineSlots_.push_back(SunShineSlot{item.sunshine_id(), item.is_buy(), item.type()});
}

void OthersManager::setNewUserRewardData(const void* bytes, uint32_t length) {
    // Parsed into a local list, so bytes that fail to parse leave the previous list and flag as
    // they were.
    msg::new_sign_award_data_list list;
    if (bytes == nullptr || !list.ParseFromArray(bytes, static_cast<int>(length))) {
        engine::log("[OthersManager::setNewUserRewardData]%u bytes do not parse", length);
        return;
    }
    newUserRewardFlag = true;
    newUserRewardList_.Swap(&list);
    // The badge is 0 or 1, not a count: the first day in state 1 settles it. Zero is sent too,
    // which takes an earlier badge back.
    int badge = 0;
    for (const msg::new_award_data& day : newUserRewardList_.itemlist()) {
        if (day.state() == 1) {
            badge = 1;
            break;
        }
    }
    if (ui().exists(kPlayerBar)) FeatureScreenHooks::get().updateOthersNum1(badge);
}

// ---- shop

std::pair<int, int> OthersManager::getAvailableBuyTimes(int goodsId) {
    const Table_shopsell* row = Table_Manager::getInstance()->getTable_shopsell(goodsId);
    // The pair is the times left and the VIP level needed; -1 with level 1 is the answer when the
    // row is missing or carries no limits.
    if (row == nullptr || row->vipLimits.empty()) return {-1, 1};
    MainCharacter* player = MainCharacter::getInstance();
    // Purchases are counted by the row's item id, not by the goods id that was passed in.
    const int bought =
        static_cast<int>(player->getUsedLimitNumByItemID(static_cast<uint32_t>(row->itemId)));
    return buyTimesFor(row->vipLimits, player->getCurrentVipLevel(), bought);
}

// Later entries override earlier ones, so the list must rise by VIP level. Take entries (level 0,
// count 0), (1, 2), (3, 5) and one purchase. Level 2 gives {1, 1}: the first entry sets needVip to
// 1, the second leaves 2 - 1. Level 3 gives {4, 1}. Level 4 passes the last entry and gives {-10,
// 1}. Level 0 keeps {-20, 1}.
std::pair<int, int> OthersManager::buyTimesFor(const std::string& vipLimits, int vipLevel,
                                               int bought) {
    int times = -1;
    int needVip = 1;
    if (vipLimits.empty()) return {times, needVip};
    if (vipLevel <= 0) times = -20;
    const std::vector<tablecell::VipLimit> limits = tablecell::VipLimit::parseList(vipLimits);
    for (size_t i = 0; i < limits.size(); ++i) {
        const tablecell::VipLimit& limit = limits[i];
        // A zero-count entry applies whatever the player's level is, and moves the needed level to
        // one above its own. The continue also skips the last-entry test, so a list ending in such
        // an entry does not yield -10.
        if (limit.count == 0) {
            times = -20;
            needVip = limit.vipLevel + 1;
            continue;
        }
        // Cut at 0 because negative results are codes (-1, -10, -20), and a player who bought more
        // than the limit must not produce one.
        if (vipLevel >= limit.vipLevel) times = std::max(limit.count - bought, 0);
        if (i + 1 == limits.size() && vipLevel > limit.vipLevel) times = -10;
    }
    return {times, needVip};
}

int OthersManager::getShopTotalPricce(int goodsId, int count) {
    const Table_shopsell* row = Table_Manager::getInstance()->getTable_shopsell(goodsId);
    if (row == nullptr || count <= 0) return 0;
    const int bought = static_cast<int>(
        MainCharacter::getInstance()->getUsedLimitNumByItemID(static_cast<uint32_t>(row->itemId)));
    return totalPriceFor(row->price, row->priceStep, row->priceCap, bought, count);
}

// Each unit costs step more than the one before, up to cap, starting from the purchases already
// made. With price 10, step 5, cap 18, one bought and three wanted, the units cost 15, 18 and 18,
// in total 51.
int OthersManager::totalPriceFor(int price, int step, int cap, int bought, int count) {
    if (count <= 0) return 0;
    // Summed wide so that large table values cannot overflow; the total is cut to the
    // range of the result.
    int64_t unit = static_cast<int64_t>(price) + static_cast<int64_t>(step) * bought;
    int64_t total = 0;
    for (int n = 0; n < count; ++n) {
        if (unit > cap) unit = cap;
        total += unit;
        unit += step;
    }
    total = std::clamp<int64_t>(total, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max());
    return static_cast<int>(total);
}

bool OthersManager::isDiscount(int goodsId) const {
    auto found = discountInfo_.goods.find(static_cast<uint32_t>(goodsId));
    // A stored discount of 100 means full price, so it does not count as a discount.
    return found != discountInfo_.goods.end() && found->second.discount() != 100;
}

int64_t OthersManager::discountedPrice(int itemId, int64_t price) const {
    if (!discountOpen || !isDiscount(itemId)) return price;
    auto found = discountInfo_.goods.find(static_cast<uint32_t>(itemId));
    const int64_t percent = found != discountInfo_.goods.end() ? found->second.discount() : 100;
    // Multiplied before dividing to keep precision; the remainder is dropped, so 85 percent of 99
    // gives 84.
    return percent * price / 100;
}

// ---- daily tasks

const Table_dailytask* OthersManager::getDailyTaskBase(int taskId) const {
    return Table_Manager::getInstance()->getTable_dailytask(taskId);
}

// Rebuilds the list from the table, which drops the counts and states received so far and
// invalidates pointers handed out by getDailyTask and getShowDailyTaskList.
void OthersManager::loadDailyTaskList() {
    dailyTasks_.clear();
    dailyTaskById_.clear();
    for (const Table_dailytask* row : Table_Manager::getInstance()->getTable_dailytaskList()) {
        dailyTaskData task;
        task.taskId = static_cast<uint32_t>(row->id);
        task.row = row;
        dailyTasks_.push_back(task);
        // The map keeps positions, not pointers, since the vector may move its elements as it
        // grows. If an id occurs twice, lookups find the later row.
        dailyTaskById_[task.taskId] = dailyTasks_.size() - 1;
    }
}

dailyTaskData* OthersManager::getDailyTask(uint32_t taskId) {
    auto found = dailyTaskById_.find(taskId);
    return found == dailyTaskById_.end() ? nullptr : &dailyTasks_[found->second];
}

void OthersManager::setDailyTaskData(const msg::daily_task_info_list& list) {
    if (list.tasklist_size() == 0) return;
    bool changed = false;
    for (const msg::daily_task_info& info : list.tasklist()) {
        dailyTaskData* task = getDailyTask(info.taskid());
        if (task == nullptr) continue;
        const int type = rowType(*task);
        // Only types 99 and 31 take their state from this list; the state of other rows is set
        // through setActivityOpen.
        if (type != kServerTask && type != kStoreTask) continue;
        const int count = static_cast<int>(info.finish_counter());
        const uint8_t state = static_cast<uint8_t>(info.finished() & 0xff);
        if (count != task->finishCount || state != task->taskState) changed = true;
        task->finishCount = count;
        task->taskState = state;
        engine::log("dailytask: taksid=%d, finish_count=%d, finished=%d",
                    static_cast<int>(info.taskid()), count, static_cast<int>(info.finished()));
    }
    if (changed) refreshDailyTaskUI();
}

std::vector<dailyTaskData*> OthersManager::getShowDailyTaskList() {
    std::vector<dailyTaskData*> shown;
    for (dailyTaskData& task : dailyTasks_) {
        if (rowType(task) == kStoreTask) continue;
        // The hiding state is set per row: with hideState 0 a task shows once its state is
        // nonzero, with hideState 1 it shows while its state is anything but 1. A task without a
        // row is treated as hideState 0.
        const uint8_t hidden = task.row == nullptr ? 0 : static_cast<uint8_t>(task.row->hideState);
        if (task.taskState == hidden) continue;
        shown.push_back(&task);
    }
    return shown;
}

// Gives 1 when the task has something to collect, else 0, so that dailyTaskTimer can add the
// results up. Types not listed, the store task among them, give 0.
int OthersManager::getTaskCanGet(const dailyTaskData* task) {
    if (task == nullptr) return 0;
    switch (rowType(*task)) {
        case kMealTask:
            if (eatenThisMeal) return 0;
            return timeIsAble() ? 1 : 0;
        case kCardDrawTask:
            return cardDrawFree ? 1 : 0;
        case kGeneralActivityTask:
            return RewardManager::getInstance()->getcanget() ? 1 : 0;
        case kSignInTask:
            if (!dailySignGet) return 0;
            return dailySigned == 0 ? 1 : 0;
        case kServerTask:
            return task->taskState == 1 ? 1 : 0;
        default:
            return 0;
    }
}

int OthersManager::getTaskShowOrder(const dailyTaskData* task) {
    if (task == nullptr) return 0;
    const int type = rowType(*task);
    const bool activityEntry =
        type == 7 || type == 8 || (type >= 11 && type <= 18) || type == 22 || type == 100;
    // These entries are ranked by their open state, not by what can be collected: a card-draw task
    // in state 1 ranks 1 even when cardDrawFree is false.
    if (activityEntry) return task->taskState == 1 ? 1 : 0;
    return getTaskCanGet(task);
}

void OthersManager::dailyTaskTimer() {
    if (ORVConfig::instance()->getQarConfigData().openactivity == 0) return;
    int collectable = 0;
    // Counts over all loaded tasks, including those getShowDailyTaskList leaves out.
    for (const dailyTaskData& task : dailyTasks_) collectable += getTaskCanGet(&task);
    if (ui().exists(kPlayerBar)) FeatureScreenHooks::get().updateOthersNum(collectable);
}

void OthersManager::refreshDailyTaskUI() {
    if (ui().isShow("ui_otherlist2")) ui().update("ui_otherlist2");
    if (ui().exists(kPlayerBar)) ui().update(kPlayerBar);
}

// ---- the tick

void OthersManager::timer() {
    shopFreeTimeColdDown();
    taskTimeColdDown();
    // Recounted on each tick because a meal window opens and closes with the clock, without any
    // notice that would trigger a refresh.
    dailyTaskTimer();
    checkPayCount();
    showHotBuyTimer();
}

void OthersManager::shopFreeTimeColdDown() {
    if (ui().isShow("ui_summon")) FeatureScreenHooks::get().showFreeColdDownTime();
}

void OthersManager::taskTimeColdDown() {
    if (ui().isShow("ui_task")) FeatureScreenHooks::get().taskColdDown();
}

void OthersManager::showHotBuyTimer() {
    if (ui().isShow("ui_hot_buy")) FeatureScreenHooks::get().showHotBuyTimer();
}

// The daily-task list and the hot-buy record are not touched here; loadDailyTaskList and
// resetHotBuyInfo renew those.
void OthersManager::clear_data() {
    eatenThisMeal = false;
    angelScreenFlag = false;
    anyActivityOpen = false;
    heroGotVec_.Clear();
    serverOpenCharge_.Clear();
    baoZiPuData_.Clear();
    forgetGiftCard();
}

void OthersManager::forgetGiftCard() {
    // Overwritten before they are emptied, so the freed bytes no longer hold them.
    for (std::string* secret : {&jdCardNumber, &jdCardPassword}) {
        // The volatile pointer keeps the compiler from dropping writes to a buffer that is not
        // read again. The loop must come before clear(), which sets the size to 0 and would leave
        // nothing to overwrite.
        volatile char* bytes = secret->data();
        for (size_t i = 0; i < secret->size(); ++i) bytes[i] = 0;
        secret->clear();
        secret->shrink_to_fit();
    }
}

// The activity store: meal times, activity notices and the daily-task entries they switch,
// the collect test, the one-second tick, hot-buy end times, and the shop's VIP limits,
// rising prices and discounts against fixture rows of the shop and daily-task tables.
#include "manager/features/othersmanager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/orvconfig.h"
#include "featurefakes.h"
#include "featuretables.h"
#include "manager/features/rewardmanager.h"
#include "manager/player/maincharacter.h"
#include "net/cmdid.h"
#include "net/cmdwriter.h"
#include "net/gametime.h"
#include "scriptlines.h"

namespace {

// Sets the server clock to `time` as the server-time command does.
void setServerTime(uint32_t time) {
    // The packet is 10 bytes: two leading bytes of 2 and 1, then the 32-bit time at offset 6, so
    // it ends exactly with the time.
    const auto cmd = CmdWriter(10).u8(0, 2).u8(1, 1).u32(6, time).take();
    // A failed ASSERT returns from this helper only, not from the test that called it, so the
    // caller runs on with the old clock and its own checks may fail as well.
    ASSERT_TRUE(
        GameTime::getInstance()->setGameTime(cmd.data(), static_cast<uint32_t>(cmd.size())));
}

// A server time whose local hour is `hour`, on the current day.
uint32_t atLocalHour(int hour) {
    // The date is taken from the host's clock and only the time of day is replaced, which gives
    // half past the wanted hour.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hour;
    local.tm_min = 30;
    local.tm_sec = 0;
    // mktime undoes localtime, so the host's time zone cancels out and 12 means 12:30 local time
    // wherever the tests run.
    return static_cast<uint32_t>(std::mktime(&local));
}

// Lays out one on/off notice: the type at offset 6, the open flag at 8, and two 64-bit values at 9
// and 17, which end at byte 25. Neither value is aligned, so the offsets must be kept as they are
// and not rounded to multiples of eight.
std::vector<uint8_t> onOff(uint16_t type, uint8_t open, uint64_t first = 0, uint64_t second = 0) {
    return CmdWriter(OthersManager::kActivityOnOffSize)
        .u16(0, Cmd::Id::stGeneralActivityOnOff)
        .u16(6, type)
        .u8(8, open)
        .u64(9, first)
        .u64(17, second)
        .take();
}

// The handler gets the raw bytes viewed as the command struct, plus their real size. Only that
// size tells it that a notice is too short.
bool receiveOnOff(OthersManager& manager, const std::vector<uint8_t>& cmd) {
    return manager.setGeneralActivityOnOff(
        reinterpret_cast<const Cmd::stGeneralActivityOnOff*>(cmd.data()),
        static_cast<unsigned>(cmd.size()));
}

// Each test gets a new manager and new fakes, but RewardManager, MainCharacter, GameTime and
// ORVConfig are singletons that live on between tests. A test that changes one of them in a way
// another test could notice has to put it back or rely on SetUp.
class OthersManagerTest : public ::testing::Test {
protected:
    // The tables are loaded before the manager builds its daily-task list. RewardManager is
    // cleared because the collect test and the general notice leave values in it that the next
    // test would inherit.
    void SetUp() override {
        managertest::loadFeatureTables();
        manager.loadDailyTaskList();
        RewardManager::getInstance()->clear_data();
    }
    // Dereferences the entry without a check, so use it only for ids that are in the daily-task
    // list, such as 811 to 817.
    int state(uint32_t taskId) { return manager.getDailyTask(taskId)->taskState; }

    // Declared before the manager so that the fakes are constructed first and destroyed last, and
    // so are there for the manager's whole life.
    managertest::FeatureFakes fakes;
    OthersManager manager;
};

}  // namespace

TEST_F(OthersManagerTest, AMealCountsForTwoHoursAndNotFromTheFuture) {
    const uint32_t now = 1700000000;
    setServerTime(now);
    struct Case {
        uint64_t lastMeal;
        bool eaten;
    };
    // The window is open at its far end: a meal 7000 seconds ago still counts, one exactly 7200
    // seconds ago does not. A time 600 seconds ahead would give a huge age or a negative one,
    // depending on the type, and must read as not eaten. Zero lies far outside the window.
    for (const Case& c : {Case{now, true}, Case{now - 7000, true}, Case{now - 7200, false},
                          Case{now + 600, false}, Case{0, false}}) {
        // Seeding the flag with the opposite of the expected value proves that the call writes it
        // in both directions; a call that only ever set it to true would fail here.
        manager.eatenThisMeal = !c.eaten;
        manager.setIsEatedByTime(c.lastMeal);
        EXPECT_EQ(manager.eatenThisMeal, c.eaten) << c.lastMeal;
    }
}

TEST_F(OthersManagerTest, MealHoursAreNoonToTwoAndSixToEight) {
    struct Case {
        uint32_t hour;
        bool able;
    };
    // Both ranges include their first hour and exclude their last, so 12 and 13 pass while 14 does
    // not, and 18 and 19 pass while 20 does not.
    for (const Case& c :
         {Case{11, false}, Case{12, true}, Case{13, true}, Case{14, false}, Case{17, false},
          Case{18, true}, Case{19, true}, Case{20, false}, Case{0, false}}) {
        EXPECT_EQ(OthersManager::isMealHour(c.hour), c.able) << c.hour;
    }
    // isMealHour is given its hour, whereas timeIsAble takes it from the server clock. 12:30 and
    // 15:30 check that link once for each outcome.
    setServerTime(atLocalHour(12));
    EXPECT_TRUE(manager.timeIsAble());
    setServerTime(atLocalHour(15));
    EXPECT_FALSE(manager.timeIsAble());
}

// A limit text is a list of level:count entries joined by underscores. With "0:5_3:10", level 1
// falls under the entry for 0 and has 5 - 2 = 3 purchases left, while level 3 reaches the second
// entry and has 10 - 2 = 8.
TEST_F(OthersManagerTest, VipLimitsFollowTheEntriesInOrder) {
    struct Case {
        const char* limits;
        int vip, bought, times, needVip;
    };
    // Negative results are codes, not counts: -1 for an empty text, -10 for a level above the last
    // entry, -20 when the entry allows 0 or the level lies below the first entry. Having bought
    // more than allowed, 9 of 5, gives 0 and not -4, so it can't be mistaken for a code.
    for (const Case& c :
         {Case{"0:5_3:10", 1, 2, 3, 1}, Case{"0:5_3:10", 3, 2, 8, 1},
          Case{"0:5_3:10", 4, 2, -10, 1}, Case{"0:5_3:10", 0, 2, 3, 1},
          Case{"0:5_3:10", 1, 9, 0, 1}, Case{"0:0_2:5", 1, 0, -20, 1}, Case{"0:0_2:5", 2, 1, 4, 1},
          Case{"", 5, 0, -1, 1}, Case{"1:5", 0, 0, -20, 1}}) {
        const auto [times, needVip] = OthersManager::buyTimesFor(c.limits, c.vip, c.bought);
        EXPECT_EQ(times, c.times) << c.limits << " vip " << c.vip << " bought " << c.bought;
        EXPECT_EQ(needVip, c.needVip) << c.limits << " vip " << c.vip;
    }
    // Goods without limits and goods without a row give the same pair, so a caller can't tell the
    // two apart from this result.
    EXPECT_EQ(manager.getAvailableBuyTimes(803), std::make_pair(-1, 1));  // no limits
    EXPECT_EQ(manager.getAvailableBuyTimes(799), std::make_pair(-1, 1));  // no row
}

TEST_F(OthersManagerTest, RisingPricesMatchTheUnitByUnitSum) {
    // The expected totals come from a script, not from C++ code, so a mistake in totalPriceFor
    // isn't repeated in the numbers it is checked against.
    const std::vector<std::string> lines = managertest::scriptLines("shop_prices.py", {});
    // Without this check a script that printed nothing would let the loop run zero times and the
    // test pass.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        int price, step, cap, bought, count, total;
        // Each line holds five inputs and the expected total, in this order. A line with fewer
        // numbers stops the test before unset values are compared.
        ASSERT_TRUE(fields >> price >> step >> cap >> bought >> count >> total) << line;
        EXPECT_EQ(OthersManager::totalPriceFor(price, step, cap, bought, count), total) << line;
    }
}

TEST_F(OthersManagerTest, TheShopsTotalCountsWhatWasBoughtBefore) {
    msg::shop_buy_limit limits;
    msg::buy_limit_cell* cell = limits.add_buylimit();
    cell->set_itemid(5001);  // the item of goods 801
    // One unit is already bought, so the sum starts at the second unit's price.
    cell->set_limitnum(1);
    MainCharacter::getInstance()->setShopBuyLimit(limits);
    // The three units cost 15, 20 and 20: the price rises once more and then holds at its cap.
    // Ignoring the earlier purchase would start the sum one unit too early.
    EXPECT_EQ(manager.getShopTotalPricce(801, 3), 15 + 20 + 20);
    // A count of zero and goods without a row both cost 0 and raise no error.
    EXPECT_EQ(manager.getShopTotalPricce(801, 0), 0);
    EXPECT_EQ(manager.getShopTotalPricce(799, 2), 0);
    // The purchase record sits in a singleton, so it is emptied here; otherwise later tests would
    // price goods 801 as partly bought.
    MainCharacter::getInstance()->setShopBuyLimit(msg::shop_buy_limit());
}

// The discount list of goods 1 at 100 percent and goods 2 at 80.
std::map<uint32_t, massive::disc_goods_data> fullAndCut() {
    massive::disc_goods_data full, cut;
    full.set_id(1);
    full.set_discount(100);
    cut.set_id(2);
    cut.set_discount(80);
    // The map key repeats the id inside the record.
    return {{1, full}, {2, cut}};
}

TEST_F(OthersManagerTest, ADiscountOf100IsNoDiscount) {
    manager.getDiscountInfo().goods = fullAndCut();
    // Goods 1 is in the list but at the full 100 percent, and goods 3 isn't in it at all; both
    // count as undiscounted. Being listed is therefore not enough.
    EXPECT_FALSE(manager.isDiscount(1));
    EXPECT_TRUE(manager.isDiscount(2));
    EXPECT_FALSE(manager.isDiscount(3));
}

TEST_F(OthersManagerTest, TheDiscountedPriceTruncatesOnlyWhileTheDiscountRuns) {
    manager.getDiscountInfo().goods = fullAndCut();
    // The list is already filled while the switch is off, so the full price of 999 shows that the
    // switch decides and not the list alone.
    manager.discountOpen = false;
    EXPECT_EQ(manager.discountedPrice(2, 999), 999);
    manager.discountOpen = true;
    // 80 x 999 / 100 = 799.2, truncated.
    EXPECT_EQ(manager.discountedPrice(2, 999), 799);
    // With the switch on, an entry of 100 and a missing entry both leave the price as it was.
    EXPECT_EQ(manager.discountedPrice(1, 999), 999);
    EXPECT_EQ(manager.discountedPrice(3, 999), 999);
    manager.discountOpen = false;
}

TEST_F(OthersManagerTest, HotBuyCountDownsBecomeEndTimesAndZeroStaysZero) {
    // Bound by reference, so the checks further down see what the notice writes; a copy would go
    // on showing this first image.
    const auto& info = manager.getHotBuyInfo();
    // The image before the first notice.
    EXPECT_EQ(info[0] | info[1] << 8, 10225);
    // Bytes 2 to 26 start as 0 and everything from 27 to the end as 9, so the initial end-time
    // fields aren't zero until a notice has been received.
    for (size_t at = 2; at < info.size(); ++at) EXPECT_EQ(info[at], at >= 27 ? 9 : 0) << at;

    const uint32_t now = 1700000000;
    setServerTime(now);
    // Five bytes more than the layout are still accepted, so only a notice that is too short is
    // refused.
    auto cmd = CmdWriter(OthersManager::kHotBuySize + 5)
                   .u16(0, Cmd::Id::stNotifyHotBuyInfo)
                   .u8(6, 1)
                   .u64(91, 0)
                   .u64(99, 3600)
                   .u64(115, 60)
                   .take();
    ASSERT_TRUE(manager.setHotBuyInfo(reinterpret_cast<const Cmd::stNotifyHotBuyInfo*>(cmd.data()),
                                      static_cast<unsigned>(cmd.size())));
    // Rebuilds a 64-bit value from its bytes, the highest one first, because the image is
    // little-endian. Going byte by byte also avoids an unaligned read at offsets such as 91.
    auto at = [&](uint32_t offset) {
        uint64_t value = 0;
        for (int i = 7; i >= 0; --i) value = value << 8 | info[offset + i];
        return value;
    };
    // A count-down of 0 must not become the current time, which would look like a sale ending
    // right now.
    EXPECT_EQ(at(91), 0u);
    // 3600 seconds from 1700000000 should give 1700003600. The two seconds of slack allow for the
    // server clock moving on between setting it and handling the notice.
    EXPECT_GE(at(99), uint64_t{now} + 3600);
    EXPECT_LE(at(99), uint64_t{now} + 3602);
    EXPECT_EQ(at(107), 0u);
    EXPECT_GE(at(115), uint64_t{now} + 60);
    EXPECT_EQ(info[6], 1);

    // A notice shorter than its layout is refused whole.
    cmd.resize(OthersManager::kHotBuySize - 1);
    // The byte changes from 1 to 2 so that even a partial copy of the refused notice would show up
    // in the image.
    cmd[6] = 2;
    EXPECT_FALSE(manager.setHotBuyInfo(reinterpret_cast<const Cmd::stNotifyHotBuyInfo*>(cmd.data()),
                                       static_cast<unsigned>(cmd.size())));
    EXPECT_EQ(info[6], 1);
}

TEST_F(OthersManagerTest, ActivityType99ChangesNothing) {
    // The player bar has to exist for a refresh to be recorded; otherwise the empty call list
    // below would prove little.
    fakes.ui.existing.insert("ui_playerInfo");
    manager.setActivityOpen(99, 1);
    EXPECT_FALSE(manager.anyActivityOpen);
    // Entry 812 is itself of type 99, so it is the one that would switch if this type were handled
    // like the others.
    EXPECT_EQ(state(812), 0);
    EXPECT_TRUE(fakes.screens.calls.empty());
}

TEST_F(OthersManagerTest, ClosingAnOpenedActivityLeavesSomeActivityOpen) {
    fakes.ui.existing.insert("ui_playerInfo");
    // Type 11 belongs to entry 815, whose state takes the value passed in.
    manager.setActivityOpen(11, 1);
    EXPECT_TRUE(manager.anyActivityOpen);
    EXPECT_EQ(state(815), 1);
    manager.setActivityOpen(11, 0);
    // The flag is set by an opening and isn't taken back by the closing, even with the entry at 0
    // again. clear_data is what resets it.
    EXPECT_TRUE(manager.anyActivityOpen);
    EXPECT_EQ(state(815), 0);
    EXPECT_EQ(fakes.screens.calls,
              (std::vector<std::string>{"showActivityBtn", "showActivityBtn"}));
    // Each change refreshed the player bar; the activity list is not shown.
    EXPECT_EQ(fakes.ui.updates, (std::vector<std::string>{"ui_playerInfo", "ui_playerInfo"}));
    manager.setActivityOpen(11, 0);  // no entry changes: no refresh
    EXPECT_EQ(fakes.ui.updates.size(), 2u);
}

TEST_F(OthersManagerTest, TheGeneralNoticeSwitchesTypesZeroToTwoAsActivity8) {
    ASSERT_TRUE(receiveOnOff(manager, onOff(1, 1)));
    // RewardManager keeps the notice's own type, 1, while the daily-task entry that switches, 814,
    // is the one for activity 8.
    EXPECT_EQ(RewardManager::getInstance()->activityType, 1u);
    EXPECT_EQ(state(814), 1);
    // Type 12 carries two 64-bit values, which are stored unchanged and in order.
    ASSERT_TRUE(receiveOnOff(manager, onOff(12, 1, 1000, 86400)));
    EXPECT_EQ(manager.activity12Times[0], 1000u);
    EXPECT_EQ(manager.activity12Times[1], 86400u);
    ASSERT_TRUE(receiveOnOff(manager, onOff(1, 0)));
    EXPECT_EQ(state(814), 0);
    // Notices are kept as raw bytes under their type, so a second notice of type 1 overwrites the
    // first and the count stays 1.
    ASSERT_EQ(manager.getGeneralActivities().count(1), 1u);
    EXPECT_EQ(manager.getGeneralActivities().at(1)[8], 0);  // the later notice replaced it
    // Byte 9 is the lowest byte of the first value: 1000 & 0xff = 232.
    EXPECT_EQ(manager.getGeneralActivities().at(12)[9], 1000 & 0xff);

    // One byte short, 24 instead of 25, is enough for refusal, and nothing may be stored under
    // type 5.
    auto shortCmd = onOff(5, 1);
    shortCmd.pop_back();
    EXPECT_FALSE(receiveOnOff(manager, shortCmd));
    EXPECT_EQ(manager.getGeneralActivities().count(5), 0u);
}

TEST_F(OthersManagerTest, TheServerCountsOnlyReachServerAndStoreTasks) {
    fakes.ui.visible.insert("ui_otherlist2");
    msg::daily_task_info_list list;
    // Four cases in one list: 812 is a server task, 813 a store task, 811 a meal entry that must
    // ignore server counts, and 999 has no entry and must be skipped.
    for (auto [id, count, finished] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{
             {812, 3, 0x101}, {813, 1, 1}, {811, 5, 1}, {999, 1, 1}}) {
        msg::daily_task_info* info = list.add_tasklist();
        info->set_taskid(id);
        info->set_finish_counter(count);
        info->set_finished(finished);
    }
    manager.setDailyTaskData(list);
    EXPECT_EQ(manager.getDailyTask(812)->finishCount, 3);
    // 0x101 would be 257 if it were taken whole; only its low byte, 1, becomes the state.
    EXPECT_EQ(state(812), 1);  // the low byte of finished
    EXPECT_EQ(state(813), 1);
    EXPECT_EQ(manager.getDailyTask(811)->finishCount, 0);
    // Two entries changed, but the list screen is refreshed once for the whole message.
    EXPECT_EQ(fakes.ui.updates, std::vector<std::string>{"ui_otherlist2"});
    manager.setDailyTaskData(list);  // nothing changes: no refresh
    manager.setDailyTaskData(msg::daily_task_info_list());
    EXPECT_EQ(fakes.ui.updates.size(), 1u);
}

TEST_F(OthersManagerTest, TheShownTasksLeaveOutStoreTasksAndHiddenStates) {
    // Type 99 switches nothing, so the list that follows still shows the initial states.
    manager.setActivityOpen(99, 1);
    std::vector<uint32_t> shown;
    for (const dailyTaskData* task : manager.getShowDailyTaskList()) shown.push_back(task->taskId);
    // 813 is a store task; 815 has state 0 and hideState 0.
    EXPECT_EQ(shown, (std::vector<uint32_t>{811, 812, 814, 816, 817}));
    manager.setActivityOpen(11, 1);
    // The second argument is stored as the state itself and isn't limited to 0 and 1. An entry is
    // hidden when its state equals its hideState, so 811 drops out at 9, while 815 appears because
    // its state 1 now differs from 0.
    manager.setActivityOpen(6, 9);  // 811's state becomes its hideState 9
    shown.clear();
    for (const dailyTaskData* task : manager.getShowDailyTaskList()) shown.push_back(task->taskId);
    EXPECT_EQ(shown, (std::vector<uint32_t>{812, 814, 815, 816, 817}));
}

TEST_F(OthersManagerTest, TheCollectTestFollowsEachTaskType) {
    // The meal entry needs both a meal hour and no meal eaten. The three checks fail each
    // condition in turn: first eaten at 12:30, then not eaten at 15:30.
    setServerTime(atLocalHour(12));
    manager.eatenThisMeal = false;
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(811)), 1);
    manager.eatenThisMeal = true;
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(811)), 0);
    manager.eatenThisMeal = false;
    setServerTime(atLocalHour(15));
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(811)), 0);

    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(817)), 0);
    manager.cardDrawFree = true;
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(817)), 1);

    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(814)), 0);
    // Entry 814 takes its answer from RewardManager, not from its own state.
    RewardManager::getInstance()->canGet = true;
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(814)), 1);

    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(816)), 0);
    manager.setDailySignGet(true);
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(816)), 1);
    // Signing ends the reward even though the get flag is still set, so both values have to be
    // looked at.
    manager.dailySigned = 1;
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(816)), 0);

    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(812)), 0);
    // Entry 812 has no condition of its own: its state, normally sent by the server, decides.
    manager.getDailyTask(812)->taskState = 1;
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(812)), 1);
    EXPECT_EQ(manager.getTaskCanGet(manager.getDailyTask(815)), 0);  // type 11
    EXPECT_EQ(manager.getTaskCanGet(nullptr), 0);
}

TEST_F(OthersManagerTest, ActivityEntriesAreOrderedByTheirOpenFlag) {
    // The free draw makes the collect test of 817 pass, yet its order stays 0 until activity 7
    // opens. That separates the open flag from the collect test.
    manager.cardDrawFree = true;
    EXPECT_EQ(manager.getTaskShowOrder(manager.getDailyTask(817)), 0);  // type 7, state 0
    manager.setActivityOpen(7, 1);
    EXPECT_EQ(manager.getTaskShowOrder(manager.getDailyTask(817)), 1);
    manager.setActivityOpen(11, 1);
    EXPECT_EQ(manager.getTaskShowOrder(manager.getDailyTask(815)), 1);
    // Type 99 can't be opened as an activity, so its order has to come from the collect test,
    // which a state of 1 satisfies.
    manager.getDailyTask(812)->taskState = 1;
    EXPECT_EQ(manager.getTaskShowOrder(manager.getDailyTask(812)), 1);  // type 99: collect test
    EXPECT_EQ(manager.getTaskShowOrder(nullptr), 0);
}

TEST_F(OthersManagerTest, TheTickRunsTheCountDownsOfShownScreensInOrder) {
    // A reference to the shared configuration, which is why the old switch value is saved here and
    // written back at the end.
    QarConfigData& config = ORVConfig::instance()->getQarConfigData();
    const int32_t saved = config.openactivity;
    config.openactivity = 1;
    fakes.ui.visible = {"ui_summon", "ui_task", "ui_hot_buy", "ui_playerInfo"};
    manager.cardDrawFree = true;
    manager.eatenThisMeal = true;  // the meal entry does not count whatever the hour
    manager.getDailyTask(812)->taskState = 1;
    manager.timer();
    // The badge shows 2 because two entries can be collected: 812 through its state and 817
    // through the free draw. The order of the calls is part of what is checked.
    EXPECT_EQ(fakes.screens.calls,
              (std::vector<std::string>{"showFreeColdDownTime", "taskColdDown", "updateOthersNum 2",
                                        "showHotBuyTimer"}));
    // The activity switch off stops the badge.
    config.openactivity = 0;
    fakes.screens.calls.clear();
    // Called directly, so that an empty call list can only come from the badge step and not from
    // the other count-downs.
    manager.dailyTaskTimer();
    EXPECT_TRUE(fakes.screens.calls.empty());
    config.openactivity = saved;
}

TEST_F(OthersManagerTest, NewUserRewardsSetTheBadgeWhenADayCanBeTaken) {
    fakes.ui.existing.insert("ui_playerInfo");
    // State 1 marks a day that can be taken. The first list has two such days and still gives 1,
    // so the badge is a flag and not a count.
    for (auto [states, badge] : std::vector<std::pair<std::vector<uint32_t>, int>>{
             {{0, 2, 1, 1}, 1}, {{0, 2}, 0}, {{}, 0}}) {
        msg::new_sign_award_data_list list;
        for (uint32_t s : states) list.add_itemlist()->set_state(s);
        const std::string bytes = list.SerializeAsString();
        fakes.screens.calls.clear();
        manager.setNewUserRewardData(bytes.data(), static_cast<uint32_t>(bytes.size()));
        // The flag tells that a list has arrived, not that it holds anything: it is set for the
        // empty list too.
        EXPECT_TRUE(manager.newUserRewardFlag);
        EXPECT_EQ(manager.getNewUserRewardList().itemlist_size(), static_cast<int>(states.size()));
        EXPECT_EQ(fakes.screens.calls,
                  std::vector<std::string>{"updateOthersNum1 " + std::to_string(badge)});
    }
    fakes.screens.calls.clear();
    // Both bytes announce a further byte that never comes, so the message can't be parsed and the
    // badge must not be touched.
    manager.setNewUserRewardData("\xff\xff", 2);
    EXPECT_TRUE(fakes.screens.calls.empty());
}

TEST_F(OthersManagerTest, SunshineGoodsAreRefilledWithTheirRefreshTime) {
    msg::pack_sunshine_item items;
    for (uint32_t id : {4u, 5u}) {
        msg::sunshine_item* item = items.add_sunshine_item_list();
        item->set_sunshine_id(id);
        item->set_type(id - 3);
    }
    manager.setSunShineItemInfo(123, items);
    // The same two items arrive again with a later time. The slots are refilled and not appended
    // to, so there are 2 and not 4, and 456 replaces 123.
    manager.setSunShineItemInfo(456, items);
    EXPECT_EQ(manager.baoZiPuValues[3], 456u);
    ASSERT_EQ(manager.getSunShineSlots().size(), 2u);
    EXPECT_EQ(manager.getSunShineSlots()[1].sunshine_id, 5u);
    EXPECT_EQ(manager.getSunShineSlots()[1].type, 2u);
}

TEST_F(OthersManagerTest, TheClearResetsItsFlagsAndThreeRecordsOnly) {
    EXPECT_EQ(manager.othersListVisible.size(), 101u);
    EXPECT_TRUE(manager.othersListVisible.at(1) && manager.othersListVisible.at(101));
    // Everything is set to something other than its cleared value first, so the checks after the
    // clear can't pass by default.
    manager.eatenThisMeal = manager.angelScreenFlag = manager.anyActivityOpen = true;
    manager.discountOpen = true;
    manager.getHeroGotVec().add_dwvec(3);
    manager.getBaoZiPuData().add_list();
    manager.getServerOpenCharge().Clear();
    manager.getMagicBoxData().starttime = 9;
    manager.clear_data();
    EXPECT_FALSE(manager.eatenThisMeal || manager.angelScreenFlag || manager.anyActivityOpen);
    EXPECT_EQ(manager.getHeroGotVec().dwvec_size(), 0);
    EXPECT_EQ(manager.getBaoZiPuData().list_size(), 0);
    // The discount switch and the magic box data survive the clear, so code that relies on
    // clear_data must not expect them to be reset.
    EXPECT_TRUE(manager.discountOpen);
    EXPECT_EQ(manager.getMagicBoxData().starttime, 9u);
}

TEST_F(OthersManagerTest, TheGiftCardIsForgottenAtTheGlobalClearAndOnItsOwn) {
    // A number long enough to live outside the string object, a password that fits in it.
    for (bool onItsOwn : {false, true}) {
        // Both texts are filled again in each round because the round before has emptied them.
        manager.jdCardNumber = std::string(40, '7');
        manager.jdCardPassword = "PW-1234";
        manager.chargeRewardListIndex = 2;
        manager.chargeRewardDayIndex = 3;
        if (onItsOwn)
            manager.forgetGiftCard();
        else
            manager.clear_data();
        EXPECT_EQ(manager.jdCardNumber, "") << onItsOwn;
        EXPECT_EQ(manager.jdCardPassword, "") << onItsOwn;
        // The selection of the rebate day is no secret and stays.
        EXPECT_EQ(manager.chargeRewardListIndex, 2u);
        EXPECT_EQ(manager.chargeRewardDayIndex, 3u);
    }
}

TEST_F(OthersManagerTest, TheNetAnnouncementIsShownOnlyOutsideABattleFlow) {
    MainCharacter* player = MainCharacter::getInstance();
    // The level belongs to the shared player, so it is saved here and restored in the last line.
    const uint32_t savedLevel = player->getPlayerBaseInfo().level;
    player->getPlayerBaseInfo().level = 100000;  // above any level limit
    // The level is high enough in both halves, so the user status alone decides whether the
    // announcement appears.
    player->setUserStatus(USER_STATUS_BATTLE);
    manager.showAnnounceComponent();
    EXPECT_TRUE(fakes.ui.shown.empty());
    player->setUserStatus(USER_STATUS_NORMAL);
    manager.showAnnounceComponent();
    EXPECT_EQ(fakes.ui.shown, std::vector<std::string>{"ui_announcement_net_version@1000"});
    player->getPlayerBaseInfo().level = savedLevel;
}

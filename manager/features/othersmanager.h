// The process-wide store of what the client keeps about the timed activities and the small
// features around the main game: the activity replies, the server-opening, exchange-event,
// sunshine, sign-in, card-drawing and hot-buy state, the daily-task list with the collect
// test of each entry, the VIP buy limits, rising prices and discounts of shop goods, and a
// few values screens keep between two openings. The feature handlers write its records, the
// screens read them. Its one-second tick drives the count-downs of open screens, the player
// bar's daily-task badge and the clearing of a finished payment's result. It also opens the
// platform's pay view and the share menu. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "manager/features/othersrecords.h"
#include "net/cmdtypes.h"
#include "platform/c2dxsharesdk.h"
#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class Table_dailytask;

class OthersManager : public Qar::Singleton<OthersManager> {
public:
    // The hot-buy notice and the general on/off notice are kept whole.
    static constexpr uint32_t kHotBuySize = 187;
    static constexpr uint32_t kActivityOnOffSize = 25;
    // A meal counts as this meal's within this many seconds.
    static constexpr uint64_t kMealWindow = 7200;
    // Seconds a payment's result stays set.
    static constexpr int kPayResultTicks = 8;
    // The Android side's pay view.
    static constexpr const char* kPayClass = "com/vandor/kesra/MainActivity";
    static constexpr const char* kPayMethod = "openPlatformPayView";
    static constexpr const char* kPaySignature = "(ILjava/lang/String;Ljava/lang/String;)V";

    static OthersManager* sharedDirector() { return getInstance(); }

    OthersManager();
    ~OthersManager() override = default;

    virtual NewMagicBoxData& get_newMagicBoxData() { return newMagicBoxData_; }
    // Copies starttime, timelast and the box list.
    virtual void set_newMagicBoxData(const NewMagicBoxData& data);

    // --- records the handlers replace and the screens read ---
    msg::comm_dword_vec& getHeroGotVec() { return heroGotVec_; }
    msg::server_open_charge& getServerOpenCharge() { return serverOpenCharge_; }
    msg::pack_baozipu& getBaoZiPuData() { return baoZiPuData_; }
    AngelDiamondRecord& getAngleDiamondData() { return angleDiamondData_; }
    DiamondConsumeRecord& getExpendDiamondData() { return expendDiamondData_; }
    MagicBoxRecord& getMagicBoxData() { return magicBoxData_; }
    NiubilityRecord& getNiubilityData() { return niubilityData_; }
    ChargeRewardRecord& getChargeRewardData() { return chargeRewardData_; }
    DiscountRecord& getDiscountInfo() { return discountInfo_; }
    FengBaoState& getFengBaoState() { return fengBaoState_; }
    HolidayRewardRecord& getHolidayRewardData() { return holidayRewardData_; }
    massive::RetChargeLuckyDialInfo& getLuckyDialInfo() { return luckyDialInfo_; }
    const std::array<uint8_t, kHotBuySize>& getHotBuyInfo() const { return hotBuyInfo_; }
    // The timed offers' part of the hot-buy notice: offer i's active flag at byte 15 + i and its
    // end (server seconds, 64 bits) at byte 91 + 8 i; false / 0 past the notice's end.
    static constexpr uint32_t kHotBuyActiveAt = 15;
    static constexpr uint32_t kHotBuyEndAt = 91;
    bool isHotBuyActive(uint32_t offer) const;
    uint64_t getHotBuyEnd(uint32_t offer) const;
    // Clears offer i's active flag (an offer that ends with its count-down).
    void clearHotBuyActive(uint32_t offer);
    const std::vector<SunShineSlot>& getSunShineSlots() const { return sunshineSlots_; }
    msg::new_sign_award_data_list& getNewUserRewardList() { return newUserRewardList_; }
    // The last on/off notice of each activity type, all 25 bytes.
    const std::map<uint32_t, std::array<uint8_t, kActivityOnOffSize>>& getGeneralActivities()
        const {
        return generalActivities_;
    }

    // --- meals ---
    // Set exactly when the server clock less the last meal (an unsigned 64-bit difference)
    // is below kMealWindow; a time of 0, or one in the future, clears it.
    void setIsEatedByTime(uint64_t lastMeal);
    // The server clock's local hour is a meal hour.
    bool timeIsAble();
    // 12, 13, 18 and 19 are meal hours.
    static bool isMealHour(uint32_t hour);

    // --- activities ---
    void setDailySignGet(bool pending) { dailySignGet = pending; }
    // An activity opened or closed: type 99 is ignored; an open flag marks some activity as
    // open for good, the player bar's activity buttons are shown, and every daily task of
    // that type takes the flag as its state (the daily-task views refreshed when one did).
    void setActivityOpen(int type, unsigned char open);
    // The general on/off notice (activity type u16 at 6, open byte at 8, two 64-bit values
    // at 9 and 17): kept whole by type; types 0, 1 and 2 are the reward manager's general
    // activity, switched as type 8; type 12 also keeps its two times. False (logged, nothing
    // changed) for a null or short command.
    bool setGeneralActivityOnOff(const Cmd::stGeneralActivityOnOff* cmd, unsigned size);
    // Shows the net announcement when the feature gate allows it.
    void showAnnounceComponent();
    // Keeps the first 187 bytes of the notice, each non-zero count-down of the four slots
    // (64-bit at 91, 99, 107, 115) turned into an end time of the server clock. False
    // (logged, nothing changed) for a null or short command.
    bool setHotBuyInfo(const Cmd::stNotifyHotBuyInfo* cmd, unsigned size);
    void setSunShineItemInfo(uint32_t refreshTime, const msg::pack_sunshine_item& items);
    // The new-user rewards (a serialized new_sign_award_data_list): the flag set, the list
    // kept and the player bar's badge set to 1 when some day's state is 1. Bytes that do not
    // parse change nothing (logged).
    void setNewUserRewardData(const void* bytes, uint32_t length);

    // --- shop ---
    // (times, VIP level needed) for the goods: -1 or -10 no limit, -20 not allowed at this
    // VIP level, 0 or more the purchases left; (-1, 1) for goods without a row or limits.
    std::pair<int, int> getAvailableBuyTimes(int goodsId);
    // The same rule for a limits text, a VIP level and the count already bought.
    static std::pair<int, int> buyTimesFor(const std::string& vipLimits, int vipLevel, int bought);
    // The price of `count` more units: each costs price + step x (units bought before it),
    // never more than the cap; 0 without a row or for a count of 0 or less.
    int getShopTotalPricce(int goodsId, int count);
    static int totalPriceFor(int price, int step, int cap, int bought, int count);
    // The goods are in the discount list at a discount other than 100.
    bool isDiscount(int goodsId) const;
    // A price of the item's goods as the shop charges it: while the discount runs and the
    // item is discounted, the discount list's percentage of it (integer, truncated);
    // otherwise the price itself.
    int64_t discountedPrice(int itemId, int64_t price) const;

    // --- daily tasks ---
    const Table_dailytask* getDailyTaskBase(int taskId) const;
    // One entry per dailytask row, in table order, count and state 0.
    void loadDailyTaskList();
    // The server's counts of the entries of type 99 and 31; other entries are skipped.
    void setDailyTaskData(const msg::daily_task_info_list& list);
    // Table order, without type 31 and without the entries whose state is their row's
    // hideState.
    std::vector<dailyTaskData*> getShowDailyTaskList();
    // 1 when the entry can be collected now, else 0 (null gives 0).
    int getTaskCanGet(const dailyTaskData* task);
    int getTaskShowOrder(const dailyTaskData* task);
    dailyTaskData* getDailyTask(uint32_t taskId);
    const std::vector<dailyTaskData>& getDailyTasks() const { return dailyTasks_; }
    void refreshDailyTaskUI();

    // --- the one-second tick, while in game ---
    void timer();
    void dailyTaskTimer();
    void shopFreeTimeColdDown();
    void taskTimeColdDown();
    void showHotBuyTimer();

    // --- payment and sharing ---
    // Opens the platform's pay view for a charge row (id not 0) or a typed amount in yuan
    // (id 0), unless a pay view is open already. An id without a row, or a price whose
    // value in fen does not fit a positive 32-bit number, opens nothing. When the Android
    // side has no pay view the lock is released again.
    void do_user_charge(int chargeId, int amount);
    // Clears the player's payment result kPayResultTicks ticks after it was reported.
    void checkPayCount();
    // The share menu with the title and content and the configuration's share URL.
    void showShareSDK(const char* title, const char* content);
    static void shareResultHandler(int state, int platformType,
                                   const cn::sharesdk::ShareContent& shareInfo,
                                   const cn::sharesdk::ShareContent& error);
    // The share icon's address and the site name, settings of the application.
    void setShareSettings(const std::string& iconUrl, const std::string& siteName);

    // The global clear: the meal, angel-screen and any-activity flags, the hero record and
    // the server-opening and exchange-event records, and the gift card (forgetGiftCard).
    void clear_data();
    // Overwrites the gift card's number and password and empties both: the card screen does
    // so when it hides, the log-out through clear_data.
    void forgetGiftCard();

    // --- values the handlers and screens write directly ---
    bool eatenThisMeal = false;
    bool angelScreenFlag = false;
    bool anyActivityOpen = false;
    // Open flags of the activity list's rows: keys 1 to 101.
    std::map<int, bool> othersListVisible;
    bool dailySignGet = false;
    uint8_t dailySigned = 0;
    uint64_t runeStarUpId = 0;
    uint32_t runeStarUpValue = 0;
    uint8_t heroScreenState = 0;
    std::array<uint32_t, 5> serverOpenValues{};
    std::array<uint32_t, 2> angelScreenValues{};
    bool cardDrawFree = false;
    bool cardDrawRunning = false;
    int payResultTicks = 0;
    uint8_t hotBuyState = 0;
    std::array<uint8_t, 2> baoZiPuOpen{};
    // The last is refreshTime, which the sunshine shop shares.
    std::array<uint32_t, 4> baoZiPuValues{};
    std::array<uint32_t, 2> recoverScreenState{};
    // Start and duration of the exchange event (activity type 12).
    std::array<uint64_t, 2> activity12Times{};
    uint32_t angelNeedGold = 0;
    uint32_t sunshineEndTime = 0;
    uint32_t chargeRewardListIndex = 0;
    uint32_t chargeRewardDayIndex = 0;
    // Shown only on the card screen; held in memory only, never logged, stored or sent.
    std::string jdCardNumber;
    std::string jdCardPassword;
    // Only ever becomes true.
    bool discountOpen = false;
    bool newUserRewardFlag = false;

private:
    uint32_t& refreshTime() { return baoZiPuValues[3]; }
    void resetHotBuyInfo();

    msg::comm_dword_vec heroGotVec_;
    msg::server_open_charge serverOpenCharge_;
    msg::pack_baozipu baoZiPuData_;
    AngelDiamondRecord angleDiamondData_;
    DiamondConsumeRecord expendDiamondData_;
    MagicBoxRecord magicBoxData_;
    NiubilityRecord niubilityData_;
    ChargeRewardRecord chargeRewardData_;
    DiscountRecord discountInfo_;
    FengBaoState fengBaoState_;
    HolidayRewardRecord holidayRewardData_;
    std::map<uint32_t, std::array<uint8_t, kActivityOnOffSize>> generalActivities_;
    std::vector<dailyTaskData> dailyTasks_;
    std::map<uint32_t, size_t> dailyTaskById_;  // task id to its index in dailyTasks_
    massive::RetChargeLuckyDialInfo luckyDialInfo_;
    std::array<uint8_t, kHotBuySize> hotBuyInfo_{};
    std::vector<SunShineSlot> sunshineSlots_;
    msg::new_sign_award_data_list newUserRewardList_;
    NewMagicBoxData newMagicBoxData_;
    std::string shareIconUrl_;
    std::string shareSiteName_;
};

// Stand-ins for the layers above the connection, installed through the connection's hooks: screens
// that remember what is shown, player data with settable values and a record of what was stored, a
// configuration, and the battle. Each records the calls a test looks at.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "net/battlehooks.h"
#include "net/confighooks.h"
#include "net/playerdatahooks.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

namespace testsupport {

// Two sets hold the current state and the vectors keep the history, so a test can ask both what is
// on screen now and which calls led there. Nothing here is locked: calls from the code under test
// and the test's own reads must not overlap on different threads.
class FakeUi : public UiHooks {
public:
    // One showAlert or show call. hasParams tells a call without parameters from one that passed
    // default ones, since params is default-built in both cases.
    struct Shown {
        std::string name;
        int zOrder;
        ScreenParams params;
        bool hasParams;
    };

    // An alert goes into shown but not into existing, so once hidden it no longer exists, while a
    // screen opened by show() still does.
    void showAlert(const std::string& name, int zOrder) override {
        shown.insert(name);
        alerts.push_back({name, zOrder, {}, false});
    }
    // The parameters are copied because the caller's object may be gone when the test looks. A
    // test can therefore still run a callback such as onOk after the call has returned.
    void show(const std::string& name, int zOrder, const ScreenParams* params) override {
        shown.insert(name);
        existing.insert(name);
        shows.push_back({name, zOrder, params ? *params : ScreenParams(), params != nullptr});
    }
    // Removes the name from shown and leaves existing alone, like a screen that is kept but not
    // visible. Hiding a name that is not shown changes no state but is still recorded.
    void hide(const std::string& name) override {
        shown.erase(name);
        hides.push_back(name);
    }
    bool isShow(const std::string& name) override { return shown.count(name) != 0; }
    // The second test covers alerts and names that a test put into shown by hand, neither of which
    // is in existing.
    bool exists(const std::string& name) override {
        return existing.count(name) != 0 || shown.count(name) != 0;
    }
    void updateComponent(const std::string& name) override { componentUpdates.push_back(name); }
    void update(const std::string& name) override { updates.push_back(name); }
    // No method of the fake changes current; a test sets it to the component it wants reported as
    // open.
    std::string getCurrentComponentName() override { return current; }
    void showToast(const std::string& text) override { toasts.push_back(text); }
    void showReminder(int n) override { reminders.push_back(n); }

    std::set<std::string> shown;
    std::set<std::string> existing;
    std::string current;
    std::vector<Shown> alerts;
    std::vector<Shown> shows;
    std::vector<std::string> hides;
    std::vector<std::string> componentUpdates;
    std::vector<std::string> updates;
    std::vector<std::string> toasts;
    std::vector<int> reminders;
};

class FakePlayer : public PlayerDataHooks {
public:
    // Login values: read by the worker thread.
    std::string get_uuid() override { return locked(uuid); }
    std::string get_input_username() override { return locked(username); }
    std::string get_input_password() override { return locked(password); }
    // An atomic instead of the mutex: a single integer needs no copy under a lock.
    int get_loginZone() override { return loginZone.load(); }
    std::string getAccid() override { return locked(accid); }
    std::string getToken() override { return locked(token); }

    int getUserStatus() override { return userStatus; }
    void setUserStatus(int status) override { userStatus = status; }
    int getPayResult() override { return payResult; }
    int getCurrentVipLevel() override { return vipLevel; }

    // The counter tells one call from two that pass the same cards, which battleCards alone would
    // not show.
    void set_battlecards(const std::vector<uint64_t>& cards) override {
        battleCards = cards;
        ++battleCardSets;
    }
    void set_leadercard(uint64_t card) override { leaderCard = card; }
    // Moves the VIP level along with the record, so code that reads the level before and after
    // sees the change. Set vipLevelAfterCharge first: with vipLevel 2 and the default 0, the level
    // would drop to 0.
    void set_charge_info(const msg::vip_get_step& record) override {
        chargeInfo = record;
        vipLevel = vipLevelAfterCharge;
    }
    // Taking an item off changes the attack and leaves the defence as it was; set_item_to_hero
    // changes both. The order of the calls can be read from itemMoves.
    void romove_item_from_hero(uint64_t hero, uint64_t item) override {
        itemMoves.push_back("remove " + std::to_string(hero) + " " + std::to_string(item));
        attack = attackAfter;
    }
    // Hero 7, item 9 and slot 2 are recorded as "put 7 9 2". Both values jump to their "After"
    // settings, so a test must fill those in before the call or they become 0.
    void set_item_to_hero(uint64_t hero, uint64_t item, uint16_t slot) override {
        itemMoves.push_back("put " + std::to_string(hero) + " " + std::to_string(item) + " " +
                            std::to_string(slot));
        attack = attackAfter;
        defence = defenceAfter;
    }
    void setPlayerName(const std::string& name) override { playerName = name; }
    void setSummonCounters(const std::vector<uint32_t>& counters) override {
        summonCounters = counters;
    }
    void setShopBuyLimit(const msg::shop_buy_limit& limits) override {
        shopLimits = limits;
        ++shopLimitSets;
    }
    void setMonthBag(const msg::month_consume& record, bool flag) override {
        monthBag = record;
        monthBagFlag = flag;
    }
    void add_mail(const NewMail& mail) override { mails.push_back(mail); }
    // The three mail operations share mailOps, so their relative order is kept. The result code is
    // recorded whatever it is, and mails is not touched: a deleted mail stays in that list.
    void del_mail(uint16_t result, uint32_t id) override {
        mailOps.push_back("del " + std::to_string(result) + " " + std::to_string(id));
    }
    void set_mail_state_open(uint16_t result, uint32_t id) override {
        mailOps.push_back("open " + std::to_string(result) + " " + std::to_string(id));
    }
    void set_mail_gotten(uint16_t result, uint32_t id) override {
        mailOps.push_back("gotten " + std::to_string(result) + " " + std::to_string(id));
    }
    void setSunShineItemInfo(uint32_t value, const msg::pack_sunshine_item& items) override {
        sunshineValue = value;
        sunshine = items;
        ++sunshineSets;
    }
    void setHeroGotVec(const msg::comm_dword_vec& heroes) override { heroRecord = heroes; }
    void setChargeSucceeded() override { chargeSucceeded = true; }
    uint64_t getRuneStarUpId() override { return runeStarUpId; }
    void setUpgradedHero(uint64_t hero) override { upgradedHero = hero; }
    // The item id is ignored: at a given moment each item has the same attack, and likewise the
    // same defence.
    uint32_t getAttByThisid(uint64_t) override { return attack; }
    uint32_t getDefByThisid(uint64_t) override { return defence; }
    void showComponentInfo() override { ++fubenEndShows; }
    void triggerFubenFinish(int a, int b) override { guideTriggers.push_back({a, b}); }

    // One lock covers both writes. Each getter locks for itself, though, so a reader that fetches
    // the two values in separate calls can still get one from before and one from after; set them
    // before the job starts.
    void setLogin(const std::string& id, const std::string& pass) {
        std::lock_guard<std::mutex> lock(mutex);
        uuid = id;
        password = pass;
    }

    // Public so that a test can hold it while writing the strings directly. It is not recursive:
    // do not call one of the string getters while holding it.
    std::mutex mutex;
    std::string uuid = "uuid-0001";      // guarded by mutex
    std::string username = "player";     // guarded by mutex
    std::string password = "secret-pw";  // guarded by mutex
    std::string accid = "acc-1";         // guarded by mutex
    std::string token = "token-xyz";     // guarded by mutex
    // Zone 7 is the key that FakeConfig::zones has by default, so an untouched pair of fakes
    // yields zone number 3.
    std::atomic<int> loginZone{7};

    int userStatus = 0;
    int payResult = 0;
    int vipLevel = 0;
    int vipLevelAfterCharge = 0;
    // The "After" values wait here until an item call copies them into attack and defence.
    uint32_t attack = 0, defence = 0, attackAfter = 0, defenceAfter = 0;
    std::vector<uint64_t> battleCards;
    int battleCardSets = 0;
    uint64_t leaderCard = 0;
    msg::vip_get_step chargeInfo;
    std::vector<std::string> itemMoves;
    std::string playerName;
    std::vector<uint32_t> summonCounters;
    msg::shop_buy_limit shopLimits;
    int shopLimitSets = 0;
    msg::month_consume monthBag;
    bool monthBagFlag = false;
    std::vector<NewMail> mails;
    std::vector<std::string> mailOps;
    uint32_t sunshineValue = 0;
    msg::pack_sunshine_item sunshine;
    int sunshineSets = 0;
    msg::comm_dword_vec heroRecord;
    bool chargeSucceeded = false;
    uint64_t runeStarUpId = 0;
    uint64_t upgradedHero = 0;
    int fubenEndShows = 0;
    std::vector<std::pair<int, int>> guideTriggers;

private:
    // The reference is taken without reading the string; the read happens under the lock, and the
    // returned copy is complete before the lock is released.
    std::string locked(const std::string& value) {
        std::lock_guard<std::mutex> lock(mutex);
        return value;
    }
};

// The calls for different screens go into one list with their arguments as text, so a test can
// compare the whole sequence, order included.
class FakeScreens : public ScreenHooks {
public:
    void enterLoginView() override { calls.push_back("enterLoginView"); }
    void updateFightValue() override { calls.push_back("updateFightValue"); }
    void updatePlayInfo() override { calls.push_back("updatePlayInfo"); }
    void update_scrollview_offset(int op) override {
        calls.push_back("update_scrollview_offset " + std::to_string(op));
    }
    void updateRetInfo(uint64_t hero) override {
        calls.push_back("updateRetInfo " + std::to_string(hero));
    }
    void addEffectByType(int type) override {
        calls.push_back("addEffectByType " + std::to_string(type));
    }
    void addStarUpEffect() override { calls.push_back("addStarUpEffect"); }
    void onSubmitAction() override { calls.push_back("onSubmitAction"); }
    void addLunchEffect() override { calls.push_back("addLunchEffect"); }
    void setReward(uint32_t gold) override { calls.push_back("setReward " + std::to_string(gold)); }
    // Keeps the number of items, not the items themselves.
    void setData(const msg::comm_item_list& items) override {
        calls.push_back("setData " + std::to_string(items.itemlist_size()));
    }
    std::vector<std::string> calls;
};

class FakeBattle : public BattleHooks {
public:
    void endBattle() override { ++ended; }
    int ended = 0;
};

// Read by the login jobs on the worker thread: set it before they run.
class FakeConfig : public ConfigHooks {
public:
    // Returns a copy made under the lock, so the worker can go through it while the test replaces
    // the list.
    std::vector<LoginServer> getLoginServers() override {
        std::lock_guard<std::mutex> lock(mutex);
        return servers;
    }
    ReconnectConfig getReconnect() override {
        std::lock_guard<std::mutex> lock(mutex);
        return reconnect;
    }
    // A zone missing from the map gives nullopt rather than 0, so the caller can tell "unknown"
    // from a number.
    std::optional<int> getZoneNumber(int loginZone) override {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = zones.find(loginZone);
        if (found == zones.end()) return std::nullopt;
        return found->second;
    }
    // Needs no lock because it is a constant. The store page test compares the opened address with
    // this same text, so change both together.
    std::string getStoreUrl() override { return "http://store.example/kesra"; }

    std::mutex mutex;
    std::vector<LoginServer> servers;  // guarded by mutex
    ReconnectConfig reconnect;         // guarded by mutex
    std::map<int, int> zones{{7, 3}};  // guarded by mutex
};

// Installs the fakes for the lifetime of the object.
struct InstalledFakes {
    // The members are complete before this body runs, so each hook receives a finished object.
    InstalledFakes() {
        UiHooks::install(&ui);
        PlayerDataHooks::install(&player);
        ScreenHooks::install(&screens);
        BattleHooks::install(&battle);
        ConfigHooks::install(&config);
    }
    // The body of a destructor runs before the members are destroyed, so the hooks are cleared
    // while the fakes still exist. Whatever calls the hooks from another thread must have ended by
    // then; ConnectionFixture::TearDown sees to that.
    ~InstalledFakes() {
        UiHooks::install(nullptr);
        PlayerDataHooks::install(nullptr);
        ScreenHooks::install(nullptr);
        BattleHooks::install(nullptr);
        ConfigHooks::install(nullptr);
    }
    FakeUi ui;
    FakePlayer player;
    FakeScreens screens;
    FakeBattle battle;
    FakeConfig config;
};

}  // namespace testsupport

// The player's whole client-side state: the base values, the login identity and platform
// login record, payment flags, the counter data, the VIP, month-bag, gift and shop records,
// the battle line-up, and the three bags of heroes, items and props keyed by 64-bit id. The
// command handlers write it when the gateway answers; screens, the battle and the other
// managers read it. Game thread only, except the login values noted below.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "manager/cards/cardbase.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class Table_heroupgrate;

// The player's base values as the gateway sends them.
class PlayerBaseInfo {
public:
    uint64_t charid = 0;
    uint32_t level = 0;
    uint64_t exp = 0;
    uint32_t money = 0;
    uint32_t gold = 0;
    uint32_t honour = 0;
    uint32_t strength = 0;
    uint32_t maxStrength = 0;
    uint32_t elapse = 0;
    uint32_t energy = 0;
    uint32_t maxEnergy = 0;
    uint32_t deergyElapse = 0;
    uint8_t state = 0;
    uint32_t exploit = 0;
    uint32_t campID = 0;
    std::string name;
    uint32_t updateStamp1 = 0;
    uint32_t updateStamp2 = 0;

    // Replaces every field, sets both update stamps to the server time and posts
    // "onUpdatePlayerInfo".
    void modify(uint64_t charid, uint32_t level, uint64_t exp, uint32_t money, uint32_t gold,
                uint32_t honour, uint32_t strength, uint32_t maxStrength, uint32_t elapse,
                uint32_t energy, uint32_t maxEnergy, uint32_t deergyElapse, uint8_t state,
                uint32_t exploit, uint32_t campID, const std::string& name);
    void modifyLevel(uint32_t value);
    void modifyExp(uint64_t value);
    void modifyMoney(uint32_t value);
    void modifyGold(uint32_t value);
    void modifyCampID(uint32_t value);
    void modifyExploit(uint32_t value);
    // Store the smaller of the value and the current cap.
    void modifyStrength(uint32_t value);
    void modifyEnergy(uint32_t value);

    // The caps: the hard caps of the global settings above the hard-cap level, else the
    // record's own maxima.
    uint32_t strengthCap() const;
    uint32_t energyCap() const;

    uint64_t getCharid() const { return charid; }
    uint32_t getLevel() const { return level; }
    uint64_t getExp() const { return exp; }
    uint32_t getMoney() const { return money; }
    uint32_t getGold() const { return gold; }
    uint32_t getHonour() const { return honour; }
    uint32_t getStrength() const { return strength; }
    uint32_t getMaxStrength() const { return maxStrength; }
    uint32_t getElapse() const { return elapse; }
    uint32_t getEnergy() const { return energy; }
    uint32_t getMaxEnergy() const { return maxEnergy; }
    uint32_t getDeergyElapse() const { return deergyElapse; }
    uint8_t getState() const { return state; }
    uint32_t getExploit() const { return exploit; }
    uint32_t getCampID() const { return campID; }
    std::string getName() const { return name; }
    void setName(const std::string& value) { name = value; }
};

// 0 normal, 1 in a battle flow (a dungeon requested or the battle scene entered).
enum USER_STATUS : int32_t { USER_STATUS_NORMAL = 0, USER_STATUS_BATTLE = 1 };

// The platform login record, as the platform's login answer hands it over.
struct PlatformLoginRecord {
    int32_t platformType = 0;
    std::string account;
    int32_t value3 = 0;
    std::string accid;
    std::string text5;
    std::string text6;
    int32_t value7 = 0;
    std::string token;
    std::string text9;
    std::string text10;
    std::string text11;
};

class MainCharacter : public Qar::Singleton<MainCharacter> {
public:
    MainCharacter();
    ~MainCharacter() override;
    virtual uint64_t get_select_hero_thisid();
    virtual void set_select_hero_thisid(uint64_t id);

    // --- base values ---
    PlayerBaseInfo& getBaseInfo() { return baseInfo_; }
    PlayerBaseInfo& getPlayerBaseInfo() { return baseInfo_; }
    uint32_t getlevel() const { return baseInfo_.level; }
    uint32_t getExploit() const { return baseInfo_.exploit; }
    void modifyPlayerBaseInfo(uint64_t charid, uint32_t level, uint32_t exp, uint32_t money,
                              uint32_t gold, uint32_t honour, uint32_t strength,
                              uint32_t maxStrength, uint32_t elapse, uint32_t energy,
                              uint32_t maxEnergy, uint32_t deergyElapse, uint8_t state,
                              uint32_t exploit, uint32_t campID, const std::string& name);
    void set_level(uint32_t level);
    void set_exp(uint64_t exp);
    void set_money(uint32_t money);
    void set_gold(uint32_t gold);
    void set_exploit(uint32_t exploit);
    void set_campID(uint32_t campID);
    void set_energy(uint32_t energy);
    void set_str(uint32_t strength);
    void add_exp(uint64_t n);
    void add_money(uint32_t n);
    void add_exploit(uint32_t n);
    void add_energy(uint32_t n);
    void add_str(uint32_t n);
    void minusexploit(uint32_t n);
    // Set to the record's maximum (through the capped setter); return that maximum less the
    // old value.
    uint32_t fill_energy();
    uint32_t fill_str();
    // False (and a log line) when the current value is below n.
    bool dec_energy(uint32_t n);
    bool dec_str(uint32_t n);
    bool checkStrFull() const;
    bool checkEnergyFull() const;
    uint32_t getStrLimit() const;
    // Stores the stamina-full time and schedules its local notification.
    void calStrFullTime();

    // --- identity and login (the getters are safe from any thread) ---
    void set_input_username(const std::string& value);
    void set_input_password(const std::string& value);
    void set_uuid(const std::string& value);
    std::string get_input_username() const;
    std::string get_input_password() const;
    std::string get_uuid() const;
    void set_loginZone(int zone);
    int get_loginZone() const;
    int getLastUserType();
    void setLastUserType(int type);
    std::string getLastUserName();
    void setLastUserName(const std::string& name);
    void setAccount(const std::string& value);
    void setAccid(const std::string& value);
    void setToken(const std::string& value);
    std::string getAccount() const;
    std::string getAccid() const;
    std::string getToken() const;
    PlatformLoginRecord platformRecord() const {
        std::lock_guard<std::mutex> lock(loginMutex_);
        return platform_;
    }
    void login();
    void onLoginPlatOK(int type, const std::string& account, int value3, const std::string& accid,
                       const std::string& text5, const std::string& text6, int value7,
                       const std::string& token, const std::string& text9,
                       const std::string& text10, const std::string& text11);
    void addThirdPlatdata(int type, const std::string& account, int value3,
                          const std::string& accid, const std::string& text5,
                          const std::string& text6, int value7, const std::string& token,
                          const std::string& text9, const std::string& text10,
                          const std::string& text11);
    void endLoginPlatform();

    // --- status and battle flow ---
    void setUserStatus(USER_STATUS status);
    USER_STATUS getUserStatus() const { return userStatus_; }
    bool isLevelUpPending() const { return levelUpPending_; }
    void firstEnterGame();
    void firstEnterBattle();
    void firstExitBattle();

    // --- line-up ---
    const std::vector<uint64_t>& battlecards() const { return battlecards_; }
    void set_battlecards(const std::vector<uint64_t>& ids);
    void change_battlemembers(const std::vector<uint64_t>& ids);
    void change_levelupUserCards(const std::vector<uint64_t>& ids);
    void set_leadercard(uint64_t id);
    void change_battlecard(size_t index, uint64_t id);
    void swap_battlecard(size_t i, size_t j);
    uint64_t get_leaderid() const;
    bool is_battlecard(uint64_t id) const;
    void onBattleCardsChanged();
    void send_battlemembers() {}

    // --- money, VIP and gifts ---
    void setPayResult(int result);
    int getPayResult() const { return payResult_; }
    void setPayFinishFlag(int flag) { payFinishFlag_ = flag; }
    int getPayFinishFlag() const { return payFinishFlag_; }
    void onPayReturn(int result);
    void set_charge_info(const msg::vip_get_step& record) { vipRecord_ = record; }
    const msg::vip_get_step& get_charge_info() const { return vipRecord_; }
    int getCurrentVipLevel();
    bool isHaveCharged();
    void set_month_bag_info(const msg::month_consume& record) { monthBag_ = record; }
    msg::month_consume& monthBag() { return monthBag_; }
    void setMonthBagActive(bool active) { monthBagActive_ = active; }
    bool isMonthBagActive() const { return monthBagActive_; }
    bool isInUseMonthBag();
    bool isBoughtThisBag(uint32_t bagid);
    void setUserLoginGiftInfo(uint32_t a, uint32_t b, uint8_t mark);
    uint8_t loginGiftMark() const { return loginGiftMark_; }
    void setLoginGiftMark(uint8_t mark) { loginGiftMark_ = mark; }
    bool isShowLoginGift() const;
    bool canSaoDang() const;
    void setShopBuyLimit(const msg::shop_buy_limit& limits) { shopBuyLimit_ = limits; }
    const msg::shop_buy_limit& shopBuyLimit() const { return shopBuyLimit_; }
    uint32_t getUsedLimitNumByItemID(uint32_t itemId) const;
    uint32_t getNewFuwenExchangeTime(uint32_t baseId);
    void setNewFuwenExchangeInfo(const msg::pack_pvp_exchange& record);

    // --- checksums sent after the gateway login ---
    void check_heroinfo_crc();
    void check_iteminfo_crc();
    void check_propinfo_crc();
    // The checksums those commands carry (0 for an empty bag).
    uint32_t heroBagChecksum() const;
    uint32_t itemBagChecksum() const;
    uint32_t propBagChecksum() const;

    // --- reset and log-out ---
    void clearAllData();
    void logoutGame();
    void logoutGameSingle();

    // --- bags ---
    std::map<uint64_t, HeroCard>& bagcards() { return heroBag_; }
    std::map<uint64_t, ItemCard>& item_bag() { return itemBag_; }
    std::map<uint64_t, PropCard>& prop_bag() { return propBag_; }
    size_t heroBagsize() const { return heroBag_.size(); }
    size_t item_bag_size() const { return itemBag_.size(); }
    size_t prop_bag_size() const { return propBag_.size(); }
    bool isHeroBagFull() const;
    // The record of the card, or a blank record whose qwthisid is 0 when the id is absent.
    msg::heroinfo& get_card(uint64_t id);
    msg::iteminfo& get_item(uint64_t id);
    msg::iteminfo& get_prop(uint64_t id);
    // The card, or null when absent.
    HeroCard* get_cardData(uint64_t id);
    ItemCard* get_itemData(uint64_t id);
    PropCard* get_propData(uint64_t id);
    std::vector<HeroCard*> getBattleCardsData();
    // Store a copy of the record under its id; a new id first tells the guide. The reason
    // number of the reply is not used.
    void add_card(const msg::heroinfo& info, int reason = 0);
    void add_item(const msg::iteminfo& info, int reason = 0);
    void add_prop(const msg::iteminfo& info, int reason = 0);
    void set_bagcards(const msg::pack_hero& pack, uint32_t n);
    void set_bag_items(const msg::pack_item& pack, uint32_t n);
    void set_bag_props(const msg::pack_item& pack, uint32_t n);
    void remove_card(uint64_t id, bool flag = false);
    void remove_card(const std::vector<uint64_t>& ids, bool flag = false);
    void remove_item(uint64_t id, bool flag = false);
    void remove_item(const std::vector<uint64_t>& ids, bool flag = false);
    void remove_prop(uint64_t id);
    void remove_prop(const std::vector<uint64_t>& ids);
    uint32_t get_item_num(uint32_t baseId) const;
    uint32_t get_item_type_size(int type) const;
    uint32_t get_prop_num(uint32_t baseId) const;
    uint32_t get_fuwen_num() const;
    uint32_t get_hero_num_by_baseid(uint32_t baseId) const;
    uint32_t get_hero_num_by_unionid(uint32_t unionId, uint64_t exceptId) const;
    bool get_item_isused(const ItemCard* card) const;
    uint32_t getHeroLevelupNum(uint64_t heroId, uint64_t addExp);
    uint32_t getCanEquipHeroByItem(uint32_t itemBaseId, std::string& name);
    bool checkHeroOrEquipLevel(uint64_t id, int kind);
    void getMaterialList(const Table_heroupgrate* row, std::vector<HeroUpgradeMaterial>& list);
    void getHeroUpgradeCard(HeroUpgradeMaterial& material, std::vector<uint64_t>& chosen);
    bool canUpgradeHeroQuality(uint64_t heroId);
    void levelup_card(uint64_t heroId, const std::vector<uint64_t>& materialIds);
    void send_change_item(uint64_t heroId, uint64_t itemId);
    void send_item_levelup(uint64_t itemId, const std::vector<uint64_t>& materialIds);
    void use_prop(uint64_t propId, uint16_t count);
    // The reply to 10100: the item goes to the hero's slot.
    void set_item_to_hero(uint64_t heroId, uint64_t itemId, uint16_t slot);
    // The reply to taking an item off: the item leaves its wearer.
    void romove_item_from_hero(uint64_t heroId, uint64_t itemId);
    void add_prop_num() {}
    void reduce_prop_num() {}

    // --- plain members the handlers and screens read and write ---
    bool firstEntryShown = false;
    bool dungeonResultSeen = false;
    uint32_t heroSelectMode = 0;
    uint32_t roleCreationHero = 0;
    uint32_t heroScreenMark1 = 0;
    uint32_t heroScreenMark2 = 0;
    uint64_t equipScreenValue = 0;
    // The counter command's block (ten 32-bit words, the 64-bit values little-endian).
    void setSummonCounters(const std::vector<uint32_t>& counters);
    uint64_t counterValue1 = 0;
    uint64_t lastFreeMoneySummon = 0;
    uint32_t counterValue3 = 0;
    uint64_t lastFreeDiamondSummon = 0;
    uint32_t summonCount = 0;
    uint32_t counterValue6 = 0;
    uint32_t counterValue7 = 0;
    uint32_t loginGiftA = 0;
    uint32_t loginGiftB = 0;
    uint32_t starGift = 0;
    // The quest of the last lost battle, set by the battle-result screen.
    uint32_t lastBattleMark = 0;
    bool noRole = false;

private:
    USER_STATUS userStatus_ = USER_STATUS_NORMAL;
    bool levelUpPending_ = false;
    // The login values are read by the login jobs on the worker thread; loginMutex_ guards
    // platform_, inputUserName_, inputPassword_, uuid_ and loginZone_.
    mutable std::mutex loginMutex_;
    PlatformLoginRecord platform_;
    std::string inputUserName_;
    std::string inputPassword_;
    std::string uuid_;
    int loginZone_ = 0;
    int payResult_ = 0;
    int payFinishFlag_ = 0;
    uint64_t selectedHero_ = 0;
    msg::shop_buy_limit shopBuyLimit_;
    uint8_t loginGiftMark_ = 0;
    msg::vip_get_step vipRecord_;
    msg::month_consume monthBag_;
    bool monthBagActive_ = false;
    std::map<uint32_t, uint32_t> fuwenExchangeTimes_;
    std::vector<uint64_t> battlecards_;
    PlayerBaseInfo baseInfo_;
    std::map<uint64_t, HeroCard> heroBag_;
    std::map<uint64_t, ItemCard> itemBag_;
    std::map<uint64_t, PropCard> propBag_;
};

// The log-out message box's handler: a temporary object that lives while the box can call it.
class GameExit : public engine::Ref {
public:
    // Shows "ui_messagebox" whose OK ends the game.
    void exitGame();
    // Asks the Android side to end the game.
    void showExit();
    const char* getClassName() const override { return "GameExit"; }
};

// The player data's side of the connection: the PlayerDataHooks the connection calls,
// answered by MainCharacter, MailManager, OthersManager, heromanager, propertymanager,
// FubenEndUIManager and GuideManager. The application shell installs them once at start-up,
// before the connection is built.
#pragma once

#include "net/playerdatahooks.h"

class ManagerHooks : public PlayerDataHooks {
public:
    // Login values: read by the login jobs on the worker thread.
    std::string get_uuid() override;
    std::string get_input_username() override;
    std::string get_input_password() override;
    int get_loginZone() override;
    std::string getAccid() override;
    std::string getToken() override;

    int getUserStatus() override;
    void setUserStatus(int status) override;
    int getPayResult() override;
    int getCurrentVipLevel() override;

    void set_battlecards(const std::vector<uint64_t>& cardIds) override;
    void set_leadercard(uint64_t cardId) override;
    void set_charge_info(const msg::vip_get_step& record) override;
    void romove_item_from_hero(uint64_t heroId, uint64_t itemId) override;
    void set_item_to_hero(uint64_t heroId, uint64_t itemId, uint16_t slot) override;
    void setPlayerName(const std::string& name) override;
    void setSummonCounters(const std::vector<uint32_t>& counters) override;
    void setShopBuyLimit(const msg::shop_buy_limit& limits) override;
    void setMonthBag(const msg::month_consume& record, bool flag) override;

    void add_mail(const NewMail& mail) override;
    void del_mail(uint16_t result, uint32_t mailId) override;
    void set_mail_state_open(uint16_t result, uint32_t mailId) override;
    void set_mail_gotten(uint16_t result, uint32_t mailId) override;

    void setSunShineItemInfo(uint32_t value, const msg::pack_sunshine_item& items) override;
    void setHeroGotVec(const msg::comm_dword_vec& heroIds) override;
    void setChargeSucceeded() override;
    uint64_t getRuneStarUpId() override;

    void setUpgradedHero(uint64_t heroId) override;
    uint32_t getAttByThisid(uint64_t heroId) override;
    uint32_t getDefByThisid(uint64_t heroId) override;

    void showComponentInfo() override;
    void triggerFubenFinish(int first, int second) override;
};

// Creates the player data (MainCharacter first: the login jobs read it from the worker thread)
// and installs the hooks; the hooks object lives until the process ends. Game thread, once,
// before the connection is built. Calling it again changes nothing.
void installManagerHooks();
// Puts the connection's logging hooks back (tests).
void uninstallManagerHooks();

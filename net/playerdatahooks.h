// What the connection asks of and hands to the player data and the feature managers
// (MainCharacter, MailManager, OthersManager, heromanager, propertymanager,
// FubenEndUIManager, GuideManager). The player-data layer installs its implementation; until
// then every operation logs its name and answers 0, false or an empty value.
//
// The login values (get_uuid, get_input_username, get_input_password, get_loginZone,
// getAccid, getToken) are read by the login jobs on the worker thread, so an implementation
// must answer them from any thread; every other operation is called on the game thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/hookslot.h"

namespace msg {
class comm_dword_vec;
class month_consume;
class pack_sunshine_item;
class shop_buy_limit;
class vip_get_step;
}  // namespace msg

// The new-mail command 10058 as the mail manager takes it: kind 0 carries a whole category as
// `msg.mail_info_list`, kind 1 one `msg.mail_info`; category 1 system, 2 private, 3 battle.
struct NewMail {
    uint8_t kind = 0;
    uint8_t category = 0;
    std::string body;  // the serialized message, exactly as long as the command says
};

class PlayerDataHooks : public HookSlot<PlayerDataHooks> {
public:
    virtual ~PlayerDataHooks() = default;

    // --- MainCharacter: login values (any thread) ---
    // The installation identifier.
    virtual std::string get_uuid();
    virtual std::string get_input_username();
    virtual std::string get_input_password();
    virtual int get_loginZone();
    // The platform account id and login token (stored by setAccid and setToken).
    virtual std::string getAccid();
    virtual std::string getToken();

    // --- MainCharacter: state the connection reads ---
    // 1 while the player is in a battle.
    virtual int getUserStatus();
    virtual void setUserStatus(int status);
    // 0 when no payment result is pending.
    virtual int getPayResult();
    virtual int getCurrentVipLevel();

    // --- MainCharacter: values the connection's own replies store ---
    virtual void set_battlecards(const std::vector<uint64_t>& cardIds);
    virtual void set_leadercard(uint64_t cardId);
    virtual void set_charge_info(const msg::vip_get_step& record);
    virtual void romove_item_from_hero(uint64_t heroId, uint64_t itemId);
    virtual void set_item_to_hero(uint64_t heroId, uint64_t itemId, uint16_t slot);
    // MainCharacter::getPlayerBaseInfo().setName.
    virtual void setPlayerName(const std::string& name);
    // The ten summon counters of command 10106, in order.
    virtual void setSummonCounters(const std::vector<uint32_t>& counters);
    // Replaces the player's shop limits.
    virtual void setShopBuyLimit(const msg::shop_buy_limit& limits);
    // Replaces the monthly-bag record and sets the monthly-bag flag.
    virtual void setMonthBag(const msg::month_consume& record, bool flag);

    // --- MailManager ---
    virtual void add_mail(const NewMail& mail);
    virtual void del_mail(uint16_t result, uint32_t mailId);
    virtual void set_mail_state_open(uint16_t result, uint32_t mailId);
    virtual void set_mail_gotten(uint16_t result, uint32_t mailId);

    // --- OthersManager ---
    virtual void setSunShineItemInfo(uint32_t value, const msg::pack_sunshine_item& items);
    // Replaces the record behind OthersManager::getHeroGotVec.
    virtual void setHeroGotVec(const msg::comm_dword_vec& heroIds);
    // Sets the manager's flag of a successful charge.
    virtual void setChargeSucceeded();
    // The id the manager holds for the rune star-up screen.
    virtual uint64_t getRuneStarUpId();

    // --- heromanager, propertymanager ---
    // Stores the id of the hero whose quality was just raised.
    virtual void setUpgradedHero(uint64_t heroId);
    virtual uint32_t getAttByThisid(uint64_t heroId);
    virtual uint32_t getDefByThisid(uint64_t heroId);

    // --- FubenEndUIManager, GuideManager ---
    virtual void showComponentInfo();
    virtual void triggerFubenFinish(int first, int second);
};

/*
 * Answers the connection's PlayerDataHooks calls by passing them to the singletons that hold the
 * data; the adapter has no fields of its own. Data flows both ways: getters hand login, status and
 * hero values back to the connection, while setters store what it received in the player, mail and
 * other managers. Most methods are a single forward, so checks on the values are left to the
 * manager called. installManagerHooks has to run before the connection can reach these methods,
 * and uninstallManagerHooks takes the adapter out again.
 */
#include "manager/player/managerstartup.h"

#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/features/guidemanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/mailmanager.h"

namespace {
// Dereferences without a null check, so every forward below relies on getInstance returning an
// object.
MainCharacter& player() {
    return *MainCharacter::getInstance();
}
}  // namespace

std::string ManagerHooks::get_uuid() {
    return player().get_uuid();
}
std::string ManagerHooks::get_input_username() {
    return player().get_input_username();
}
std::string ManagerHooks::get_input_password() {
    return player().get_input_password();
}
int ManagerHooks::get_loginZone() {
    return player().get_loginZone();
}
std::string ManagerHooks::getAccid() {
    return player().getAccid();
}
std::string ManagerHooks::getToken() {
    return player().getToken();
}

int ManagerHooks::getUserStatus() {
    return player().getUserStatus();
}
void ManagerHooks::setUserStatus(int status) {
    // The hook interface carries the status as a plain int and the cast checks no range, so the
    // caller must pass a USER_STATUS value.
    player().setUserStatus(static_cast<USER_STATUS>(status));
}
int ManagerHooks::getPayResult() {
    return player().getPayResult();
}
int ManagerHooks::getCurrentVipLevel() {
    return player().getCurrentVipLevel();
}

void ManagerHooks::set_battlecards(const std::vector<uint64_t>& cardIds) {
    player().set_battlecards(cardIds);
}
// The gateway's answer to the leader request: the leader is taken as the answer gives it,
// without sending the request again (which the gateway would answer again).
void ManagerHooks::set_leadercard(uint64_t cardId) {
    // Edits a local copy and hands the whole list back through set_battlecards. Position 0 is the
    // leader's place: {11, 12, 13} with card 20 becomes {20, 12, 13}, and an empty list becomes
    // {20}.
    std::vector<uint64_t> ids = player().battlecards();
    if (ids.empty()) {
        ids.push_back(cardId);
    } else {
        ids[0] = cardId;
    }
    player().set_battlecards(ids);
}
void ManagerHooks::set_charge_info(const msg::vip_get_step& record) {
    player().set_charge_info(record);
}
void ManagerHooks::romove_item_from_hero(uint64_t heroId, uint64_t itemId) {
    player().romove_item_from_hero(heroId, itemId);
}
void ManagerHooks::set_item_to_hero(uint64_t heroId, uint64_t itemId, uint16_t slot) {
    player().set_item_to_hero(heroId, itemId, slot);
}
void ManagerHooks::setPlayerName(const std::string& name) {
    player().getPlayerBaseInfo().setName(name);
}
void ManagerHooks::setSummonCounters(const std::vector<uint32_t>& counters) {
    player().setSummonCounters(counters);
}
void ManagerHooks::setShopBuyLimit(const msg::shop_buy_limit& limits) {
    player().setShopBuyLimit(limits);
}
void ManagerHooks::setMonthBag(const msg::month_consume& record, bool flag) {
    player().set_month_bag_info(record);
    // The active flag is the caller's decision; it is not derived from the record stored above.
    player().setMonthBagActive(flag);
}

void ManagerHooks::add_mail(const NewMail& mail) {
    MailManager::getInstance()->add_mail(mail);
}
// The result code travels on with the mail id and is not examined here.
void ManagerHooks::del_mail(uint16_t result, uint32_t mailId) {
    MailManager::getInstance()->del_mail(result, mailId);
}
void ManagerHooks::set_mail_state_open(uint16_t result, uint32_t mailId) {
    MailManager::getInstance()->set_mail_state_open(result, mailId);
}
void ManagerHooks::set_mail_gotten(uint16_t result, uint32_t mailId) {
    MailManager::getInstance()->set_mail_gotten(result, mailId);
}

void ManagerHooks::setSunShineItemInfo(uint32_t value, const msg::pack_sunshine_item& items) {
    OthersManager::getInstance()->setSunShineItemInfo(value, items);
}
void ManagerHooks::setHeroGotVec(const msg::comm_dword_vec& heroIds) {
    // Replaces the whole list; earlier ids are not merged in.
    OthersManager::getInstance()->getHeroGotVec() = heroIds;
}
// 10154 with result 0 is the strength meal's answer: the current meal is taken.
void ManagerHooks::setChargeSucceeded() {
    OthersManager::getInstance()->eatenThisMeal = true;
}
uint64_t ManagerHooks::getRuneStarUpId() {
    return OthersManager::getInstance()->runeStarUpId;
}

void ManagerHooks::setUpgradedHero(uint64_t heroId) {
    heromanager::getInstance()->setUpgradedHero(heroId);
}
uint32_t ManagerHooks::getAttByThisid(uint64_t heroId) {
    return propertymanager::getInstance()->getAttByThisid(heroId);
}
uint32_t ManagerHooks::getDefByThisid(uint64_t heroId) {
    return propertymanager::getInstance()->getDefByThisid(heroId);
}

void ManagerHooks::showComponentInfo() {
    FubenEndUIManager::getInstance()->showComponentInfo();
}
void ManagerHooks::triggerFubenFinish(int first, int second) {
    GuideManager::getInstance()->triggerFubenFinish(first, second);
}

void installManagerHooks() {
    static ManagerHooks hooks;
    // The returned pointer is dropped: the call is made so that the player object exists before
    // install makes the hooks reachable.
    MainCharacter::getInstance();
    PlayerDataHooks::install(&hooks);
}

void uninstallManagerHooks() {
    // Null empties the slot, but the static object stays, so a later installManagerHooks puts the
    // same one back.
    PlayerDataHooks::install(nullptr);
}

/*
 * Supplies the default bodies of the player-data operations, which run for whatever an installed
 * implementation leaves unoverridden. Each body passes a fixed text to unwiredCall and drops its
 * arguments; those with a result then return zero or an empty string. No state is kept here, so a
 * value handed to a setter cannot be read back through a getter.
 */
#include "net/playerdatahooks.h"

std::string PlayerDataHooks::get_uuid() {
    unwiredCall("MainCharacter::get_uuid");
    return {};
}
std::string PlayerDataHooks::get_input_username() {
    unwiredCall("MainCharacter::get_input_username");
    return {};
}
std::string PlayerDataHooks::get_input_password() {
    unwiredCall("MainCharacter::get_input_password");
    return {};
}
// The 0 carries no sign that nothing answered: a caller sees the same result as from an
// implementation whose zone is 0.
int PlayerDataHooks::get_loginZone() {
    unwiredCall("MainCharacter::get_loginZone");
    return 0;
}
std::string PlayerDataHooks::getAccid() {
    unwiredCall("MainCharacter::getAccid");
    return {};
}
std::string PlayerDataHooks::getToken() {
    unwiredCall("MainCharacter::getToken");
    return {};
}
// 0 differs from the 1 that marks a battle, so by default the player counts as outside one.
int PlayerDataHooks::getUserStatus() {
    unwiredCall("MainCharacter::getUserStatus");
    return 0;
}
// The status is dropped: after setUserStatus(1), the default getUserStatus still returns 0.
void PlayerDataHooks::setUserStatus(int) {
    unwiredCall("MainCharacter::setUserStatus");
}
// 0 is the value for no pending result, so the default never announces a payment.
int PlayerDataHooks::getPayResult() {
    unwiredCall("MainCharacter::getPayResult");
    return 0;
}
int PlayerDataHooks::getCurrentVipLevel() {
    unwiredCall("MainCharacter::getCurrentVipLevel");
    return 0;
}
// The ids arrive by reference, so an override that needs them after the call must copy them.
void PlayerDataHooks::set_battlecards(const std::vector<uint64_t>&) {
    unwiredCall("MainCharacter::set_battlecards");
}
void PlayerDataHooks::set_leadercard(uint64_t) {
    unwiredCall("MainCharacter::set_leadercard");
}
void PlayerDataHooks::set_charge_info(const msg::vip_get_step&) {
    unwiredCall("MainCharacter::set_charge_info");
}
void PlayerDataHooks::romove_item_from_hero(uint64_t, uint64_t) {
    unwiredCall("MainCharacter::romove_item_from_hero");
}
void PlayerDataHooks::set_item_to_hero(uint64_t, uint64_t, uint16_t) {
    unwiredCall("MainCharacter::set_item_to_hero");
}
// Reported under PlayerBaseInfo, not MainCharacter, which matters when searching the log for this
// operation.
void PlayerDataHooks::setPlayerName(const std::string&) {
    unwiredCall("PlayerBaseInfo::setName");
}
void PlayerDataHooks::setSummonCounters(const std::vector<uint32_t>&) {
    unwiredCall("MainCharacter summon counters (10106)");
}
void PlayerDataHooks::setShopBuyLimit(const msg::shop_buy_limit&) {
    unwiredCall("MainCharacter shop limits (10137)");
}
void PlayerDataHooks::setMonthBag(const msg::month_consume&, bool) {
    unwiredCall("MainCharacter monthly bag (10131)");
}
// NewMail owns its body string, so an override can keep the mail by copying the struct.
void PlayerDataHooks::add_mail(const NewMail&) {
    unwiredCall("MailManager::add_mail");
}
void PlayerDataHooks::del_mail(uint16_t, uint32_t) {
    unwiredCall("MailManager::del_mail");
}
void PlayerDataHooks::set_mail_state_open(uint16_t, uint32_t) {
    unwiredCall("MailManager::set_mail_state_open");
}
void PlayerDataHooks::set_mail_gotten(uint16_t, uint32_t) {
    unwiredCall("MailManager::set_mail_gotten");
}
void PlayerDataHooks::setSunShineItemInfo(uint32_t, const msg::pack_sunshine_item&) {
    unwiredCall("OthersManager::setSunShineItemInfo");
}
// The text carries a getter's name although this operation stores: a report of getHeroGotVec comes
// from here.
void PlayerDataHooks::setHeroGotVec(const msg::comm_dword_vec&) {
    unwiredCall("OthersManager::getHeroGotVec");
}
void PlayerDataHooks::setChargeSucceeded() {
    unwiredCall("OthersManager charge flag (10154)");
}
uint64_t PlayerDataHooks::getRuneStarUpId() {
    unwiredCall("OthersManager rune star-up id (10194)");
    return 0;
}
void PlayerDataHooks::setUpgradedHero(uint64_t) {
    unwiredCall("heromanager upgraded hero (10111)");
}
// The id is ignored, so the result is 0 for every hero, as in getDefByThisid.
uint32_t PlayerDataHooks::getAttByThisid(uint64_t) {
    unwiredCall("propertymanager::getAttByThisid");
    return 0;
}
uint32_t PlayerDataHooks::getDefByThisid(uint64_t) {
    unwiredCall("propertymanager::getDefByThisid");
    return 0;
}
void PlayerDataHooks::showComponentInfo() {
    unwiredCall("FubenEndUIManager::showComponentInfo");
}
void PlayerDataHooks::triggerFubenFinish(int, int) {
    unwiredCall("GuideManager::triggerFubenFinish");
}

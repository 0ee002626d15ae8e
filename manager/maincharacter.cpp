/*
 * Holds the player's base numbers, login strings, battle list, payment result and three bags.
 * Single changes to the base numbers go through PlayerBaseInfo, whose strength and energy setters
 * apply a cap; the adding methods for these numbers work out a new total and hand it to the
 * matching setter. The bags are keyed by the record's qwthisid, and a lookup gives either a
 * reference, with a blank record for an unknown id, or a pointer that may be null. The login
 * strings and the login zone share loginMutex_; the other members are accessed here without a
 * lock.
 */
#include "manager/maincharacter.h"

#include <algorithm>

// Takes the whole set as given: strength and energy are not capped here, so a value above its
// maximum is kept until the next modifyStrength or modifyEnergy.
void PlayerBaseInfo::modify(uint64_t charid_, uint32_t level_, uint64_t exp_, uint32_t money_,
                            uint32_t gold_, uint32_t honour_, uint32_t strength_,
                            uint32_t maxStrength_, uint32_t elapse_, uint32_t energy_,
                            uint32_t maxEnergy_, uint32_t deergyElapse_, uint8_t state_,
                            uint32_t exploit_, uint32_t campID_, const std::string& name_) {
    // The trailing underscore keeps parameters and fields apart; a parameter with the field's own
    // name would hide it, and the assignment would only write the parameter to itself.
    charid = charid_;
    level = level_;
    exp = exp_;
    money = money_;
    gold = gold_;
    honour = honour_;
    strength = strength_;
    maxStrength = maxStrength_;
    elapse = elapse_;
    energy = energy_;
    maxEnergy = maxEnergy_;
    deergyElapse = deergyElapse_;
    state = state_;
    exploit = exploit_;
    campID = campID_;
    name = name_;
}
// A new level leaves maxStrength and maxEnergy alone; modify is what sets them, so a level change
// that raises the caps has to bring them separately.
void PlayerBaseInfo::modifyLevel(uint32_t value) {
    level = value;
}
void PlayerBaseInfo::modifyExp(uint64_t value) {
    exp = value;
}
void PlayerBaseInfo::modifyMoney(uint32_t value) {
    money = value;
}
void PlayerBaseInfo::modifyGold(uint32_t value) {
    gold = value;
}
void PlayerBaseInfo::modifyCampID(uint32_t value) {
    campID = value;
}
void PlayerBaseInfo::modifyExploit(uint32_t value) {
    exploit = value;
}
void PlayerBaseInfo::modifyStrength(uint32_t value) {
    // With a maximum of 100, a value of 130 is stored as 100 and 80 stays 80. The maximum has to
    // be set before the value: while it is 0, whatever is passed becomes 0.
    strength = std::min(value, strengthCap());
}
void PlayerBaseInfo::modifyEnergy(uint32_t value) {
    // Capped in the same way as strength, against its own maximum.
    energy = std::min(value, energyCap());
}
// The cap in modifyStrength and the limit reported by getStrLimit both come from here, so a change
// to the rule reaches both.
uint32_t PlayerBaseInfo::strengthCap() const {
    return maxStrength;
}
uint32_t PlayerBaseInfo::energyCap() const {
    return maxEnergy;
}

MainCharacter::MainCharacter() {
    // Starts with six slots of id 0, so get_leaderid gives 0 until a real list is set.
    set_battlecards(std::vector<uint64_t>(6, 0));
}
MainCharacter::~MainCharacter() = default;
uint64_t MainCharacter::get_select_hero_thisid() {
    return selectedHero_;
}
void MainCharacter::set_select_hero_thisid(uint64_t id) {
    selectedHero_ = id;
}

// The experience comes in as 32 bits and is widened on the way to modify, which takes 64; set_exp
// accepts the full width.
void MainCharacter::modifyPlayerBaseInfo(uint64_t charid, uint32_t level, uint32_t exp,
                                         uint32_t money, uint32_t gold, uint32_t honour,
                                         uint32_t strength, uint32_t maxStrength, uint32_t elapse,
                                         uint32_t energy, uint32_t maxEnergy, uint32_t deergyElapse,
                                         uint8_t state, uint32_t exploit, uint32_t campID,
                                         const std::string& name) {
    // The arguments are matched by position alone, and most are 32-bit numbers: two swapped ones
    // would still compile and end up in each other's fields.
    baseInfo_.modify(charid, level, exp, money, gold, honour, strength, maxStrength, elapse, energy,
                     maxEnergy, deergyElapse, state, exploit, campID, name);
}
void MainCharacter::set_level(uint32_t level) {
    baseInfo_.modifyLevel(level);
}
void MainCharacter::set_exp(uint64_t exp) {
    baseInfo_.modifyExp(exp);
}
void MainCharacter::set_money(uint32_t money) {
    baseInfo_.modifyMoney(money);
}
void MainCharacter::set_gold(uint32_t gold) {
    baseInfo_.modifyGold(gold);
}
void MainCharacter::set_exploit(uint32_t exploit) {
    baseInfo_.modifyExploit(exploit);
}
void MainCharacter::set_campID(uint32_t campID) {
    baseInfo_.modifyCampID(campID);
}
void MainCharacter::set_energy(uint32_t energy) {
    baseInfo_.modifyEnergy(energy);
}
void MainCharacter::set_str(uint32_t strength) {
    baseInfo_.modifyStrength(strength);
}
// The sum is formed in 64 bits, unlike the 32-bit amounts of the other adding methods.
void MainCharacter::add_exp(uint64_t n) {
    set_exp(baseInfo_.exp + n);
}
void MainCharacter::add_money(uint32_t n) {
    set_money(baseInfo_.money + n);
}
void MainCharacter::add_exploit(uint32_t n) {
    set_exploit(baseInfo_.exploit + n);
}
// Going through set_energy applies the cap to the total: 90 plus 20 with a maximum of 100 gives
// 100.
void MainCharacter::add_energy(uint32_t n) {
    set_energy(baseInfo_.energy + n);
}
// Capped through set_str, so a gain beyond the maximum is dropped and not saved for later.
void MainCharacter::add_str(uint32_t n) {
    set_str(baseInfo_.strength + n);
}
void MainCharacter::minusexploit(uint32_t n) {
    // The numbers are unsigned, so the comparison has to come before the subtraction: 50 less 30
    // gives 20, while 30 less 50 gives 0 instead of wrapping to a huge value.
    set_exploit(baseInfo_.exploit > n ? baseInfo_.exploit - n : 0);
}
uint32_t MainCharacter::fill_energy() {
    return 0;
}
uint32_t MainCharacter::fill_str() {
    return 0;
}
bool MainCharacter::dec_energy(uint32_t) {
    return false;
}
bool MainCharacter::dec_str(uint32_t) {
    return false;
}
bool MainCharacter::checkStrFull() const {
    return false;
}
bool MainCharacter::checkEnergyFull() const {
    return false;
}
uint32_t MainCharacter::getStrLimit() const {
    return baseInfo_.strengthCap();
}
void MainCharacter::calStrFullTime() {}

// The login accessors below take loginMutex_ for the length of one call. A std::mutex cannot be
// locked again by the thread that holds it, so none of them may call another while holding the
// lock.
void MainCharacter::set_input_username(const std::string& value) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    inputUserName_ = value;
}
void MainCharacter::set_input_password(const std::string& value) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    inputPassword_ = value;
}
void MainCharacter::set_uuid(const std::string& value) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    uuid_ = value;
}
// Returns a copy, made before the lock is released. A reference would let the caller read the
// string while another thread assigns it.
std::string MainCharacter::get_input_username() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return inputUserName_;
}
std::string MainCharacter::get_input_password() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return inputPassword_;
}
std::string MainCharacter::get_uuid() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return uuid_;
}
void MainCharacter::set_loginZone(int zone) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    loginZone_ = zone;
}
int MainCharacter::get_loginZone() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return loginZone_;
}
int MainCharacter::getLastUserType() {
    return 0;
}
void MainCharacter::setLastUserType(int) {}
std::string MainCharacter::getLastUserName() {
    return {};
}
void MainCharacter::setLastUserName(const std::string&) {}
// Account, accid and token are locked one call at a time, so reading all three takes three
// separate snapshots, and a write may fall between them.
void MainCharacter::setAccount(const std::string& value) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    platform_.account = value;
}
void MainCharacter::setAccid(const std::string& value) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    platform_.accid = value;
}
void MainCharacter::setToken(const std::string& value) {
    std::lock_guard<std::mutex> lock(loginMutex_);
    platform_.token = value;
}
std::string MainCharacter::getAccount() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return platform_.account;
}
std::string MainCharacter::getAccid() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return platform_.accid;
}
std::string MainCharacter::getToken() const {
    std::lock_guard<std::mutex> lock(loginMutex_);
    return platform_.token;
}
void MainCharacter::login() {}
void MainCharacter::onLoginPlatOK(int type, const std::string& account, int value3,
                                  const std::string& accid, const std::string& text5,
                                  const std::string& text6, int value7, const std::string& token,
                                  const std::string& text9, const std::string& text10,
                                  const std::string& text11) {
    addThirdPlatdata(type, account, value3, accid, text5, text6, value7, token, text9, text10,
                     text11);
}
void MainCharacter::addThirdPlatdata(int, const std::string&, int, const std::string&,
                                     const std::string&, const std::string&, int,
                                     const std::string&, const std::string&, const std::string&,
                                     const std::string&) {}
void MainCharacter::endLoginPlatform() {}

void MainCharacter::setUserStatus(USER_STATUS status) {
    userStatus_ = status;
}
void MainCharacter::firstEnterGame() {}
void MainCharacter::firstEnterBattle() {}
void MainCharacter::firstExitBattle() {}

// Replaces the whole list, whatever its length; the six slots of the constructor are not enforced,
// and the order matters because the first id is the leader.
void MainCharacter::set_battlecards(const std::vector<uint64_t>& ids) {
    battlecards_ = ids;
}
void MainCharacter::change_battlemembers(const std::vector<uint64_t>& ids) {
    set_battlecards(ids);
}
void MainCharacter::change_levelupUserCards(const std::vector<uint64_t>& ids) {
    battlecards_ = ids;
}
void MainCharacter::set_leadercard(uint64_t) {}
void MainCharacter::change_battlecard(size_t, uint64_t) {}
void MainCharacter::swap_battlecard(size_t, size_t) {}
// The leader is whoever stands in the first slot. An empty list and an empty first slot both give
// 0, so the two cannot be told apart by the result.
uint64_t MainCharacter::get_leaderid() const {
    return battlecards_.empty() ? 0 : battlecards_[0];
}
// Compares plain ids, so asking for 0 gives true while some slot is empty; rule out id 0 before
// relying on the answer.
bool MainCharacter::is_battlecard(uint64_t id) const {
    return std::find(battlecards_.begin(), battlecards_.end(), id) != battlecards_.end();
}
void MainCharacter::onBattleCardsChanged() {}

void MainCharacter::setPayResult(int result) {
    payResult_ = result;
}
// Sets both values that OthersManager::checkPayCount tests; its count runs only while both are
// non-zero, so a result of 0 starts no count-down. A second result replaces the first without
// restarting the count: one that arrives after five ticks is cleared three ticks later.
void MainCharacter::onPayReturn(int result) {
    payFinishFlag_ = 1;
    payResult_ = result;
}
int MainCharacter::getCurrentVipLevel() {
    return 0;
}
bool MainCharacter::isHaveCharged() {
    return getCurrentVipLevel() > 0;
}
bool MainCharacter::isInUseMonthBag() {
    return false;
}
bool MainCharacter::isBoughtThisBag(uint32_t) {
    return false;
}
// The mark decides whether isShowLoginGift can still answer true; the other two numbers are only
// stored.
void MainCharacter::setUserLoginGiftInfo(uint32_t a, uint32_t b, uint8_t mark) {
    loginGiftA = a;
    loginGiftB = b;
    loginGiftMark_ = mark;
}
bool MainCharacter::isShowLoginGift() const {
    // Level 12 gives false and level 13 with mark 0 gives true. Only a mark of exactly 1 hides the
    // gift; another value, such as 2, leaves it shown.
    return baseInfo_.level >= 13 && loginGiftMark_ != 1;
}
bool MainCharacter::canSaoDang() const {
    // Level 20 is the first that passes.
    return baseInfo_.level > 19;
}
uint32_t MainCharacter::getUsedLimitNumByItemID(uint32_t) const {
    return 0;
}
uint32_t MainCharacter::getNewFuwenExchangeTime(uint32_t baseId) {
    return fuwenExchangeTimes_[baseId];
}
void MainCharacter::setNewFuwenExchangeInfo(const msg::pack_pvp_exchange&) {}

void MainCharacter::check_heroinfo_crc() {}
void MainCharacter::check_iteminfo_crc() {}
void MainCharacter::check_propinfo_crc() {}
uint32_t MainCharacter::heroBagChecksum() const {
    return 0;
}
uint32_t MainCharacter::itemBagChecksum() const {
    return 0;
}
uint32_t MainCharacter::propBagChecksum() const {
    return 0;
}

void MainCharacter::clearAllData() {}
void MainCharacter::logoutGame() {}
void MainCharacter::logoutGameSingle() {}

bool MainCharacter::isHeroBagFull() const {
    return false;
}
// An unknown id gives one blank record shared by such calls, so test qwthisid for 0 before using
// or changing the result. Only the id is reset on a miss: other fields written to the blank would
// show up again at the next one.
msg::heroinfo& MainCharacter::get_card(uint64_t id) {
    static msg::heroinfo blank;
    auto it = heroBag_.find(id);
    if (it != heroBag_.end()) return it->second.info;
    blank.set_qwthisid(0);
    return blank;
}
// Works as get_card does, with a blank of its own, so a missed item lookup does not disturb a
// card's blank.
msg::iteminfo& MainCharacter::get_item(uint64_t id) {
    static msg::iteminfo blank;
    auto it = itemBag_.find(id);
    if (it != itemBag_.end()) return it->second.info;
    blank.set_qwthisid(0);
    return blank;
}
// Items and props share a message type but live in separate bags: a prop's id is not found through
// get_item.
msg::iteminfo& MainCharacter::get_prop(uint64_t id) {
    static msg::iteminfo blank;
    auto it = propBag_.find(id);
    if (it != propBag_.end()) return it->second.info;
    blank.set_qwthisid(0);
    return blank;
}
// The pointer form shows a missing card as null. It uses find because operator[] would add an
// empty card for each unknown id. The pointer must not be used after remove_card for that id.
HeroCard* MainCharacter::get_cardData(uint64_t id) {
    auto it = heroBag_.find(id);
    return it == heroBag_.end() ? nullptr : &it->second;
}
ItemCard* MainCharacter::get_itemData(uint64_t id) {
    auto it = itemBag_.find(id);
    return it == itemBag_.end() ? nullptr : &it->second;
}
PropCard* MainCharacter::get_propData(uint64_t id) {
    auto it = propBag_.find(id);
    return it == propBag_.end() ? nullptr : &it->second;
}
std::vector<HeroCard*> MainCharacter::getBattleCardsData() {
    return {};
}
void MainCharacter::add_card(const msg::heroinfo& info) {
    // Creates the entry or overwrites the info of an existing one, so adding id 7 twice leaves one
    // card with the second info. Only info is assigned; anything else the entry holds survives the
    // update.
    heroBag_[info.qwthisid()].info = info;
}
void MainCharacter::add_item(const msg::iteminfo& info) {
    itemBag_[info.qwthisid()].info = info;
}
void MainCharacter::add_prop(const msg::iteminfo& info) {
    propBag_[info.qwthisid()].info = info;
}
void MainCharacter::set_bagcards(const msg::pack_hero&, uint32_t) {}
void MainCharacter::set_bag_items(const msg::pack_item&, uint32_t) {}
void MainCharacter::set_bag_props(const msg::pack_item&, uint32_t) {}
void MainCharacter::remove_card(uint64_t id, bool) {
    // Erasing an id that is not in the bag does nothing. The battle list is separate, so the id
    // stays in battlecards_ until that list is replaced.
    heroBag_.erase(id);
}
void MainCharacter::remove_card(const std::vector<uint64_t>& ids, bool flag) {
    // Repeated or unknown ids in the list do no harm, since each goes through the single removal;
    // an empty list changes nothing.
    for (uint64_t id : ids) remove_card(id, flag);
}
void MainCharacter::remove_item(uint64_t id, bool) {
    itemBag_.erase(id);
}
void MainCharacter::remove_item(const std::vector<uint64_t>& ids, bool flag) {
    for (uint64_t id : ids) remove_item(id, flag);
}
void MainCharacter::remove_prop(uint64_t id) {
    // Pointers and references handed out earlier for this prop are invalid from here on.
    propBag_.erase(id);
}
void MainCharacter::remove_prop(const std::vector<uint64_t>& ids) {
    for (uint64_t id : ids) remove_prop(id);
}
uint32_t MainCharacter::get_item_num(uint32_t) const {
    return 0;
}
uint32_t MainCharacter::get_item_type_size(int) const {
    return 0;
}
uint32_t MainCharacter::get_prop_num(uint32_t) const {
    return 0;
}
uint32_t MainCharacter::get_fuwen_num() const {
    return 0;
}
uint32_t MainCharacter::get_hero_num_by_baseid(uint32_t) const {
    return 0;
}
uint32_t MainCharacter::get_hero_num_by_unionid(uint32_t, uint64_t) const {
    return 0;
}
bool MainCharacter::get_item_isused(const ItemCard*) const {
    return false;
}
uint32_t MainCharacter::getHeroLevelupNum(uint64_t, uint64_t) {
    return 0;
}
uint32_t MainCharacter::getCanEquipHeroByItem(uint32_t, std::string&) {
    return 0;
}
bool MainCharacter::checkHeroOrEquipLevel(uint64_t, int) {
    return false;
}
void MainCharacter::getMaterialList(const Table_heroupgrate*, std::vector<HeroUpgradeMaterial>&) {}
void MainCharacter::getHeroUpgradeCard(HeroUpgradeMaterial&, std::vector<uint64_t>& chosen) {
    chosen.push_back(0);
}
bool MainCharacter::canUpgradeHeroQuality(uint64_t) {
    return false;
}
void MainCharacter::levelup_card(uint64_t, const std::vector<uint64_t>&) {}
void MainCharacter::send_change_item(uint64_t, uint64_t) {}
void MainCharacter::send_item_levelup(uint64_t, const std::vector<uint64_t>&) {}
void MainCharacter::use_prop(uint64_t, uint16_t) {}
void MainCharacter::set_item_to_hero(uint64_t, uint64_t, uint16_t) {}
void MainCharacter::romove_item_from_hero(uint64_t, uint64_t) {}

/*
 * Holds the player's state and passes changes on to what depends on it. The setters write through
 * PlayerBaseInfo, whose modify methods post an update notification, and some then trigger the
 * guide, the level-up screen or the strength reminder. Line-up changes go through battlecards_ to
 * the hero and property managers and, from some methods, on to the server as commands. The login
 * fields share loginMutex_; the other state here is used without a lock. A zone must be set before
 * login, and clearAllData empties the player, bag and login state again.
 */
#include "manager/player/maincharacter.h"

#include <algorithm>
#include <ctime>

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/io/userdefault.h"
#include "engine/scene/notificationcenter.h"
#include "manager/cards/heromanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/battletypes.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/dungeon/questbattlehooks.h"
#include "manager/features/ccnotificationmanager.h"
#include "manager/features/guidemanager.h"
#include "manager/player/alerthooks.h"
#include "manager/player/gamedata.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/shellhooks.h"
#include "net/cmdhandler.h"
#include "net/gamestate.h"
#include "net/gametime.h"
#include "net/layouts.h"
#include "net/uihooks.h"
#include "platform/mobclickcpp.h"
#include "platform/protectedstorage.h"
#include "proto/bagchecksum.h"

namespace {

// Observers have to register under this exact text, so changing it here alone would cut them off.
const char* const kUpdatePlayerInfo = "onUpdatePlayerInfo";

void postUpdate() {
    engine::NotificationCenter::getInstance()->postNotification(kUpdatePlayerInfo);
}

// The setting is read as signed and then converted: -1 would become 4294967295, which as a cap
// means no limit and as a level threshold can't be exceeded.
uint32_t globalInt(const Qar::VarType& value) {
    return static_cast<uint32_t>(value.asInt32());
}

// Above this level the hard caps of the global settings apply.
bool hardCapsApply(uint32_t level) {
    // The comparison is strict: with a setting of 50, level 50 still uses the player's own maximum
    // and level 51 the hard cap.
    return level > globalInt(config::globalset().open_hard_energy_str_level);
}

// The line-up commands: 10030 the leader, 10032 the members, 10033 a swap with the leader.
void sendLeader(uint64_t leader) {
    GatewaySender::send(Req::stSettingLeaderCardUserCmd().set_leader(leader));
}

void sendMembers(const std::vector<uint64_t>& ids) {
    // The count is one byte on the wire; a longer list cannot be a line-up (the builder keeps
    // the first 255).
    GatewaySender::send(Req::stSettingMemberCardUserCmd().set_ids(ids));
}

void sendSwap(uint64_t leader, uint64_t other) {
    GatewaySender::send(Req::stSwapLeaderUserCmd().set_leader(leader).set_other(other));
}

// A bag's checksum (10035 heroes, 10050 items, 10052 props): no reply awaited.
template <class Checksum>
void sendChecksum(uint32_t checksum) {
    // Checksum is the command type, so the caller's template argument decides which bag the sum is
    // sent for.
    GatewaySender::sendWithoutReply(Checksum().set_checksum(checksum));
}

// The tutorial's command: header only, no reply awaited.
void sendTutorialStep() {
    GatewaySender::sendWithoutReply(Req::stCommOperationFail());
}

// firstEnterBattle adds a card under this id and firstExitBattle removes it by the same id, so
// both have to use the one constant.
constexpr uint64_t kTutorialHeroId = 100000000;
constexpr uint32_t kTutorialHeroBaseId = 9003;

}  // namespace

// --- PlayerBaseInfo ---

void PlayerBaseInfo::modify(uint64_t charid_, uint32_t level_, uint64_t exp_, uint32_t money_,
                            uint32_t gold_, uint32_t honour_, uint32_t strength_,
                            uint32_t maxStrength_, uint32_t elapse_, uint32_t energy_,
                            uint32_t maxEnergy_, uint32_t deergyElapse_, uint8_t state_,
                            uint32_t exploit_, uint32_t campID_, const std::string& name_) {
    // Values are stored as given, without the caps of modifyStrength and modifyEnergy, so an
    // amount above the cap stays until the next such call. No guide trigger or level-up screen
    // follows either, which suits this to loading a whole record.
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
    // Posted once, after the sixteen values are in place, so an observer does not meet a mix of
    // old and new ones.
    postUpdate();
    updateStamp1 = GameTime::getInstance()->getTimestamp();
    // Copied from the first stamp rather than read from the clock again, so the two start out
    // equal.
    updateStamp2 = updateStamp1;
}

void PlayerBaseInfo::modifyLevel(uint32_t value) {
    level = value;
    postUpdate();
}
void PlayerBaseInfo::modifyExp(uint64_t value) {
    exp = value;
    postUpdate();
}
void PlayerBaseInfo::modifyMoney(uint32_t value) {
    money = value;
    postUpdate();
}
void PlayerBaseInfo::modifyGold(uint32_t value) {
    gold = value;
    postUpdate();
}
void PlayerBaseInfo::modifyCampID(uint32_t value) {
    campID = value;
    postUpdate();
}
void PlayerBaseInfo::modifyExploit(uint32_t value) {
    exploit = value;
    postUpdate();
}
// A value above the cap is cut without notice: with a cap of 120, 150 is stored as 120. The cap
// depends on level and maxStrength, so these must be current before the call.
void PlayerBaseInfo::modifyStrength(uint32_t value) {
    strength = std::min(value, strengthCap());
    postUpdate();
}
void PlayerBaseInfo::modifyEnergy(uint32_t value) {
    energy = std::min(value, energyCap());
    postUpdate();
}

// The hard cap replaces maxStrength instead of being combined with it; past the threshold the
// player's own maximum no longer counts here.
uint32_t PlayerBaseInfo::strengthCap() const {
    return hardCapsApply(level) ? globalInt(config::globalset().hard_strength_max) : maxStrength;
}
uint32_t PlayerBaseInfo::energyCap() const {
    return hardCapsApply(level) ? globalInt(config::globalset().hard_energy_max) : maxEnergy;
}

// --- MainCharacter ---

MainCharacter::MainCharacter() {
    baseInfo_.level = 0;
    baseInfo_.campID = 0;
    // The six zero ids give the line-up its slots. change_battlecard and swap_battlecard reject an
    // index past the end, so without these they could not fill slots 0 to 5.
    set_battlecards(std::vector<uint64_t>(6, 0));
}

MainCharacter::~MainCharacter() = default;

uint64_t MainCharacter::get_select_hero_thisid() {
    return selectedHero_;
}
void MainCharacter::set_select_hero_thisid(uint64_t id) {
    selectedHero_ = id;
}

void MainCharacter::modifyPlayerBaseInfo(uint64_t charid, uint32_t level, uint32_t exp,
                                         uint32_t money, uint32_t gold, uint32_t honour,
                                         uint32_t strength, uint32_t maxStrength, uint32_t elapse,
                                         uint32_t energy, uint32_t maxEnergy, uint32_t deergyElapse,
                                         uint8_t state, uint32_t exploit, uint32_t campID,
                                         const std::string& name) {
    baseInfo_.modify(charid, level, exp, money, gold, honour, strength, maxStrength, elapse, energy,
                     maxEnergy, deergyElapse, state, exploit, campID, name);
}

// A rise is reported once with the final level: going from 5 to 8 gives one trigger with 8. An
// equal or lower level is stored and posted but goes no further.
void MainCharacter::set_level(uint32_t level) {
    // Has to be read before modifyLevel overwrites it, or the comparison below could not see a
    // rise.
    const uint32_t old = baseInfo_.level;
    baseInfo_.modifyLevel(level);
    if (level <= old) return;
    GuideManager::getInstance()->triggerLevelUp(static_cast<int>(level));
    if (userStatus_ != USER_STATUS_NORMAL) {
        // The screen is held back while the status is not normal; setUserStatus shows it later.
        levelUpPending_ = true;
    } else {
        ComponentInfo screen;
        screen.name = "ui_role_levelup";
        screen.para.intParam = static_cast<int>(level);
        FubenEndUIManager::getInstance()->addComponentInfo(20, screen);
    }
    ShellHooks::get().sendRoleLevelUp();
}

void MainCharacter::set_exp(uint64_t exp) {
    baseInfo_.modifyExp(exp);
}
void MainCharacter::set_money(uint32_t money) {
    baseInfo_.modifyMoney(money);
}
void MainCharacter::set_gold(uint32_t gold) {
    baseInfo_.modifyGold(gold);
    // The guide gets the new total, not the difference, and is told on every set, a lower total
    // included.
    GuideManager::getInstance()->triggerGetDiamond(static_cast<int>(gold));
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
    // Must follow modifyStrength, because the waiting time is worked out from the stored, already
    // capped strength.
    calStrFullTime();
}
void MainCharacter::add_exp(uint64_t n) {
    set_exp(baseInfo_.exp + n);
}
void MainCharacter::add_money(uint32_t n) {
    set_money(baseInfo_.money + n);
}
void MainCharacter::add_exploit(uint32_t n) {
    set_exploit(baseInfo_.exploit + n);
}
void MainCharacter::add_energy(uint32_t n) {
    set_energy(baseInfo_.energy + n);
}
// The sum goes through set_str, so what exceeds the cap is lost: 115 plus 10 with a cap of 120
// leaves 120.
void MainCharacter::add_str(uint32_t n) {
    set_str(baseInfo_.strength + n);
}
// Stops at zero instead of wrapping: taking 30 from 20 leaves 0, where the unsigned subtraction
// would give 4294967286.
void MainCharacter::minusexploit(uint32_t n) {
    set_exploit(baseInfo_.exploit > n ? baseInfo_.exploit - n : 0);
}

uint32_t MainCharacter::fill_energy() {
    const uint32_t old = baseInfo_.energy;
    baseInfo_.modifyEnergy(baseInfo_.maxEnergy);
    return baseInfo_.maxEnergy - old;
}

uint32_t MainCharacter::fill_str() {
    const uint32_t old = baseInfo_.strength;
    baseInfo_.modifyStrength(baseInfo_.maxStrength);
    calStrFullTime();
    return baseInfo_.maxStrength - old;
}

// All or nothing: with less than n the energy stays untouched and the result is false, while
// exactly n is enough and leaves 0. The check also keeps the unsigned subtraction from wrapping.
bool MainCharacter::dec_energy(uint32_t n) {
    if (baseInfo_.energy < n) {
        engine::log("精力值不足");
        return false;
    }
    set_energy(baseInfo_.energy - n);
    return true;
}

// Follows the same rule as dec_energy; going through set_str also renews the full-strength
// reminder when strength ends below maxStrength.
bool MainCharacter::dec_str(uint32_t n) {
    if (baseInfo_.strength < n) {
        engine::log("体力值不足");
        return false;
    }
    set_str(baseInfo_.strength - n);
    return true;
}

// Full is measured against the level-dependent cap, not maxStrength. Past the hard-cap level,
// strength equal to maxStrength is not full here if the hard cap is higher.
bool MainCharacter::checkStrFull() const {
    return baseInfo_.strength >= baseInfo_.strengthCap();
}
bool MainCharacter::checkEnergyFull() const {
    return baseInfo_.energy >= baseInfo_.energyCap();
}
uint32_t MainCharacter::getStrLimit() const {
    return baseInfo_.strengthCap();
}

// Schedules a local notice for the moment strength reaches maxStrength, counting 300 seconds for a
// missing point: 90 of 100 gives 10 * 300 = 3000 seconds. At or above maxStrength it returns
// without storing or scheduling anything.
void MainCharacter::calStrFullTime() {
    if (baseInfo_.strength >= baseInfo_.maxStrength) return;
    // The guard above keeps the unsigned difference from wrapping, and widening it before the
    // multiplication keeps the product from overflowing 32 bits.
    const int64_t seconds = static_cast<int64_t>(baseInfo_.maxStrength - baseInfo_.strength) * 300;
    const int64_t now = static_cast<int64_t>(time(nullptr));
    // The stored text holds the due moment in Unix seconds after "2@", whereas the notification
    // call below takes the delay.
    const std::string stored = "2@" + std::to_string(now + seconds);
    engine::UserDefault::getInstance()->setString("localnotication_2", stored);
    CCNotificationManager::getNotificationManager()->notification(
        "主人，体力满了。肉山大龙他们又想念您的拳头了！", static_cast<long>(seconds), 0, "");
    engine::log("[localnotication]体力回满通知%d, %s", static_cast<int>(seconds), stored.c_str());
}

// --- identity and login ---

void MainCharacter::set_input_username(const std::string& value) {
    // loginMutex_ guards the typed name and password, the uuid, the zone and the platform record.
    // It is a plain std::mutex, so code that holds it must not call another accessor that locks
    // it.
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
// Returns a copy made under the lock; a reference could be read while another thread changes the
// string.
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
    return engine::UserDefault::getInstance()->getInt("last_user_type", 0);
}
void MainCharacter::setLastUserType(int type) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setInt("last_user_type", type);
    // Flushed at once, so that keeping the value does not depend on some later flush.
    settings->flush();
}
std::string MainCharacter::getLastUserName() {
    return engine::UserDefault::getInstance()->getString("last_user_name", "");
}
void MainCharacter::setLastUserName(const std::string& name) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setString("last_user_name", name);
    settings->flush();
}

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

// Without a zone, reminder 86 is shown and nothing else happens. Otherwise the loading screen goes
// up and the connection phase picks the next step: Idle posts a connect to the flserver,
// GatewayKnown goes straight to the gateway, and in another phase no connect is posted.
void MainCharacter::login() {
    if (get_loginZone() == 0) {
        UiHooks::get().showReminder(86);
        return;
    }
    GameState* state = GameState::getInstance();
    state->setTimeout(false);
    UiHooks::get().showAlert("ui_loading", 10000);
    switch (state->getState()) {
        case GameState::Idle:
            // The save record is read before the connect is posted. Its file follows the stored
            // setting "zone", not loginZone_, and a false result, such as for a missing file, does
            // not stop the login.
            gamedata::getInstance()->init();
            CmdHandler::getInstance()->post_connect_to_flserver();
            break;
        case GameState::GatewayKnown:
            CmdHandler::getInstance()->post_connect_to_gateway();
            break;
        default:
            break;
    }
}

void MainCharacter::onLoginPlatOK(int type, const std::string& account, int value3,
                                  const std::string& accid, const std::string& text5,
                                  const std::string& text6, int value7, const std::string& token,
                                  const std::string& text9, const std::string& text10,
                                  const std::string& text11) {
    engine::log("In MainCharacter::onLoginPlatOK");
    ShellHooks::get().setHaveLogined(true);
    // Stored before the login screen is updated or shown, so that the screen can already read the
    // new platform data.
    addThirdPlatdata(type, account, value3, accid, text5, text6, value7, token, text9, text10,
                     text11);
    UiHooks& ui = UiHooks::get();
    if (ui.isShow("ui_login")) {
        engine::log("Update UI_NAME_LOGIN");
        ui.updateComponent("ui_login");
    } else {
        engine::log("Show UI_NAME_LOGIN");
        ScreenParams params;
        params.boolParam = false;
        ui.show("ui_login", 100, &params);
    }
}

void MainCharacter::addThirdPlatdata(int type, const std::string& account, int value3,
                                     const std::string& accid, const std::string& text5,
                                     const std::string&, int value7, const std::string& token,
                                     const std::string& text9, const std::string& text10,
                                     const std::string& text11) {
    // One lock covers the whole record, so another thread cannot read a field while the set is
    // being replaced. The unnamed sixth parameter is not stored.
    std::lock_guard<std::mutex> lock(loginMutex_);
    platform_.platformType = type;
    platform_.account = account;
    platform_.value3 = value3;
    platform_.accid = accid;
    platform_.text5 = text5;
    platform_.value7 = value7;
    platform_.token = token;
    platform_.text9 = text9;
    platform_.text10 = text10;
    platform_.text11 = text11;
}

void MainCharacter::endLoginPlatform() {
    std::string account, accid, token;
    {
        // The three values are copied in one locked step, so they belong to the same login, and
        // written after the lock is released, so other threads do not wait for storage.
        std::lock_guard<std::mutex> lock(loginMutex_);
        account = platform_.account;
        accid = platform_.accid;
        token = platform_.token;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setString("account", account);
    settings->setString("saccid", accid);
    settings->flush();
    // The token is a credential: protected storage only, never the plain settings.
    platform::ProtectedStorage::shared().put("token", token);
}

// --- status and battle flow ---

void MainCharacter::setUserStatus(USER_STATUS status) {
    const USER_STATUS old = userStatus_;
    userStatus_ = status;
    // A held-back level-up is shown on the direct step from battle to normal; another change of
    // status leaves it pending. The level is read at this point, so two rises during one battle
    // give a single screen with the latest level.
    if (old == USER_STATUS_BATTLE && status == USER_STATUS_NORMAL && levelUpPending_) {
        umeng::MobClickCpp::setUserLevel(static_cast<int>(baseInfo_.level));
        ScreenParams params;
        params.intParam = static_cast<int>(baseInfo_.level);
        UiHooks::get().show("ui_role_levelup", 399, &params);
        levelUpPending_ = false;
    }
}

void MainCharacter::firstEnterGame() {
    if (firstEntryShown) return;
    // Marked before the screen opens, so a call made from within show returns at once.
    firstEntryShown = true;
    UiHooks::get().show("ui_firstEnterGame", 0, nullptr);
}

// Makes a locally built level 1 hero the whole line-up. set_battlecards sends no command, so the
// line-up itself is not sent to the server from here; the tutorial command is.
void MainCharacter::firstEnterBattle() {
    sendTutorialStep();
    msg::heroinfo tutorial;
    tutorial.set_qwthisid(kTutorialHeroId);
    tutorial.set_dwbaseid(kTutorialHeroBaseId);
    tutorial.set_level(1);
    // The card is added before its id enters the line-up, so the managers called by
    // set_battlecards are not given an id that has no card yet.
    add_card(tutorial);
    set_battlecards({kTutorialHeroId});
    QuestBattleHooks::get().startBattle(kFirstBattleQuestId);
}

void MainCharacter::firstExitBattle() {
    sendTutorialStep();
    remove_card(kTutorialHeroId);
    // An empty line-up has no slots at all, unlike the six zeros of the constructor.
    // change_battlecard then does nothing until a new list is set, while set_leadercard can still
    // create slot 0.
    set_battlecards({});
    UiHooks::get().show("ui_firstExitBattle", 0, nullptr);
}

// --- line-up ---

void MainCharacter::set_battlecards(const std::vector<uint64_t>& ids) {
    // Slot 0 is the leader. The list is taken as given, with no check of length, duplicates or
    // zero ids, and it is replaced before the managers are called, so one that asks for the
    // line-up gets the new one.
    battlecards_ = ids;
    heromanager::getInstance()->refresh_battle_cards(battlecards_);
    onBattleCardsChanged();
}

void MainCharacter::onBattleCardsChanged() {
    propertymanager::getInstance()->computeAllWarriorUnionSkillAddProperty();
}

// Does the same as set_battlecards except for onBattleCardsChanged, so the union skill properties
// are not recomputed by this call.
void MainCharacter::change_levelupUserCards(const std::vector<uint64_t>& ids) {
    battlecards_ = ids;
    heromanager::getInstance()->refresh_battle_cards(battlecards_);
}

void MainCharacter::change_battlemembers(const std::vector<uint64_t>& ids) {
    set_battlecards(ids);
    sendMembers(ids);
}

// Replaces slot 0 and keeps the members. An empty line-up has no slot 0, so there the id is
// appended and forms a line-up of one.
void MainCharacter::set_leadercard(uint64_t id) {
    std::vector<uint64_t> ids = battlecards_;
    if (ids.empty()) {
        ids.push_back(id);
    } else {
        ids[0] = id;
    }
    set_battlecards(ids);
    sendLeader(id);
}

// The leader and the members travel in different commands, so index 0 is handed to set_leadercard.
// For another index the full member list without slot 0 is sent: putting 40 at index 2 of 10, 20,
// 30 sends 20, 40. An index past the end changes nothing.
void MainCharacter::change_battlecard(size_t index, uint64_t id) {
    if (index >= battlecards_.size()) return;
    if (index == 0) {
        set_leadercard(id);
        return;
    }
    std::vector<uint64_t> ids = battlecards_;
    ids[index] = id;
    set_battlecards(ids);
    sendMembers(std::vector<uint64_t>(ids.begin() + 1, ids.end()));
}

void MainCharacter::swap_battlecard(size_t i, size_t j) {
    if (i == j || i >= battlecards_.size() || j >= battlecards_.size()) return;
    std::vector<uint64_t> ids = battlecards_;
    std::swap(ids[i], ids[j]);
    set_battlecards(ids);
    // A command goes out when the leader's slot takes part; a swap of two members stays local. ids
    // is already swapped here, so ids[0] is the new leader and the other index holds the old one:
    // swapping 0 and 2 in 10, 20, 30 gives 30, 20, 10 and sends leader 30, other 10.
    if (i == 0 || j == 0) sendSwap(ids[0], ids[i == 0 ? j : i]);
}

// Zero means no leader, whether the list is empty or slot 0 holds 0.
uint64_t MainCharacter::get_leaderid() const {
    return battlecards_.empty() ? 0 : battlecards_[0];
}

// Asking for id 0 gives true while some slot still holds 0, as after construction, so callers
// should pass a real card id.
bool MainCharacter::is_battlecard(uint64_t id) const {
    return std::find(battlecards_.begin(), battlecards_.end(), id) != battlecards_.end();
}

// --- money, VIP and gifts ---

void MainCharacter::setPayResult(int result) {
    payResult_ = result;
}

// Unlike setPayResult this also raises the finish flag, which lets a returned result of 0 be told
// from the zero left by clearAllData.
void MainCharacter::onPayReturn(int result) {
    payFinishFlag_ = 1;
    payResult_ = result;
}

// Picks the highest level whose chargeNeeded is covered by ten times charge_num, so the order of
// the table rows does not matter. With charge_num 30 the sum is 300: of rows needing 100, 300 and
// 500 for levels 1, 2 and 3, the result is 2. When no row is reached it is 0.
int MainCharacter::getCurrentVipLevel() {
    const msg::vip_get_step record = vipRecord_;
    const int64_t charged = static_cast<int64_t>(record.charge_num() * 10);
    int level = 0;
    for (const Table_vip* row : Table_Manager::getInstance()->getTable_vipList()) {
        if (static_cast<int64_t>(row->chargeNeeded) <= charged && row->vipLevel > level)
            level = row->vipLevel;
    }
    return level;
}

bool MainCharacter::isHaveCharged() {
    return getCurrentVipLevel() > 0;
}

bool MainCharacter::isInUseMonthBag() {
    const uint32_t now = GameTime::getInstance()->getTimestamp();
    // Both ends are exclusive: at exactly starttime or endtime the bag does not count as in use. A
    // bagid of 0 stands for no bag.
    return monthBag_.bagid() != 0 && now > monthBag_.starttime() && now < monthBag_.endtime();
}

bool MainCharacter::isBoughtThisBag(uint32_t bagid) {
    for (const msg::giftbag_buyinfo& entry : monthBag_.bagbuyinfo()) {
        if (entry.bagid() == bagid) return true;
    }
    return false;
}

void MainCharacter::setUserLoginGiftInfo(uint32_t a, uint32_t b, uint8_t mark) {
    loginGiftA = a;
    loginGiftB = b;
    loginGiftMark_ = mark;
}

bool MainCharacter::isShowLoginGift() const {
    // Level 13 is the first that qualifies, and a mark other than 1 keeps the gift showing.
    return baseInfo_.level >= 13 && loginGiftMark_ != 1;
}

bool MainCharacter::canSaoDang() const {
    // Level 20 is the first that passes.
    return baseInfo_.level > 19;
}

uint32_t MainCharacter::getUsedLimitNumByItemID(uint32_t itemId) const {
    uint32_t used = 0;
    for (const msg::buy_limit_cell& cell : shopBuyLimit_.buylimit()) {
        // The loop runs on after a match, so with duplicate cells for one item the last one
        // counts; an item without a cell gives 0.
        if (cell.itemid() == itemId) used = cell.limitnum();
    }
    return used;
}

uint32_t MainCharacter::getNewFuwenExchangeTime(uint32_t baseId) {
    return fuwenExchangeTimes_[baseId];
}

void MainCharacter::setNewFuwenExchangeInfo(const msg::pack_pvp_exchange& record) {
    // The record is merged in: listed ids are overwritten and the others keep their times.
    for (const auto& entry : record.data_list()) fuwenExchangeTimes_[entry.baseid()] = entry.time();
}

void MainCharacter::setSummonCounters(const std::vector<uint32_t>& counters) {
    // Checked before the first assignment, so a short list leaves the old counters whole instead
    // of half replaced. Elements after the tenth are ignored.
    if (counters.size() < 10) {
        engine::log("MainCharacter::setSummonCounters: %zu counters, 10 expected", counters.size());
        return;
    }
    auto wide = [&](size_t at) {
        // Joins two neighbouring 32-bit elements, low half first: 5 followed by 1 gives 1 *
        // 4294967296 + 5 = 4294967301. The high half is widened before the shift, as shifting a
        // 32-bit value by 32 is undefined.
        return static_cast<uint64_t>(counters[at]) | static_cast<uint64_t>(counters[at + 1]) << 32;
    };
    counterValue1 = wide(0);
    lastFreeMoneySummon = wide(2);
    counterValue3 = counters[4];
    // This value takes elements 5 and 6, because the single counter at 4 sits between the pairs;
    // the next free element is therefore 7.
    lastFreeDiamondSummon = wide(5);
    summonCount = counters[7];
    counterValue6 = counters[8];
    counterValue7 = counters[9];
}

// --- checksums ---

uint32_t MainCharacter::heroBagChecksum() const {
    // Collects pointers to avoid copying the cards. They stay valid because the bag is not changed
    // before the checksum is returned.
    std::vector<const msg::heroinfo*> cards;
    for (const auto& [id, card] : heroBag_) cards.push_back(&card.info);
    return BagChecksum::heroBag(cards);
}

uint32_t MainCharacter::itemBagChecksum() const {
    std::vector<const msg::iteminfo*> cards;
    for (const auto& [id, card] : itemBag_) cards.push_back(&card.info);
    return BagChecksum::itemBag(cards);
}

uint32_t MainCharacter::propBagChecksum() const {
    std::vector<const msg::iteminfo*> cards;
    for (const auto& [id, card] : propBag_) cards.push_back(&card.info);
    // Props are msg::iteminfo records like items, so the item formula serves both bags.
    return BagChecksum::itemBag(cards);
}

void MainCharacter::check_heroinfo_crc() {
    sendChecksum<Req::stReqHeroInfoUserCmd>(heroBagChecksum());
}
void MainCharacter::check_iteminfo_crc() {
    sendChecksum<Req::stReqItemInfoUserCmd>(itemBagChecksum());
}
void MainCharacter::check_propinfo_crc() {
    sendChecksum<Req::stReqPropInfoUserCmd>(propBagChecksum());
}

// --- reset and log-out ---

void MainCharacter::clearAllData() {
    // Cleared directly instead of through set_battlecards, so the hero and property managers are
    // not called for the empty line-up.
    battlecards_.clear();
    dungeonResultSeen = false;
    // Going through modify also posts the update, so observers learn of the zeroed values.
    baseInfo_.modify(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
    heroBag_.clear();
    itemBag_.clear();
    propBag_.clear();
    {
        // The inner block ends the lock before clearMemData is called, so another manager's code
        // does not run while it is held.
        std::lock_guard<std::mutex> lock(loginMutex_);
        platform_ = PlatformLoginRecord();
        loginZone_ = 0;
        inputUserName_.clear();
        inputPassword_.clear();
        uuid_.clear();
    }
    payResult_ = 0;
    payFinishFlag_ = 0;
    // Lets firstEnterGame show its screen again for the next login.
    firstEntryShown = false;
    FubenManager::getInstance()->clearMemData();
}

void MainCharacter::logoutGame() {
    ScreenParams params;
    params.mode = 24;
    // Nothing is logged out at this point; the call asks for a choice box. params is a local
    // object, so the hook has to copy what it needs after it returns.
    AlertHooks::get().showAlert("ui_choisebox", 1000, &params);
}

void MainCharacter::logoutGameSingle() {
    // The creator's reference is dropped right after exitGame, which takes its own for the dialog.
    // The object therefore lives on for as long as a copy of the dialog's callback does.
    GameExit* exit = new GameExit();
    exit->exitGame();
    exit->release();
}

// --- GameExit ---

void GameExit::exitGame() {
    // This reference belongs to the shared_ptr below, whose deleter calls release instead of
    // delete. Without it the release in logoutGameSingle could destroy the object while the dialog
    // is still open, and the deleter would then release it once too often.
    retain();
    std::shared_ptr<GameExit> self(this, [](GameExit* object) { object->release(); });
    ScreenParams params;
    params.stringParam = "注销_请重新登陆游戏";
    // Capturing self by value ties the object's life to the callback: when the last copy of onOk
    // goes, whether or not it was run, the reference is given back.
    params.onOk = [self] { self->showExit(); };
    UiHooks::get().show("ui_messagebox", 1000, &params);
}

void GameExit::showExit() {
    ShellHooks::get().exitGame();
}

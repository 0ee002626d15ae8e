/*
 * Turns guild replies into changes in ArmyManager (the robbery reward goes into RewardManager) and
 * then redraws, opens or hides the guild screens by name. init binds one callback to each message
 * type, and the callbacks share their data through those singletons. Where a reply carries data,
 * it is stored before the screen is touched, because the screen redraws from the manager. Some
 * replies carry too little to redraw from, so their handlers ask the server for the member list or
 * house detail again. Result codes have no common meaning: 0 refuses a house upgrade but accepts a
 * choice of house, so read each handler on its own.
 */
#include "handler/socialcmdhandler.h"

#include <functional>
#include <string>

#include "config/configrecords.h"
#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/guildscreenhooks.h"
#include "handler/msgsender.h"
#include "handler/screenrefresh.h"
#include "manager/dungeon/battletypes.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/features/rewardmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/player/remindertext.h"
#include "manager/social/armymanager.h"
#include "net/uihooks.h"
#include "proto/corps.pb.h"

using namespace std::placeholders;

namespace {

// Screens are found by these exact strings. One constant for each keeps the isShow or exists test
// and the call that follows it on the same screen.
constexpr const char* kGangJoin = "ui_gang_join";
constexpr const char* kGangHome = "ui_gang_home";
constexpr const char* kGangHall = "ui_gang_hall";
constexpr const char* kHouseDetail = "ui_gang_information";
// The exchange screen's name ends with a blank, as the screens register it.
constexpr const char* kGangExchange = "ui_gang_exchange ";
constexpr const char* kSocialWhole = "ui_scoialwhole";
constexpr const char* kArmyBank = "ui_armybank";
constexpr const char* kArmyBankDraw = "ui_armybank_draw";
constexpr const char* kArmyRob = "ui_army_rob";
constexpr const char* kAvailableHero = "ui_army_barracks_available_hero";
constexpr const char* kBattleResult = "ui_battleResult";

// Reminders of the house toasts: the upgrade, the speed-up and the raid or tribute gain.
constexpr int kUpgradeToast = 194;
constexpr int kSpeedupToast = 195;
constexpr int kGainToast = 196;
// The member operations' names (quit, appoint, relieve, dismiss) and their results.
constexpr int kOpNameFirst = 197;
constexpr int kOpFailed = 201;
constexpr int kOpDone = 202;
constexpr int kOpUnknown = 122;

ArmyManager& army() {
    return *ArmyManager::getInstance();
}
UiHooks& ui() {
    return UiHooks::get();
}
void toast(const std::string& text) {
    ui().showToast(text);
}
// A screen opened at z-order 0 without a block; `last` records it as the current screen.
void open(const std::string& name, bool last = true) {
    OverlayHooks::get().showScreen(name, 0, nullptr, last);
}
// Refreshed while shown, else opened.
void refreshOrOpen(const std::string& name) {
    // A screen that was created but is hidden counts as not shown, so it takes the open path.
    if (ui().isShow(name)) {
        ui().updateComponent(name);
    } else {
        open(name);
    }
}
// A house counter one lower, never below 0.
uint32_t oneLess(uint32_t count) {
    // The counters are unsigned: without the test, 0 - 1 would wrap to 4294967295.
    return count == 0 ? 0 : count - 1;
}
// The player's own character id as guild messages carry it (the low 32 bits).
uint32_t playerCharId() {
    // The cast drops the upper half of the id, so the result suits only guild messages and must
    // not stand in for the full character id.
    return static_cast<uint32_t>(MainCharacter::getInstance()->getPlayerBaseInfo().getCharid());
}
// Reminder n filled with one value and cut to what the buffer holds.
std::string formatted(int n, ReminderArg value, size_t bufferSize) {
    return SocialCmdHandler::fitBuffer(remindertext::format(n, {value}), bufferSize);
}

}  // namespace

SocialCmdHandler::SocialCmdHandler() = default;

// Cuts a text to bufferSize - 1 bytes, leaving one for the terminator, and never inside a UTF-8
// character. With three 3-byte characters (9 bytes) and a buffer of 8, room is 7; byte 7 lies
// inside the third character, so cut steps back to 6 and two whole characters remain.
std::string SocialCmdHandler::fitBuffer(std::string text, size_t bufferSize) {
    // Without this, bufferSize - 1 would wrap to the largest size_t and the text would pass uncut.
    if (bufferSize == 0) return std::string();
    const size_t room = bufferSize - 1;
    if (text.size() <= room) return text;
    // text[cut] is the first byte to be dropped. It is in range because the text is longer than
    // room, and if it begins a character the cut is already clean.
    size_t cut = room;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    engine::log("[SocialCmdHandler]a toast of %zu bytes is cut to %zu", text.size(), cut);
    text.resize(cut);
    return text;
}

// Must run before guild replies can be handled. Each binding keeps a plain `this`, so the handler
// has to outlive the registrations; a new reply type needs its own func_reg line here.
void SocialCmdHandler::init() {
    auto* messages = msg_dispatcher();
    messages->func_reg<corps::RetCorpsList>(
        std::bind(&SocialCmdHandler::on_RetCorpsList, this, _1));
    messages->func_reg<corps::RetJoinCorps>(
        std::bind(&SocialCmdHandler::on_RetJoinCorps, this, _1));
    messages->func_reg<corps::RetCreateCorps>(
        std::bind(&SocialCmdHandler::on_RetCreateCorps, this, _1));
    messages->func_reg<corps::RetCorpsMembers>(
        std::bind(&SocialCmdHandler::on_RetCorpsMembers, this, _1));
    messages->func_reg<corps::RetCorpsMemberDetail>(
        std::bind(&SocialCmdHandler::on_RetCorpsMemberDetail, this, _1));
    messages->func_reg<corps::RetChooseHouse>(
        std::bind(&SocialCmdHandler::on_RetChooseHouse, this, _1));
    messages->func_reg<corps::RetHouseUpgrade>(
        std::bind(&SocialCmdHandler::on_RetHouseUpgrade, this, _1));
    messages->func_reg<corps::RetHouseSpeedup>(
        std::bind(&SocialCmdHandler::on_RetHouseSpeedup, this, _1));
    messages->func_reg<corps::RetHouseHarry>(
        std::bind(&SocialCmdHandler::on_RetHouseHarry, this, _1));
    messages->func_reg<corps::RetGetTribute>(
        std::bind(&SocialCmdHandler::on_RetGetTribute, this, _1));
    messages->func_reg<corps::RetCorpsGoodList>(
        std::bind(&SocialCmdHandler::on_RetCorpsGoodList, this, _1));
    messages->func_reg<corps::RetGetCorpsGood>(
        std::bind(&SocialCmdHandler::on_RetGetCorpsGood, this, _1));
    messages->func_reg<corps::RetOpMemberList>(
        std::bind(&SocialCmdHandler::on_RetOpMemberList, this, _1));
    messages->func_reg<corps::RetJoinCheckList>(
        std::bind(&SocialCmdHandler::on_RetJoinCheckList, this, _1));
    messages->func_reg<corps::RetOpJoiningUser>(
        std::bind(&SocialCmdHandler::on_RetOpJoiningUser, this, _1));
    messages->func_reg<corps::RetOpMember>(std::bind(&SocialCmdHandler::on_RetOpMember, this, _1));
    messages->func_reg<corps::RetBankInfo>(std::bind(&SocialCmdHandler::on_RetBankInfo, this, _1));
    messages->func_reg<corps::RetBankDeposit>(
        std::bind(&SocialCmdHandler::on_RetBankDeposit, this, _1));
    messages->func_reg<corps::RetBankDepositList>(
        std::bind(&SocialCmdHandler::on_RetBankDepositList, this, _1));
    messages->func_reg<corps::RetBankDraw>(std::bind(&SocialCmdHandler::on_RetBankDraw, this, _1));
    messages->func_reg<corps::RetBankTask>(std::bind(&SocialCmdHandler::on_RetBankTask, this, _1));
    messages->func_reg<corps::RetSetDefenceHeroResult>(
        std::bind(&SocialCmdHandler::on_RetSetDefenceHeroResult, this, _1));
    messages->func_reg<corps::RetFightHero>(
        std::bind(&SocialCmdHandler::on_RetFightHero, this, _1));
    messages->func_reg<corps::RetCorpHero>(std::bind(&SocialCmdHandler::on_RetCorpHero, this, _1));
    messages->func_reg<corps::ReturnSetFightList>(
        std::bind(&SocialCmdHandler::on_ReturnSetFightList, this, _1));
    messages->func_reg<corps::RetCorpFightMoney>(
        std::bind(&SocialCmdHandler::on_RetCorpFightMoney, this, _1));
    messages->func_reg<corps::RetFightCorpResult>(
        std::bind(&SocialCmdHandler::on_RetFightCorpResult, this, _1));
}

// ---- the guild list, joining and creating

void SocialCmdHandler::on_RetCorpsList(const corps::RetCorpsList& message) {
    // A list of exactly one guild that the player has joined is the player's own guild, not a page
    // to browse. It is stored as such, and the stored list of guilds stays untouched.
    if (message.list_size() == 1 && message.list(0).join_status() == corps::Join_IN) {
        army().setArmyInfo(message.list(0));
        updateScreenDelayedIfShown(kGangHome);
        updateScreenDelayedIfShown("ui_army_entrance");
        return;
    }
    GuildScreenHooks& join = GuildScreenHooks::get();
    const bool joinExists = ui().exists(kGangJoin);
    // An empty page means the player has paged past the end, so the index steps back by one. This
    // comes before getIndex is read below, so the button state follows the corrected page: from
    // index 1 it falls to 0 and the state passed is false.
    if (message.list_size() == 0 && joinExists) join.subIndex();
    army().setArmyInfoList(message);
    if (joinExists) {
        join.setPageBtnState(join.getIndex() != 0);
        updateScreenDelayed(kGangJoin);
    } else if (ui().isShow(kSocialWhole)) {
        // The join screen is opened only from the social screen; if neither is there, the list is
        // just stored.
        open(kGangJoin);
    }
}

void SocialCmdHandler::on_RetJoinCorps(const corps::RetJoinCorps& message) {
    const corps::RetCorpsList& stored = army().getArmyInfoList();
    if (stored.count() != 0) {
        // Edited in a copy because `stored` refers to the manager's own list. The changed list
        // then goes back through setArmyInfoList, the same way a fresh page does.
        corps::RetCorpsList updated = stored;
        for (corps::CorpsInfo& entry : *updated.mutable_list())
            if (entry.id() == message.id()) entry.set_join_status(message.join_status());
        army().setArmyInfoList(updated);
    }
    updateScreenDelayed(kGangJoin);
}

void SocialCmdHandler::on_RetCreateCorps(const corps::RetCreateCorps& message) {
    // Only a repeat ends here, with nothing stored. Any other status goes on to store the guild
    // from the message and move to the home screen.
    if (message.status() == corps::CREATE_REPEAT) {
        ui().showReminder(112);
        return;
    }
    army().setArmyInfo(message.info());
    // Opened with false, so the home screen is not recorded as the current one. The join screen is
    // hidden after it.
    if (!ui().isShow(kGangHome)) open(kGangHome, false);
    ui().hide(kGangJoin);
}

// ---- members and houses

void SocialCmdHandler::on_RetCorpsMembers(const corps::RetCorpsMembers& message) {
    army().setArmyMemberHouseList(message);
    updateScreenDelayedIfShown(kGangHome);
}

void SocialCmdHandler::on_RetCorpsMemberDetail(const corps::RetCorpsMemberDetail& message) {
    const corps::CorpsMemberDetail& detail = message.detail();
    // One reply serves both the player's house and a visited one; the character id picks the
    // record, so looking at another member's house does not overwrite the player's own.
    corps::CorpsMemberDetail& target = ArmyManager::isPlayer(detail.charid())
                                           ? army().getMyHouseInfo()
                                           : army().getOherHouseInfo();
    target.Clear();
    target.CopyFrom(detail);
    // The detail is also requested just to renew stored data, as after an upgrade, so the screen
    // opens only when the flag asks for it.
    if (army().houseDetailRequested) open(kHouseDetail);
}

void SocialCmdHandler::on_RetChooseHouse(const corps::RetChooseHouse& message) {
    // Sent before the result is checked, so the member list is renewed even when the choice was
    // refused. Here 0 is success, the reverse of the upgrade, speed-up and raid replies.
    MsgSender::getInstance()->sendReqCorpsMembers(army().get_armyID());
    if (message.result() != 0) return;
    updateScreenDelayed(kGangHome);
    ui().showReminder(113);
}

void SocialCmdHandler::on_RetHouseUpgrade(const corps::RetHouseUpgrade& message) {
    if (message.result() == 0) {
        ui().showReminder(114);
        return;
    }
    // The reply does not bring the new house state, so the player's own detail is requested;
    // on_RetCorpsMemberDetail stores it when it arrives.
    MsgSender::getInstance()->sendReqCorpsMemberDetail(army().get_armyID(), playerCharId());
    // The value comes from the manager, not from the message, so chosenUpgradeValue must still
    // hold the player's choice when this reply arrives.
    toast(formatted(kUpgradeToast, army().chosenUpgradeValue, kShortToastBuffer));
}

void SocialCmdHandler::on_RetHouseSpeedup(const corps::RetHouseSpeedup& message) {
    if (message.result() == 0) {
        ui().showReminder(115);
        return;
    }
    // A speed-up on the player's own house uses up one of its speed-ups, while one on another
    // member's house uses up a help. The finish time is taken from the server in both cases.
    if (ArmyManager::isPlayer(message.charid())) {
        corps::CorpsMemberDetail& house = army().getMyHouseInfo();
        house.set_remian_speedpup_count(oneLess(house.remian_speedpup_count()));
        house.set_upgrade_finish_time(message.finish_time());
    } else {
        corps::CorpsMemberDetail& house = army().getOherHouseInfo();
        house.set_remian_help_speedpup_count(oneLess(house.remian_help_speedpup_count()));
        house.set_upgrade_finish_time(message.finish_time());
    }
    updateScreenDelayed(kHouseDetail);
    const auto& upgrades = config::corps().upgrade;
    // The table is keyed by the type's decimal text, so type 2 is looked up as "2". A type without
    // a row only loses the toast: the house and its screen are already up to date.
    auto entry = upgrades.find(Qar::VarType(std::to_string(message.type())));
    if (entry == upgrades.end()) return;
    toast(formatted(kSpeedupToast, entry->second.addtribute.str(), kLongToastBuffer));
}

void SocialCmdHandler::on_RetHouseHarry(const corps::RetHouseHarry& message) {
    if (message.result() == 0) {
        ui().showReminder(116);
        return;
    }
    const std::string text = formatted(kGainToast, message.get_tribute(), kShortToastBuffer);
    corps::CorpsMemberDetail& house = army().getMyHouseInfo();
    // Counts down the player's own remaining gains, for example from 3 to 2, before the update
    // below so that the screen shows the new number.
    house.set_remian_gain_count(oneLess(house.remian_gain_count()));
    if (ui().exists(kHouseDetail)) {
        // The update comes before the animation, so the gain plays over the redrawn house.
        ui().update(kHouseDetail);
        GuildScreenHooks::get().playHouseGainAnimation();
    }
    toast(text);
}

void SocialCmdHandler::on_RetGetTribute(const corps::RetGetTribute& message) {
    if (message.result() == 0) {
        ui().showReminder(117);
        return;
    }
    // The animation needs the home screen to exist, but the member request and the toast follow
    // regardless.
    if (ui().exists(kGangHome)) GuildScreenHooks::get().playHomeGainAnimation();
    MsgSender::getInstance()->sendReqCorpsMembers(army().get_armyID());
    toast(formatted(kGainToast, message.get_tribute(), kShortToastBuffer));
}

// ---- the exchange shop

void SocialCmdHandler::on_RetCorpsGoodList(const corps::RetCorpsGoodList& message) {
    corps::RetCorpsGoodList& goods = army().getExchangeData();
    goods.Clear();
    goods.CopyFrom(message);
    updateScreenDelayedIfShown(kGangExchange);
}

void SocialCmdHandler::on_RetGetCorpsGood(const corps::RetGetCorpsGood& message) {
    if (message.result() == 0) {
        ui().showReminder(118);
        return;
    }
    corps::RetCorpsGoodList& goods = army().getExchangeData();
    // Updates the one stored good with the message's id and stops. The remaining tribute is
    // written only on a match, so a good that is not in the stored list leaves both numbers as
    // they were.
    for (corps::CorpsGood& good : *goods.mutable_list()) {
        if (good.id() != message.id()) continue;
        good.set_remain_count(message.remain_count());
        goods.set_remain_tribute(message.remain_tribute());
        break;
    }
    updateScreenDelayed(kGangExchange);
}

// ---- member management and applications

void SocialCmdHandler::on_RetOpMemberList(const corps::RetOpMemberList& message) {
    army().getOpMemberList().CopyFrom(message);
    // Each reply replaces the list in the server's order, so it is sorted again before the hall
    // screen reads it.
    army().sortOpMemberList();
    refreshOrOpen(kGangHall);
}

void SocialCmdHandler::on_RetJoinCheckList(const corps::RetJoinCheckList& message) {
    // Shares the hall screen with the member list but keeps the order in which it was received.
    army().getCheckMemberList().CopyFrom(message);
    refreshOrOpen(kGangHall);
}

void SocialCmdHandler::on_RetOpJoiningUser(const corps::RetOpJoiningUser& message) {
    // Only shows a reminder; the stored list of applicants is not changed here. Results above 2
    // are silent.
    switch (message.op_result()) {
        case 0:
            ui().showReminder(119);
            break;
        case 1:
            ui().showReminder(120);
            break;
        case 2:
            ui().showReminder(121);
            break;
        default:
            break;
    }
}

void SocialCmdHandler::on_RetOpMember(const corps::RetOpMember& message) {
    const uint32_t op = message.op_type();
    // op is used below to work out a reminder number, so a value outside quit to dismiss must stop
    // here or it would pick an unrelated text.
    if (op < corps::CORPS_OP_QUIT || op > corps::CORPS_OP_DISMISS) {
        ui().showReminder(kOpUnknown);
        return;
    }
    // The names lie in a row from 197, counted from op 1: op 2 gives 197 + 2 - 1 = 198.
    const std::string name = remindertext::get(kOpNameFirst + int(op) - 1);
    if (message.op_result() == 0) {
        toast(name + remindertext::get(kOpDone));
        return;
    }
    // Has its own text, telling that the member must first withdraw the deposit, so neither the
    // operation's name nor the general result text is used.
    if (message.op_result() == 3) {
        toast("成员先取出存款才能操作");
        return;
    }
    toast(name + remindertext::get(kOpFailed));
    if (op != corps::CORPS_OP_QUIT) return;
    army().clear_data();
    ui().hide(kGangHall);
    ui().hide(kGangHome);
    open(kSocialWhole);
}

// ---- the bank

void SocialCmdHandler::on_RetBankInfo(const corps::RetBankInfo& message) {
    army().set_myArmyBankInfo(message);
    updateScreenDelayedIfShown(kArmyBank);
}

void SocialCmdHandler::on_RetBankDeposit(const corps::RetBankDeposit& message) {
    // The amount doubles as the status: 0 means that the deposit failed. The cast gives the
    // argument the type that %llu names.
    if (message.money() != 0) {
        toast(ReminderFormat::format("您在银行成功存入%llu金币",
                                     {static_cast<unsigned long long>(message.money())}));
    } else {
        toast("操作失败");
    }
    updateScreenDelayedIfShown(kArmyBank);
}

void SocialCmdHandler::on_RetBankDepositList(const corps::RetBankDepositList& message) {
    army().set_myArmyBankTickets(message);
    updateScreenDelayedIfShown(kArmyBankDraw);
}

void SocialCmdHandler::on_RetBankDraw(const corps::RetBankDraw& message) {
    // result is the sum of gold drawn, not a code: 500 shows "+500金币", and 0 shows reminder 119.
    if (message.result() != 0) {
        toast(ReminderFormat::format("+%u金币", {message.result()}));
    } else {
        ui().showReminder(119);
    }
    updateScreenDelayedIfShown(kArmyBankDraw);
}

void SocialCmdHandler::on_RetBankTask(const corps::RetBankTask& message) {
    switch (message.result()) {
        case 0: {
            // The reply does not name the task, so its gains are looked up by the task id in the
            // stored bank info. That info must therefore still describe the finished task.
            const uint32_t task = army().get_myArmyBankInfo().taskid();
            const Table_armybanklvup* row =
                Table_Manager::getInstance()->getTable_armybanklvup(static_cast<int>(task));
            // A task without a usable row gives no toast, but the bank screen is refreshed all the
            // same.
            if (row != nullptr && row->id != 0) {
                toast(ReminderFormat::format("获得%u金融度，获得%u贡献度",
                                             {static_cast<unsigned>(row->financeGain),
                                              static_cast<unsigned>(row->contributionGain)}));
            }
            updateScreenDelayedIfShown(kArmyBank);
            break;
        }
        case 2:
            ui().showReminder(72);
            break;
        case 3:
            ui().showReminder(26);
            break;
        case 4:
            ui().showReminder(1);
            break;
        case 5:
            ui().showReminder(643);
            break;
        default:
            break;
    }
}

// ---- barracks, substitutes and robbery

void SocialCmdHandler::on_RetSetDefenceHeroResult(const corps::RetSetDefenceHeroResult& message) {
    // 0 ends with the failure text and no refresh. 1 reports a hero put among the substitutes and
    // 2 one taken out; any other value shows no text but still refreshes both barracks screens.
    if (message.ret() == 0) {
        toast("操作失败!");
        return;
    }
    if (message.ret() == 1) {
        toast("成功把英雄放入替补阵容!");
    } else if (message.ret() == 2) {
        toast("成功把英雄拿出替补阵容!");
    }
    updateScreenDelayedIfShown(kAvailableHero);
    updateScreenDelayedIfShown("ui_army_barracks_choose_hero");
}

void SocialCmdHandler::on_RetFightHero(const corps::RetFightHero& message) {
    army().setFightHero(message);
    updateScreenDelayedIfShown(kArmyRob);
}

void SocialCmdHandler::on_RetCorpHero(const corps::RetCorpHero& message) {
    // Both the barracks and the list of available heroes are redrawn after this, since either may
    // be open.
    army().set_myArmyHeros(message);
    updateScreenDelayedIfShown("ui_army_barracks");
    updateScreenDelayedIfShown(kAvailableHero);
}

void SocialCmdHandler::on_ReturnSetFightList(const corps::ReturnSetFightList& message) {
    // Only tells success or failure; the fight list itself is neither stored nor redrawn.
    toast(message.result() == corps::ReturnSetFightList::enOK ? "设置成功" : "设置失败");
}

void SocialCmdHandler::on_RetCorpFightMoney(const corps::RetCorpFightMoney& message) {
    // Stored first, so the reward is in place whether the result screen is already up and redraws
    // or is opened below.
    RewardManager::getInstance()->set_armyRobReward(message);
    if (ui().isShow(kBattleResult)) {
        ui().updateComponent(kBattleResult);
        return;
    }
    GuildScreenHooks::get().showBattleResult(kGuildRobberyBattle, true);
    // The robbery screen is removed only after the result screen has been asked for. When the
    // result was already showing, the early return leaves the robbery screen alone.
    GuildScreenHooks::get().remove(kArmyRob);
}

void SocialCmdHandler::on_RetFightCorpResult(const corps::RetFightCorpResult& message) {
    switch (message.result()) {
        case 0:
            // isArmyRobComponent is asked only once the screen is shown. If the player has left
            // it, the permission to fight is dropped without a message.
            if (ui().isShow(kArmyRob) && GuildScreenHooks::get().isArmyRobComponent())
                GuildScreenHooks::get().beginBattle();
            break;
        // The refusals in turn: too little energy, a bank already robbed too often, and the same
        // bank picked again and again.
        case 1:
            toast("精力不足");
            break;
        case 2:
            toast("该银行已被洗劫过多，行行好吧!");
            break;
        case 3:
            toast("别老逮着一个抢，试试别的银行!");
            break;
        default:
            break;
    }
}

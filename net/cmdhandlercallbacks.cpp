// The connection's own callbacks: the carrier, the gateway's login failure, and the replies
// about heroes, items, mail, charging and the shop that it applies to the player data and
// the screens. Every reply is read whole by its generated reader (Ret::<name> of
// net/layouts.def); a command shorter than its layout, or a body that runs past it or does
// not parse, is dropped (false) before anything is changed.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/notificationcenter.h"
#include "net/cmdhandler.h"
#include "net/layouts.h"
#include "net/loginfailtext.h"
#include "net/playerdatahooks.h"
#include "net/protocarrier.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

// T is deduced from the handler's own parameter, so the signature of the member function alone
// decides which command type it is registered for. The lambda captures this, so cmdDispatcher_
// must not call it once the CmdHandler is gone.
template <class T>
void CmdHandler::reg(bool (CmdHandler::*operation)(const T*, unsigned)) {
    cmdDispatcher_.func_reg<T>(
        [this, operation](const T* cmd, unsigned size) { return (this->*operation)(cmd, size); });
}

// Must run before the first command is dispatched, or the handlers below are not yet known to
// cmdDispatcher_. A new handler needs a line here as well as its definition, since defining it
// registers nothing.
void CmdHandler::register_callbacks() {
    reg(&CmdHandler::on_stProtoMessage);
    reg(&CmdHandler::on_stServerReturnLoginFailedCmd);
    reg(&CmdHandler::on_stProtoMessage_Lua);
    reg(&CmdHandler::on_stReturnAllMemberUserCmd);
    reg(&CmdHandler::on_stReturnSettingResultUserCmd);
    reg(&CmdHandler::on_stSettingMemberCardUserCmd);
    reg(&CmdHandler::on_stRetHeroTakeItem);
    reg(&CmdHandler::on_stRetRandomBuyHero);
    reg(&CmdHandler::on_stReturnCounterData);
    reg(&CmdHandler::on_stRetSunShineItem);
    reg(&CmdHandler::on_stRetShopBuyLimitInfo);
    reg(&CmdHandler::on_stCommOperationFail);
    reg(&CmdHandler::on_stRetRandomCardByUseProp);
    reg(&CmdHandler::on_stRetHeroUpgradeQuality);
    reg(&CmdHandler::on_stAddMail);
    reg(&CmdHandler::on_stReturnMailOperationCmd);
    reg(&CmdHandler::on_stNotifyNewMail);
    reg(&CmdHandler::on_stRetChargeInfoCmd);
    reg(&CmdHandler::on_stRetMonthBagInfo);
    reg(&CmdHandler::on_stRetHeroSoulOrDevelopCmd);
    reg(&CmdHandler::on_stRetCharge);
    reg(&CmdHandler::on_stRetHeroRecordInfo);
    reg(&CmdHandler::on_stRetHeroUpgradeStarResult);
    reg(&CmdHandler::on_stRetOperationFuwen);
    reg(&CmdHandler::on_stNotifyChangeName);
}

namespace {

// These accessors call get() at each use, so no handler holds a reference to the hooks from one
// command to the next.
UiHooks& ui() {
    return UiHooks::get();
}
PlayerDataHooks& player() {
    return PlayerDataHooks::get();
}
void post(const char* notification) {
    engine::NotificationCenter::getInstance()->postNotification(notification);
}
ScreenHooks& screens() {
    return ScreenHooks::get();
}

// Callers write the player data first and call this afterwards, so that updateFightValue runs with
// the new cards or items in place. It does nothing while ui_playerInfo is not shown.
void refreshFightValue() {
    if (ui().isShow("ui_playerInfo")) screens().updateFightValue();
}

}  // namespace

// No Ret reader is used here: the bytes go as they came to ProtoCarrier::receive, together with
// msgDispatcher_, and its verdict is returned unchanged.
bool CmdHandler::on_stProtoMessage(const Cmd::stProtoMessage* cmd, unsigned size) {
    return ProtoCarrier::receive(msgDispatcher_, cmd, size);
}

// A refused login still returns true, because the result tells whether the reply could be read,
// not whether the login worked. The log keeps the numeric reason and the player sees the text that
// LoginFailText has for it.
bool CmdHandler::on_stServerReturnLoginFailedCmd(const Cmd::stServerReturnLoginFailedCmd* cmd,
                                                 unsigned size) {
    Ret::stServerReturnLoginFailedCmd reply;
    if (!reply.read(cmd, size)) return false;
    engine::log("网关登陆失败 %d", int(reply.reason));
    ui().showToast(LoginFailText::get(reply.reason));
    return true;
}

// Accepts the command without looking at its bytes or its size, so it returns true even for one
// that is short.
bool CmdHandler::on_stProtoMessage_Lua(const Cmd::stProtoMessage_Lua*, unsigned) {
    return true;
}

// Nothing is read from the command: its arrival alone replaces the battle cards with six zero ids,
// whatever was set before.
bool CmdHandler::on_stReturnAllMemberUserCmd(const Cmd::stReturnAllMemberUserCmd*, unsigned) {
    player().set_battlecards(std::vector<uint64_t>(6, 0));
    refreshFightValue();
    return true;
}

bool CmdHandler::on_stReturnSettingResultUserCmd(const Cmd::stReturnSettingResultUserCmd* cmd,
                                                 unsigned size) {
    Ret::stReturnSettingResultUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    player().set_leadercard(reply.leader);
    return true;
}

bool CmdHandler::on_stSettingMemberCardUserCmd(const Cmd::stSettingMemberCardUserCmd* cmd,
                                               unsigned size) {
    Ret::stSettingMemberCardUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    // The cards are stored before the switch from ui_select to ui_hero, so ui_hero opens with the
    // new line-up already in the player data. When ui_select is not up, the cards are stored all
    // the same and no screen is switched.
    player().set_battlecards(reply.cards);
    if (ui().isShow("ui_select") && ui().exists("ui_select")) {
        ui().hide("ui_select");
        ui().show("ui_hero", 0, nullptr);
    }
    refreshFightValue();
    post("onFreshEquipTaskRedPoint");
    return true;
}

// The reply carries no gain in strength, so the handler measures it, reading the hero's attack and
// defence before and after the item is moved. Both first reads must stay ahead of the change, or
// the difference would be zero. A result other than 1 moves nothing, yet the screen calls and
// notifications at the end still run.
bool CmdHandler::on_stRetHeroTakeItem(const Cmd::stRetHeroTakeItem* cmd, unsigned size) {
    Ret::stRetHeroTakeItem reply;
    if (!reply.read(cmd, size)) return false;
    const uint64_t hero = reply.hero;
    const uint64_t item = reply.item;

    const int64_t attackBefore = player().getAttByThisid(hero);
    const int64_t defenceBefore = player().getDefByThisid(hero);
    if (reply.result == 1) {
        // A previous of 0 means there is no hero to take the item from. Otherwise it is removed
        // there first, so that the item is not held by two heroes at once.
        if (reply.previous != 0) player().romove_item_from_hero(reply.previous, item);
        player().set_item_to_hero(hero, item, reply.slot);
    }
    const int64_t attackAfter = player().getAttByThisid(hero);
    const int64_t defenceAfter = player().getDefByThisid(hero);
    if (attackAfter > attackBefore || defenceAfter > defenceBefore) {
        // A fall in attack is shown as 0. With attack going from 100 to 90 and defence from 50 to
        // 60, the toast reads +0 for attack and +10 for defence.
        const int64_t attackGain = attackAfter > attackBefore ? attackAfter - attackBefore : 0;
        ui().showToast("攻击+" + std::to_string(attackGain) + " 防御+" +
                       std::to_string(defenceAfter - defenceBefore));
    }
    if (ui().getCurrentComponentName() == "ui_equip_option" && ui().exists("ui_equip_option"))
        screens().onSubmitAction();
    refreshFightValue();
    post("onUpdateHeroComponent");
    post("onFreshEquipTaskRedPoint");
    return true;
}

bool CmdHandler::on_stRetRandomBuyHero(const Cmd::stRetRandomBuyHero*, unsigned) {
    return true;
}

bool CmdHandler::on_stReturnCounterData(const Cmd::stReturnCounterData* cmd, unsigned size) {
    Ret::stReturnCounterData reply;
    if (!reply.read(cmd, size)) return false;
    // The counters are copied element by element into a vector of uint32_t, the type
    // setSummonCounters is given. They are stored even when ui_summon is not shown; just the
    // notification depends on the screen.
    player().setSummonCounters(std::vector<uint32_t>(reply.counters.begin(), reply.counters.end()));
    if (ui().isShow("ui_summon")) post("onUpdateShop");
    return true;
}

bool CmdHandler::on_stRetSunShineItem(const Cmd::stRetSunShineItem* cmd, unsigned size) {
    Ret::stRetSunShineItem reply;
    if (!reply.read(cmd, size)) return false;
    // The data is stored whether or not the screen is up, and before updateComponent, so that a
    // redraw finds the new items.
    player().setSunShineItemInfo(reply.value, reply.items);
    if (ui().isShow("ui_sunshine")) ui().updateComponent("ui_sunshine");
    return true;
}

bool CmdHandler::on_stRetShopBuyLimitInfo(const Cmd::stRetShopBuyLimitInfo* cmd, unsigned size) {
    Ret::stRetShopBuyLimitInfo reply;
    if (!reply.read(cmd, size)) return false;
    player().setShopBuyLimit(reply.limits);
    if (ui().isShow("ui_shopbuy")) post("onUpdateShopBuy");
    return true;
}

bool CmdHandler::on_stCommOperationFail(const Cmd::stCommOperationFail*, unsigned) {
    return true;
}

namespace {

// "1:" for the first hero, "2:" the first equipment, "3:" the first material, then its base id,
// ":" and its count; empty when the reward holds none of them.
std::string firstRewardText(const msg::reward_data& reward) {
    // Joins kind, base id and count: a first hero with base id 1001 and count 2 gives "1:1001:2".
    // The kind digits are not the card types used by rewardCards, where equipment is 3 and
    // material 4, so the two numberings must not be mixed.
    auto text = [](const char* kind, uint32_t baseId, uint32_t count) {
        return std::string(kind) + std::to_string(baseId) + ":" + std::to_string(count);
    };
    if (reward.hero_list_size() > 0)
        return text("1:", reward.hero_list(0).baseid(), reward.hero_list(0).num());
    if (reward.equip_list_size() > 0)
        return text("2:", reward.equip_list(0).baseid(), reward.equip_list(0).num());
    if (reward.material_list_size() > 0)
        return text("3:", reward.material_list(0).baseid(), reward.material_list(0).num());
    return {};
}

// The cards of the card display: every hero (type 1), else every equipment (type 3), else
// every material (type 4) with a nonzero base id, from the first list that is not empty.
template <class List>
void addCards(const List& list, uint32_t type, std::vector<ScreenParams::Card>& cards) {
    // An entry gives one card whatever its count, and an entry with base id 0 gives none.
    for (const auto& entry : list) {
        if (entry.baseid() != 0) cards.push_back({type, entry.baseid()});
    }
}

// The list is chosen by its size alone, before base ids are looked at. If the hero list holds a
// single entry with base id 0 and the equipment list holds three good ones, the result is empty,
// because the equipment is not tried.
std::vector<ScreenParams::Card> rewardCards(const msg::reward_data& reward) {
    std::vector<ScreenParams::Card> cards;
    if (reward.hero_list_size() > 0) {
        addCards(reward.hero_list(), 1, cards);
    } else if (reward.equip_list_size() > 0) {
        addCards(reward.equip_list(), 3, cards);
    } else if (reward.material_list_size() > 0) {
        addCards(reward.material_list(), 4, cards);
    }
    return cards;
}

}  // namespace

// The kind picks the screen that presents the reward. Kinds without a case of their own, such as
// 13, go to the general card display. The exp toast after the switch belongs to kind 6 alone and
// comes on top of what its case did.
bool CmdHandler::on_stRetRandomCardByUseProp(const Cmd::stRetRandomCardByUseProp* cmd,
                                             unsigned size) {
    Ret::stRetRandomCardByUseProp reply;
    if (!reply.read(cmd, size)) return false;
    const uint8_t kind = reply.kind;
    const uint8_t displayNumber = reply.display;
    // The reward is moved out of reply, so reply.reward must not be read from here on. Shared
    // ownership lets params.reward hold a share that can outlast this handler.
    auto reward = std::make_shared<msg::reward_data>(std::move(reply.reward));

    // Lives on this stack frame, so the pointer handed to show is valid only until the handler
    // returns.
    ScreenParams params;
    switch (kind) {
        case 5: {
            // The screen takes a comm_item_list, so the reward's list is copied into one. The
            // screen is shown first and given its items afterwards.
            msg::comm_item_list items;
            *items.mutable_itemlist() = reward->comm_list();
            ui().show("ui_itemTenthReward", 300, nullptr);
            screens().setData(items);
            break;
        }
        case 2:
        case 6:
            // A reward with gold or exp but no hero, equipment or material opens no box. Kind 4
            // below has no such test and opens its box even for an empty reward.
            if (reward->hero_list_size() > 0 || reward->equip_list_size() > 0 ||
                reward->material_list_size() > 0) {
                params.reward = reward;
                ui().show("ui_rewardbox", 369, &params);
            }
            if (ui().isShow("ui_vip")) ui().updateComponent("ui_vip");
            break;
        case 4:
            params.reward = reward;
            ui().show("ui_rewardbox_big", 369, &params);
            break;
        case 3:
            params.stringParam = firstRewardText(*reward);
            params.boolParam = true;
            // An empty text means there is nothing to show, so the screen is skipped, but
            // triggerFubenFinish is called either way.
            if (!params.stringParam.empty()) ui().show("ui_newitem_shine", 100, &params);
            player().triggerFubenFinish(0, 0);
            break;
        case 7:
            if (reward->gold() != 0 && ui().exists("ui_active_fox"))
                screens().setReward(reward->gold());
            break;
        case 8:
            player().showComponentInfo();
            break;
        default:
            params.displayNumber = displayNumber;
            // Action type 3 is passed on as mode 3, and any other value becomes mode 2.
            params.mode = reward->actiontype() == 3 ? 3 : 2;
            params.intParam = kind == 13 ? 1 : 0;
            params.cards = rewardCards(*reward);
            ui().show("ui_newitem", 100, &params);
            break;
    }
    // Tested after the switch because kind 6 shares its case with kind 2, which shows no exp
    // toast.
    if (kind == 6 && reward->exp() != 0) {
        ui().showToast("经验 + " + std::to_string(reward->exp()));
        player().showComponentInfo();
    }
    return true;
}

bool CmdHandler::on_stRetHeroUpgradeQuality(const Cmd::stRetHeroUpgradeQuality* cmd,
                                            unsigned size) {
    Ret::stRetHeroUpgradeQuality reply;
    if (!reply.read(cmd, size)) return false;
    const uint64_t hero = reply.hero;
    // The screen below is opened with null parameters, so the hero's id is put into the player
    // data beforehand.
    player().setUpgradedHero(hero);
    ui().show("ui_newitem_upgrade", 0, nullptr);
    if (ui().exists("ui_upgrade")) screens().updateRetInfo(hero);
    post("onFreshEquipTaskRedPoint");
    return true;
}

bool CmdHandler::on_stAddMail(const Cmd::stAddMail* cmd, unsigned size) {
    Ret::stAddMail reply;
    if (!reply.read(cmd, size)) return false;
    NewMail mail;
    mail.kind = reply.kind;
    mail.category = reply.category;
    // The copy goes by body_length and not by a terminator, so zero bytes inside the body are
    // kept. The mail owns its copy and does not depend on the command's bytes afterwards.
    mail.body.assign(reinterpret_cast<const char*>(reply.body), reply.body_length);
    player().add_mail(mail);
    if (ui().isShow("ui_mail")) ui().update("ui_mail");
    return true;
}

bool CmdHandler::on_stReturnMailOperationCmd(const Cmd::stReturnMailOperationCmd* cmd,
                                             unsigned size) {
    Ret::stReturnMailOperationCmd reply;
    if (!reply.read(cmd, size)) return false;
    const uint16_t result = reply.result;
    const uint16_t operation = reply.operation;
    const uint32_t mailId = reply.mail;
    // Operations 3 and 5 delete the mail, 4 marks it opened and 2 marks it gotten. The result is
    // handed on with the id, so a failed operation also reaches the player data. An unknown
    // operation changes no mail but still refreshes an open ui_mail.
    switch (operation) {
        case 3:
        case 5:
            player().del_mail(result, mailId);
            if (result != 1) ui().showReminder(27);
            break;
        case 4:
            player().set_mail_state_open(result, mailId);
            break;
        case 2:
            player().set_mail_gotten(result, mailId);
            break;
        default:
            break;
    }
    if (ui().isShow("ui_mail")) {
        // The list is refreshed before its scroll offset is adjusted for the operation.
        ui().update("ui_mail");
        screens().update_scrollview_offset(operation);
    }
    return true;
}

bool CmdHandler::on_stNotifyNewMail(const Cmd::stNotifyNewMail* cmd, unsigned size) {
    Ret::stNotifyNewMail reply;
    if (!reply.read(cmd, size)) return false;
    // Any other flag is accepted without a reminder, and no mail is added here; that is the work
    // of on_stAddMail.
    if (reply.flag == 1) ui().showReminder(28);
    return true;
}

bool CmdHandler::on_stRetChargeInfoCmd(const Cmd::stRetChargeInfoCmd* cmd, unsigned size) {
    Ret::stRetChargeInfoCmd reply;
    if (!reply.read(cmd, size)) return false;
    // The level must be read before set_charge_info and again after it, since a rise shows only as
    // the difference. Going from 2 to 3 congratulates the player on VIP3, while an equal or lower
    // level shows nothing.
    const int levelBefore = player().getCurrentVipLevel();
    player().set_charge_info(reply.record);
    const int levelAfter = player().getCurrentVipLevel();
    // The first reply after the start brings the stored state, not a change the player made.
    if (levelAfter > levelBefore && chargeReplies_ != 1) {
        // In UTF-8 the fixed part takes 18 bytes and an int at most 11 more, so the text fits with
        // its terminator.
        char text[64];
        snprintf(text, sizeof text, "恭喜您成为VIP%d", levelAfter);
        ui().showToast(text);
        ui().show("ui_vip", 0, nullptr);
    }
    ++chargeReplies_;
    if (ui().isShow("ui_charge")) ui().update("ui_charge");
    if (ui().isShow("ui_playerInfo")) ui().updateComponent("ui_playerInfo");
    if (ui().isShow("ui_shopbuy")) post("onUpdateShop");
    return true;
}

bool CmdHandler::on_stRetMonthBagInfo(const Cmd::stRetMonthBagInfo* cmd, unsigned size) {
    Ret::stRetMonthBagInfo reply;
    if (!reply.read(cmd, size)) return false;
    // Only state 2 passes false. State 1 passes true and also shows reminder 29, and state 0
    // passes true without a reminder.
    player().setMonthBag(reply.record, reply.state != 2);
    if (reply.state == 1) ui().showReminder(29);
    if (ui().isShow("ui_charge")) ui().update("ui_charge");
    if (ui().isShow("ui_playerInfo")) ui().updateComponent("ui_playerInfo");
    return true;
}

bool CmdHandler::on_stRetHeroSoulOrDevelopCmd(const Cmd::stRetHeroSoulOrDevelopCmd* cmd,
                                              unsigned size) {
    Ret::stRetHeroSoulOrDevelopCmd reply;
    if (!reply.read(cmd, size)) return false;
    // The effect is not kept for later: if ui_soulup is not up when the reply comes, it is dropped
    // and the reply still counts as handled.
    if (ui().isShow("ui_soulup") && ui().exists("ui_soulup")) {
        ui().update("ui_soulup");
        screens().addEffectByType(reply.effect);
    }
    return true;
}

bool CmdHandler::on_stRetCharge(const Cmd::stRetCharge* cmd, unsigned size) {
    Ret::stRetCharge reply;
    if (!reply.read(cmd, size)) return false;
    const uint8_t result = reply.result;
    // Results 0, 1 and 2 show reminders 30, 31 and 32, and only 0 records a successful charge. Any
    // other result is accepted without a message.
    if (result == 0) {
        ui().showReminder(30);
        player().setChargeSucceeded();
        if (ui().exists("ui_lunch")) screens().addLunchEffect();
    } else if (result == 1) {
        ui().showReminder(31);
    } else if (result == 2) {
        ui().showReminder(32);
    }
    return true;
}

bool CmdHandler::on_stRetHeroRecordInfo(const Cmd::stRetHeroRecordInfo* cmd, unsigned size) {
    Ret::stRetHeroRecordInfo reply;
    if (!reply.read(cmd, size)) return false;
    player().setHeroGotVec(reply.heroes);
    // Tested with exists and not isShow, so being shown is not required for the update.
    if (ui().exists("ui_heroList")) ui().updateComponent("ui_heroList");
    return true;
}

bool CmdHandler::on_stRetHeroUpgradeStarResult(const Cmd::stRetHeroUpgradeStarResult* cmd,
                                               unsigned size) {
    Ret::stRetHeroUpgradeStarResult reply;
    if (!reply.read(cmd, size)) return false;
    const uint8_t result = reply.result;
    if (ui().exists("ui_heroStar")) {
        if (result == 0) screens().addStarUpEffect();
        // A refusal changes no data: the redraw draws the same screen and lets its OK, which
        // waits for this reply, take a touch again.
        ui().updateComponent("ui_heroStar");
    }
    // False here can also mean a refusal that was read and handled, not just a reply that failed
    // to parse.
    return result == 0;
}

// Operation 0 opens the success screen after ui_hero, and the rune's id comes from the player
// data, not from the reply, so it must have been set there earlier. Operation 1 only refreshes
// ui_hero, and any other value is reported as not handled.
bool CmdHandler::on_stRetOperationFuwen(const Cmd::stRetOperationFuwen* cmd, unsigned size) {
    Ret::stRetOperationFuwen reply;
    if (!reply.read(cmd, size)) return false;
    const uint16_t operation = reply.operation;
    if (operation == 0) {
        ui().show("ui_hero", 0, nullptr);
        ScreenParams params;
        params.uint64Param = player().getRuneStarUpId();
        ui().show("ui_fuwenStarSucess", 10000, &params);
        return true;
    }
    if (operation == 1) {
        ui().updateComponent("ui_hero");
        return true;
    }
    return false;
}

bool CmdHandler::on_stNotifyChangeName(const Cmd::stNotifyChangeName* cmd, unsigned size) {
    Ret::stNotifyChangeName reply;
    if (!reply.read(cmd, size)) return false;
    if (reply.result != 0) {
        ui().showReminder(725);
        return false;
    }
    // A success names the new name; one that ends before it is dropped.
    if (!reply.has_name) return false;
    // The name is stored before the screen is looked for, so it stays changed even when
    // ui_playerInfo does not exist and the result is false.
    player().setPlayerName(reply.name);
    if (!ui().exists("ui_playerInfo")) return false;
    screens().updatePlayInfo();
    return true;
}

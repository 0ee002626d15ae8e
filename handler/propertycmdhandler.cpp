#include "handler/propertycmdhandler.h"

#include <functional>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/notificationcenter.h"
#include "handler/replyscreenhooks.h"
#include "handler/screenrefresh.h"
#include "manager/cards/heromanager.h"
#include "manager/dungeon/fubenenduimanager.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/features/othersmanager.h"
#include "manager/features/taskmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/player/remindertext.h"
#include "manager/social/athleticsmanager.h"
#include "net/cmdreader.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

using namespace std::placeholders;

namespace {

// The line-up places and the positions heromanager keeps them under.
constexpr size_t kLineUpPlaces = 6;
constexpr int kFirstLineUpPosition = 7;

void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

// A bag reply: the 16-bit bag value at 6, the body's 32-bit length at 8, the body at 12.
template <class Pack>
bool readBag(const void* cmd, unsigned size, uint16_t& value, Pack& pack) {
    Qar::CmdReader in(cmd, size);
    in.require(12);
    value = in.u16(6);
    return in.message(8, Qar::CmdReader::Length32, pack) && in.ok();
}

}  // namespace

PropertyCmdHandler::PropertyCmdHandler() = default;

void PropertyCmdHandler::init() {
    auto* commands = cmd_dispatcher();
    commands->func_reg<Cmd::stRetuenHeroInfoUserCmd>(
        std::bind(&PropertyCmdHandler::on_stRetuenHeroInfoUserCmd, this, _1, _2));
    commands->func_reg<Cmd::stReturnBattleMemberUserCmd>(
        std::bind(&PropertyCmdHandler::on_stReturnBattleMemberUserCmd, this, _1, _2));
    commands->func_reg<Cmd::stAddCardUserCmd>(
        std::bind(&PropertyCmdHandler::on_stAddCardUserCmd, this, _1, _2));
    commands->func_reg<Cmd::stRemoveHeroCardCmd>(
        std::bind(&PropertyCmdHandler::on_stRemoveHeroCardCmd, this, _1, _2));
    commands->func_reg<Cmd::stBatchRemoveCardCmd>(
        std::bind(&PropertyCmdHandler::on_stBatchRemoveCardCmd, this, _1, _2));
    commands->func_reg<Cmd::stRefreshGoldNumCmd>(
        std::bind(&PropertyCmdHandler::on_stRefreshGoldNumCmd, this, _1, _2));
    commands->func_reg<Cmd::stRefreshMoneyNumCmd>(
        std::bind(&PropertyCmdHandler::on_stRefreshMoneyNumCmd, this, _1, _2));
    commands->func_reg<Cmd::stRefreshExploitNumCmd>(
        std::bind(&PropertyCmdHandler::on_stRefreshExploitNumCmd, this, _1, _2));
    commands->func_reg<Cmd::stRefreshExpLevelNumCmd>(
        std::bind(&PropertyCmdHandler::on_stRefreshExpLevelNumCmd, this, _1, _2));
    commands->func_reg<Cmd::stRefreshStrNumCmd>(
        std::bind(&PropertyCmdHandler::on_stRefreshStrNumCmd, this, _1, _2));
    commands->func_reg<Cmd::stRefreshEnergyNumCmd>(
        std::bind(&PropertyCmdHandler::on_stRefreshEnergyNumCmd, this, _1, _2));
    commands->func_reg<Cmd::stRetObserveOtherUserInfo>(
        std::bind(&PropertyCmdHandler::on_stRetObserveOtherUserInfo, this, _1, _2));
    commands->func_reg<Cmd::stReturnItemInfoUserCmd>(
        std::bind(&PropertyCmdHandler::on_stReturnItemInfoUserCmd, this, _1, _2));
    commands->func_reg<Cmd::stReturnPropInfoUserCmd>(
        std::bind(&PropertyCmdHandler::on_stReturnPropInfoUserCmd, this, _1, _2));
    commands->func_reg<Cmd::stRetTaskInfo>(
        std::bind(&PropertyCmdHandler::on_stRetTaskInfo, this, _1, _2));
    commands->func_reg<Cmd::stRetDailyTaskInfo>(
        std::bind(&PropertyCmdHandler::on_stRetDailyTaskInfo, this, _1, _2));
    commands->func_reg<Cmd::stCommScrollNotify>(
        std::bind(&PropertyCmdHandler::on_stCommScrollNotify, this, _1, _2));
    commands->func_reg<Cmd::stNotifyReborn>(
        std::bind(&PropertyCmdHandler::on_stNotifyReborn, this, _1, _2));
}

std::string PropertyCmdHandler::reminderText(int n) {
    std::string text = remindertext::get(n);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void PropertyCmdHandler::showGainToast(int reminder, const char* separator, long long gain) {
    UiHooks::get().showToast(reminderText(reminder) + separator + std::to_string(gain));
}

// --- bags ---

bool PropertyCmdHandler::on_stRetuenHeroInfoUserCmd(const Cmd::stRetuenHeroInfoUserCmd* cmd,
                                                    unsigned size) {
    uint16_t value = 0;
    msg::pack_hero pack;
    if (!readBag(cmd, size, value, pack)) return false;
    MainCharacter::getInstance()->set_bagcards(pack, value);
    return true;
}

bool PropertyCmdHandler::on_stReturnItemInfoUserCmd(const Cmd::stReturnItemInfoUserCmd* cmd,
                                                    unsigned size) {
    uint16_t value = 0;
    msg::pack_item pack;
    if (!readBag(cmd, size, value, pack)) return false;
    MainCharacter::getInstance()->set_bag_items(pack, value);
    post("onFreshEquipTaskRedPoint");
    return true;
}

bool PropertyCmdHandler::on_stReturnPropInfoUserCmd(const Cmd::stReturnPropInfoUserCmd* cmd,
                                                    unsigned size) {
    uint16_t value = 0;
    msg::pack_item pack;
    if (!readBag(cmd, size, value, pack)) return false;
    MainCharacter::getInstance()->set_bag_props(pack, value);
    post("onFreshFragmentRedPoint");
    return true;
}

bool PropertyCmdHandler::on_stRemoveHeroCardCmd(const Cmd::stRemoveHeroCardCmd* cmd,
                                                unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(14);
    const uint64_t heroId = in.u64(6);
    if (!in.ok()) return false;
    MainCharacter::getInstance()->remove_card(heroId, true);
    return true;
}

bool PropertyCmdHandler::on_stBatchRemoveCardCmd(const Cmd::stBatchRemoveCardCmd* cmd,
                                                 unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(13);
    const uint8_t flag = in.u8(6);
    const uint32_t kind = in.u32(7);
    const uint16_t count = in.u16(11);
    if (!in.ok()) return false;
    // Every id must lie inside the command before any is removed.
    if (!in.require(13 + 8u * count)) return false;
    std::vector<uint64_t> ids;
    ids.reserve(count);
    for (uint32_t i = 0; i < count; ++i) ids.push_back(in.u64(13 + 8 * i));

    MainCharacter* player = MainCharacter::getInstance();
    switch (kind) {
        case kHeroCards:
            player->remove_card(ids, flag != 0);
            if (flag == 1) {
                UiHooks::get().hide("ui_equip_option");
                OverlayHooks::get().showScreen("ui_sunshine", 359, nullptr, true);
            }
            break;
        case kItemCards:
            player->remove_item(ids, flag != 0);
            break;
        case kPropCards:
            // Props are removed whatever the flag says.
            player->remove_prop(ids);
            refreshScreen("ui_bag");
            post("onFreshFragmentRedPoint");
            break;
        default:
            break;
    }
    return true;
}

// --- currencies and values ---

bool PropertyCmdHandler::on_stRefreshGoldNumCmd(const Cmd::stRefreshGoldNumCmd* cmd,
                                                unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(14);
    const uint32_t gold = in.u32(6);
    const int32_t gain = int32_t(in.u32(10));
    if (!in.ok()) return false;
    MainCharacter::getInstance()->set_gold(gold);
    if (gain != 0) showGainToast(178, "+", gain);
    refreshScreenIfShown("ui_needalter");
    return true;
}

bool PropertyCmdHandler::on_stRefreshMoneyNumCmd(const Cmd::stRefreshMoneyNumCmd* cmd,
                                                 unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(14);
    const uint32_t money = in.u32(6);
    const int32_t gain = int32_t(in.u32(10));
    if (!in.ok()) return false;
    MainCharacter::getInstance()->set_money(money);
    if (gain != 0) showGainToast(177, " +", gain);
    UiHooks& ui = UiHooks::get();
    refreshScreenIfShown("ui_needalter");
    if (ui.isShow("ui_upgrade")) ReplyScreenHooks::get().refreshHeroUpgradeMoney();
    if (ui.isShow("ui_soulup")) ReplyScreenHooks::get().updateSoulupMoney();
    return true;
}

bool PropertyCmdHandler::on_stRefreshStrNumCmd(const Cmd::stRefreshStrNumCmd* cmd, unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(12);
    const uint32_t strength = in.u32(6);
    const uint16_t gain = in.u16(10);
    if (!in.ok()) return false;
    MainCharacter::getInstance()->set_str(strength);
    if (gain != 0) showGainToast(176, " +", gain);
    refreshScreenIfShown("ui_needalter");
    return true;
}

bool PropertyCmdHandler::on_stRefreshEnergyNumCmd(const Cmd::stRefreshEnergyNumCmd* cmd,
                                                  unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(12);
    const uint32_t energy = in.u32(6);
    const uint16_t gain = in.u16(10);
    if (!in.ok()) return false;
    MainCharacter::getInstance()->set_energy(energy);
    if (gain != 0) showGainToast(179, " + ", gain);
    refreshScreenIfShown("ui_needalter");
    return true;
}

bool PropertyCmdHandler::on_stRefreshExploitNumCmd(const Cmd::stRefreshExploitNumCmd* cmd,
                                                   unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(10);
    const uint32_t exploit = in.u32(6);
    if (!in.ok()) return false;
    MainCharacter::getInstance()->set_exploit(exploit);
    return true;
}

bool PropertyCmdHandler::on_stRefreshExpLevelNumCmd(const Cmd::stRefreshExpLevelNumCmd* cmd,
                                                    unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(18);
    const uint64_t exp = in.u64(6);
    const uint32_t level = in.u32(14);
    if (!in.ok()) return false;
    MainCharacter* player = MainCharacter::getInstance();
    player->set_exp(exp);
    player->set_level(level);
    return true;
}

// --- line-up ---

bool PropertyCmdHandler::on_stReturnBattleMemberUserCmd(const Cmd::stReturnBattleMemberUserCmd* cmd,
                                                        unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(6 + 8 * kLineUpPlaces);
    std::vector<uint64_t> lineUp;
    for (size_t i = 0; i < kLineUpPlaces; ++i) lineUp.push_back(in.u64(uint32_t(6 + 8 * i)));
    if (!in.ok()) return false;

    MainCharacter* player = MainCharacter::getInstance();
    player->set_battlecards(lineUp);

    const heromanager::CardMap& placed = heromanager::getInstance()->get_battle_cards();
    bool anyPlaced = false;
    for (int pos = kFirstLineUpPosition; pos < kFirstLineUpPosition + int(kLineUpPlaces); ++pos) {
        auto found = placed.find(pos);
        if (found != placed.end() && found->second.thisid != 0) anyPlaced = true;
    }
    if (!anyPlaced) {
        // No hero in the line-up: the first heroes of the bag, by ascending id.
        std::vector<uint64_t> first;
        for (const auto& [id, card] : player->bagcards()) {
            if (first.size() == kLineUpPlaces) break;
            first.push_back(id);
        }
        player->change_battlemembers(first);
    }
    if (UiHooks::get().isShow("ui_playerInfo")) ScreenHooks::get().updateFightValue();
    post("onFreshEquipTaskRedPoint");
    return true;
}

// --- visit, tasks, notices, rebirth ---

bool PropertyCmdHandler::on_stRetObserveOtherUserInfo(const Cmd::stRetObserveOtherUserInfo* cmd,
                                                      unsigned size) {
    Qar::CmdReader in(cmd, size);
    msg::pack_hero heroes;
    if (!in.message(6, Qar::CmdReader::Length32, heroes)) return false;
    OverlayHooks::get().showScreen("ui_visit", 90, nullptr, true);
    if (UiHooks::get().exists("ui_visit")) ReplyScreenHooks::get().setVisitHeroes(heroes);
    AthleticsManager::getInstance()->set_targetHeroList(heroes);
    return true;
}

bool PropertyCmdHandler::on_stRetTaskInfo(const Cmd::stRetTaskInfo* cmd, unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(11);
    const uint8_t open = in.u8(6);
    msg::user_task_info_list list;
    if (!in.message(7, Qar::CmdReader::Length32, list) || !in.ok()) return false;

    TaskManager::getInstance()->setTaskInfo(list);
    UiHooks& ui = UiHooks::get();
    if (ui.isShow("ui_task")) {
        ReplyScreenHooks::get().updateTaskInfo();
        FubenEndUIManager::getInstance()->showComponentInfo();
    }
    if (ui.exists("ui_mainUI")) ReplyScreenHooks::get().delayPlayCommTaskAnimation();
    if (open != 0) OverlayHooks::get().showScreen("ui_task", 0, nullptr, true);
    return true;
}

bool PropertyCmdHandler::on_stRetDailyTaskInfo(const Cmd::stRetDailyTaskInfo* cmd, unsigned size) {
    Qar::CmdReader in(cmd, size);
    msg::daily_task_info_list list;
    if (!in.message(6, Qar::CmdReader::Length32, list)) return false;
    OthersManager::getInstance()->setDailyTaskData(list);
    return true;
}

bool PropertyCmdHandler::on_stCommScrollNotify(const Cmd::stCommScrollNotify* cmd, unsigned size) {
    Qar::CmdReader in(cmd, size);
    if (!in.require(8)) return false;
    // The text ends at its first zero byte, or at the end of the command without one.
    const std::string text = in.has(8, 1) ? in.textToEnd(8) : std::string();
    if (!in.ok()) return false;
    UiHooks::get().showToast(text);
    return true;
}

bool PropertyCmdHandler::on_stNotifyReborn(const Cmd::stNotifyReborn* cmd, unsigned size) {
    Qar::CmdReader in(cmd, size);
    in.require(14);
    const uint64_t heroId = in.u64(6);
    if (!in.ok()) return false;
    if (heroId == 0) return true;
    MainCharacter::getInstance()->set_select_hero_thisid(heroId);
    if (UiHooks::get().exists("ui_rebirth")) {
        ReplyScreenHooks::get().addRebirthEffectByType(2);
        UiHooks::get().updateComponent("ui_rebirth");
    }
    return true;
}

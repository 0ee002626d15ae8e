/*
 * Turns the gateway's replies about the player's own cards, currencies, line-up and tasks into
 * changes to the managers and then to the screens. A reply travels one path: init binds its
 * command type to a handler, the handler copies the raw bytes into a local Ret layout, and a
 * failed read returns false before any manager or screen is touched. After a good read the data
 * goes into MainCharacter or another manager first, and toasts, refreshes and red-dot
 * notifications follow, so that what redraws can find the new values. The handlers keep no state
 * of their own between replies; what they share is the managers' data and the small text helpers.
 */
#include "handler/propertycmdhandler.h"

#include <array>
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
#include "net/layouts.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

using namespace std::placeholders;

namespace {

// The line-up places and the positions heromanager keeps them under.
constexpr size_t kLineUpPlaces =
    std::tuple_size_v<decltype(Ret::stReturnBattleMemberUserCmd::heroes)>;
// Lowest position searched in heromanager's map. The range runs for as many positions as the reply
// layout has hero places, so a layout of three places would mean positions 7, 8 and 9. The count
// follows the layout by itself, but this start must agree with the keys heromanager uses, or a
// filled line-up would look empty.
constexpr int kFirstLineUpPosition = 7;

// Observers are found by the name's text, so a misspelled name still compiles and simply reaches
// nobody. The unnamed namespace keeps this helper apart from the one of the same name in the
// card-gain source.
void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

}  // namespace

PropertyCmdHandler::PropertyCmdHandler() = default;

// The bindings hold a plain this pointer, so the handler has to stay alive for as long as the
// dispatcher can call them. The command type given to func_reg must be the one its handler takes.
// on_stAddCardUserCmd is registered here too, although its body lives in the card-gain source.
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

// Fetches the reminder text and turns each written backslash followed by n into a real line break.
// The two characters become one, so the search resumes at the very next unread character: in a
// text of two such pairs in a row, the first is replaced at 0, the search restarts at 1 and finds
// the second there. A text without the pair comes back unchanged.
std::string PropertyCmdHandler::reminderText(int n) {
    std::string text = remindertext::get(n);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// The separator is passed in because the currencies space their plus sign differently: gold uses
// "+", money and strength " +", energy " + ". The number is appended without grouping or padding.
void PropertyCmdHandler::showGainToast(int reminder, const char* separator, long long gain) {
    UiHooks::get().showToast(reminderText(reminder) + separator + std::to_string(gain));
}

// --- bags ---

bool PropertyCmdHandler::on_stRetuenHeroInfoUserCmd(const Cmd::stRetuenHeroInfoUserCmd* cmd,
                                                    unsigned size) {
    Ret::stRetuenHeroInfoUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    // The cards are handed over without a notification, unlike the item and prop bags below, which
    // each post a red-dot refresh.
    MainCharacter::getInstance()->set_bagcards(reply.pack, reply.value);
    return true;
}

bool PropertyCmdHandler::on_stReturnItemInfoUserCmd(const Cmd::stReturnItemInfoUserCmd* cmd,
                                                    unsigned size) {
    Ret::stReturnItemInfoUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter::getInstance()->set_bag_items(reply.pack, reply.value);
    // Posted after the bag is stored, so that an observer working out the red dot from the bag
    // counts the new items.
    post("onFreshEquipTaskRedPoint");
    return true;
}

bool PropertyCmdHandler::on_stReturnPropInfoUserCmd(const Cmd::stReturnPropInfoUserCmd* cmd,
                                                    unsigned size) {
    Ret::stReturnPropInfoUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter::getInstance()->set_bag_props(reply.pack, reply.value);
    post("onFreshFragmentRedPoint");
    return true;
}

bool PropertyCmdHandler::on_stRemoveHeroCardCmd(const Cmd::stRemoveHeroCardCmd* cmd,
                                                unsigned size) {
    Ret::stRemoveHeroCardCmd reply;
    if (!reply.read(cmd, size)) return false;
    // The single removal passes a fixed true where the batch command below passes the reply's own
    // flag.
    MainCharacter::getInstance()->remove_card(reply.hero, true);
    return true;
}

bool PropertyCmdHandler::on_stBatchRemoveCardCmd(const Cmd::stBatchRemoveCardCmd* cmd,
                                                 unsigned size) {
    // Every id must lie inside the command before any is removed.
    Ret::stBatchRemoveCardCmd reply;
    if (!reply.read(cmd, size)) return false;
    const std::vector<uint64_t>& ids = reply.ids;
    // The flag is read in two ways. Any nonzero value becomes true for the manager, while only
    // exactly 1 also changes screens: with 2, hero cards are removed with true but no screen is
    // opened, and with 0 they are removed with false.
    const uint8_t flag = reply.flag;

    MainCharacter* player = MainCharacter::getInstance();
    switch (reply.kind) {
        case kHeroCards:
            player->remove_card(ids, flag != 0);
            if (flag == 1) {
                // The cards are already gone when the option screen is hidden and the next screen
                // opens over it, so the new screen does not start from the old bag.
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
        // An unknown kind removes nothing, yet the reply still counts as handled because it was
        // read correctly.
        default:
            break;
    }
    return true;
}

// --- currencies and values ---

bool PropertyCmdHandler::on_stRefreshGoldNumCmd(const Cmd::stRefreshGoldNumCmd* cmd,
                                                unsigned size) {
    Ret::stRefreshGoldNumCmd reply;
    if (!reply.read(cmd, size)) return false;
    // The reply carries the new total and the gain separately. The total replaces the stored one
    // and is never added to it; the gain serves only the toast. With gold 1500 and gain 200, 1500
    // is stored and the toast ends in "+200". A gain of 0 updates the total silently, as for the
    // other currencies with a toast.
    MainCharacter::getInstance()->set_gold(reply.gold);
    if (reply.gain != 0) showGainToast(178, "+", reply.gain);
    refreshScreenIfShown("ui_needalter");
    return true;
}

bool PropertyCmdHandler::on_stRefreshMoneyNumCmd(const Cmd::stRefreshMoneyNumCmd* cmd,
                                                 unsigned size) {
    Ret::stRefreshMoneyNumCmd reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter::getInstance()->set_money(reply.money);
    if (reply.gain != 0) showGainToast(177, " +", reply.gain);
    UiHooks& ui = UiHooks::get();
    refreshScreenIfShown("ui_needalter");
    // Both screens are tested independently, since they display money themselves and refreshing
    // one does not cover the other.
    if (ui.isShow("ui_upgrade")) ReplyScreenHooks::get().refreshHeroUpgradeMoney();
    if (ui.isShow("ui_soulup")) ReplyScreenHooks::get().updateSoulupMoney();
    return true;
}

bool PropertyCmdHandler::on_stRefreshStrNumCmd(const Cmd::stRefreshStrNumCmd* cmd, unsigned size) {
    Ret::stRefreshStrNumCmd reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter::getInstance()->set_str(reply.strength);
    if (reply.gain != 0) showGainToast(176, " +", reply.gain);
    refreshScreenIfShown("ui_needalter");
    return true;
}

bool PropertyCmdHandler::on_stRefreshEnergyNumCmd(const Cmd::stRefreshEnergyNumCmd* cmd,
                                                  unsigned size) {
    Ret::stRefreshEnergyNumCmd reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter::getInstance()->set_energy(reply.energy);
    if (reply.gain != 0) showGainToast(179, " + ", reply.gain);
    refreshScreenIfShown("ui_needalter");
    return true;
}

bool PropertyCmdHandler::on_stRefreshExploitNumCmd(const Cmd::stRefreshExploitNumCmd* cmd,
                                                   unsigned size) {
    Ret::stRefreshExploitNumCmd reply;
    if (!reply.read(cmd, size)) return false;
    // This reply only stores its value: no toast is shown and no screen is refreshed from here.
    MainCharacter::getInstance()->set_exploit(reply.exploit);
    return true;
}

bool PropertyCmdHandler::on_stRefreshExpLevelNumCmd(const Cmd::stRefreshExpLevelNumCmd* cmd,
                                                    unsigned size) {
    Ret::stRefreshExpLevelNumCmd reply;
    if (!reply.read(cmd, size)) return false;
    MainCharacter* player = MainCharacter::getInstance();
    player->set_exp(reply.exp);
    player->set_level(reply.level);
    return true;
}

// --- line-up ---

bool PropertyCmdHandler::on_stReturnBattleMemberUserCmd(const Cmd::stReturnBattleMemberUserCmd* cmd,
                                                        unsigned size) {
    Ret::stReturnBattleMemberUserCmd reply;
    if (!reply.read(cmd, size)) return false;

    MainCharacter* player = MainCharacter::getInstance();
    // The layout's fixed array is copied whole, empty places included, so the index in the vector
    // still tells the place.
    player->set_battlecards(std::vector<uint64_t>(reply.heroes.begin(), reply.heroes.end()));

    // The check looks at heromanager's map rather than the reply's ids, so it has to stay after
    // set_battlecards. This is a reference to the live map, and it is not used again once
    // change_battlemembers has been called.
    const heromanager::CardMap& placed = heromanager::getInstance()->get_battle_cards();
    bool anyPlaced = false;
    for (int pos = kFirstLineUpPosition; pos < kFirstLineUpPosition + int(kLineUpPlaces); ++pos) {
        auto found = placed.find(pos);
        // A position counts as empty both when it is missing from the map and when its entry has
        // id 0. One filled position is enough to leave the line-up alone.
        if (found != placed.end() && found->second.thisid != 0) anyPlaced = true;
    }
    if (!anyPlaced) {
        // No hero in the line-up: the first heroes of the bag, by ascending id.
        std::vector<uint64_t> first;
        for (const auto& [id, card] : player->bagcards()) {
            // Stops at the number of places; a smaller bag gives a shorter list, and an empty bag
            // passes an empty one on.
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
    Ret::stRetObserveOtherUserInfo reply;
    if (!reply.read(cmd, size)) return false;
    // The screen is opened first because the heroes can only be given to it once it exists. The
    // athletics manager receives them either way.
    OverlayHooks::get().showScreen("ui_visit", 90, nullptr, true);
    if (UiHooks::get().exists("ui_visit")) ReplyScreenHooks::get().setVisitHeroes(reply.heroes);
    AthleticsManager::getInstance()->set_targetHeroList(reply.heroes);
    return true;
}

bool PropertyCmdHandler::on_stRetTaskInfo(const Cmd::stRetTaskInfo* cmd, unsigned size) {
    Ret::stRetTaskInfo reply;
    if (!reply.read(cmd, size)) return false;

    // Stored before any screen work, since the refresh and the opening below both come after the
    // new list is in place.
    TaskManager::getInstance()->setTaskInfo(reply.list);
    UiHooks& ui = UiHooks::get();
    // Tested before the reply may open the task screen, so this branch serves a screen the player
    // already had up.
    if (ui.isShow("ui_task")) {
        ReplyScreenHooks::get().updateTaskInfo();
        FubenEndUIManager::getInstance()->showComponentInfo();
    }
    if (ui.exists("ui_mainUI")) ReplyScreenHooks::get().delayPlayCommTaskAnimation();
    if (reply.open != 0) OverlayHooks::get().showScreen("ui_task", 0, nullptr, true);
    return true;
}

bool PropertyCmdHandler::on_stRetDailyTaskInfo(const Cmd::stRetDailyTaskInfo* cmd, unsigned size) {
    Ret::stRetDailyTaskInfo reply;
    if (!reply.read(cmd, size)) return false;
    // Only the data is replaced; no screen is refreshed from here.
    OthersManager::getInstance()->setDailyTaskData(reply.list);
    return true;
}

bool PropertyCmdHandler::on_stCommScrollNotify(const Cmd::stCommScrollNotify* cmd, unsigned size) {
    // The text ends at its first zero byte, or at the end of the command without one.
    Ret::stCommScrollNotify reply;
    if (!reply.read(cmd, size)) return false;
    // The text is shown as received, without the line-break replacement that reminder texts go
    // through.
    UiHooks::get().showToast(reply.text);
    return true;
}

bool PropertyCmdHandler::on_stNotifyReborn(const Cmd::stNotifyReborn* cmd, unsigned size) {
    Ret::stNotifyReborn reply;
    if (!reply.read(cmd, size)) return false;
    // A hero id of 0 is a valid reply that names no hero: the current selection stays and the
    // rebirth screen is not touched.
    if (reply.hero == 0) return true;
    // The selection is set even when the rebirth screen does not exist, and before that screen is
    // updated, so the update runs with the new hero selected.
    MainCharacter::getInstance()->set_select_hero_thisid(reply.hero);
    if (UiHooks::get().exists("ui_rebirth")) {
        ReplyScreenHooks::get().addRebirthEffectByType(2);
        UiHooks::get().updateComponent("ui_rebirth");
    }
    return true;
}

// The card-gain reply 10039: heroes, items or props gained, and by the reason byte what the
// gain came from, the toast, the card display, the compose chain steps and the return to the
// hero or guild equipment screens that follow.
#include <memory>
#include <string>

#include "config/table_manager.h"
#include "engine/scene/notificationcenter.h"
#include "handler/propertycmdhandler.h"
#include "handler/replyscreenhooks.h"
#include "handler/screenrefresh.h"
#include "handler/showcardpara.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/features/guidemanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "net/layouts.h"
#include "net/screenhooks.h"
#include "net/uihooks.h"
#include "proto/message.pb.h"

namespace {

// What the reason byte says the gain came from.
enum GainReason : uint8_t {
    kHeroUpgrade = 0,
    kPropReason1 = 1,
    kItemUpgrade = 2,
    kBagReason3 = 3,
    kBagReason4 = 4,
    kBagQuiet = 5,  // refreshes the bag without the red-dot notifications
    kShownGain6 = 6,
    kPvpExchange = 7,
    kShownGain9 = 9,
    kGuideUpgrade = 11,
    kEquipCompose = 12,
    kFetchedMaterial = 14,
};

constexpr int kCardDisplayZOrder = 100;
constexpr int kEquipScreenZOrder = 299;

void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

// The gain toast: reminder 203, the card's name, a space, the count and reminder 204.
void showCardGainToast(const std::string& name, long long count) {
    UiHooks::get().showToast(PropertyCmdHandler::reminderText(203) + name + " " +
                             std::to_string(count) + PropertyCmdHandler::reminderText(204));
}

// The upgrade result: the card display with the upgraded card, after the upgrade screen has
// been given the levels and closed.
void showUpgradeResult(const std::shared_ptr<showCardComponentPara>& block, int newLevel) {
    UiHooks& ui = UiHooks::get();
    block->showType = 1;
    refreshScreen("ui_hero");
    if (ui.exists("ui_equip_option")) {
        if (block->cards.size() == 1) {
            block->cards[0].oldLevel = ReplyScreenHooks::get().equipOptionOldLevel();
            block->cards[0].newLevel = newLevel;
        }
        ScreenHooks::get().onSubmitAction();
    }
    ReplyScreenHooks::get().showCardDisplay(block, kCardDisplayZOrder, false);
}

// A material fetched from a dungeon for an equipment compose: back to the compose screen the
// player left, the guild's or the hero's.
void returnToCompose() {
    FubenManager* fuben = FubenManager::getInstance();
    if (!fuben->isRetHeroComponent()) return;
    OverlayHooks& overlay = OverlayHooks::get();
    if (fuben->guildComposeOrigin) {
        fuben->guildComposeOrigin = false;
        overlay.showScreen("ui_gang_home", 0, nullptr, true);
        overlay.showScreen("ui_gang_information", 0, nullptr, true);
        ScreenParams params;
        params.intParam = int(ArmyManager::getInstance()->chosenMaterial);
        overlay.showScreen("ui_equip_new_gang", kEquipScreenZOrder, &params, true);
    } else {
        ScreenParams params;
        params.boolParam = true;
        overlay.showScreen("ui_hero", 0, &params, true);
        overlay.showScreen("ui_equip_new", kEquipScreenZOrder, nullptr, true);
    }
}

}  // namespace

bool PropertyCmdHandler::on_stAddCardUserCmd(const Cmd::stAddCardUserCmd* cmd, unsigned size) {
    Ret::stAddCardUserCmd reply;
    if (!reply.read(cmd, size)) return false;
    const uint8_t reason = reply.reason;
    const uint32_t kind = reply.kind;

    // Read the whole body before anything is added; other kinds carry nothing to read.
    msg::pack_hero heroes;
    msg::pack_item items;
    if (kind == kHeroCards && !reply.parse_cards(heroes)) return false;
    if ((kind == kItemCards || kind == kPropCards) && !reply.parse_cards(items)) return false;

    MainCharacter* player = MainCharacter::getInstance();
    Table_Manager* tables = Table_Manager::getInstance();
    UiHooks& ui = UiHooks::get();
    auto block = std::make_shared<showCardComponentPara>();

    if (kind == kHeroCards) {
        for (const msg::heroinfo& hero : heroes.card()) {
            player->add_card(hero, reason);
            if (reason == kHeroUpgrade)
                block->cards.push_back({1, hero.qwthisid(), hero.dwbaseid(), 0, 0});
            if (reason == kGuideUpgrade) GuideManager::getInstance()->triggerHeroCardUpgrade(hero);
        }
        if ((reason == kShownGain6 || reason == kShownGain9) && heroes.card_size() > 0) {
            if (const Table_heroInfo* row =
                    tables->getTable_heroInfo(int(heroes.card(0).dwbaseid())))
                showCardGainToast(row->name, heroes.card_size());
        }
        if (reason == kHeroUpgrade) {
            const int level = heroes.card_size() > 0 ? int(heroes.card(0).level()) : 0;
            showUpgradeResult(block, level);
        }
    } else if (kind == kItemCards) {
        for (const msg::iteminfo& item : items.item()) {
            player->add_item(item, 0);
            if (reason == kItemUpgrade)
                block->cards.push_back({3, item.qwthisid(), item.dwbaseid(), 0, 0});
        }
        post("onFreshEquipTaskRedPoint");
        if ((reason == kShownGain6 || reason == kShownGain9) && items.item_size() > 0) {
            if (const Table_item* row = tables->getTable_item(int(items.item(0).dwbaseid())))
                showCardGainToast(row->name, items.item_size());
        }
        if (reason == kItemUpgrade) {
            const int level = items.item_size() > 0 ? int(items.item(0).level()) : 0;
            showUpgradeResult(block, level);
        }
        if (reason == kEquipCompose) {
            if (ui.isShow("ui_equip_new")) ReplyScreenHooks::get().retEquipCompose();
            if (ui.isShow("ui_equip_new_gang")) ReplyScreenHooks::get().retGangEquipCompose();
        }
    } else if (kind == kPropCards) {
        if ((reason == kPropReason1 || reason == kShownGain6 || reason == kPvpExchange) &&
            items.item_size() == 1) {
            const msg::iteminfo& prop = items.item(0);
            if (const Table_item* row = tables->getTable_item(int(prop.dwbaseid()))) {
                // The count the player did not hold before.
                const uint32_t held = player->get_prop_num(prop.dwbaseid());
                const uint32_t num = prop.num();
                showCardGainToast(row->name, num > held ? num - held : num);
            }
        }
        if (reason == kPvpExchange && ui.exists("ui_pvp")) ReplyScreenHooks::get().setExchangeTip();
        for (const msg::iteminfo& prop : items.item()) player->add_prop(prop, 0);
        if (reason == kBagReason3 || reason == kBagReason4 || reason == kBagQuiet)
            refreshScreen("ui_bag");
        if (reason != kBagQuiet) {
            post("onFreshFragmentRedPoint");
            post("onFreshEquipTaskRedPoint");
        }
        refreshScreenIfShown("ui_needalter");
    }

    if ((kind == kItemCards || kind == kPropCards) && reason == kFetchedMaterial) returnToCompose();

    if (ui.isShow("ui_playerInfo")) ScreenHooks::get().updateFightValue();
    if (ui.exists("ui_hero")) ReplyScreenHooks::get().refreshHeroTips();
    updateScreenDelayedIfShown("ui_armybank");
    updateScreenDelayedIfShown("ui_gang_information");
    return true;
}

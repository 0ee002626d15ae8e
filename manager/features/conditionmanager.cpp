/*
 * Answers feature gates by reading the player's current state and a limit at the moment of the
 * call; nothing is cached, so an answer can change with the next level-up or table load. Most
 * level gates go through levelGate or levelGateWithLimit, which differ in the reminder they show,
 * and the two section gates share sectionGate. Gates with several requirements test them in order
 * and show at most one reminder, for the first that fails.
 */
#include "manager/features/conditionmanager.h"

#include "config/configrecords.h"
#include "config/table_manager.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/player/remindertext.h"
#include "manager/social/armymanager.h"
#include "net/gametime.h"
#include "net/uihooks.h"

namespace {

constexpr int kLevelLimitReminder = 638;

uint32_t playerLevel() {
    return MainCharacter::getInstance()->getlevel();
}

uint32_t vipLevel() {
    return uint32_t(MainCharacter::getInstance()->getCurrentVipLevel());
}

}  // namespace

// The limit itself is enough: with limit 20, level 20 is open and level 19 is closed.
bool ConditionManager::levelGate(uint32_t limit, bool show, int reminder) {
    const bool open = playerLevel() >= limit;
    if (!open && show) UiHooks::get().showReminder(reminder);
    return open;
}

bool ConditionManager::levelGateWithLimit(uint32_t limit, bool show) {
    const bool open = playerLevel() >= limit;
    if (!open && show) remindertext::show(kLevelLimitReminder, {limit});
    return open;
}

bool ConditionManager::isCanUseGoldWeaponPick(bool show) {
    const uint32_t limit = config::globalset().GodWeaponPick_vipLimit.viplevel.asUInt32();
    const bool open = vipLevel() >= limit;
    if (!open && show) UiHooks::get().showReminder(636);
    return open;
}

bool ConditionManager::isCanUseGoldWeapon(bool show) {
    return levelGate(config::globalset().heroGodWeapon_limit.level.asUInt32(), show, 57);
}

bool ConditionManager::isCanUseStarUpUI(bool show) {
    return levelGate(config::globalset().heroStarUp_limit.level.asUInt32(), show, 56);
}

bool ConditionManager::isCanUsePeiyangUI(bool show) {
    return levelGate(config::globalset().heroPeiYang_limit.level.asUInt32(), show, 58);
}

bool ConditionManager::isCanUseDailyTask(bool show) {
    return levelGate(config::globalset().dailytask_limit.level.asUInt32(), show, 37);
}

// Reads the same limit and reminder as isCanUseDailyTask, so the two open at the same level.
bool ConditionManager::isCanJoinDailyTask(bool show) {
    return levelGate(config::globalset().dailytask_limit.level.asUInt32(), show, 37);
}

bool ConditionManager::isCanUseLueduoFunc(bool show) {
    return levelGateWithLimit(config::globalset().lveduo_limit.level.asUInt32(), show);
}

bool ConditionManager::isCanUseJJCFunc(bool show) {
    return levelGateWithLimit(config::globalset().jjc_openlevel.asUInt32(), show);
}

bool ConditionManager::isCanUseZuanshiZhanFunc(bool show) {
    return levelGateWithLimit(config::globalset().openlevel.diamond.asUInt32(), show);
}

bool ConditionManager::isCanUseArmyGroupUI(bool show) {
    return levelGateWithLimit(config::globalset().armyGroup_level_limit.asUInt32(), show);
}

bool ConditionManager::isCanUseArmyShop(bool show) {
    // The level gate has already shown its own reminder when it fails, so nothing more is shown
    // here.
    if (!isCanUseArmyGroupUI(show)) return false;
    ArmyManager* army = ArmyManager::getInstance();
    if (!army->isJoinedArmy()) {
        if (show) UiHooks::get().showReminder(640);
        return false;
    }
    // A negative index closes the shop even for a guild member; index 0 passes.
    if (army->getHouseIndex() < 0) {
        if (show) UiHooks::get().showReminder(231);
        return false;
    }
    return true;
}

// Opens a section when the section before it has a nonzero status and the player has the required
// level. A missing record, on either side, closes the gate without a reminder.
bool ConditionManager::sectionGate(int sectionId, bool show) {
    FubenManager* fuben = FubenManager::getInstance();
    const SectionInfo* section = fuben->getSectionInfo(sectionId);
    if (section == nullptr || section->row == nullptr) return false;
    const SectionInfo* previous = fuben->getSectionInfo(section->row->preSectionId);
    if (previous == nullptr) return false;
    // Returns before status and level are tested, so true from a silent call does not mean that
    // the player may enter; ask with `show` for that.
    if (!show) return true;
    if (previous->status != 0) {
        // Both sides are widened to signed 64 bits so that the comparison does not mix signed and
        // unsigned values.
        if (int64_t(playerLevel()) >= int64_t(section->requiredLevel)) return true;
        remindertext::show(kLevelLimitReminder, {section->requiredLevel});
        return false;
    }
    const std::string name = previous->row != nullptr ? previous->row->name : std::string();
    remindertext::show(637, {name});
    return false;
}

bool ConditionManager::isCanEnterSunShine(bool show) {
    return sectionGate(kSunShineSection, show);
}

bool ConditionManager::isCanEnterFuwenTower(bool show) {
    return sectionGate(kFuwenTowerSection, show);
}

// Ignores `show` and gives no reminder. Both the level and the normal user status are required.
bool ConditionManager::isCanShowAnnounceUI(bool) {
    return playerLevel() >= config::globalset().showAnnounce_level_limit.asUInt32() &&
           MainCharacter::getInstance()->getUserStatus() == USER_STATUS_NORMAL;
}

bool ConditionManager::isCanGetMailItem(PacketType type, int count, bool show) {
    MainCharacter* player = MainCharacter::getInstance();
    int64_t size = 0;
    const char* bag = nullptr;
    switch (type) {
        case PACKET_HERO:
            size = int64_t(player->heroBagsize());
            bag = "英雄";
            break;
        case PACKET_PROP:
            size = int64_t(player->prop_bag_size());
            bag = "道具";
            break;
        case PACKET_EQUIP:
            size = int64_t(player->item_bag_size());
            bag = "装备";
            break;
        default:
            // Other types have no bag to fill, so they pass. This return also means `bag` is set
            // whenever the reminder below is reached.
            return true;
    }
    // The sum must stay below the limit: with a limit of 200 and 190 in the bag, 9 more pass (199)
    // and 10 do not (200). The 64-bit size keeps the sum from overflowing.
    const bool open = size + count < config::globalset().maxPackSize.asInt64();
    if (!open && show) remindertext::show(639, {bag});
    return open;
}

bool ConditionManager::isCanPickFreeByMoney(bool) {
    const uint64_t now = GameTime::getInstance()->getTimestamp();
    // Strictly more than the interval: 86400 seconds after the last free summon the gate is still
    // closed, at 86401 it is open.
    return now - MainCharacter::getInstance()->lastFreeMoneySummon > kFreeMoneySummonSeconds;
}

bool ConditionManager::isCanPickFreeByDiamond(bool) {
    const uint64_t now = GameTime::getInstance()->getTimestamp();
    return now - MainCharacter::getInstance()->lastFreeDiamondSummon > kFreeDiamondSummonSeconds;
}

bool ConditionManager::isCanFreePickCard(bool show) {
    // Level 5 is the first that passes without VIP; VIP level 1 passes at any player level.
    const bool open = playerLevel() > 4 || vipLevel() > 0;
    if (!open && show) UiHooks::get().showReminder(23);
    return open;
}

bool ConditionManager::isCanStoreMoneyInBank(int stage, bool show) {
    const Table_armybankinfo* row = Table_Manager::getInstance()->getTable_armybankinfo(stage);
    // An unknown stage is refused without a reminder, since there is no required level to name.
    if (row == nullptr) return false;
    const int64_t bankLevel = ArmyManager::getInstance()->get_myArmyBankInfo().level();
    if (bankLevel < int64_t(row->needBankLevel)) {
        if (show) remindertext::show(642, {row->needBankLevel});
        return false;
    }
    return true;
}

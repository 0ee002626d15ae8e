// Whether the player may use a feature now: each gate compares the player's level, VIP
// level, guild, bags or timers with a limit from the global settings, a table or a fixed
// number. With `show` a closed gate tells the player why in a passing reminder; without it
// the gate only answers. No state; game thread only.
#pragma once

#include <cstdint>

class ConditionManager {
public:
    // The bag a mail attachment goes to.
    enum PacketType : int32_t { PACKET_HERO = 1, PACKET_PROP = 2, PACKET_EQUIP = 3 };

    static constexpr uint64_t kFreeMoneySummonSeconds = 86400;
    static constexpr uint64_t kFreeDiamondSummonSeconds = 172800;
    static constexpr int kSunShineSection = 13;
    static constexpr int kFuwenTowerSection = 22;

    static bool isCanUseGoldWeaponPick(bool show);
    static bool isCanUseGoldWeapon(bool show);
    static bool isCanUseStarUpUI(bool show);
    static bool isCanUsePeiyangUI(bool show);
    static bool isCanUseDailyTask(bool show);
    static bool isCanJoinDailyTask(bool show);
    static bool isCanUseLueduoFunc(bool show);
    static bool isCanUseJJCFunc(bool show);
    static bool isCanUseZuanshiZhanFunc(bool show);
    static bool isCanUseArmyGroupUI(bool show);
    static bool isCanUseArmyShop(bool show);
    // Without `show` the two section gates answer true once both section records exist.
    static bool isCanEnterSunShine(bool show);
    static bool isCanEnterFuwenTower(bool show);
    static bool isCanShowAnnounceUI(bool show);
    static bool isCanGetMailItem(PacketType type, int count, bool show);
    static bool isCanPickFreeByMoney(bool show);
    static bool isCanPickFreeByDiamond(bool show);
    static bool isCanFreePickCard(bool show);
    static bool isCanStoreMoneyInBank(int stage, bool show);

private:
    // The player's level against the limit; when closed and shown, reminder n.
    static bool levelGate(uint32_t limit, bool show, int reminder);
    // The same with reminder 638 filled with the limit.
    static bool levelGateWithLimit(uint32_t limit, bool show);
    static bool sectionGate(int sectionId, bool show);
};

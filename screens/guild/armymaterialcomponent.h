// The guild's equipment compose screen "ui_equip_new_gang": the equipment a guild building or
// the guild bank asks for, how many the guild needs (the block's unsigned 32-bit value; 0
// means one), and the ways to it, on the layout and rules of "ui_equip_new"
// (EquipComposeBase). Nothing is worn here: OK closes the screen once the player owns what is
// needed. A source leads into a dungeon with the return-to-guild flag raised, so the guild
// home, the building screen and this screen come back after it. Hiding removes the screen, so
// every opening starts afresh. Game thread only.
#pragma once

#include <cstdint>

#include "screens/items/equipcomposebase.h"

class ArmyMaterialComponent : public EquipComposeBase {
public:
    static constexpr const char* kScreenName = "ui_equip_new_gang";

    ArmyMaterialComponent() = default;
    const char* getClassName() const override { return "ArmyMaterialComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    // The OK button back, then the screen removed.
    void onHide() override;

    uint32_t getNeededCount() const { return neededCount_; }

protected:
    const char* screenName() const override { return kScreenName; }
    void chooseOkMode(uint32_t owned) override;
    void showCount(uint32_t owned) override;
    int shortMaterialReminder() const override;
    std::string vipSourceText(int level, int quality) const override;
    void okTouched() override;
    void leaveForSource() override;
    // The top of the list shown.
    void sourcesBuilt() override;
    bool okBackOnlyAtTop() const override { return true; }

private:
    uint32_t neededCount_ = 0;
};

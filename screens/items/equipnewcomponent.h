// The equipment compose screen "ui_equip_new": one piece of equipment with the ways to it. The
// hero screen's equipment slot opens it for the selected hero (the block: the item's base id,
// the hero, whether the slot holds it already, the slot as decimal text), the bag for an item
// it holds (no hero). OK wears the piece when the player owns one, closes the screen when the
// slot holds it already, and otherwise opens the compose tree or the sources list
// (EquipComposeBase). Kept between showings: shown without a block it keeps the item, hero,
// flag and slot of the showing before. Game thread only.
#pragma once

#include <cstdint>

#include "screens/items/equipcomposebase.h"

class EquipNewComponent : public EquipComposeBase {
public:
    static constexpr const char* kScreenName = "ui_equip_new";

    EquipNewComponent() = default;
    const char* getClassName() const override { return "EquipNewComponent"; }

    void onShow() override;
    // The wear request for the hero, the item and the slot (10100).
    void wearEquip();

    uint64_t getHeroCardId() const { return heroCardId_; }
    bool getIsWorn() const { return isWorn_; }
    int getSlotIndex() const { return slotIndex_; }

protected:
    const char* screenName() const override { return kScreenName; }
    void chooseOkMode(uint32_t owned) override;
    void showCount(uint32_t owned) override;
    int shortMaterialReminder() const override;
    std::string vipSourceText(int level, int quality) const override;
    void okTouched() override;
    void leaveForSource() override;

private:
    uint64_t heroCardId_ = 0;
    bool isWorn_ = false;
    int slotIndex_ = 0;
};

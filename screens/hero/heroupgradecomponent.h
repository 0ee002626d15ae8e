// The quality upgrade "ui_upgrade": turns one hero into its next form. It shows the hero, the
// form it becomes with the skill gained, the money cost and up to six requirement slots (the
// first two materials of the hero's upgrade row, or the six equipment pieces of a hero whose
// row asks for none), works out which of the player's cards and props pay the materials and
// sends the upgrade request. The gateway's confirmation shows the new form, and 1.0 s later
// the screen empties until another hero is chosen. Kept between showings. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "manager/player/maincharacter.h"
#include "ui/uicompoment.h"

class UI_upgrate;
class Table_heroupgrate;
namespace nak2000 {
class NAK_UIContainer;
}

class HeroUpgradeComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_upgrade";
    static constexpr int kSlotCount = 6;
    // The upgrade request carries this many materials after the hero.
    static constexpr size_t kRequestMaterials = 4;

    HeroUpgradeComponent() = default;
    ~HeroUpgradeComponent() override;
    const char* getClassName() const override { return "HeroUpgradeComponent"; }

    void onCreationComplete() override;
    // The money prompt's mark cleared; the hero from the block, when there is one.
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The upgrade request after its gates (OK).
    void updateHero();
    // Hero select in its upgrade mode, with the current hero.
    void selectHero();
    // True when every material has a card or prop that pays it.
    bool canUpgradeHero() const;
    void checkMaterialInBag(std::vector<HeroUpgradeMaterial>& materials);
    void showUpgradeNotify(int baseId);
    void updateWeaponInfo(const msg::heroinfo& hero);
    void clearTxt();
    // The gateway's confirmation of the hero's upgrade.
    void updateRetInfo(uint64_t heroId);
    // A money change while the lack-of-money prompt that OK opened may have been answered.
    void refreshHeroUpgradeMoney();
    void palyUpgradeQualityState();
    void clearUIAfterEffect(float);

    UI_upgrate* getLayout() const { return layout_; }
    uint64_t getHeroId() const { return hero_; }
    const std::vector<uint64_t>& getUsedCards() const { return usedCards_; }
    bool isMoneyPromptOpen() const { return moneyPrompt_; }
    // Slot i of "mc_material", or null.
    nak2000::NAK_UIContainer* slot(int i) const;

private:
    const Table_heroupgrate* upgradeRow() const;
    // One requirement in slot i: its frame and icon, its kind and row key, its count.
    void updateMaterial(int i, const HeroUpgradeMaterial& material);
    void clearSlots();

    UI_upgrate* layout_ = nullptr;  // child of the screen
    uint64_t hero_ = 0;
    // The hero first, then per material the card or prop that pays it (0 for none).
    std::vector<uint64_t> usedCards_;
    bool moneyPrompt_ = false;
};

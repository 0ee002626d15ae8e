// The star detail "ui_heroStarDetail": a read-only card of a hero kind given by its base id
// (not an owned card): portrait, name, description, attack and defence at level 1, and the
// scrolling list of its own, upgrade and union skills. The compendium and the shop and event
// screens show it at z-order 100 with the base id as the block's unsigned 32-bit value. Kept
// between showings. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/hero/heroskilllist.h"
#include "ui/uicompoment.h"

class UI_herodetail;
class Table_heroInfo;

class HeroStarDetailComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_heroStarDetail";
    // The own skills shown: columns 21 to 25 of the hero row.
    static constexpr size_t kOwnSkillColumns = 5;

    HeroStarDetailComponent() = default;
    ~HeroStarDetailComponent() override;
    const char* getClassName() const override { return "HeroStarDetailComponent"; }

    // The layout, its skill list's scroll view and the owned hero's buttons hidden.
    void onCreationComplete() override;
    void onShow() override;
    void onHide() override;
    // The list emptied, the hero's voice, then the card and the skills.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void updateInfo();
    void updateAllSkill();
    int getCellContainerHeight() const;

    UI_herodetail* getLayout() const { return layout_; }
    uint32_t getBaseId() const { return baseId_; }
    const HeroSkillList& getSkillList() const { return skills_; }

private:
    const Table_heroInfo* heroRow() const;

    UI_herodetail* layout_ = nullptr;  // child of the screen
    uint32_t baseId_ = 0;
    HeroSkillList skills_{kOwnSkillColumns};
};

// The hero detail "ui_hero_detail": one owned hero in full (its card, attack, defence, name
// with level and description) and a scrolling list of its skills in three sections (own,
// upgrade and union skills), with buttons to the growth screens, hero select and the
// compendium. Openers show it at z-order 10 with the int 1 (hero mode) and the hero's 64-bit
// id; every showing rebuilds the screen from the player's bag and the tables. Kept by the
// screen manager between showings. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "proto/message.pb.h"
#include "screens/hero/heroskilllist.h"
#include "ui/uicompoment.h"

class UI_herodetail;
class Table_heroInfo;
namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
}  // namespace nak2000

class HeroDetailComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_hero_detail";
    // The mode of an owned hero (the block's int).
    static constexpr int kHeroMode = 1;
    // The own skills shown: columns 21 to 26 of the hero row.
    static constexpr size_t kOwnSkillColumns = 6;

    HeroDetailComponent() = default;
    ~HeroDetailComponent() override;
    const char* getClassName() const override { return "HeroDetailComponent"; }

    // The layout and the skill list's scroll view over "mc_skilldetail".
    void initUI() override;
    // The hero and the mode from the block, when there is one.
    void onShow() override;
    // Rebuilds the screen: the overlay hidden, the skill list emptied, then in hero mode the
    // hero's record, the buttons, the hero's voice, the values and the skills.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                 engine::Event* event) override;

    // The card, attack, defence, name with level and description (nothing without a row).
    void updateInfo();
    // The three skill sections stacked from the top of a list as high as
    // getCellContainerHeight, which then shows from its top.
    void updateAllSkill();
    // The list's height from the hero's row: 0 without one.
    int getCellContainerHeight() const;

    UI_herodetail* getLayout() const { return layout_; }
    nak2000::NAK_ScrollView* getSkillView() const { return skills_.getSkillView(); }
    nak2000::NAK_UIContainer* getSkillContainer() const { return skills_.getSkillContainer(); }
    uint64_t getHeroId() const { return heroId_; }
    int getMode() const { return mode_; }
    const msg::heroinfo& getHero() const { return hero_; }

private:
    // The heroInfo row of the copied record's base id, or null.
    const Table_heroInfo* heroRow() const;
    // The growth buttons' gate: true (with reminder 635) for a special experience hero.
    bool isSpecialHero() const;

    UI_herodetail* layout_ = nullptr;  // child of the screen
    uint64_t heroId_ = 0;
    int mode_ = 0;
    msg::heroinfo hero_;
    HeroSkillList skills_{kOwnSkillColumns};
    engine::Point levelupHome_;
};

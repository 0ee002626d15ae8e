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
    // A skill description longer than this (in bytes) gets the enlarged back.
    static constexpr size_t kLongDescription = 60;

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
    using UICompoment::update;
    void onClick(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                 engine::Event* event) override;

    // The card, attack, defence, name with level and description (nothing without a row).
    void updateInfo();
    // The three skill sections stacked from the top of a list as high as
    // getCellContainerHeight, which then shows from its top.
    void updateAllSkill();
    // The list's height from the hero's row: 0 without one.
    int getCellContainerHeight() const;
    void updatePersonSkillList(const Table_heroInfo& row);
    // One own skill row of the index; nothing for ids of 1000 or more or without a row.
    void addPersonSkill(nak2000::NAK_UIContainer* container, const Table_heroInfo& row, int skillId,
                        int index);
    void updateUpgradeSkillList(const Table_heroInfo& row);
    void updateUnionSkillList(const Table_heroInfo& row);

    UI_herodetail* getLayout() const { return layout_; }
    nak2000::NAK_ScrollView* getSkillView() const { return skillView_; }
    nak2000::NAK_UIContainer* getSkillContainer() const { return skillContainer_; }
    uint64_t getHeroId() const { return heroId_; }
    int getMode() const { return mode_; }
    const msg::heroinfo& getHero() const { return hero_; }

private:
    // The heroInfo row of the copied record's base id, or null.
    const Table_heroInfo* heroRow() const;
    // A section title row at (13, cursor) below the cursor, with one title image shown.
    void addTitleRow(int shownTitle);
    // An info row below the cursor at (0, cursor); the back enlarged for a long description
    // and hidden when asked. Returns the row's name label.
    nak2000::NAK_UISprite* addInfoRow(const std::string& name, const std::string& description,
                                      bool hideBack);
    // The growth buttons' gate: true (with reminder 635) for a special experience hero.
    bool isSpecialHero() const;

    UI_herodetail* layout_ = nullptr;  // child of the screen
    uint64_t heroId_ = 0;
    int mode_ = 0;
    msg::heroinfo hero_;
    nak2000::NAK_ScrollView* skillView_ = nullptr;        // child of the layout
    nak2000::NAK_UIContainer* skillContainer_ = nullptr;  // the view's content
    int cursor_ = 0;
    engine::Point levelupHome_;
};

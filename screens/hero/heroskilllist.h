// The skill list of a hero card (the hero detail and the star detail): a vertical scroll
// view over the layout's "mc_skilldetail" area whose content stacks, from the top, the
// hero's own skills, its upgrade skills and its union skills, each section under its title
// row. The list's height is worked out from the hero's row before the rows are laid out
// (a listed id without a row keeps its space). Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class UI_herodetail;
class Table_heroInfo;
namespace nak2000 {
class NAK_ScrollView;
class NAK_UIContainer;
class NAK_UISprite;
}  // namespace nak2000

class HeroSkillList {
public:
    // A skill description longer than this (in bytes) gets the enlarged back.
    static constexpr size_t kLongDescription = 60;

    // `ownColumns`: how many own-skill columns of the hero row (from column 21 on) the list
    // shows.
    explicit HeroSkillList(size_t ownColumns) : ownColumns_(ownColumns) {}

    // The scroll view at the position of the layout's "mc_skilldetail" with its y set to 20,
    // the area's size, offset (0, 0), added to the layout at z-order 0, with an empty content
    // container anchored at (0, 0). Nothing without the area.
    void create(UI_herodetail* layout);
    // Every row removed and the offset back to (0, 0).
    void clear();

    // The list's height: 0 without a row.
    int getCellContainerHeight(const Table_heroInfo* row) const;
    // The three sections from the top of a list as high as getCellContainerHeight, shown
    // from its top. `baseId` is the shown form (it lights the upgrade skills reached);
    // `unionActive` tells which union skill names turn orange (none when empty).
    void updateAllSkill(const Table_heroInfo& row, int baseId,
                        const std::function<bool(int)>& unionActive);

    // The own skill ids of the shown columns, in column order.
    std::vector<int> ownSkills(const Table_heroInfo& row) const;

    nak2000::NAK_ScrollView* getSkillView() const { return view_; }
    nak2000::NAK_UIContainer* getSkillContainer() const { return container_; }

private:
    void updatePersonSkillList(const Table_heroInfo& row);
    // One own skill row of the index; nothing for ids of 1000 or more or without a row.
    void addPersonSkill(int skillId, int index);
    void updateUpgradeSkillList(const Table_heroInfo& row, int baseId);
    void updateUnionSkillList(const Table_heroInfo& row,
                              const std::function<bool(int)>& unionActive);
    // A section title row at (13, cursor) below the cursor, with one title image shown.
    void addTitleRow(int shownTitle);
    // An info row below the cursor at (0, cursor); the back enlarged for a long description
    // and hidden when asked. Returns the row's name label.
    nak2000::NAK_UISprite* addInfoRow(const std::string& name, const std::string& description,
                                      bool hideBack);

    size_t ownColumns_;
    nak2000::NAK_ScrollView* view_ = nullptr;        // child of the layout
    nak2000::NAK_UIContainer* container_ = nullptr;  // the view's content
    int cursor_ = 0;
};

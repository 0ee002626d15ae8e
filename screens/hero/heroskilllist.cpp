/*
 * Stacks a hero's skills as rows in a scroll view, working from the top down. Content y grows
 * upwards, so updateAllSkill first works out the whole height, puts cursor_ there, and the three
 * section methods then lower cursor_ as they add titles and rows. The order of those calls is the
 * order on screen. create must have succeeded before any row can appear, and clear has to run
 * before the list is filled again, because updateAllSkill adds rows without removing earlier ones.
 * The height and the rows come from separate walks over the same id lists, so a change to one must
 * be checked against the other.
 */
#include "screens/hero/heroskilllist.h"

#include "config/celltext.h"
#include "config/table_manager.h"
#include "engine/base/color.h"
#include "layouts/UI_herodetail.h"
#include "layouts/UI_skill_infocell.h"
#include "layouts/UI_skill_titlecell.h"
#include "nak2000/layout/nak_uiobject.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/screenhelpers.h"

namespace {

using tablecell::CellText;

// The list's fixed parts, in points: the own section's top and title, the gaps after each
// section, the upgrade section's title, the union section's title and the bottom margin.
constexpr int kOwnTop = 52;
constexpr int kSectionGap = 20;
constexpr int kUpgradeTitle = 42;
constexpr int kUnionTitle = 10;
constexpr int kBottom = 20;
// One skill row, and what a long description adds to it.
constexpr int kSkillRow = 58;
constexpr int kLongExtra = 37;
// The own skills' columns hold 0 for none; 100 is not counted either.
constexpr int kNoSkill = 0;
constexpr int kUncountedSkill = 100;
// Own skill ids from here on are not shown.
constexpr int kFirstHiddenSkill = 1000;

constexpr float kTitleX = 13;
constexpr float kSkillViewY = 20;
const engine::Color3B kActiveSkillColour(255, 120, 0);

// Counts bytes, not characters: 20 characters of three bytes each make 60 and are still short, 21
// make 63 and are long.
bool isLong(const std::string& description) {
    return description.size() > HeroSkillList::kLongDescription;
}

}  // namespace

void HeroSkillList::create(UI_herodetail* layout) {
    engine::Node* area = layout ? layout->getMc_skilldetail() : nullptr;
    if (!area) return;
    view_ = nak2000::NAK_ScrollView::create(area->getContentSize());
    container_ = nak2000::NAK_UIContainer::create();
    // The two pointers are kept both set or both null, which is why updateAllSkill can test view_
    // alone before it uses container_.
    if (!view_ || !container_) {
        view_ = nullptr;
        container_ = nullptr;
        return;
    }
    view_->setPosition(area->getPosition());
    // Has to follow setPosition, which would otherwise put the area's own y back.
    view_->setPositionY(kSkillViewY);
    view_->setContentOffset(engine::Point(0, 0));
    view_->setDirection(engine::ScrollView::Direction::Vertical);
    layout->addChild(view_, 0);
    container_->setAnchorPoint(engine::Point(0, 0));
    view_->setContainer(container_);
}

void HeroSkillList::clear() {
    if (container_) container_->removeAllChildren();
    if (view_) view_->setContentOffset(engine::Point(0, 0));
    cursor_ = 0;
}

std::vector<int> HeroSkillList::ownSkills(const Table_heroInfo& row) const {
    std::vector<int> skills = {row.normalSkillId, row.skill1Id,    row.skill2Id,
                               row.skill3Id,      row.auraSkillId, row.deathSkillId};
    // This can only shorten the list: 4 columns keep the normal skill and skills 1 to 3, and a
    // count of 6 or more keeps all six.
    if (ownColumns_ < skills.size()) skills.resize(ownColumns_);
    return skills;
}

// The fixed parts add up to 164 (52 + 20 + 42 + 10 + 20 + 20). Six own skills, three upgrade
// skills of which one is long, and two short union skills give 164 + 348 + 174 + 37 + 116 = 839.
int HeroSkillList::getCellContainerHeight(const Table_heroInfo* row) const {
    if (!row) return 0;
    const Table_Manager* tables = Table_Manager::getInstance();
    int own = 0;
    // Ids of 1000 or more count here as well, although addPersonSkill draws no row for them.
    for (int id : ownSkills(*row))
        if (id != kNoSkill && id != kUncountedSkill) ++own;
    int upgrade = 0;
    int upgradeLong = 0;
    for (int id : CellText::splitInts(row->upgradeSkillIds, ":")) {
        ++upgrade;
        const Table_upgrateskill* skill = tables->getTable_upgrateskill(id);
        if (skill && isLong(skill->description)) ++upgradeLong;
    }
    int unions = 0;
    int unionsLong = 0;
    for (int id : CellText::splitInts(row->unionSkillIds, ":")) {
        ++unions;
        const Table_unionskill* skill = tables->getTable_unionskill(id);
        if (skill && isLong(skill->description)) ++unionsLong;
    }
    return kOwnTop + kSkillRow * own + kSectionGap + kSkillRow * upgrade +
           kLongExtra * upgradeLong + kUpgradeTitle + kUnionTitle + kSkillRow * unions +
           kLongExtra * unionsLong + kSectionGap + kBottom;
}

void HeroSkillList::updateAllSkill(const Table_heroInfo& row, int baseId,
                                   const std::function<bool(int)>& unionActive) {
    if (!view_) return;
    const int height = getCellContainerHeight(&row);
    cursor_ = height;
    updatePersonSkillList(row);
    updateUpgradeSkillList(row, baseId);
    updateUnionSkillList(row, unionActive);
    const engine::Size size(view_->getViewSize().width, static_cast<float>(height));
    container_->setContentSize(size);
    view_->setContentSize(size);
    // Puts the top of the content at the top of the view: a view 400 high with content of 839 gets
    // offset -439, and content of only 300 gets +100.
    view_->setContentOffset(
        engine::Point(0, view_->getViewSize().height - static_cast<float>(height)));
}

void HeroSkillList::addTitleRow(int shownTitle) {
    UI_skill_titlecell* title = UI_skill_titlecell::create();
    if (!title || !container_) return;
    title->setAnchorPoint(engine::Point(0, 0));
    cursor_ -= static_cast<int>(title->getContentSize().height);
    title->setPosition(kTitleX, static_cast<float>(cursor_));
    container_->addChild(title);
    // The next row starts 2 points higher than the title's bottom edge, so it overlaps the title
    // slightly.
    cursor_ += 2;
    setShown(title->getMc_skilltitle1(), shownTitle == 1);
    setShown(title->getMc_skilltitle2(), shownTitle == 2);
    setShown(title->getMc_skilltitle3(), shownTitle == 3);
}

nak2000::NAK_UISprite* HeroSkillList::addInfoRow(const std::string& name,
                                                 const std::string& description, bool hideBack) {
    UI_skill_infocell* info = UI_skill_infocell::create();
    if (!info || !container_) return nullptr;
    info->setAnchorPoint(engine::Point(0, 0));
    engine::Node* back = info->getMc_skill_back();
    // The back is stretched about a point a quarter of the way up, so a back of height h reaches
    // 0.375h below its position and 1.125h above it.
    if (back && isLong(description)) {
        back->setAnchorPoint(engine::Point(0, 0.25f));
        back->setScaleY(1.5f);
    }
    cursor_ -= static_cast<int>(info->getContentSize().height);
    info->setPosition(0, static_cast<float>(cursor_));
    if (hideBack) setShown(back, false);
    nak2000::NAK_Label* nameLabel =
        info->getMc_skill_name() ? info->getMc_skill_name()->getTxt_name() : nullptr;
    setText(nameLabel, name);
    setText(info->getTxt_skill_detail(), description);
    container_->addChild(info);
    // Null when the cell has no name part; the callers' dynamic_cast then yields null too and the
    // colouring is skipped.
    return nameLabel;
}

void HeroSkillList::updatePersonSkillList(const Table_heroInfo& row) {
    cursor_ -= kSectionGap;
    addTitleRow(1);
    // Column 21's skill is the first; column 22's counts on from it unless column 21 holds a
    // hidden id; the later columns count on from column 22's, or from 0 when it is empty.
    const std::vector<int> skills = ownSkills(row);
    if (!skills.empty()) addPersonSkill(skills[0], 0);
    int next = 0;
    if (skills.size() > 1 && skills[1] != kNoSkill) {
        // The index only decides the striping, since odd rows hide their back. Columns 5, 6, 7 get
        // indexes 0, 1, 2; with 1200 in the first column, which draws no row, 6 and 7 get 0 and 1.
        const int index = skills[0] < kFirstHiddenSkill ? 1 : 0;
        addPersonSkill(skills[1], index);
        next = index + 1;
    }
    for (size_t k = 2; k < skills.size(); ++k) {
        if (skills[k] == kNoSkill) continue;
        addPersonSkill(skills[k], next++);
    }
    cursor_ -= kSectionGap;
}

void HeroSkillList::addPersonSkill(int skillId, int index) {
    if (!container_ || skillId >= kFirstHiddenSkill) return;
    const Table_skillData* skill = Table_Manager::getInstance()->getTable_skillData(skillId);
    if (!skill) return;
    addInfoRow(skill->name, skill->description, index % 2 == 1);
}

void HeroSkillList::updateUpgradeSkillList(const Table_heroInfo& row, int baseId) {
    addTitleRow(3);
    const Table_Manager* tables = Table_Manager::getInstance();
    const std::vector<int> ids = CellText::splitInts(row.upgradeSkillIds, ":");
    // The upgrade skill the hero has reached: the first of its list that names the shown
    // base id; every skill of the list up to it is lit.
    int reached = 0;
    for (int id : ids) {
        const Table_upgrateskill* skill = tables->getTable_upgrateskill(id);
        if (skill && skill->heroId == baseId) {
            reached = skill->upgradeSkillId;
            break;
        }
    }
    for (int id : ids) {
        const Table_upgrateskill* skill = tables->getTable_upgrateskill(id);
        if (!skill) continue;
        // The striping follows the parity of the id here, not the position in the list as in the
        // other two sections.
        nak2000::NAK_UISprite* name = addInfoRow(skill->name, skill->description, id % 2 == 0);
        // Compares id values, not list positions. With the list 11:12:13 and 12 reached, 11 and 12
        // turn orange and 13 does not; with nothing reached the bound is 0, so no positive id is
        // lit.
        if (auto* label = dynamic_cast<nak2000::NAK_Label*>(name);
            label && reached >= skill->upgradeSkillId)
            label->setColor(kActiveSkillColour);
    }
    cursor_ -= kSectionGap;
}

void HeroSkillList::updateUnionSkillList(const Table_heroInfo& row,
                                         const std::function<bool(int)>& unionActive) {
    // The title images are not numbered in screen order: the sections use 1, 3 and 2 from top to
    // bottom.
    addTitleRow(2);
    const Table_Manager* tables = Table_Manager::getInstance();
    int index = 0;
    for (int id : CellText::splitInts(row.unionSkillIds, ":")) {
        const Table_unionskill* skill = tables->getTable_unionskill(id);
        // A skipped id does not advance index, so the visible rows keep alternating.
        if (!skill) continue;
        nak2000::NAK_UISprite* name = addInfoRow(skill->name, skill->description, index % 2 == 1);
        ++index;
        // The function is tested before the call because calling an empty std::function throws.
        if (auto* label = dynamic_cast<nak2000::NAK_Label*>(name);
            label && unionActive && unionActive(id))
            label->setColor(kActiveSkillColour);
    }
}

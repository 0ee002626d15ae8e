/*
 * Lays the hero groups out as one flat list of table rows, in which each group is a header row
 * followed by rows of up to four heroes. The header positions are worked out once from the table,
 * and the row type, height and content are all derived from them by index. A filled hero slot
 * carries its base id, which the touch handler reads back to open the star detail. The layout must
 * be computed before rows are asked for, and the group keys must run from 1 in table order, since
 * a group's key is found by counting headers.
 */
#include "screens/hero/herolistcomponent.h"

#include <algorithm>
#include <string>

#include "config/celltext.h"
#include "config/table_manager.h"
#include "layouts/UI_herolist_list.h"
#include "layouts/UI_herolist_listcell.h"
#include "layouts/UI_herolist_qualitycell.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

using tablecell::CellText;

constexpr const char* kHeroIdSeparator = "_";
constexpr const char* kHolderPrefix = "hero_info_";
constexpr const char* kBadgePrefix = "mc_quality_";
constexpr int kBadges = 6;
constexpr int kHeroKind = 1;
constexpr int kStarDetailZOrder = 100;

// The base ids of the group of that key, in the table's order; none without its row.
std::vector<std::string_view> groupHeroes(int key) {
    const Table_herolist* row = Table_Manager::getInstance()->getTable_herolist(key);
    if (!row) return {};
    return CellText::split(row->heroIds, kHeroIdSeparator);
}

}  // namespace

// Shared by all instances, so a newly made compendium continues the count instead of starting
// again.
int HeroListComponent::refreshes_ = 0;

HeroListComponent::~HeroListComponent() {
    UI_herolist_list::disposeUIAssets();
}

// Without a layout the method ends before initNum, leaving zero rows and no table.
void HeroListComponent::onCreationComplete() {
    layout_ = UI_herolist_list::create();
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
    initNum();
}

// While the loop runs, total_ counts hero rows only, and the i + 1 adds the headers passed so far.
// Groups of 5 and 8 heroes take 2 rows each: the second header lands at 2 + 0 + 1 = 3, and the
// total is 4 + 2 = 6 rows, with headers at 0 and 3. The first header is entered up front, which is
// harmless for an empty table because total_ is then 0.
void HeroListComponent::initNum() {
    headers_ = {0};
    counts_.clear();
    total_ = 0;
    const std::vector<const Table_herolist*> groups =
        Table_Manager::getInstance()->getTable_herolistList();
    for (size_t i = 0; i < groups.size(); ++i) {
        const int count =
            static_cast<int>(CellText::split(groups[i]->heroIds, kHeroIdSeparator).size());
        counts_.push_back(count);
        // Adding kHeroesPerRow - 1 rounds the division up, so a fifth hero gets a row of its own:
        // (5 + 3) / 4 = 2.
        total_ += static_cast<unsigned int>((count + kHeroesPerRow - 1) / kHeroesPerRow);
        if (i + 1 < groups.size()) headers_.push_back(total_ + static_cast<unsigned int>(i) + 1);
    }
    total_ += static_cast<unsigned int>(groups.size());
}

unsigned int HeroListComponent::numberOfCellsInTableView(engine::TableView*) {
    return total_;
}

engine::Size HeroListComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return engine::Size(kRowWidth, isSpecialIndex(idx) ? kHeaderHeight : kHeroRowHeight);
}

bool HeroListComponent::isSpecialIndex(unsigned int idx) const {
    return std::find(headers_.begin(), headers_.end(), idx) != headers_.end();
}

int HeroListComponent::convertSpecialIndexToQuality(unsigned int idx) const {
    const auto found = std::find(headers_.begin(), headers_.end(), idx);
    if (found == headers_.end()) return -1;
    return static_cast<int>(found - headers_.begin()) + 1;
}

// Meant for hero rows. headers_ is ascending, so lower_bound counts the headers above idx. With
// headers at 0 and 3, row 5 has two above it, so the group is 2 and its first hero is 4 * (5 - 3 -
// 1) = 4. Index 0 has none above it and returns early, since there is no preceding header to
// subtract.
HeroListComponent::HeroRowPlace HeroListComponent::convertIndex(unsigned int idx) const {
    HeroRowPlace place;
    const auto above = std::lower_bound(headers_.begin(), headers_.end(), idx);
    place.group = static_cast<int>(above - headers_.begin());
    if (place.group == 0) return place;
    const unsigned int header = headers_[static_cast<size_t>(place.group) - 1];
    place.first = kHeroesPerRow * static_cast<int>(idx - header - 1);
    return place;
}

engine::Node* HeroListComponent::createRow(unsigned int idx) {
    if (isSpecialIndex(idx)) {
        UI_herolist_qualitycell* header = UI_herolist_qualitycell::create();
        if (header) header->setPositionX(kHeaderX);
        return header;
    }
    UI_herolist_listcell* heroes = UI_herolist_listcell::create();
    if (heroes) heroes->setPositionX(kHeroRowX);
    return heroes;
}

// Header and hero rows are different layout classes, so an existing node can serve an index only
// if its type matches. The same test as in createRow keeps the two in step.
bool HeroListComponent::rowFits(engine::Node* row, unsigned int idx) const {
    if (isSpecialIndex(idx)) return dynamic_cast<UI_herolist_qualitycell*>(row) != nullptr;
    return dynamic_cast<UI_herolist_listcell*>(row) != nullptr;
}

void HeroListComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (isSpecialIndex(idx))
        setCellDataForTip(row, idx);
    else
        setCellDataForHero(row, idx);
}

void HeroListComponent::setCellDataForTip(engine::Node* row, unsigned int idx) {
    auto* header = dynamic_cast<UI_herolist_qualitycell*>(row);
    if (!header) return;
    const int quality = convertSpecialIndexToQuality(idx);
    // Badges are named from 0 and qualities start at 1, so quality 3 shows "mc_quality_2" and
    // hides the other five. A quality outside 1 to 6 leaves the badges as they are.
    if (quality < 1 || quality > kBadges) return;
    for (int k = 0; k < kBadges; ++k) {
        if (nak2000::NAK_UIContainer* badge =
                header->getChildContainerByName(kBadgePrefix + std::to_string(k)))
            badge->setVisible(k == quality - 1);
    }
}

void HeroListComponent::setCellDataForHero(engine::Node* row, unsigned int idx) {
    auto* heroes = dynamic_cast<UI_herolist_listcell*>(row);
    if (!heroes) return;
    const HeroRowPlace place = convertIndex(idx);
    const std::vector<std::string_view> ids = groupHeroes(place.group);
    for (int k = 0; k < kHeroesPerRow; ++k) {
        nak2000::NAK_UIContainer* holder =
            heroes->getChildContainerByName(kHolderPrefix + std::to_string(k));
        if (!holder) continue;
        const int at = place.first + k;
        // The last row of a group may be short: with 5 heroes the second row starts at 4, fills
        // its first slot and hides the other three. A reused row may still show older heroes,
        // hence the explicit hiding here and showing below.
        if (at < 0 || at >= static_cast<int>(ids.size())) {
            holder->setVisible(false);
            continue;
        }
        if (nak2000::NAK_UIContainer* state = holder->getChildContainerByName("mc_equipstate"))
            state->setVisible(false);
        const int baseId = CellText::toInt(ids[static_cast<size_t>(at)]);
        if (nak2000::NAK_UIContainer* got = holder->getChildContainerByName("mc_select"))
            got->setVisible(isGotHero(static_cast<uint32_t>(baseId)));
        UIDataManager::getInstance()->fillLoadContainer(
            holder, kHeroKind, static_cast<uint32_t>(baseId), 0, IMG_SIZE_MIDDLE);
        // onTouchEndCompoment takes the base id for the star detail from here.
        holder->setUIIntData(baseId);
        holder->setVisible(true);
    }
}

// The match is by union id, so heroes that share one are marked together.
bool HeroListComponent::isGotHero(uint32_t baseId) const {
    const Table_heroInfo* row =
        Table_Manager::getInstance()->getTable_heroInfo(static_cast<int>(baseId));
    const uint32_t unionId = row ? static_cast<uint32_t>(row->unionId) : 0;
    const auto& got = OthersManager::sharedDirector()->getHeroGotVec().dwvec();
    return std::find(got.begin(), got.end(), unionId) != got.end();
}

// The count goes up even when there is no table. Refreshes 1 and 2 take the plain reload; from 3
// on the offset is kept.
void HeroListComponent::update() {
    ++refreshes_;
    if (!table_) return;
    if (refreshes_ > kRefreshesFromTop)
        reloadKeepingOffset(table_);
    else
        table_->reloadData(true);
}

void HeroListComponent::onTouchBeginCompoment(engine::Touch*, engine::Event*) {
    drag_.touchBegan(table_);
}

void HeroListComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_back") {
        screens->show("ui_hero", 0, nullptr, false);
        screens->hide(kScreenName);
    } else if (name.rfind(kHolderPrefix, 0) == 0) {
        // Lifting the finger over a hero at the end of a scroll is not a choice, so a drag opens
        // nothing.
        if (drag_.isDrag(table_)) return;
        auto* block = new UIComponentPara;
        block->setUInt32Param(static_cast<uint32_t>(widget->getUIIntData()));
        // The compendium is not hidden: the star detail lies over it and closing that brings the
        // player back to the same list.
        screens->show("ui_heroStarDetail", kStarDetailZOrder, block, false);
    }
}

/*
 * Lays out a copied reward record as a scrolling grid of cells. Each update rebuilds the grid from
 * nothing: the entries are counted, the count sets the content height, and the cells are then
 * placed downwards from that height. Heroes come first, then equipment, then materials, all
 * numbered by one running index.
 */
#include "screens/rewards/rewardboxbigcomponent.h"

#include "config/table_manager.h"
#include "layouts/UI_rewardbox_big.h"
#include "layouts/UI_small_cell.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/rewardicon.h"
#include "screens/rewards/rewardboxparam.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

// The kinds fillLoadContainer takes for the three lists.
constexpr int kHeroKind = 1;
constexpr int kMaterialKind = 2;
constexpr int kEquipKind = 3;

}  // namespace

RewardBoxBigComponent::~RewardBoxBigComponent() {
    UI_rewardbox_big::disposeUIAssets();
    UI_small_cell::disposeUIAssets();
}

void RewardBoxBigComponent::onCreationComplete() {
    layout_ = UI_rewardbox_big::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void RewardBoxBigComponent::onShow() {
    if (const msg::reward_data* reward = RewardBoxParam::rewardOf(getComponentParam()))
        reward_.CopyFrom(*reward);
}

void RewardBoxBigComponent::update() {
    // The order matters: old cells go first, the count gives the height, and setCellPosition
    // measures from that height.
    list_.clear();
    setRewardNum();
    setViewContentSize();
    updateReward();
}

void RewardBoxBigComponent::setRewardNum() {
    // Entries without a table row count too, since updateReward gives them a cell as well.
    count_ = reward_.hero_list_size() + reward_.equip_list_size() + reward_.material_list_size();
}

void RewardBoxBigComponent::setViewContentSize() {
    if (!list_.getContainer()) return;
    // Rounds up to whole rows: 9 entries give 9 / 4 = 2 plus 1 for the remainder, so 3 rows and a
    // height of 333. With no entries the height is the view's own.
    const int rows = count_ / kColumns + (count_ % kColumns != 0 ? 1 : 0);
    const float height = kCellPitch * static_cast<float>(rows);
    const float viewHeight = list_.getViewSize().height;
    list_.setContentHeight(height > viewHeight ? height : viewHeight);
}

void RewardBoxBigComponent::updateReward() {
    nak2000::NAK_UIContainer* grid = list_.getContainer();
    if (!grid) return;
    const Table_Manager* tables = Table_Manager::getInstance();
    int index = 0;
    // The index moves on only when a cell was made, so a failed creation leaves no gap in the
    // grid. The "mc_ok" mark is hidden on every cell, filled or not.
    auto addCell = [&](int kind, uint32_t id, uint32_t num, bool hasRow) {
        UI_small_cell* cell = UI_small_cell::create();
        if (!cell) return;
        list_.addRow(cell);
        UI_small_cell_hero_info_0* holder = cell->getHero_info_0();
        if (holder && holder->getMc_ok()) holder->getMc_ok()->setVisible(false);
        setCellPosition(cell, index++);
        if (hasRow && holder)
            rewardicon::fill(holder, kind, id, static_cast<int>(num), IMG_SIZE_SMALL);
    };
    for (const auto& hero : reward_.hero_list())
        addCell(kHeroKind, hero.baseid(), hero.num(),
                tables->getTable_heroInfo(static_cast<int>(hero.baseid())) != nullptr);
    for (const auto& equip : reward_.equip_list())
        addCell(kEquipKind, equip.baseid(), equip.num(),
                tables->getTable_item(static_cast<int>(equip.baseid())) != nullptr);
    for (const auto& material : reward_.material_list())
        addCell(kMaterialKind, material.baseid(), material.num(),
                tables->getTable_item(static_cast<int>(material.baseid())) != nullptr);
}

void RewardBoxBigComponent::setCellPosition(engine::Node* cell, int index) {
    nak2000::NAK_UIContainer* grid = list_.getContainer();
    if (!cell || !grid) return;
    const int column = index % kColumns;
    const int row = index / kColumns;
    // y grows upwards and a cell is placed by its lower edge, hence row + 1. In a grid 333 high,
    // index 5 is column 1, row 1: x = 111 + 20 = 131 and y = 333 - 222 = 111.
    cell->setPosition(
        engine::Point(kCellPitch * static_cast<float>(column) + kLeft,
                      grid->getContentSize().height - kCellPitch * static_cast<float>(row + 1)));
}

void RewardBoxBigComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (widget && widget->getUIName() == "mc_close") UIManager::sharedDirector()->hide(kScreenName);
}

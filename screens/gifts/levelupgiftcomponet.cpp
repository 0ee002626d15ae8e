/*
 * Builds a scrolling list of level gifts from the table and shows a reward's tips when its holder
 * is tapped. update throws the old rows away and makes new ones, and setRewardItemInfo fills their
 * holders through giftholder, which leaves in each the data that the tips need. Touch begin and
 * touch end work as a pair through the drag guard, so that scrolling is not taken for a tap.
 * onCreationComplete has to run before update, since it creates the list that update fills.
 */
#include "screens/gifts/levelupgiftcomponet.h"

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "layouts/UI_levelupgift.h"
#include "layouts/UI_levelupgift_cell.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/gifts/giftholder.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

struct Reward {
    int kind;
    int id;
    int count;
};

}  // namespace

LevelupGiftComponet::~LevelupGiftComponet() {
    UI_levelupgift::disposeUIAssets();
    UI_levelupgift_cell::disposeUIAssets();
}

void LevelupGiftComponet::onCreationComplete() {
    layout_ = UI_levelupgift::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void LevelupGiftComponet::update() {
    list_.clear();
    const std::vector<const Table_levelupgift*> rows =
        Table_Manager::getInstance()->getTable_levelupgiftList();
    if (rows.empty()) {
        listHeight_ = 0;
        list_.setContentHeight(0);
        return;
    }
    // Every row layout is as high as the first.
    float rowHeight = 0;
    // This cell is only measured and never added to the list. If it can't be made, the height
    // stays 0.
    if (UI_levelupgift_cell* probe = UI_levelupgift_cell::create())
        rowHeight = probe->getContentSize().height;
    const float step = rowHeight + kRowGap;
    // One gap more than there are rows, so the list has a gap at both ends. Rows 100 high give a
    // step of 120, and three of them a height of 20 + 360 = 380.
    listHeight_ = kRowGap + step * float(rows.size());
    const uint32_t playerLevel = MainCharacter::getInstance()->getlevel();
    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Table_levelupgift* row = rows[i];
        // The position depends on `i`, so a skipped row leaves its place in the list blank.
        if (!row) continue;
        UI_levelupgift_cell* cell = UI_levelupgift_cell::create();
        if (!cell) break;
        list_.addRow(cell);
        // Heights count from the bottom, so the first row gets the largest: with a height of 380
        // and a step of 120, the rows stand at 260, 140 and 20.
        cell->setPosition(kRowX, listHeight_ - float(i + 1) * step);
        if (cell->getTxt_name())
            cell->getTxt_name()->setString(
                texts->getReminderStringByIndex(kLevelText, {row->level}));
        // The mark is hidden but never switched on here, so a reached level keeps what the new
        // cell came with. Equal levels count as reached. Both sides are widened so that signed and
        // unsigned levels compare by value.
        if (int64_t(playerLevel) < int64_t(row->level) && cell->getMc_done())
            cell->getMc_done()->setVisible(false);
        setRewardItemInfo(row, cell);
    }
    list_.setContentHeight(listHeight_);
}

void LevelupGiftComponet::setRewardItemInfo(const Table_levelupgift* row,
                                            UI_levelupgift_cell* cell) {
    if (!row || !cell || !cell->getMc_reward()) return;
    const Reward rewards[kRewards] = {{row->reward1Kind, row->reward1Id, row->reward1Count},
                                      {row->reward2Kind, row->reward2Id, row->reward2Count},
                                      {row->reward3Kind, row->reward3Id, row->reward3Count}};
    for (int k = 0; k < kRewards; ++k) {
        nak2000::NAK_UIContainer* holder =
            cell->getMc_reward()->getChildContainerByName("mc_item_" + std::to_string(k));
        if (!holder) continue;
        const Reward& reward = rewards[k];
        // Has to come before lookOf, which would look up a reward of kind 0 as an item.
        if (reward.kind == 0 || reward.count == 0) {
            holder->setVisible(false);
            continue;
        }
        const giftholder::Look look =
            giftholder::lookOf(reward.kind, uint32_t(reward.id), giftholder::Size::Small);
        // Keeps the kind that lookOf settled on, so the tips get 1 or 2 whatever other number the
        // table holds.
        giftholder::remember(holder, look, look.rowKind);
        giftholder::draw(holder, look, reward.count, giftholder::Size::Small, "txt_num");
    }
}

void LevelupGiftComponet::setIconTips(nak2000::NAK_UISprite* holder) {
    giftholder::showTips(holder);
}

void LevelupGiftComponet::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                                engine::Event*) {
    drag_.touchBegan(list_.getScrollView());
}

void LevelupGiftComponet::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                              engine::Event*) {
    // Drops every touch that the guard counts as a drag, even one that ends on the close button.
    if (!widget || drag_.isDrag(list_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_item_0" || name == "mc_item_1" || name == "mc_item_2") {
        setIconTips(widget);
    } else if (name == "itemtips") {
        if (auto* node = dynamic_cast<engine::Node*>(widget)) node->setVisible(false);
    } else if (name == "mc_close") {
        UIManager::sharedDirector()->hide(kScreenName);
        UIManager::sharedDirector()->show(kActivityList, 0, nullptr, false);
    }
}

/*
 * Lists the next unclaimed gifts with their rewards, and answers touches by sending a claim,
 * showing a reminder or opening reward tips. update rebuilds the screen in a fixed order: it takes
 * the claimed index from the block, sorts the table rows, shows the special reward, finds the next
 * claimable index, and then creates and places the cells. claimedIndex_, nextIndex_ and
 * listHeight_ carry its results to the other methods, so fillCellData and claim depend on an
 * update having run.
 */
#include "screens/gifts/stargiftcomponent.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "layouts/UI_stargift.h"
#include "layouts/UI_stargift_cell.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/common/rewardicon.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr int kHeroKind = 1;
constexpr const char* kTimes = " × ";

// One reward of a gift text: kind, id and count.
struct Reward {
    int kind = 0;
    uint32_t id = 0;
    int count = 0;
};

// The whole text has to be the number: "12" gives 12, while "", "12a", " 12" and "+12" give
// nothing, and neither does a value beyond 64 bits.
std::optional<int64_t> wholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// "kind_id_count": the first three pieces, each a whole number; none when they are not.
std::optional<Reward> rewardOf(const std::string& entry) {
    std::vector<std::string> pieces;
    splitStr(entry, "_", pieces);
    if (pieces.size() < 3) return std::nullopt;
    const std::optional<int64_t> kind = wholeNumber(pieces[0]);
    const std::optional<int64_t> id = wholeNumber(pieces[1]);
    const std::optional<int64_t> count = wholeNumber(pieces[2]);
    // The ranges are checked while the values are still 64 bits wide, because the casts below
    // would change an oversized value without notice: an id of 4294967296 would become 0.
    if (!kind || !id || !count || *id < 0 || *id > int64_t(UINT32_MAX) || *kind < INT32_MIN ||
        *kind > INT32_MAX || *count < INT32_MIN || *count > INT32_MAX) {
        engine::log("[StarGiftComponent] the reward \"%s\" is not three numbers; not shown",
                    entry.c_str());
        return std::nullopt;
    }
    // "1_1001_5" ends up here as kind 1, id 1001 and count 5.
    return Reward{int(*kind), uint32_t(*id), int(*count)};
}

// Kind 1 is looked up among the heroes and every other kind among the items, so the same id can
// exist for one kind and be missing for another.
bool hasRow(const Reward& reward) {
    if (reward.kind == kHeroKind) return propertymanager::getInstance()->getbase(reward.id);
    return ItemManager::getInstance()->getbase(reward.id);
}

}  // namespace

// Sorting needs a strict weak ordering, and a null row breaks it: it would tie with both index 1
// and index 2 although 1 is less than 2. Callers have to drop null rows before sorting with this.
bool compare_by_index(const Table_stargift* a, const Table_stargift* b) {
    return a && b && a->id < b->id;
}

StarGiftComponent::~StarGiftComponent() {
    UI_stargift::disposeUIAssets();
    UI_stargift_cell::disposeUIAssets();
}

void StarGiftComponent::onCreationComplete() {
    layout_ = UI_stargift::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void StarGiftComponent::update() {
    // Without a block the index from the previous update stays in force.
    if (const UIComponentPara* block = getComponentParam()) claimedIndex_ = block->getIntParam();
    const int32_t stars = FubenManager::getInstance()->getTotalStar();
    if (layout_ && layout_->getTxt_starnum())
        layout_->getTxt_starnum()->setString(kTimes + std::to_string(stars));
    list_.clear();

    // Sorted without the missing rows, which order against nothing.
    std::vector<const Table_stargift*> rows;
    for (const Table_stargift* row : Table_Manager::getInstance()->getTable_stargiftList())
        if (row) rows.push_back(row);
    // The stable sort keeps rows that share an index in table order.
    std::stable_sort(rows.begin(), rows.end(), compare_by_index);
    showSpecialReward(rows);

    const int64_t k = claimedIndex_;
    const int64_t count = int64_t(rows.size());
    int64_t before = count;  // the rows before the next claimable one
    nextIndex_ = 0;
    for (int64_t i = 0; i < count; ++i) {
        if (rows[size_t(i)]->id > k) {
            nextIndex_ = rows[size_t(i)]->id;
            before = i;
            break;
        }
    }
    // k stands for the number of claimed rows here, which holds when the indexes run from 1
    // without gaps. With 10 rows and k = 8, before is 8 and shown is 2; with k = 5, five are left
    // and shown is 3; with k = 10 no row matches, before stays 10 and shown is 0.
    const int64_t shown = count - k < kShownGifts ? count - before : kShownGifts;
    // fillCellData measures from this height, so it has to be set before the first cell is placed.
    listHeight_ = int32_t(kRowHeight * shown);

    int position = 0;
    for (const Table_stargift* row : rows) {
        if (position >= shown) break;
        // Claimed rows are passed over without using up a position, so the first unclaimed gift
        // lands at the top.
        if (row->id <= k) continue;
        UI_stargift_cell* cell = UI_stargift_cell::create();
        if (!cell) break;
        list_.addRow(cell);
        fillCellData(cell, row, position);
        ++position;
    }
    list_.setContentHeight(float(listHeight_));
}

void StarGiftComponent::fillCellData(UI_stargift_cell* cell, const Table_stargift* row,
                                     int position) {
    if (!cell || !row) return;
    // Only the case of too few stars is handled, because update passes a newly created cell that
    // still has the state its layout gave it.
    if (FubenManager::getInstance()->getTotalStar() < row->stars) {
        setShown(cell->getMc_done(), false);
        if (cell->getMc_get() && cell->getMc_get()->getBtn_get())
            cell->getMc_get()->getBtn_get()->setEnabled(false);
    }
    // Positions count from the top while y grows upwards: with two rows the height is 280, so
    // position 0 sits at y 140 and position 1 at y 0.
    cell->setPosition(cell->getPositionX() + kRowShift,
                      float(listHeight_) - kRowHeight * float(position + 1));
    cell->setUIIntData(row->id);
    if (cell->getTxt_name()) cell->getTxt_name()->setString(kTimes + std::to_string(row->stars));

    nak2000::NAK_UIContainer* holders = cell->getMc_reward();
    if (!holders) return;
    std::vector<std::string> entries;
    splitStr(row->rewards, ":", entries);
    setShown(holders->getChildContainerByName("mc_item_2"), entries.size() != 2);
    // The index names the holder as well as the entry, so a reward that does not parse leaves its
    // own holder unfilled and does not shift the later ones.
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::optional<Reward> reward = rewardOf(entries[i]);
        if (!reward) continue;
        nak2000::NAK_UIContainer* holder =
            holders->getChildContainerByName("mc_item_" + std::to_string(i));
        if (!holder) continue;
        // Kind and id are stored even when the tables have no row for the reward; only the icon is
        // held back then.
        holder->setUIIntData(reward->kind);
        holder->setUIUInt32Data(reward->id);
        if (hasRow(*reward))
            rewardicon::fill(holder, reward->kind, reward->id, reward->count, kRewardImageSize);
    }
}

void StarGiftComponent::showSpecialReward(const std::vector<const Table_stargift*>& rows) {
    if (!layout_) return;
    nak2000::NAK_UIContainer* holder = layout_->getItem();
    nak2000::NAK_Label* text = layout_->getTxt_special();
    // The search covers every row passed in, so the special reward may belong to a gift further on
    // than the ones listed. It relies on ascending rows and on claimedIndex_ being set already.
    for (const Table_stargift* row : rows) {
        if (!row || row->id <= claimedIndex_ || row->specialReward.empty()) continue;
        if (const std::optional<Reward> reward = rewardOf(row->specialReward)) {
            setShown(holder, true);
            UIDataManager::getInstance()->fillLoadContainer(holder, reward->kind, reward->id,
                                                            reward->count, kRewardImageSize);
        }
        // A gift of 40 stars with 25 gathered leaves 15; a total above the requirement counts as 0
        // instead of a negative number.
        const int32_t missing =
            std::max<int32_t>(0, row->stars - FubenManager::getInstance()->getTotalStar());
        if (text)
            text->setString(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                kSpecialMissing, {missing}));
        return;
    }
    setShown(holder, false);
    if (text) text->setString(reminder(kNoSpecial));
}

void StarGiftComponent::claim(const Table_stargift* row) {
    if (!row) return;
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    // Stars are tested first, so a gift that is both too dear and out of turn gets the reminder
    // about stars.
    if (FubenManager::getInstance()->getTotalStar() < row->stars) {
        messages->showReminder(kNotEnoughStars);
    } else if (row->id <= nextIndex_) {
        MsgSender::getInstance()->sendReqStarGift(uint32_t(row->id));
    } else {
        messages->showReminder(kEarlierGiftFirst);
    }
}

void StarGiftComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                              engine::Event*) {
    // Pairs with isDrag in onTouchEndCompoment, which drops the release that ends a scroll so that
    // it does not claim a gift.
    drag_.touchBegan(list_.getScrollView());
}

void StarGiftComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget || drag_.isDrag(list_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "mc_get") {
        if (const std::optional<int32_t> index = rowkey::intKey(widget))
            claim(Table_Manager::getInstance()->getTable_stargift(*index));
    } else if (name == "mc_item_0" || name == "mc_item_1" || name == "mc_item_2") {
        rewardicon::showTips(widget);
    }
}

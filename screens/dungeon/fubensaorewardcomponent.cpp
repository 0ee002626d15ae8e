/*
 * Draws every row straight from the sweep answer that FubenManager holds; nothing is copied into
 * the screen. update() reloads the table, whose callbacks then ask for the row count, the row
 * sizes and the rows. A row is made by createRow() and filled by fillRow(), which goes through
 * setCellData() to the texts, the icons and the centring. The icon count and the icon fill are
 * worked out separately, so both must follow the same order and limit of entries.
 */
#include "screens/dungeon/fubensaorewardcomponent.h"

#include <algorithm>
#include <string>

#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_fuben_sao.h"
#include "layouts/UI_fubensao_cell.h"
#include "manager/dungeon/fubenmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "screens/dungeon/sweepicons.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr int kReminderNumber = 578;
constexpr int kReminderGoldAndExp = 579;
// The number is made in a buffer of this size (its last byte the terminating zero).
constexpr size_t kNumberBufferSize = 80;
constexpr int kIconSize = 2;
// The icon cells are found by name, from "mc_item_0" to "mc_item_3"; a layout without one of them
// just shows fewer icons.
constexpr const char* kItemPrefix = "mc_item_";

// Fetched anew on each call, so a row drawn late reads the answer held at that moment. The number
// of sweeps may have changed by then, which is why the row methods check their index first.
const msg::pack_reward& sweeps() {
    return FubenManager::getInstance()->getSaoDangRewardData();
}

}  // namespace

// Both layouts are released here, the panel's and the rows', because createRow() makes the rows
// from a layout of their own.
FubenSaoRewardComponent::~FubenSaoRewardComponent() {
    UI_fuben_sao::disposeUIAssets();
    UI_fubensao_cell::disposeUIAssets();
}

void FubenSaoRewardComponent::initUI() {
    layout_ = UI_fuben_sao::create();
    if (layout_ == nullptr) return;
    addChild(layout_);
    // Without a layout table_ stays null, and update() tests for that before reloading.
    if (table_ == nullptr) table_ = createTableView(layout_->getMc_touch());
}

void FubenSaoRewardComponent::update() {
    if (table_ != nullptr) table_->reloadData(true);
    setBackBtnstate();
}

unsigned int FubenSaoRewardComponent::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(sweeps().list_size());
}

engine::Size FubenSaoRewardComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    return engine::Size(kRowWidth, idx == 0 ? kFirstRowHeight : kRowHeight);
}

engine::Node* FubenSaoRewardComponent::createRow(unsigned int) {
    return UI_fubensao_cell::create();
}

// The cast gives null for a node of another type, and setCellData() then leaves it alone.
void FubenSaoRewardComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    setCellData(dynamic_cast<UI_fubensao_cell*>(row), idx);
}

void FubenSaoRewardComponent::setCellData(UI_fubensao_cell* row, unsigned int idx) {
    if (row == nullptr || int(idx) >= sweeps().list_size()) return;
    const msg::reward_data& sweep = sweeps().list(int(idx));
    ScrollMessageManager* reminders = ScrollMessageManager::sharedDirector();
    if (row->getTxt_num() != nullptr) {
        const std::string number =
            reminders->getReminderStringByIndex(kReminderNumber, {int(idx) + 1});
        row->getTxt_num()->setString(engine::utf8Prefix(number, kNumberBufferSize - 1));
    }
    if (row->getTxt_reward() != nullptr)
        row->getTxt_reward()->setString(reminders->getReminderStringByIndex(
            kReminderGoldAndExp, {int32_t(sweep.gold()), int32_t(sweep.exp())}));
    setRewardIcon(row, idx);
    // The icons are placed last, from the same index, so the offset matches the number of cells
    // just filled.
    adjustPositionByNum(row, getRewardIconNum(idx));
}

// All four cells are hidden before any is shown, so a row that was filled before keeps no icon of
// its earlier sweep.
void FubenSaoRewardComponent::setRewardIcon(UI_fubensao_cell* row, unsigned int idx) {
    UI_fubensao_cell_mc_item* items = row != nullptr ? row->getMc_item() : nullptr;
    if (items == nullptr || int(idx) >= sweeps().list_size()) return;
    for (int k = 0; k < kIconSlots; ++k) {
        if (auto* cell = items->getChildContainerByName(kItemPrefix + std::to_string(k)))
            cell->setVisible(false);
    }
    // The extra items belong to the whole answer and not to one sweep, so they follow the own
    // rewards of each row.
    const std::vector<sweepicons::Entry> entries = sweepicons::entries(
        sweeps().list(int(idx)), FubenManager::getInstance()->getExtraRewardData());
    // Every entry takes its cell, a missing row too (that cell stays empty); past the fourth
    // none is shown.
    const int shown = std::min(int(entries.size()), kIconSlots);
    for (int k = 0; k < shown; ++k) {
        nak2000::NAK_UIContainer* cell =
            items->getChildContainerByName(kItemPrefix + std::to_string(k));
        if (cell == nullptr) continue;
        sweepicons::fill(cell, entries[size_t(k)], kIconSize);
        cell->setVisible(true);
    }
}

// Must give the number that setRewardIcon() shows, so it counts the same four sources as
// sweepicons::entries() without building the list. One hero, two materials, no equipment and three
// extra items make 6, cut to 4. Entries without a table row count too, since they keep their cell
// there.
int FubenSaoRewardComponent::getRewardIconNum(unsigned int idx) const {
    if (int(idx) >= sweeps().list_size()) return 0;
    const msg::reward_data& sweep = sweeps().list(int(idx));
    const int count = sweep.hero_list_size() + sweep.material_list_size() +
                      sweep.equip_list_size() +
                      int(FubenManager::getInstance()->getExtraRewardData().size());
    return std::min(count, kIconSlots);
}

// Half the row, less half the icons, less half the gaps between them. For 4 icons: 241.5 - 182 -
// 13.5 = 46, and the 391 points of icons and gaps leave 46 on the right as well. For 1 icon the
// gap term is 0 and x is 196. A count of 0 gives 246, which does not matter with every icon
// hidden.
float FubenSaoRewardComponent::itemsX(int count) {
    return kRowWidth * 0.5f - float(kIconWidth) * 0.5f * float(count) -
           float(kIconGap * count - kIconGap) * 0.5f;
}

void FubenSaoRewardComponent::adjustPositionByNum(UI_fubensao_cell* row, int count) {
    if (row == nullptr || row->getMc_item() == nullptr) return;
    row->getMc_item()->setPositionX(itemsX(count));
}

void FubenSaoRewardComponent::setBackBtnstate() {
    if (layout_ != nullptr && layout_->getBtn_saodang_back() != nullptr)
        layout_->getBtn_saodang_back()->setVisible(FubenManager::getInstance()->returnToHero);
}

void FubenSaoRewardComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                  engine::Event*) {
    if (widget == nullptr) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        screens->hide(kScreenName);
    } else if (name == "btn_saodang_back") {
        // The list and the level screen under it go first, then the hero screen is shown before
        // the equipment screen that follows it.
        screens->hide(kScreenName);
        screens->hide("ui_fuben_normal");
        screens->show("ui_hero", 0, nullptr, false);
        screens->show("ui_equip_new", 0, nullptr, false);
    } else if (name == "btn_saodang_goon") {
        // Only the single result card is hidden. The request is for one sweep, however many rows
        // the list holds now, of the level id still kept in FubenManager.
        screens->hide("ui_saodang_result");
        MsgSender::getInstance()->reqEnterFuben(
            uint32_t(FubenManager::getInstance()->saoDangLevelId), true, 1);
    }
}

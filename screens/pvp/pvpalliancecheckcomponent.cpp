/*
 * Fills a two-column table with the members PVPUserManager holds for one camp. An update writes
 * the count and reloads the table, which then asks back for the number of rows, their sizes and
 * their contents. The rows read the shared list directly, so the list must be stored before the
 * update that should show it. A one-shot timer makes the rows visible after each update, since
 * showing the screen hides them.
 */
#include "screens/pvp/pvpalliancecheckcomponent.h"

#include <string>

#include "engine/base/utf8.h"
#include "engine/ui/tableview.h"
#include "layouts/UI_pvpalliance_check.h"
#include "layouts/UI_pvpalliance_checkcell.h"
#include "manager/social/pvpusermanager.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

// Bytes, not characters: 59 hold at most 19 three-byte Chinese characters.
constexpr size_t kCountBytes = 59;  // what its fixed buffer held, less the final zero
constexpr const char* kLevelFormat = "等级%d";
constexpr int kFirstCellTag = 0;
constexpr int kSecondCellTag = 1;

// Returns the manager's own list rather than a copy, so row counts and cells follow its current
// content.
msg::camp_info_user_list& members() {
    return PVPUserManager::getInstance()->getCampInfoList();
}

}  // namespace

PVPAllIanceCheckComponent::~PVPAllIanceCheckComponent() {
    UI_pvpalliance_check::disposeUIAssets();
    UI_pvpalliance_checkcell::disposeUIAssets();
}

void PVPAllIanceCheckComponent::onCreationComplete() {
    layout_ = UI_pvpalliance_check::create();
    if (!layout_) return;
    addChild(layout_);
    // The table is made only once, even if this method runs again.
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

void PVPAllIanceCheckComponent::showContainer(bool visible) {
    if (table_ && table_->getContainer()) table_->getContainer()->setVisible(visible);
}

void PVPAllIanceCheckComponent::onShow() {
    showContainer(false);
}

void PVPAllIanceCheckComponent::update() {
    if (UIComponentPara* block = getComponentParam()) {
        if (layout_ && layout_->getTxt_num()) {
            // Any camp number other than 1 gets the second text.
            const int reminder = block->getIntParam() == kOrin ? kOrinCount : kTelmuCount;
            layout_->getTxt_num()->setString(
                engine::utf8Prefix(ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                                       reminder, {PVPUserManager::getInstance()->warCampUserValue}),
                                   kCountBytes));
        }
        if (table_) table_->reloadData();
    }
    const auto show =
        static_cast<engine::SelSchedule>(&PVPAllIanceCheckComponent::delayShowTableViewContainer);
    // Drops a pending timer so the delay restarts: a second update 0.3 seconds after the first
    // shows the rows 0.8 seconds after the first.
    unschedule(show);
    scheduleOnce(show, kShowDelay);
}

void PVPAllIanceCheckComponent::delayShowTableViewContainer(float) {
    showContainer(true);
}

unsigned int PVPAllIanceCheckComponent::numberOfCellsInTableView(engine::TableView*) {
    // Rounds up so that an odd last member gets a row: 5 members give 6 / 2 = 3 rows, and 0
    // members give none.
    return unsigned(members().user_list_size() + 1) / 2;
}

engine::Size PVPAllIanceCheckComponent::tableCellSizeForIndex(engine::TableView*,
                                                              unsigned int idx) {
    return engine::Size(kRowWidth, idx == 0 ? kFirstRowHeight : kRowHeight);
}

engine::Node* PVPAllIanceCheckComponent::createRow(unsigned int) {
    auto* row = nak2000::NAK_UIContainer::create();
    if (!row) return nullptr;
    const float xs[2] = {kFirstCellX, kSecondCellX};
    const int tags[2] = {kFirstCellTag, kSecondCellTag};
    for (int i = 0; i < 2; ++i) {
        UI_pvpalliance_checkcell* cell = UI_pvpalliance_checkcell::create();
        if (!cell) continue;
        cell->setPosition(xs[i], 0);
        // The tags are how fillRow finds the left and right cell again.
        row->addChild(cell, 0, tags[i]);
    }
    return row;
}

void PVPAllIanceCheckComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    if (!row) return;
    // Row 2 shows members 4 and 5. A cell that could not be created is found as null, which
    // setCellData ignores.
    setCellData(dynamic_cast<UI_pvpalliance_checkcell*>(row->getChildByTag(kFirstCellTag)),
                int(2 * idx));
    setCellData(dynamic_cast<UI_pvpalliance_checkcell*>(row->getChildByTag(kSecondCellTag)),
                int(2 * idx + 1));
}

void PVPAllIanceCheckComponent::setCellData(UI_pvpalliance_checkcell* cell, int index) {
    if (!cell) return;
    // Happens for the right cell of the last row when the count is odd: with 5 members, row 2 asks
    // for index 5.
    if (index >= members().user_list_size()) {
        cell->setVisible(false);
        return;
    }
    // A cell hidden by an earlier fill must be shown again when its row is filled with a real
    // member.
    cell->setVisible(true);
    const msg::camp_info_user& member = members().user_list(index);
    UI_pvpalliance_checkcell_mc_checkcell* card = cell->getMc_checkcell();
    if (!card) return;
    if (card->getTxt_name()) card->getTxt_name()->setString(member.playername());
    if (card->getMc_checkcell_defaultName_3())
        card->getMc_checkcell_defaultName_3()->setString(
            ReminderFormat::format(kLevelFormat, {member.value()}));
    // The member's charid names a player, not a hero kind: no hero icon is drawn from it.
    if (card->getLoader_item()) card->getLoader_item()->setVisible(false);
}

void PVPAllIanceCheckComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                    engine::Event*) {
    if (widget && widget->getUIName() == "btn_close")
        UIManager::sharedDirector()->hide(kScreenName);
}

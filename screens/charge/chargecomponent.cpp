/*
 * Draws the player's VIP progress and a two-column list of packs, and turns a touch on a card into
 * a charge request. update empties the list and then fills the VIP block and the cards from the
 * table. Each card's button carries its row id, which onTouchEndCompoment reads back to decide
 * what to charge. The touch begin and end work as a pair through drag_, so that scrolling the list
 * does not buy anything.
 */
#include "screens/charge/chargecomponent.h"

#include <string>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "layouts/UI_charge.h"
#include "layouts/UI_charge_cell.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "screens/charge/vipprogress.h"
#include "screens/common/screenhelpers.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kVipScreen = "ui_vip";
constexpr const char* kOtherMoney = "ui_charge_othermoney";

// Used by both the counting and the placing pass of updateCellInfo, so that the list height and
// the cards agree on which rows take a place.
bool isListed(const Table_charge* row) {
    return row && row->kind <= ChargeComponent::kLastListedKind;
}

}  // namespace

ChargeComponent::~ChargeComponent() {
    UI_charge::disposeUIAssets();
}

void ChargeComponent::onCreationComplete() {
    layout_ = UI_charge::create();
    if (!layout_) return;
    addChild(layout_);
    list_.create(layout_->getMc_touch());
}

void ChargeComponent::update() {
    monthCardNotice_ = MainCharacter::getInstance()->isMonthBagActive() ? 1 : 0;
    // updateCellInfo adds cards without removing old ones, so the list has to be emptied before it
    // runs; otherwise a second update would show each pack twice.
    list_.clear();
    if (layout_ && layout_->getMc_chargetitle()) layout_->getMc_chargetitle()->setVisible(false);
    updateGiftInfo();
    updateCellInfo();
}

// Both branches write the same five elements, so nothing from the earlier state stays when the
// player reaches the top level. Any of the elements may be absent from the layout and is then
// passed over.
void ChargeComponent::updateGiftInfo() {
    if (!layout_) return;
    const vipprogress::Progress progress = vipprogress::next();
    UI_charge_mc_moneybar* bar = layout_->getMc_moneybar();
    nak2000::NAK_ImageLabel* counter = bar ? bar->getTxt_bar() : nullptr;
    engine::Node* fill = bar ? bar->getMc_bar() : nullptr;
    const int level = progress.level;
    if (progress.hasNext) {
        // At level 2 the reminder receives the missing amount and 3, and the two labels show
        // levels 2 and 3. With 70 charged of 100 needed the counter reads "70/100".
        if (layout_->getTxt_vip())
            layout_->getTxt_vip()->setString(ChoiceBoxComponent::fitTextBuffer(
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                    kVipNeeded, {progress.missing(), level + 1})));
        if (layout_->getTxt_now()) layout_->getTxt_now()->setString(vipprogress::vipText(level));
        if (layout_->getTxt_after())
            layout_->getTxt_after()->setString(vipprogress::vipText(level + 1));
        if (fill) fill->setScaleX(progress.share());
        if (counter)
            counter->setString(std::to_string(progress.charged) + "/" +
                               std::to_string(progress.needed));
    } else {
        if (layout_->getTxt_vip()) layout_->getTxt_vip()->setString(reminder(kVipHighest));
        // There is no further goal at the top level, so the counter is blank and the bar is full.
        if (counter) counter->setString("");
        if (fill) fill->setScaleX(1.0f);
        if (layout_->getTxt_now()) layout_->getTxt_now()->setString(vipprogress::vipText(level));
        if (layout_->getTxt_after()) layout_->getTxt_after()->setString("");
    }
}

void ChargeComponent::updateCellInfo() {
    updateCellInfo(Table_Manager::getInstance()->getTable_chargeList());
}

void ChargeComponent::updateCellInfo(const std::vector<const Table_charge*>& rows) {
    if (!layout_ || !list_.getContainer()) return;
    // The rows are counted ahead of placing because cards are positioned from the top down with y
    // growing upwards: the total height must be known before the first card gets its place.
    int listed = 0;
    for (const Table_charge* row : rows)
        if (isListed(row)) ++listed;
    if (listed == 0) return;

    float height = 0;
    int placed = 0;
    for (const Table_charge* row : rows) {
        if (!isListed(row)) continue;
        UI_charge_cell* cell = UI_charge_cell::create();
        if (!cell) break;
        list_.addRow(cell);
        const engine::Size size = cell->getContentSize();
        // Taken from the first card, so the cells are expected to be of equal size. Five cards 200
        // wide and 100 high give 5 + 105 * 3 = 320; card 0 stands at (17, 215), card 1 at (222,
        // 215) and card 4 at (17, 5).
        if (placed == 0) height = kGap + (size.height + kGap) * float(listed / 2 + 1);
        const float x = kFirstColumnX + float(placed % 2) * (size.width + kGap);
        const float y = float(placed / 2 + 1) * (size.height + kGap);
        cell->setPosition(x, height - y);
        setCellDetailInfo(cell, row);
        // The id is the link between card and pack: the touch handler has nothing else to tell
        // which button was pressed.
        if (cell->getMc_chargecell() && cell->getMc_chargecell()->getBtn_chargeimg())
            cell->getMc_chargecell()->getBtn_chargeimg()->setUIIntData(row->id);
        ++placed;
    }
    list_.setContentHeight(height);
}

// Fills one card by the kind of its row. The icon is loaded for any kind, but the texts are set
// just for the monthly card and the diamond pack; another listed kind keeps the texts of its
// layout.
void ChargeComponent::setCellDetailInfo(UI_charge_cell* cell, const Table_charge* row) {
    if (!cell || !row || !cell->getMc_chargecell()) return;
    UI_charge_cell_mc_chargecell* card = cell->getMc_chargecell();
    if (card->getLoader_icon()) card->getLoader_icon()->loadRGBAJPG("itemicon/" + row->icon);
    ScrollMessageManager* messages = ScrollMessageManager::sharedDirector();
    MainCharacter* player = MainCharacter::getInstance();
    const std::string price = std::to_string(row->price) + reminder(kPriceUnit);
    if (row->kind == kMonthCard) {
        setText(card->getTxt_name(), reminder(kMonthCardName));
        setText(card->getTxt_name2(), reminder(kMonthCardName));
        if (player->isBoughtThisBag(uint32_t(row->id))) {
            setText(card->getTxt_detail(), reminder(kMonthCardBought));
        } else {
            setText(card->getTxt_detail(),
                    ChoiceBoxComponent::fitTextBuffer(messages->getReminderStringByIndex(
                        kMonthCardDetail, {row->monthValue, row->bonusValue})) +
                        reminder(kMonthCardTail));
        }
        setText(card->getTxt_price(), price);
    } else if (row->kind == kDiamondPack) {
        const std::string name = std::to_string(row->diamonds) + reminder(kDiamondsName);
        setText(card->getTxt_name(), name);
        setText(card->getTxt_name2(), name);
        // A pack of 60 diamonds with a bonus value of 6 puts 60 into the detail text before it is
        // bought and 6 afterwards.
        const std::string detail =
            player->isBoughtThisBag(uint32_t(row->id))
                ? messages->getReminderStringByIndex(kPackBought, {row->bonusValue})
                : messages->getReminderStringByIndex(kPackDetail, {row->diamonds});
        setText(card->getTxt_detail(), ChoiceBoxComponent::fitTextBuffer(detail));
        setText(card->getTxt_price(), price);
    }
}

void ChargeComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                            engine::Event*) {
    drag_.touchBegan(list_.getScrollView());
}

void ChargeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                          engine::Event*) {
    // A touch that drag_ judges to be a scroll is dropped before any button name is looked at, the
    // close button included.
    if (!widget || drag_.isDrag(list_.getScrollView())) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        screens->remove(kScreenName);
    } else if (name == "btn_vip") {
        screens->show(kVipScreen, 0, nullptr, true);
        screens->hide(kScreenName);
    } else if (name == "btn_chargeimg") {
        const int id = widget->getUIIntData();
        // Id 0 stands for a freely chosen amount rather than a table row, so it opens the amount
        // screen over this one and makes no charge yet.
        if (id == 0) {
            screens->show(kOtherMoney, 0, nullptr, true);
            return;
        }
        const Table_charge* row = Table_Manager::getInstance()->getTable_charge(id);
        // Checked before the charge request, so a monthly card still in use ends in a reminder and
        // the pay view is not opened.
        if (row && row->kind == kMonthCard && MainCharacter::getInstance()->isInUseMonthBag()) {
            ScrollMessageManager::sharedDirector()->showReminder(kMonthCardInUse);
            return;
        }
        // A pack goes out as its id with amount 0; the free amount screen does the reverse and
        // sends id 0 with the amount.
        OthersManager::getInstance()->do_user_charge(id, 0);
    }
}

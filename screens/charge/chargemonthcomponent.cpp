/*
 * Lays out a fixed grid of day cells and marks the claimed ones. onCreationComplete builds the
 * layout and the node days_ that holds the cells; update empties that node and makes all cells
 * anew, so it can run any number of times. Touches only hide the screen.
 */
#include "screens/charge/chargemonthcomponent.h"

#include "layouts/UI_charge_month.h"
#include "layouts/UI_charge_monthcell.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "ui/uimanager.h"

ChargeMonthComponent::~ChargeMonthComponent() {
    UI_charge_month::disposeUIAssets();
    UI_charge_monthcell::disposeUIAssets();
}

void ChargeMonthComponent::onCreationComplete() {
    layout_ = UI_charge_month::create();
    if (!layout_) return;
    addChild(layout_);
    // The cells stand in a node of their own inside the grid area, so that emptying the grid
    // leaves the area's own parts alone.
    if (engine::Node* area = layout_->getMc_daily()) {
        days_ = engine::Node::create();
        days_->setPosition(0, 0);
        area->addChild(days_);
    }
}

void ChargeMonthComponent::update() {
    // days_ exists only if "mc_daily" was found, so this check also covers the use of getMc_daily
    // below.
    if (!layout_ || !days_) return;
    days_->removeAllChildren();
    const uint32_t claimed = MainCharacter::getInstance()->monthBag().gettimes();
    const float height = layout_->getMc_daily()->getContentSize().height;
    float x = 10;
    float y = 0;
    for (int i = 0; i < kDays; ++i) {
        UI_charge_monthcell* cell = UI_charge_monthcell::create();
        if (!cell) break;
        days_->addChild(cell);
        const engine::Size size = cell->getContentSize();
        // y is the distance down from the top of the area and grows at each row start, the first
        // included. With cells 60 wide and 50 high, cell 0 stands at (12, height - 54), cell 1 at
        // (78, height - 54) and cell 6 at (12, height - 108).
        if (i % kDaysARow == 0) {
            x = kFirstX;
            y += size.height + kRowGap;
        } else {
            x += size.width + kColumnGap;
        }
        cell->setPosition(x, height - y);
        if (UI_charge_monthcell_mc_monthly_cell* day = cell->getMc_monthly_cell()) {
            // The record is a count, not a set of dates: 7 claims mark cells 0 to 6, whichever
            // days they were made on.
            const bool done = uint32_t(i) < claimed;
            if (day->getTxt_day()) day->getTxt_day()->setVisible(!done);
            if (day->getTxt_done()) day->getTxt_done()->setVisible(done);
        }
    }
}

void ChargeMonthComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                               engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "btn_close" || name == "btn_accept") UIManager::sharedDirector()->hide(kScreenName);
}

/*
 * Pages through a list of offers from the charge table and shows the price, contents and remaining
 * time of the current one. onCreationComplete() builds the list once; the arrows move current_ and
 * call update(), which repaints everything but the countdown. showHotBuyTimer() paints the
 * countdown and, when time runs out, may end the offer and repaint. OthersManager is asked about
 * an offer by its position in the list, the tables by its id, so the two must not be mixed up.
 */
#include "screens/charge/hotbuycomponent.h"

#include <string>
#include <vector>

#include "config/table_manager.h"
#include "engine/base/log.h"
#include "layouts/UI_hot.h"
#include "manager/cards/itemmanager.h"
#include "manager/cards/propertymanager.h"
#include "manager/features/othersmanager.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_uiloader.h"
#include "net/gametime.h"
#include "screens/common/countdowntext.h"
#include "screens/common/screenhelpers.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr const char* kNewUserReward = "ui_newuser_reward";
constexpr const char* kItemTips = "ui_itemtips";
constexpr const char* kYuan = "元";
constexpr const char* kDiscount = "折";
// These numbers have two uses: the first part of a contents entry, and the kind that setIconTips()
// passes to the tips screen.
constexpr int kHeroKind = 1;
constexpr int kItemKind = 2;

// "N" when the text is a whole number of at most nine digits.
bool smallNumber(const std::string& text, int& value) {
    // Nine digits give at most 999999999, which fits a 32-bit int; ten might not. The limit
    // therefore keeps the sum below from overflowing.
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (const char c : text) {
        // A sign or a space is refused as well. `value` may already hold the digits read so far
        // ("30x" leaves 30), so use it only when the result is true.
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

HotbuyComponent::~HotbuyComponent() {
    UI_hot::disposeUIAssets();
}

void HotbuyComponent::onCreationComplete() {
    layout_ = UI_hot::create();
    if (!layout_) return;
    addChild(layout_);
    if (layout_->getTxt_timeleft()) {
        layout_->getTxt_timeleft()->setString("00:00:00");
        // Hidden until showHotBuyTimer() has a real remaining time to print.
        layout_->getTxt_timeleft()->setVisible(false);
    }
    for (const Table_charge* row : Table_Manager::getInstance()->getTable_chargeList()) {
        if (!row || row->kind <= kLastListedKind) continue;
        // The array is full at this point; going on would write past its end.
        if (count_ == kMostOffers) break;
        // Ids are stored in 16 bits. Without this test 65537 would be cut to 1 and the list would
        // offer a different row.
        if (row->id < 0 || row->id > 0xffff) {
            engine::log("[HotbuyComponent] the offer %d has no 16-bit id; not listed", row->id);
            continue;
        }
        offers_[count_++] = uint16_t(row->id);
    }
    // Buying stays off until update() has asked whether the current offer is active.
    if (count_ > 0) setBuyable(false);
}

void HotbuyComponent::setBuyable(bool buyable) {
    if (!layout_ || !layout_->getMc_shopsell_buy()) return;
    if (nak2000::NAK_Button* buy = layout_->getMc_shopsell_buy()->getBtn_buy()) {
        buy->setEnabled(buyable);
        buy->setTouchable(buyable);
    }
}

void HotbuyComponent::onHide() {
    UIManager::sharedDirector()->remove(kNewUserReward);
}

// Hides and disables first, then fills in what the tables provide. Each early return thus leaves
// empty slots instead of the previous offer's icons: going from four entries to two shows just
// two.
void HotbuyComponent::update() {
    if (!layout_) return;
    UI_hot_mc_item_3* icons = layout_->getMc_item_3();
    std::vector<nak2000::NAK_UIContainer*> slots;
    if (icons)
        slots = {icons->getMc_item1(), icons->getMc_item2(), icons->getMc_item3(),
                 icons->getMc_item4()};
    for (nak2000::NAK_UIContainer* slot : slots)
        if (slot) slot->setVisible(false);
    if (layout_->getTxt_timeleft()) layout_->getTxt_timeleft()->setVisible(false);
    setBuyable(OthersManager::getInstance()->isHotBuyActive(current_));

    const Table_charge* row = Table_Manager::getInstance()->getTable_charge(offerId());
    if (!row) return;
    setText(layout_->getTxt_price_now(), std::to_string(row->price) + kYuan);
    if (layout_->getMc_shopsell_buy())
        setText(layout_->getMc_shopsell_buy()->getTxt_money(),
                std::to_string(row->bonusValue) + kYuan);
    // Two columns serve other ends than their names suggest: `icon` holds the explanation text,
    // and `diamonds`, read further down, is the id of the contents row.
    setText(layout_->getTxt_explain(), row->icon);
    setText(layout_->getTxt_title_per(), std::to_string(row->discount) + kDiscount);

    const Table_giftexchange* contents =
        Table_Manager::getInstance()->getTable_giftexchange(uint16_t(row->diamonds));
    if (!contents) return;
    std::vector<std::string> entries;
    // Entries are separated by ":" and their parts by "_", as kind, id and number.
    // "1_305_1:2_12_50" puts hero 305 in the first slot and item 12 with the number 50 in the
    // second. Entries beyond the slots are dropped.
    splitStr(contents->contents, ":", entries);
    for (size_t n = 0; n < entries.size() && n < slots.size(); ++n) {
        nak2000::NAK_UIContainer* slot = slots[n];
        std::vector<std::string> parts;
        splitStr(entries[n], "_", parts);
        int kind = 0;
        int id = 0;
        // A malformed entry, or below one whose id is in no table, leaves its own slot hidden;
        // later entries keep their positions.
        if (!slot || parts.size() != 3 || !smallNumber(parts[0], kind) ||
            !smallNumber(parts[1], id))
            continue;
        int icon = 0;
        int quality = 0;
        // Any kind other than 1 is looked up as an item, and the slot then records it as kind 2.
        if (kind == kHeroKind) {
            const Table_heroInfo* hero = propertymanager::getInstance()->getbase(uint32_t(id));
            if (!hero) continue;
            icon = hero->iconId;
            quality = hero->quality;
        } else {
            const Table_item* item = ItemManager::getInstance()->getbase(uint32_t(id));
            if (!item) continue;
            icon = item->iconId;
            quality = item->quality;
        }
        // setIconTips() reads the kind and the id back from the slot when it is touched.
        slot->setUIIntData(kind == kHeroKind ? kHeroKind : kItemKind);
        slot->setUIUInt32Data(uint32_t(id));
        if (auto* loader =
                dynamic_cast<nak2000::NAK_UILoader*>(slot->getUIChildByName("loader_icon")))
            loader->loadRGBAJPG("itemicon/" + std::to_string(icon));
        if (auto* frame =
                dynamic_cast<nak2000::NAK_UILoader*>(slot->getUIChildByName("loader_iconbottom")))
            frame->loadRGBAJPG("itemicon/img_item_" + std::to_string(quality));
        // The number is shown as the table's text and is not checked for digits.
        if (auto* number = slot->getChildImageLabelByName("txt_num")) number->setString(parts[2]);
        slot->setVisible(true);
    }
}

// Works from the absolute end time on each call, so late or skipped calls do not make the
// countdown drift. An end of 0 means that there is no time to show.
void HotbuyComponent::showHotBuyTimer() {
    if (!layout_ || count_ == 0) return;
    OthersManager* others = OthersManager::getInstance();
    const uint64_t end = others->getHotBuyEnd(current_);
    const uint32_t now = GameTime::getInstance()->getTimestamp();
    if (end != 0 && countdown::secondsLeft(int64_t(end), int64_t(now)) > 0) {
        if (nak2000::NAK_Label* label = layout_->getTxt_timeleft()) {
            label->setString(ChoiceBoxComponent::fitTextBuffer(
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                    kTimeLeft, {countdown::text(int64_t(end), int64_t(now))})));
            label->setVisible(true);
        }
        return;
    }
    const Table_charge* row = Table_Manager::getInstance()->getTable_charge(offerId());
    // Reached with the time up or with no end recorded. Only offers of this kind are closed by the
    // clock; others keep their buy button. The flag is cleared before update(), which reads it to
    // set the button, and testing it first avoids a repaint on each later call.
    if (row && row->kind == kEndsWithCountDown && others->isHotBuyActive(current_)) {
        others->clearHotBuyActive(current_);
        update();
    }
}

void HotbuyComponent::setIconTips(nak2000::NAK_UISprite* icon) {
    if (!icon) return;
    const int kind = icon->getUIIntData();
    // A slot update() never filled has no usable kind or id, so its touch opens nothing.
    if ((kind != kHeroKind && kind != kItemKind) || icon->getUIUInt32Data() == 0) return;
    auto* block = new UIComponentPara;
    block->setIntParam(kind);
    block->setUInt64Param(icon->getUIUInt32Data());
    UIManager::sharedDirector()->show(kItemTips, kTipsZOrder, block, true);
}

void HotbuyComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                          engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_item1" || name == "mc_item2" || name == "mc_item3" || name == "mc_item4") {
        setIconTips(widget);
    } else if (name == "itemtips") {
        if (auto* node = dynamic_cast<engine::Node*>(widget)) node->setVisible(false);
    } else if (name == "mc_close" || name == "btn_close") {
        UIManager::sharedDirector()->hide(kScreenName);
    } else if (name == "btn_buy") {
        OthersManager::getInstance()->do_user_charge(offerId(), 0);
    } else if (name == "mc_right") {
        // The modulo below would divide by zero on an empty list. With 3 offers, position 2 goes
        // on to 0.
        if (count_ == 0) return;
        current_ = uint16_t((current_ + 1) % count_);
        update();
    } else if (name == "btn_left") {
        if (count_ == 0) return;
        // Position 0 is handled apart because 0 - 1 would become 65535 in 16 bits; with 3 offers
        // it goes to 2.
        current_ = uint16_t(current_ == 0 ? count_ - 1 : current_ - 1);
        update();
    }
}

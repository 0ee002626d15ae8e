/*
 * Draws the server's offers, kept by OthersManager, into a three-row table and turns touches into
 * exchange and refresh requests. New data enters through update(), which reloads the table so that
 * fillRow and setCellData fill the rows, then redraws the times and tabs. Selecting a row sets
 * selectedRow_, target_ and canOpen_; open() checks them, and delayRecover() sends the request and
 * holds idle_ down until refreshBtn() runs on a timer. The amount that comes back goes to
 * setReward(), which compares it with target_ and recounts the rows. What the player holds is
 * counted afresh at each check and kept in rowCounts_ for the row texts.
 */
#include "screens/events/recovercomponent.h"

#include <algorithm>
#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/configrecords.h"
#include "config/table_manager.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "handler/msgsender.h"
#include "layouts/UI_active_fox.h"
#include "layouts/UI_active_fox_cell.h"
#include "layouts/UI_active_fox_explain.h"
#include "manager/features/othersmanager.h"
#include "manager/player/gatewaysender.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "net/gametime.h"
#include "net/layouts.h"
#include "screens/common/confirmask.h"
#include "screens/common/countdowntext.h"
#include "screens/common/rowkey.h"
#include "screens/common/screenhelpers.h"
#include "screens/hero/growtheffect.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uidatamanager.h"
#include "ui/uimanager.h"

namespace {

constexpr float kTickSeconds = 1.0f;

ScrollMessageManager* texts() {
    return ScrollMessageManager::sharedDirector();
}

int64_t serverNow() {
    return int64_t(GameTime::getInstance()->getTimestamp());
}

int vipLevel() {
    return MainCharacter::getInstance()->getCurrentVipLevel();
}

// Takes null, because the layout parts that hold the buttons may be missing.
void setTouchable(nak2000::NAK_Button* button, bool touchable) {
    if (button) button->setTouchable(touchable);
}

// How many of what a row of kind 1, 2 or 3 asks for the player holds: hero cards outside the
// line-up, props, items no hero wears; -1 for another kind.
int suitableCount(const Table_foxactive& row) {
    MainCharacter* player = MainCharacter::getInstance();
    Table_Manager* tables = Table_Manager::sharedDirector();
    int count = 0;
    switch (row.goodsKind) {
        case 1: {
            const Table_heroInfo* hero = tables->getTable_heroInfo(row.goodsId);
            // An id without a table entry counts as 0, as if the player held none; only an unknown
            // kind gives -1, which isCanExchange treats differently.
            if (!hero) return 0;
            // Each card is its own bag entry: three cards of the hero with one of them in the
            // line-up give 2.
            for (const auto& [id, card] : player->bagcards())
                if (card.info.dwbaseid() == uint32_t(hero->heroId) && !player->is_battlecard(id))
                    ++count;
            return count;
        }
        case 2: {
            const Table_others* prop = tables->getTable_others(row.goodsId);
            if (!prop) return 0;
            // The prop bag keeps one entry per prop, its number the count held.
            for (const auto& entry : player->prop_bag())
                if (entry.second.info.dwbaseid() == uint32_t(prop->id))
                    count += int(entry.second.info.num());
            return count;
        }
        case 3: {
            const Table_item* item = tables->getTable_item(row.goodsId);
            if (!item) return 0;
            // Unlike a prop entry, an item entry adds 1 however it is filled, and a hero id of 0
            // is what marks it as not worn.
            for (const auto& entry : player->item_bag())
                if (entry.second.info.dwbaseid() == uint32_t(item->itemId) &&
                    entry.second.info.heroid() == 0)
                    ++count;
            return count;
        }
        default:
            return -1;
    }
}

}  // namespace

// The calls are static and need no layout object, so they also run when onCreationComplete stopped
// early.
RecoverComponent::~RecoverComponent() {
    UI_active_fox::disposeUIAssets();
    UI_active_fox_cell::disposeUIAssets();
    UI_active_fox_explain::disposeUIAssets();
}

void RecoverComponent::onCreationComplete() {
    layout_ = UI_active_fox::create();
    // Without the layout nothing else is built, so the methods below test layout_, table_ and
    // explain_ before they use them.
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
    setShown(layout_->getMc_img_packetopenbe1(), false);
    setShown(layout_->getMc_img_packetopenbe2(), false);
    setShown(layout_->getMc_img_packetopenno1(), false);
    setShown(layout_->getMc_img_packetopenno2(), false);
    explain_ = UI_active_fox_explain::create();
    if (explain_) {
        addChild(explain_);
        explain_->setVisible(false);
    }
}

// Fills no rows itself; they come with update(). Both ticks started here are taken off again by
// onHide.
void RecoverComponent::onShow() {
    tab_ = 0;
    schedule(static_cast<engine::SelSchedule>(&RecoverComponent::setOtherInfo), kTickSeconds);
    schedule(static_cast<engine::SelSchedule>(&RecoverComponent::clickmeEffect), kTickSeconds);
}

void RecoverComponent::onHide() {
    unschedule(static_cast<engine::SelSchedule>(&RecoverComponent::setOtherInfo));
    unschedule(static_cast<engine::SelSchedule>(&RecoverComponent::clickmeEffect));
    refreshPrice_ = 0;
    // The next showing picks a row by itself again, even if the player had picked one this time.
    autoSelect_ = true;
}

// The pointer leads into the offers' message, so callers fetch it at each use and do not keep it.
// Null when the list is shorter than the tab index asks, for example tab_ 2 with two tabs in the
// list.
const msg::baozipu_cell_info* RecoverComponent::currentTab() const {
    const msg::pack_baozipu& offers = OthersManager::getInstance()->getBaoZiPuData();
    if (tab_ < 0 || tab_ >= offers.list_size()) return nullptr;
    return &offers.list(tab_);
}

bool RecoverComponent::hasOffers() const {
    return OthersManager::getInstance()->getBaoZiPuData().list_size() > 0;
}

// Two steps: the offers name a table id for each row of the tab, and that id finds the foxactive
// entry. Either step can fail, so callers must check for null.
const Table_foxactive* RecoverComponent::rowAt(int row) const {
    const msg::baozipu_cell_info* tab = currentTab();
    if (!tab || row < 0 || row >= tab->prop_list_size()) return nullptr;
    return Table_Manager::sharedDirector()->getTable_foxactive(int(tab->prop_list(row).table_id()));
}

// freeRefreshes_ has to be copied before setOtherInfo, which shows it. The amount of an earlier
// opening is dropped at the end.
void RecoverComponent::update() {
    if (!hasOffers()) return;
    freeRefreshes_ = OthersManager::getInstance()->baoZiPuValues[0];
    if (table_) table_->reloadData();
    setOtherInfo();
    result_ = 0;
    updateSelectState();
}

// Null is a normal answer here: a row the table has no cell for at the moment has no layout, and
// callers must allow for it.
UI_active_fox_cell* RecoverComponent::cellOfRow(int row) const {
    if (!table_ || row < 0 || row >= kRows) return nullptr;
    // The table's cells in use, each holding its row layout under the row tag; the row
    // layout knows the row it shows (its int data).
    for (engine::Node* cell : table_->getContainer()->getChildren()) {
        // The cast passes over cells whose tagged child is missing or of another class.
        auto* layout = dynamic_cast<UI_active_fox_cell*>(rowOf(cell, getRowTag()));
        if (layout && layout->getUIIntData() == row) return layout;
    }
    return nullptr;
}

// The -1 keeps a fresh layout from being found by cellOfRow, which only looks for rows 0 to 2.
engine::Node* RecoverComponent::createRow(unsigned int) {
    UI_active_fox_cell* cell = UI_active_fox_cell::create();
    // Not a row yet until it is filled.
    if (cell) cell->setUIIntData(-1);
    return cell;
}

void RecoverComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    auto* cell = dynamic_cast<UI_active_fox_cell*>(row);
    if (!cell) return;
    cell->setPositionX(kRowX);
    setCellData(cell, int(idx));
}

// Not a pure test: it also stores the count that setCellData prints. A row asking for 3 when the
// player holds 2 stores 2 and returns false. A missing row or an unknown kind returns false and
// leaves the stored count as it was.
bool RecoverComponent::isCanExchange(int row) {
    const Table_foxactive* fox = rowAt(row);
    if (!fox) return false;
    const int count = suitableCount(*fox);
    if (count < 0) return false;
    rowCounts_[size_t(row)] = count;
    // The first condition matters for a row that asks for 0: a player who holds none still cannot
    // exchange it.
    return count > 0 && count >= fox->goodsCount;
}

// Exactly one of the three bars ends up shown. A row that is not exchangeable gets the disabled
// bar even when it is the selected one.
void RecoverComponent::showBars(UI_active_fox_cell* cell, bool exchangeable, bool selected) {
    if (!cell) return;
    setShown(cell->getMc_img_normalbar_disable(), !exchangeable);
    setShown(cell->getMc_img_normalbar_boss(), exchangeable && selected);
    setShown(cell->getMc_normalbar(), exchangeable && !selected);
}

void RecoverComponent::setCellData(UI_active_fox_cell* cell, int row) {
    if (!cell || !hasOffers()) return;
    if (cell->getMc_item1()) setShown(cell->getMc_item1()->getTxt_num(), false);
    // Has to come before the owned text at the end, since it stores the count printed there. The
    // row is drawn as not selected first; the selection below marks it if it is the one.
    showBars(cell, isCanExchange(row), false);
    const Table_foxactive* fox = rowAt(row);
    // Set before the selection below, because setSelectState tells the layouts apart by this
    // number; a reused cell would otherwise still carry the row it showed before.
    cell->setUIIntData(row);
    cell->setUIUInt32Data(fox ? uint32_t(fox->id) : 0);
    if (!fox) return;
    Table_Manager* tables = Table_Manager::sharedDirector();
    std::string name;
    if (UI_active_fox_cell_mc_item0* item = cell->getMc_item0()) {
        UIDataManager::getInstance()->fillLoadContainer(
            item, fox->goodsKind, uint32_t(fox->goodsId), fox->goodsCount, kIconSize);
        if (fox->goodsKind == 1) {
            const Table_heroInfo* hero = tables->getTable_heroInfo(fox->goodsId);
            // The icon carries its kind and the id of what it shows; a hero missing from the table
            // leaves the id 0 and the name empty.
            item->setUIIntData(1);
            item->setUIUInt64Data(hero ? uint64_t(hero->heroId) : 0);
            if (hero) name = hero->name;
        } else {
            const Table_item* thing = tables->getTable_item(fox->goodsId);
            item->setUIIntData(2);
            item->setUIUInt64Data(thing ? uint64_t(thing->itemId) : 0);
            if (thing) name = thing->name;
        }
    }
    // Kind 1 is money and every other value counts as gold; the icon below follows the same rule.
    const int currency = fox->amountKind == 1 ? kMoney : kGold;
    setText(cell->getTxt_money(), std::to_string(fox->amount1) + reminder(currency));
    setText(cell->getTxt_vic(), std::to_string(fox->amount2) + reminder(currency));
    if (cell->getMc_item1())
        UIDataManager::getInstance()->fillLoadContainer(
            cell->getMc_item1(), 2, fox->amountKind == 1 ? kMoneyIcon : kGoldIcon, 0, kIconSize);
    // Rows are tried from the last to the first, so with rows 0 and 2 exchangeable row 2 is
    // selected. canOpen_ is cleared first, so that it stays false when no row qualifies. This runs
    // again for each row filled, as long as the player has not picked.
    if (autoSelect_) {
        canOpen_ = false;
        for (int i = kRows - 1; i >= 0; --i) {
            if (!isCanExchange(i)) continue;
            selectRow(i, i == row ? cell : cellOfRow(i));
            break;
        }
    }
    setText(cell->getTxt_name(), name);
    setText(cell->getTxt_count(), std::to_string(fox->goodsCount));
    setText(cell->getTxt_all(), reminder(kOwned) + std::to_string(rowCounts_[size_t(row)]));
}

// A null layout leaves the bars alone, but the selection still counts. Amounts of 300 and 500 give
// a target_ of 800, the only amount setReward takes as good.
void RecoverComponent::selectRow(int row, UI_active_fox_cell* layout) {
    selectedRow_ = row;
    setSelectState(layout);
    canOpen_ = true;
    const Table_foxactive* fox = rowAt(row);
    target_ = fox ? fox->amount1 + fox->amount2 : 0;
}

// The selected row is read from the layout's int data, not from selectedRow_. All rows with a
// layout are redrawn, so the former selection loses its mark.
void RecoverComponent::setSelectState(UI_active_fox_cell* selected) {
    if (!selected) return;
    for (int i = 0; i < kRows; ++i) {
        // The selected layout may be a cell the table is filling, not yet among its cells.
        UI_active_fox_cell* cell = i == selected->getUIIntData() ? selected : cellOfRow(i);
        if (!cell) continue;
        showBars(cell, isCanExchange(i), i == selected->getUIIntData());
    }
}

void RecoverComponent::updateSelectState() {
    if (!layout_) return;
    nak2000::NAK_Button* hero =
        layout_->getMc_battle() ? layout_->getMc_battle()->getBtn_hero() : nullptr;
    nak2000::NAK_Button* equip =
        layout_->getMc_rank() ? layout_->getMc_rank()->getBtn_equip() : nullptr;
    nak2000::NAK_Button* item =
        layout_->getMc_exchange() ? layout_->getMc_exchange()->getBtn_item() : nullptr;
    const int vip = vipLevel();
    setTouchable(equip, vip >= 2);
    setTouchable(item, vip > 4);
    // The order is that of tab_: 0, 1, 2. All are cleared before one is set, so at most one tab
    // stays selected.
    nak2000::NAK_Button* tabs[kTabs] = {hero, equip, item};
    for (nak2000::NAK_Button* tab : tabs)
        if (tab) tab->setSelected(false);
    if (tab_ >= 0 && tab_ < kTabs && tabs[tab_]) tabs[tab_]->setSelected(true);
}

// Runs as the one-second tick and also directly from update(), where the time argument takes its
// default.
void RecoverComponent::setOtherInfo(float) {
    if (!layout_ || !hasOffers()) return;
    OthersManager* others = OthersManager::getInstance();
    const int64_t now = serverNow();
    setText(layout_->getTxt_time(), countdown::text(int64_t(others->baoZiPuValues[3]), now));
    UI_active_fox_mc_refresh* refresh = layout_->getMc_refresh();
    nak2000::NAK_Label* free = refresh ? refresh->getTxt_count() : nullptr;
    // With no free refresh left the label is hidden below, so its text is not rewritten to 0.
    if (freeRefreshes_ > 0) setText(free, std::to_string(freeRefreshes_));
    setShown(free, freeRefreshes_ > 0);
    setShown(layout_->getMc_img_time(), freeRefreshes_ > 0);
    // The event runs from its start for its length; at its end it is over.
    const uint64_t start = others->activity12Times[0];
    // The second value is a length, not a time: a start of 1000 and a length of 600 give an end of
    // 1600. The event then runs at 1599 and is over at 1600.
    const uint64_t end = start + others->activity12Times[1];
    if (uint64_t(now) < start || uint64_t(now) >= end) {
        // Neither tick may run again on the removed screen, not even later in this frame.
        unschedule(static_cast<engine::SelSchedule>(&RecoverComponent::clickmeEffect));
        unschedule(static_cast<engine::SelSchedule>(&RecoverComponent::setOtherInfo));
        UIManager::sharedDirector()->remove(kScreenName);
        return;
    }
    setText(layout_->getTxt_active_time(),
            reminder(kEventLeft) + "  " + countdown::text(int64_t(end), now));
}

// Each tick adds another hint to both points under the same tag, so a point can hold several at
// once.
void RecoverComponent::clickmeEffect(float) {
    if (!layout_ || !hasOffers()) return;
    engine::Node* points[] = {layout_->getMc_gravityPoint1(), layout_->getMc_gravityPoint2()};
    for (engine::Node* point : points) {
        if (!point) continue;
        SoulLevelUp* hint =
            AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kClickMeFile);
        if (!hint) continue;
        hint->setAnchorPoint(engine::Point(0.5f, 0.5f));
        point->addChild(hint, kEffectZ, kClickMeTag);
    }
}

void RecoverComponent::removeClickMe() {
    if (!layout_) return;
    engine::Node* points[] = {layout_->getMc_gravityPoint1(), layout_->getMc_gravityPoint2()};
    // One call takes off one child with the tag, hence the loop until none is left.
    for (engine::Node* point : points)
        while (point && point->getChildByTag(kClickMeTag)) point->removeChildByTag(kClickMeTag);
}

// The order of the checks decides the answer: no open row gives a reminder, a running opening is
// ignored silently, and a selected row that no longer qualifies gives another reminder. The count
// is taken anew because the bag may have changed since the row was selected.
void RecoverComponent::open(int bun) {
    if (!canOpen_) {
        texts()->showReminder(kNoRow);
        return;
    }
    if (!idle_) return;
    if (!isCanExchange(selectedRow_)) {
        texts()->showReminder(kRowGone);
        return;
    }
    // Set before delayRecover, which sends it; setRewardPosition reads it again later to know
    // which bun to open.
    bun_ = bun;
    delayRecover();
    removeClickMe();
}

// Stops the hint tick first, so the hints that open() removes next stay away until recoverEffect
// starts it again.
void RecoverComponent::delayRecover() {
    unschedule(static_cast<engine::SelSchedule>(&RecoverComponent::clickmeEffect));
    idle_ = false;
    // Tabs count from 1 in the request while rows count from 0: the first tab's third row goes out
    // as tab 1, row 2.
    GatewaySender::send(Req::stReqBaoZiPuExchange()
                            .set_tab(uint8_t(tab_ + 1))
                            .set_bun(uint8_t(bun_))
                            .set_row(uint32_t(selectedRow_)));
    if (layout_) {
        setTouchable(layout_->getBtn_packetclose1(), false);
        setTouchable(layout_->getBtn_packetclose2(), false);
    }
    // Three one-shot steps follow: the rows are recounted after 0.1 seconds, the hint tick returns
    // after 0.5, and the buns close and unlock after 1.5. The lock therefore ends by time and not
    // by the server's answer.
    scheduleOnce(static_cast<engine::SelSchedule>(&RecoverComponent::delayCellState),
                 kCellStateDelay);
    scheduleOnce(static_cast<engine::SelSchedule>(&RecoverComponent::recoverEffect), kClickMeDelay);
    scheduleOnce(static_cast<engine::SelSchedule>(&RecoverComponent::refreshBtn), kBunsBackDelay);
}

// The scheduler needs a method that takes the time passed, which setCellState does not.
void RecoverComponent::delayCellState(float) {
    setCellState();
}

// A one-shot call that starts a repeating tick.
void RecoverComponent::recoverEffect(float) {
    schedule(static_cast<engine::SelSchedule>(&RecoverComponent::clickmeEffect), kTickSeconds);
}

// Undoes whatever setRewardPosition showed: all four open pictures are hidden without asking which
// bun or result it was, and both closed buns come back.
void RecoverComponent::refreshBtn(float) {
    if (layout_) {
        setShown(layout_->getMc_img_packetopenbe1(), false);
        setShown(layout_->getMc_img_packetopenbe2(), false);
        setShown(layout_->getMc_img_packetopenno1(), false);
        setShown(layout_->getMc_img_packetopenno2(), false);
        nak2000::NAK_Button* buns[] = {layout_->getBtn_packetclose1(),
                                       layout_->getBtn_packetclose2()};
        for (nak2000::NAK_Button* bun : buns) {
            setShown(bun, true);
            setTouchable(bun, true);
        }
    }
    // From here open() accepts the next opening.
    idle_ = true;
}

// The reload comes first: while autoSelect_ is on, filling the rows may move selectedRow_, and the
// bars below are drawn by it.
void RecoverComponent::setCellState() {
    if (table_) table_->reloadData();
    bool any = false;
    for (int i = 0; i < kRows; ++i) {
        // Called outside the condition below, so each row's count is stored even after one row has
        // qualified.
        const bool exchangeable = isCanExchange(i);
        any = any || exchangeable;
        showBars(cellOfRow(i), exchangeable, i == selectedRow_);
    }
    // True as soon as one row qualifies, which need not be the selected one; open() checks that
    // row itself and shows kRowGone if it fails.
    canOpen_ = any;
}

// An amount of 0 is only stored: no effect, no opened bun and no recount.
void RecoverComponent::setReward(uint32_t amount) {
    result_ = amount;
    if (amount == 0) return;
    // Both sides are widened to a signed type, so a negative target cannot equal a large unsigned
    // amount. With a target of 800, only 800 is good; 300 or 900 is poor.
    const bool good = int64_t(amount) == int64_t(target_);
    addEffectByResult(good);
    setRewardPosition(good);
    setCellState();
}

void RecoverComponent::addEffectByResult(bool good) {
    if (layout_) growtheffect::play(layout_->getMc_gravityPoint(), good ? kGoodFile : kPoorFile);
}

void RecoverComponent::setRewardPosition(bool good) {
    // Without a bun 1 or 2 chosen there is no picture to show.
    if (!layout_ || (bun_ != 1 && bun_ != 2)) return;
    const bool first = bun_ == 1;
    // The cast gives both branches of each choice a common pointer type, which the picture classes
    // need not share.
    if (good)
        setShown(first ? static_cast<engine::Node*>(layout_->getMc_img_packetopenbe1())
                       : layout_->getMc_img_packetopenbe2(),
                 true);
    else
        setShown(first ? static_cast<engine::Node*>(layout_->getMc_img_packetopenno1())
                       : layout_->getMc_img_packetopenno2(),
                 true);
    // The closed bun gives way to its open picture until refreshBtn shows it again.
    setShown(first ? layout_->getBtn_packetclose1() : layout_->getBtn_packetclose2(), false);
}

// The product is formed in 64 bits, so it cannot wrap before the cap is applied. With a step of 20
// and a cap of 100, none done costs 20, three done cost 80, and seven done would cost 160 and are
// held at 100.
uint32_t RecoverComponent::refreshPriceFor(uint32_t done, uint32_t step, uint32_t cap) {
    return uint32_t(std::min<uint64_t>(cap, (uint64_t(done) + 1) * step));
}

void RecoverComponent::refreshOffers() {
    // This is the copy taken by the last update(), not a fresh reading. The free path asks nothing
    // and sends the tab counted from 1.
    if (freeRefreshes_ > 0) {
        GatewaySender::send(Req::stReqBaoZiPuOpen().set_a(1).set_b(uint8_t(tab_ + 1)));
        update();
        return;
    }
    const config::globalset_t::refreshBaoZiPu_t& prices = config::globalset().refreshBaoZiPu;
    const uint32_t price = refreshPriceFor(OthersManager::getInstance()->baoZiPuValues[1],
                                           prices.price.asUInt32(), prices.maxPrice.asUInt32());
    // A price equal to the gold held still passes.
    if (price > MainCharacter::getInstance()->getPlayerBaseInfo().getGold()) {
        texts()->showReminder(kNoGold);
        return;
    }
    const std::string question = engine::utf8Prefix(
        texts()->getReminderStringByIndex(kRefreshPrice, {price}), kRefreshTextBuffer - 1);
    // Kept because onConfirmRefreshFoxActive sends this value instead of working the price out
    // again, so the request carries the price named in the question. The tab, in contrast, is read
    // only on confirming.
    refreshPrice_ = price;
    ConfirmAsk(kRefreshMode).uint64Value(uint64_t(tab_ + 1)).text(question).show([this] {
        onConfirmRefreshFoxActive();
    });
    update();
}

void RecoverComponent::onConfirmRefreshFoxActive() {
    MsgSender::getInstance()->sendReqBaoZiPuOpen(1, uint32_t(tab_ + 1), refreshPrice_);
}

// Both fields are set before update(), since filling the rows reads them. A row the player picked
// on the former tab no longer holds back the automatic choice.
void RecoverComponent::chooseTab(int tab) {
    tab_ = tab;
    autoSelect_ = true;
    update();
}

void RecoverComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                             engine::Event*) {
    // Hands the table to the guard at the start of the touch, so that the end handler can tell a
    // scroll from a tap.
    drag_.touchBegan(table_);
}

void RecoverComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                           engine::Event*) {
    // A touch that dragged the table triggers nothing, even if it ends on a button.
    if (!widget || drag_.isDrag(table_)) return;
    const std::string& name = widget->getUIName();
    // Matches by part of the name, so any widget whose name contains it closes the rules. The
    // chain below is still tried afterwards.
    if (name.find("UI_active_fox_explain") != std::string::npos && explain_)
        explain_->setVisible(false);
    if (name == "btn_close") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "btn_refresh") {
        refreshOffers();
    } else if (name == "mc_battle" || name == "mc_img_level0") {
        chooseTab(0);
    } else if (name == "mc_rank" || name == "mc_img_level1") {
        chooseTab(1);
    } else if (name == "mc_exchange" || name == "mc_img_level3") {
        if (vipLevel() >= 3)
            tab_ = 2;
        else
            texts()->showReminder(kThirdTabVip);
        // Runs in both cases: when the tab is refused, the present one is reloaded and the screen
        // picks a row by itself again.
        chooseTab(tab_);
    } else if (name == "mc_bar") {
        nak2000::NAK_UISprite* row = rowkey::rowOf(widget);
        if (row && isCanExchange(row->getUIIntData()))
            selectRow(row->getUIIntData(), dynamic_cast<UI_active_fox_cell*>(row));
        // Tapping a bar ends the automatic choice even when that row is not exchangeable, in which
        // case the former selection stays. chooseTab and onHide turn it on again.
        autoSelect_ = false;
    } else if (name == "btn_packetclose1" || name == "mc_img_touch1") {
        open(1);
    } else if (name == "btn_packetclose2" || name == "mc_img_touch2") {
        open(2);
    } else if (name == "btn_giftlistbutton") {
        if (explain_) explain_->setVisible(true);
    }
}

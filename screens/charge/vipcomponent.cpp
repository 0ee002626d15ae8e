/*
 * Drives the VIP screen from the player's level, the charge record and the `vip` table. Each
 * update reads the level, picks a page, clamps it and fills the page and the progress block; the
 * paging buttons enter at the clamping step. The table callbacks take their lines from
 * `listedLevel_`, so that field must be set before the table reloads. Reward icons carry their own
 * kind, id and tag, which a touch reads back to open the tips.
 */
#include "screens/charge/vipcomponent.h"

#include <string>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_vip.h"
#include "layouts/UI_vip_cell.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_tableview.h"
#include "nak2000/widgets/nak_uicontainer.h"
#include "screens/charge/vipprogress.h"
#include "screens/common/screenhelpers.h"
#include "screens/dialogs/choiceboxcomponent.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"
#include "ui/uiutils.h"

namespace {

constexpr const char* kChargeScreen = "ui_charge";
constexpr const char* kItemTips = "ui_itemtips";

// The row count includes level 0, so the highest level is one less: 13 rows mean levels 0 to 12.
int vipRows() {
    return int(Table_Manager::getInstance()->getTable_vipList().size());
}

}  // namespace

VipComponent::~VipComponent() {
    UI_vip::disposeUIAssets();
    UI_vip_cell::disposeUIAssets();
}

void VipComponent::onCreationComplete() {
    layout_ = UI_vip::create();
    if (!layout_) return;
    addChild(layout_);
    if (!table_) table_ = createTableView(layout_->getMc_touch());
}

void VipComponent::onShow() {
    // Pages start at 1, so 0 is free to mean that no level was asked for. The value lasts until
    // the next onShow(), and each update in between returns to that level.
    const UIComponentPara* block = getComponentParam();
    openingLevel_ = block ? block->getIntParam() : 0;
}

// The order matters: setValueData() refreshes `currentVip_` and `page_`, which the two calls after
// it use. An update therefore also drops the page the player had turned to and chooses one afresh.
void VipComponent::update() {
    setValueData();
    setPageData(page_);
    setNextVipLevelData(currentVip_ + 1);
}

void VipComponent::setValueData() {
    currentVip_ = MainCharacter::getInstance()->getCurrentVipLevel();
    page_ = calculateCurrentPageValue();
}

int VipComponent::calculateCurrentPageValue() {
    const int rows = vipRows();
    // The size is taken from the table once, at the first call; later calls only set more bytes.
    if (claimed_.empty()) claimed_.assign(size_t(rows), 0);
    for (uint32_t level : MainCharacter::getInstance()->get_charge_info().vip_getstep())
        if (level >= 1 && level <= claimed_.size()) claimed_[level - 1] = 1;
    const int flags = int(claimed_.size());
    int first = flags;  // the first unclaimed byte; every byte set gives the count
    for (int i = 0; i < flags; ++i) {
        if (claimed_[size_t(i)] == 0) {
            first = i;
            break;
        }
    }
    // With 13 rows there are 13 flags, the last standing for level 13, which the table does not
    // have. If levels 1 to 3 are claimed, `first` is 3 and the page is 4. If levels 1 to 12 are
    // claimed, `first` is 12 and the page stays at 12 instead of 13. The opener's level wins over
    // all of this, but the flags are brought up to date first either way.
    if (openingLevel_ != 0) return openingLevel_;
    if (first == flags - 1) return flags - 1;
    if (first < flags - 1) return first + 1;
    return 1;
}

void VipComponent::setPageData(int page) {
    const int highest = vipRows() - 1;
    // With 13 rows, page 0 becomes 1 and page 13 becomes 12, so paging stops at both ends. The
    // clamp also covers a level given by the opener, which calculateCurrentPageValue() returns
    // unchecked.
    page_ = page <= 0 ? 1 : page;
    if (page_ >= highest) page_ = highest;
    setCurrentPageDespritionData(page_);
    setCurrentPageRewardData(page_);
}

bool VipComponent::isClaimed(int level) const {
    return level >= 1 && size_t(level) <= claimed_.size() && claimed_[size_t(level - 1)] != 0;
}

void VipComponent::setCurrentPageDespritionData(int level) {
    // Both conditions are needed: the level's reward not yet taken, and the player at that level
    // or above. At VIP 3 with only level 1 claimed, pages 2 and 3 are claimable and page 4 is not.
    const bool claimable = !isClaimed(level) && currentVip_ >= level;
    if (layout_ && layout_->getMc_vipreward() && layout_->getMc_vipreward()->getMc_getgifttips())
        layout_->getMc_vipreward()->getMc_getgifttips()->setVisible(claimable);
    showPickUpEffect(claimable);
    // reloadData() makes the table ask for its rows again, and those callbacks read
    // `listedLevel_`; set afterwards, the table would show the previous page's lines.
    listedLevel_ = level;
    if (table_) table_->reloadData();
}

void VipComponent::showPickUpEffect(bool shown) {
    if (!layout_ || !layout_->getMc_vipreward()) return;
    // The effect is made once, centred in the reward area, and from then on only shown or hidden.
    // If making it fails, the pointer stays null and the next call tries again.
    if (!highlight_) {
        highlight_ =
            AnimateActionManager::getInstance()->createAniNode<ClickPickUp>(kHighlightFile);
        if (!highlight_) return;
        nak2000::NAK_UIContainer* area = layout_->getMc_vipreward();
        highlight_->setAnchorPoint(engine::Point(0.5f, 0.5f));
        const engine::Size size = area->getContentSize();
        highlight_->setPosition(size.width / 2, size.height / 2);
        area->addChild(highlight_, kHighlightZOrder);
        // `highlight_` is used again on every page change, so the node has to stay in the reward
        // area after its animation ends.
        highlight_->setAutoRemove(false);
    }
    highlight_->setVisible(shown);
}

std::vector<nak2000::NAK_UIContainer*> VipComponent::rewardContainers() const {
    if (!layout_ || !layout_->getMc_vipreward()) return {};
    UI_vip_mc_vipreward* area = layout_->getMc_vipreward();
    return {area->getMc_item0(), area->getMc_item1(), area->getMc_item2(), area->getMc_item3()};
}

void VipComponent::setCurrentPageRewardData(int level) {
    if (!layout_) return;
    setText(layout_->getTxt_title_vip(),
            reminder(kTitleBefore) + std::to_string(level) + reminder(kTitleAfter));
    // A page shows its own reward only: the icons of the page shown before go first.
    const std::vector<nak2000::NAK_UIContainer*> containers = rewardContainers();
    // fillLevelReward() touches only the containers it fills, so a level with two rewards would
    // otherwise keep the third and fourth icons of the page before. Zeroing the kind and id also
    // keeps setIconTips() from reading the old item.
    for (nak2000::NAK_UIContainer* container : containers) {
        if (!container) continue;
        container->setVisible(false);
        container->setUIIntData(0);
        container->setUIUInt32Data(0);
    }
    setRewardData(level, containers, kPageTag);
}

void VipComponent::setRewardData(int level,
                                 const std::vector<nak2000::NAK_UIContainer*>& containers,
                                 const std::string& tag) {
    vipprogress::fillLevelReward(level, containers, tag);
}

void VipComponent::setNextVipLevelData(int next) {
    if (!layout_) return;
    const vipprogress::Progress progress = vipprogress::next();
    UI_vip_mc_moneybar* bar = layout_->getMc_moneybar();
    engine::Node* fill = bar ? bar->getMc_bar() : nullptr;
    nak2000::NAK_ImageLabel* counter = bar ? bar->getTxt_bar() : nullptr;
    // `next` counts as a level only while it is below the row count: with 13 rows, 12 still has a
    // target and 13 takes the branch for the highest level.
    if (next < progress.rows) {
        const Table_vip* row = Table_Manager::getInstance()->getTable_vip(next);
        const int64_t charged = progress.charged;
        const int64_t needed = row ? row->chargeNeeded : 0;
        // With 300 charged and 1000 needed, the text names 700, the bar is scaled to 0.3 and the
        // counter reads "300/1000". The 64-bit values keep the subtraction signed.
        setText(layout_->getTxt_vip(),
                ChoiceBoxComponent::fitTextBuffer(
                    ScrollMessageManager::sharedDirector()->getReminderStringByIndex(
                        kVipNeeded, {static_cast<long long>(needed - charged), next})));
        setText(layout_->getTxt_now(), vipprogress::vipText(currentVip_));
        setText(layout_->getTxt_after(), vipprogress::vipText(next));
        // A level that needs nothing, or has no row, shows a full bar; this also avoids dividing
        // by zero.
        if (fill) fill->setScaleX(needed == 0 ? 1.0f : float(double(charged) / double(needed)));
        setText(counter, std::to_string(charged) + "/" + std::to_string(needed));
    } else {
        setText(layout_->getTxt_vip(), reminder(kVipHighest));
        setText(counter, "");
        if (fill) fill->setScaleX(1.0f);
        setText(layout_->getTxt_now(), vipprogress::vipText(next - 1));
    }
}

// The row's text is split anew on each call, so the row count and the row texts both follow
// `listedLevel_`. A level without a row gives an empty table.
std::vector<std::string> VipComponent::privilegeLines() const {
    std::vector<std::string> lines;
    if (const Table_vip* row = Table_Manager::getInstance()->getTable_vip(listedLevel_))
        splitStr(row->privileges, "_", lines);
    return lines;
}

unsigned int VipComponent::numberOfCellsInTableView(engine::TableView*) {
    return unsigned(privilegeLines().size());
}

engine::Size VipComponent::tableCellSizeForIndex(engine::TableView*, unsigned int idx) {
    // The first line gets a taller row: five lines take 60 + 4 * 40 = 220.
    return engine::Size(kRowWidth, idx == 0 ? kFirstRowHeight : kRowHeight);
}

engine::Node* VipComponent::createRow(unsigned int) {
    UI_vip_cell* row = UI_vip_cell::create();
    if (row) row->setPositionX(kRowX);
    return row;
}

void VipComponent::fillRow(engine::Node* row, unsigned int idx, int) {
    auto* cell = dynamic_cast<UI_vip_cell*>(row);
    const std::vector<std::string> lines = privilegeLines();
    // The cast gives null for a node of another type, and the index check guards against a row
    // beyond the current level's lines.
    if (!cell || !cell->getTxt_viplist() || idx >= lines.size()) return;
    cell->getTxt_viplist()->setString(lines[idx]);
}

void VipComponent::onClickGetRewardBtn() {
    // Sends the page on view, not the player's own level; the two differ when an earlier reward is
    // still open. The claimed flags wait for the charge record.
    MsgSender::getInstance()->sendReqGetChargeReward(uint32_t(page_));
}

void VipComponent::setIconTips(nak2000::NAK_UISprite* container) {
    if (!container || !layout_) return;
    engine::Node* claim =
        layout_->getMc_vipreward() ? layout_->getMc_vipreward()->getMc_getgifttips() : nullptr;
    // While this page's reward can be claimed, its icons open no tips. The tag limits this to
    // icons filled for the page.
    if (claim && claim->isVisible() && container->getUIStringData() == kPageTag) return;
    auto* block = new UIComponentPara;
    block->setIntParam(container->getUIIntData());
    block->setUInt64Param(container->getUIUInt32Data());
    UIManager::sharedDirector()->show(kItemTips, kTipsZOrder, block, true);
}

void VipComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                       engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_close") {
        screens->hide(kScreenName);
    } else if (name == "btn_charge") {
        // The recharge screen is shown before this one is hidden.
        screens->show(kChargeScreen, 0, nullptr, true);
        screens->hide(kScreenName);
    } else if (name == "btn_left") {
        setPageData(page_ - 1);
    } else if (name == "mc_right") {
        setPageData(page_ + 1);
    } else if (name == "mc_getgifttips") {
        onClickGetRewardBtn();
    } else if (name == "mc_item0" || name == "mc_item1" || name == "mc_item2" ||
               name == "mc_item3") {
        setIconTips(widget);
    }
}

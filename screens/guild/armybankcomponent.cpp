/*
 * Shows the guild bank and sends the player's deposits and upgrade tasks to the server. onShow
 * requests the bank info, and the refresh methods draw whatever ArmyManager holds at that moment,
 * combined with rows of the bank tables. The current level, task id and number of deposits serve
 * as keys into those tables, and for tasks and deposits a missing row means that nothing more is
 * on offer. Touches arrive in onTouchEndCompoment, which leaves out scrolling and passes each
 * widget name on to its action.
 */
#include "screens/guild/armybankcomponent.h"

#include <algorithm>
#include <string>

#include "config/reminderformat.h"
#include "config/table_manager.h"
#include "handler/msgsender.h"
#include "layouts/UI_gang_bank.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "manager/social/armymanager.h"
#include "nak2000/richtext/ccmediatext.h"
#include "nak2000/widgets/nak_button.h"
#include "nak2000/widgets/nak_imagelabel.h"
#include "nak2000/widgets/nak_label.h"
#include "nak2000/widgets/nak_scrollview.h"
#include "screens/common/screenhelpers.h"
#include "screens/guild/guildmaterials.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kDrawList = "ui_armybank_draw";
constexpr const char* kTips = "ui_tips";
constexpr const char* kItemTips = "ui_itemtips";
constexpr const char* kGangEquip = "ui_equip_new_gang";
constexpr const char* kHistoryFont = "Helvetica";
constexpr float kHistoryFontSize = 24;
constexpr uint32_t kHistoryColour = 0xFFFFFFFF;  // -1
constexpr int kHistoryStyle = 1;
// The row of the notice table whose text the tips button shows.
constexpr int kNoticeRow = 2;
constexpr int kHeroKind = 1;

corps::RetBankInfo& bank() {
    return ArmyManager::getInstance()->get_myArmyBankInfo();
}
Table_Manager* tables() {
    return Table_Manager::getInstance();
}

}  // namespace

ArmyBankComponent::~ArmyBankComponent() {
    UI_gang_bank::disposeUIAssets();
}

void ArmyBankComponent::onCreationComplete() {
    layout_ = UI_gang_bank::create();
    if (!layout_) return;
    addChild(layout_);
    UI_gang_bank_mc_all* content = layout_->getMc_all();
    nak2000::NAK_ControlButton* area = layout_->getMc_touch();
    if (!content || !area) return;
    // The history is placed inside the content, not the layout, so it moves along when the content
    // is handed to the scroll view below.
    if (nak2000::NAK_ControlButton* place = content->getMc_touch_1()) {
        history_ = CCMediaText::create(place->getContentSize(), 0);
        if (history_) {
            history_->setParagraphFocus(true);
            history_->setMaxParagraphs(kHistoryParagraphs);
            history_->setStyle(kHistoryStyle);
            history_->setPosition(place->getPosition());
            history_->setDefaultFont(kHistoryFont, kHistoryFontSize, kHistoryColour);
            content->addChild(history_, kHistoryZOrder);
        }
    }
    scrollView_ = nak2000::NAK_ScrollView::create(area->getContentSize());
    if (!scrollView_) return;
    scrollView_->setDirection(engine::ScrollView::Direction::Vertical);
    scrollView_->setAnchorPoint(engine::Point(0, 0));
    scrollView_->setTouchEnabled(true);
    area->addChild(scrollView_, 0, kScrollTag);
    // The content leaves the layout and scrolls inside the area, its top shown first.
    content->retain();
    // Removal drops the old parent's reference, which could free the content without the retain
    // above. The extra reference is given back only after the scroll view has taken the content as
    // its container.
    content->removeFromParent();
    content->setPosition(-1, 0);
    scrollView_->setContainer(content);
    content->release();
    scrollView_->setContentSize(content->getContentSize());
    // The offset counts from the bottom edge, so showing the top needs a negative y when the
    // content is taller than the view: a view of 600 and a content of 1000 give -400.
    scrollView_->setContentOffset(
        engine::Point(0, scrollView_->getViewSize().height - content->getContentSize().height),
        false);
}

void ArmyBankComponent::onShow() {
    MsgSender::getInstance()->sendReqBankInfo();
}

void ArmyBankComponent::update() {
    refreshView();
}

void ArmyBankComponent::refreshView() {
    // The upgrade, deposit and progress refreshes use layout_ without a check of their own, so
    // this one has to come before them.
    if (!layout_) return;
    const corps::RetBankInfo& info = bank();
    setText(layout_->getTxt_name(),
            ReminderFormat::format("Lv:%d", {static_cast<int>(info.level())}));
    if (UI_gang_bank_mc_all* all = layout_->getMc_all()) {
        // The deposit is shown in units of ten thousand with the remainder cut off: 1234567 reads
        // as 123.
        setText(all->getTxt_current_deposit(),
                ReminderFormat::format("%llu 万金币",
                                       {static_cast<unsigned long long>(info.money() / 10000)}));
        setText(
            all->getTxt_share_asset(),
            ReminderFormat::format("%llu 金币", {static_cast<unsigned long long>(info.asset())}));
        // The rate arrives in hundredths of a percent, so 125 is shown as 1.25%.
        setText(all->getTxt_day_rate(),
                ReminderFormat::format("%.2f%%", {double(info.interest()) / 100.0}));
    }
    refreshBankUpgradeUI();
    refreshBankInOroutUI();
    refreshUpgradeProgress();
    refreshBankOpHistory();
}

void ArmyBankComponent::refreshBankUpgradeUI() {
    UI_gang_bank_mc_all* all = layout_->getMc_all();
    if (!all) return;
    UI_gang_bank_mc_upgrade_1* task = all->getMc_upgrade_1();
    const uint32_t taskId = bank().taskid();
    const Table_armybanklvup* row = tables()->getTable_armybanklvup(static_cast<int>(taskId));
    // Every task of the day done: the server names a task the table no longer has.
    if (taskId != 0 && !row) {
        setShown(task, false);
        setShown(all->getTxt_warn_title(), true);
        return;
    }
    setShown(task, true);
    setShown(all->getTxt_warn_title(), false);
    if (!row || row->id == 0) return;
    if (task && task->getMc_up()) {
        // A task costs either money or diamonds, and money wins when it is not zero. It is shown
        // in units of ten thousand, so 50000 reads as 5.
        setText(task->getMc_up()->getTxt_unmber(),
                row->costMoney != 0
                    ? ReminderFormat::format("%u万金币",
                                             {static_cast<unsigned>(row->costMoney) / 10000u})
                    : ReminderFormat::format("%u钻石", {static_cast<unsigned>(row->costDiamond)}));
    }
    if (UI_gang_bank_mc_upgrade_2* progress = all->getMc_upgrade_2())
        setText(progress->getTxt_contribution_2(),
                ReminderFormat::format("增加%u金融度", {static_cast<unsigned>(row->financeGain)}));
    // onClickDoTask relies on this flag instead of counting the materials again, so its answer is
    // as old as the last refresh that got this far.
    materialsEnough_ = guildmaterials::fill(task ? task->getMc_item_3() : nullptr, row->materials);
}

// The interest is in hundredths of a percent per day, so the divisor is 10000 for the rate times
// 24 for the hours. A deposit of 100000 at 150 for 12 hours gives 180000000 / 240000 = 750.
// Dividing last keeps the fraction until the end, and the 64-bit amount makes the whole product 64
// bits wide.
uint64_t ArmyBankComponent::expectedIncome(uint64_t amount, uint32_t interest, uint32_t hours) {
    return amount * interest * hours / 240000u;
}

void ArmyBankComponent::refreshBankInOroutUI() {
    UI_gang_bank_mc_all* all = layout_->getMc_all();
    if (!all) return;
    const corps::RetBankInfo& info = bank();
    // The number of deposits already made picks the row, so each deposit moves the offer on to the
    // next one.
    const Table_armybankinfo* row =
        tables()->getTable_armybankinfo(static_cast<int>(info.ndeposit()));
    UI_gang_bank_mc_personal* offer = all->getMc_personal();
    nak2000::NAK_Button* deposit = all->getBtn_deposit();
    if (!row) {
        // Every deposit of the table is used: the limit warning says so.
        if (deposit) deposit->setEnabled(false);
        setShown(offer, false);
        setShown(all->getTxt_warn_max(), true);
        return;
    }
    // A negative table value becomes 0 here; cast directly to unsigned it would turn into a huge
    // amount or duration.
    const uint32_t amount = static_cast<uint32_t>(std::max(0, row->depositMoney));
    // Only full hours count: 43200 seconds are 12 hours, and 5400 seconds are 1.
    const uint32_t hours = static_cast<uint32_t>(std::max(0, row->durationSeconds)) / 3600u;
    if (offer) {
        setText(offer->getTxt_lucky(), ReminderFormat::format("%u万金币", {amount / 10000u}));
        setText(offer->getTxt_accumulate_title(),
                ReminderFormat::format("预计收益(%d小时)", {static_cast<int>(hours)}));
        setText(offer->getTxt_accumulate(),
                ReminderFormat::format("%llu金币", {static_cast<unsigned long long>(expectedIncome(
                                                       amount, info.interest(), hours))}));
        setText(offer->getTxt_exchange(), std::to_string(row->exchangeValue));
        // onClickDeposit asks the same question before it sends anything, so the text shown here
        // and the answer to a touch follow one rule.
        const bool locked =
            !ConditionManager::isCanStoreMoneyInBank(static_cast<int>(info.ndeposit()), false);
        setShown(offer->getTxt_ing2(), locked);
        if (locked)
            setText(offer->getTxt_ing2(),
                    ReminderFormat::format("银行等级%u级可存入",
                                           {static_cast<unsigned>(row->needBankLevel)}));
    }
    // Undoes the limit state of an earlier refresh, since the same widgets are reused from one
    // refresh to the next.
    if (deposit) deposit->setEnabled(true);
    setShown(offer, true);
    setShown(all->getTxt_warn_max(), false);
}

float ArmyBankComponent::levelShare(uint32_t exp, int need) {
    // A level that needs nothing counts as full, which also keeps the division away from zero.
    // Otherwise 150 of 600 gives 0.25, and anything above the need stays at 1.
    if (need <= 0) return 1.0f;
    return std::min(1.0f, float(exp) / float(need));
}

void ArmyBankComponent::refreshUpgradeProgress() {
    UI_gang_bank_mc_all* all = layout_->getMc_all();
    UI_gang_bank_mc_upgrade_2* progress = all ? all->getMc_upgrade_2() : nullptr;
    UI_gang_bank_mc_moneybar1* bar = progress ? progress->getMc_moneybar1() : nullptr;
    const corps::RetBankInfo& info = bank();
    const Table_armybanklev* row = tables()->getTable_armybanklev(static_cast<int>(info.level()));
    // The row has to be the one for exactly this level; if it is not, the bar and its text keep
    // what they showed before. Both levels are widened so that a signed and an unsigned value
    // compare correctly.
    if (!bar || !row || int64_t(row->level) != int64_t(info.level())) return;
    setText(
        bar->getTxt_bar1(),
        ReminderFormat::format("%u/%u", {info.exp(), static_cast<unsigned>(row->upgradeFinance)}));
    if (bar->getMc_bar1())
        bar->getMc_bar1()->setScaleX(levelShare(info.exp(), row->upgradeFinance));
}

void ArmyBankComponent::refreshBankOpHistory() {
    if (!history_) return;
    // The script is parsed in full at every refresh, so the old paragraphs have to go first or the
    // entries would appear twice.
    history_->removeAllParagraph();
    history_->pareseScript(bank().corpmsg());
}

void ArmyBankComponent::onClickDeposit() {
    const corps::RetBankInfo& info = bank();
    // The checks run from the bank's condition through the table row to the player's money, and
    // the first that fails ends the attempt. Only the lack of money gives a message here.
    if (!ConditionManager::isCanStoreMoneyInBank(static_cast<int>(info.ndeposit()), false)) return;
    const Table_armybankinfo* row =
        tables()->getTable_armybankinfo(static_cast<int>(info.ndeposit()));
    if (!row) return;
    // Having exactly the deposit amount is enough. Comparing in 64 bits keeps the sign of the
    // table value and the full size of the money.
    if (int64_t(MainCharacter::getInstance()->getPlayerBaseInfo().getMoney()) <
        int64_t(row->depositMoney)) {
        ScrollMessageManager::sharedDirector()->show("金币不足");
        return;
    }
    // The request carries no amount; the checks above only spare the player a request that the
    // local data already rules out.
    MsgSender::getInstance()->sendReqBankDepositOp();
}

void ArmyBankComponent::onClickDoTask() {
    if (!materialsEnough_) {
        ScrollMessageManager::sharedDirector()->showReminder(kTaskMaterialsShort);
        return;
    }
    MsgSender::getInstance()->sendReqBankTask(bank().taskid());
}

// Kind 1 opens the item tips with the id alone. Any other kind opens the guild equipment screen,
// which also gets the selected hero and the needed count, and there the id goes into the block's
// int, so it has to fit that range.
void ArmyBankComponent::showMaterialDetail(int kind, uint64_t id, uint32_t needed) {
    auto* block = new UIComponentPara;
    if (kind == kHeroKind) {
        block->setIntParam(1);
        block->setUInt64Param(id);
        UIManager::sharedDirector()->show(kItemTips, 0, block, true);
        return;
    }
    block->setUInt64Param(MainCharacter::getInstance()->get_select_hero_thisid());
    block->setIntParam(static_cast<int>(id));
    block->setBoolParam(false);
    block->setUInt32Param(needed);
    UIManager::sharedDirector()->show(kGangEquip, 0, block, true);
}

void ArmyBankComponent::onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*,
                                              engine::Event*) {
    // Notes the start of the touch so that isDrag can tell a tap from a scroll at the release.
    drag_.touchBegan(scrollView_);
}

void ArmyBankComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget || drag_.isDrag(scrollView_)) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "btn_deposit") {
        onClickDeposit();
    } else if (name == "btn_atm") {
        screens->show(kDrawList, 0, nullptr, true);
    } else if (name == "btn_tips") {
        auto* block = new UIComponentPara;
        // The tips screen opens even when the notice row is missing; the block then simply has no
        // text set.
        if (const Table_armynotice* notice = tables()->getTable_armynotice(kNoticeRow))
            block->setStringparam(notice->text);
        screens->show(kTips, 0, block, true);
    } else if (name == "mc_up") {
        onClickDoTask();
    } else if (name == "mc_item1" || name == "mc_item2" || name == "mc_item3") {
        // Kind, id and needed count are read from the touched widget itself, so the three item
        // widgets can share one branch and must have this data set before a touch.
        showMaterialDetail(widget->getUIIntData(), widget->getUIUInt64Data(),
                           widget->getUIUInt32Data());
    } else if (name == "btn_close") {
        screens->remove(kScreenName);
    }
}

/*
 * Shows the tower's entry screen with its three difficulties and turns touches into screen changes
 * or server requests. Each update redraws everything from the player and the tower record: figures
 * first, then which difficulties are open, then the limits set by a run in progress. Later steps
 * overwrite earlier ones, so their order matters. A touch on a difficulty stores the choice in
 * FubenManager before the next screen is shown.
 */
#include "screens/tower/newtowercomponent.h"

#include <string>

#include "app/gameutil.h"
#include "config/table_manager.h"
#include "config/tablerows.h"
#include "handler/msgsender.h"
#include "layouts/UI_newtower.h"
#include "manager/dungeon/fubenmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/confirmask.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

namespace {

// One difficulty's panel and its entry button.
template <class Panel>
void setPanel(Panel* panel, engine::Node* entry, bool open, int closedReminder) {
    // The entry button is a separate node, so it is set even when the panel is missing.
    setShown(entry, open);
    if (!panel) return;
    panel->setTouchable(open);
    setNodeEffect(panel, open ? NewTowerComponent::kPlainEffect : NewTowerComponent::kGreyEffect);
    setShown(panel->getMc_lock(), !open);
    // closedReminder is used only for a closed panel; an open one gets the open text whatever the
    // caller passed.
    setText(panel->getTxt_info_0(),
            reminder(open ? NewTowerComponent::kOpenReminder : closedReminder));
}

// Replaces the panel's text with the running notice. With when false the text stays, so a closed
// panel keeps the reason why it is closed.
template <class Panel>
void setRunningText(Panel* panel, bool when) {
    if (panel && when)
        setText(panel->getTxt_info_0(), reminder(NewTowerComponent::kRunningReminder));
}

template <class Panel>
void setEffect(Panel* panel, int effect) {
    if (panel) setNodeEffect(panel, effect);
}

}  // namespace

NewTowerComponent::~NewTowerComponent() {
    UI_newtower::disposeUIAssets();
}

// layout_ stays null if creation fails, and setUIData then returns at once.
void NewTowerComponent::onCreationComplete() {
    layout_ = UI_newtower::create();
    if (layout_) addChild(layout_);
}

void NewTowerComponent::update() {
    setUIData();
}

void NewTowerComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

// Turns a section id into its 1-based place among the tower rows, in table order; 0 means no run.
// With tower ids 11, 12 and 13, id 12 gives 2. An id that matches no row falls through the loop
// and gives the number of tower rows.
int NewTowerComponent::runPosition(uint32_t sectionId) {
    if (sectionId == 0) return 0;
    int position = 0;
    for (const Table_questSectionConfig* row :
         Table_Manager::getInstance()->getTable_questSectionConfigList()) {
        // Rows of other kinds are skipped before counting, so they do not shift the position.
        if (!row || row->kind != kTowerKind) continue;
        ++position;
        if (uint32_t(row->sectionId) == sectionId) return position;
    }
    return position;
}

void NewTowerComponent::setUIData() {
    if (!layout_) return;
    MainCharacter* player = MainCharacter::getInstance();
    const msg::new_fuwen_data& record = FubenManager::getInstance()->getNewFuWenData();
    const uint32_t level = player->getlevel();
    const uint32_t steps = record.curstep();
    ScrollMessageManager* texts = ScrollMessageManager::sharedDirector();

    // 1. The figures.
    const Table_vip* vip = Table_Manager::getInstance()->getTable_vip(player->getCurrentVipLevel());
    // Resets left are the VIP allowance minus those used, with 0 allowed when the VIP row is
    // missing. The cast keeps the subtraction signed: 3 allowed and 1 used gives 2, and 0 allowed
    // and 1 used gives -1 instead of a huge unsigned number.
    const long long resets = (vip ? vip->towerRefreshes : 0) - (long long)record.resetnum();
    setText(layout_->getTxt_refresh(), texts->getReminderStringByIndex(kResetsReminder, {resets}));
    setText(
        layout_->getTxt_exchange(),
        texts->getReminderStringByIndex(kCurrencyReminder, {player->get_prop_num(kCurrencyProp)}));
    setText(layout_->getTxt_rank(),
            texts->getReminderStringByIndex(kPlaceReminder, {record.dayrank()}));

    // 2. Normal is always open.
    UI_newtower_mc_accept* normal = layout_->getMc_accept();
    UI_newtower_mc_accept_hard* hard = layout_->getMc_accept_hard();
    UI_newtower_mc_accept_hell* hell = layout_->getMc_accept_hell();
    // Clears the grey that an earlier update may have left during a run. setPanel does not handle
    // the normal panel, so it would otherwise stay grey.
    setEffect(normal, kPlainEffect);
    setEffect(hard, kPlainEffect);
    setEffect(hell, kPlainEffect);
    setShown(layout_->getMc_normal(), true);
    if (normal) {
        setShown(normal->getMc_lock(), false);
        setText(normal->getTxt_info_0(), reminder(kOpenReminder));
    }

    // 3. and 4. Hard and hell by the difficulties opened and the player's level.
    const bool hardOpen = steps != 0 && level >= uint32_t(kHardLevel);
    setPanel(hard, layout_->getMc_hard(), hardOpen,
             steps == 0 ? kHardClosedReminder : kHardLevelReminder);
    // Hell needs two steps. With steps 1 and a sufficient level it is still closed and shows the
    // closed reminder, since the step test comes first.
    const bool hellOpen = steps >= 2 && level >= uint32_t(kHellLevel);
    setPanel(hell, layout_->getMc_hell(), hellOpen,
             steps < 2 ? kHellClosedReminder : kHellLevelReminder);

    // 5. A run in progress keeps to its own difficulty.
    const int running = runPosition(record.cursection());
    // Positions outside 1 to 3 have no panel, so the state from the steps above stands; 0 is the
    // case without a run.
    if (running >= 1 && running <= 3) {
        // Only the running difficulty keeps its entry button, even if others are open. For
        // position 2, hard is shown and plain, while normal and hell lose their buttons and turn
        // grey.
        setShown(layout_->getMc_normal(), running == 1);
        setShown(layout_->getMc_hard(), running == 2);
        setShown(layout_->getMc_hell(), running == 3);
        setEffect(normal, running == 1 ? kPlainEffect : kGreyEffect);
        setEffect(hard, running == 2 ? kPlainEffect : kGreyEffect);
        setEffect(hell, running == 3 ? kPlainEffect : kGreyEffect);
        if (running == 1) {
            setRunningText(hard, hardOpen);
            setRunningText(hell, hellOpen);
        } else if (running == 2) {
            // Normal is always open, so it takes the notice without a test, while hell takes it
            // only if open and otherwise keeps its closed reason.
            setRunningText(normal, true);
            setRunningText(hell, hellOpen);
        } else {
            setRunningText(hard, true);
            setRunningText(normal, true);
        }
    }

    // 6. Grey panels keep readable texts.
    if (normal) setNodeEffect(normal->getTxt_info_0(), kPlainEffect);
    if (hard) setNodeEffect(hard->getTxt_info_0(), kPlainEffect);
    if (hell) setNodeEffect(hell->getTxt_info_0(), kPlainEffect);
}

void NewTowerComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    FubenManager* fuben = FubenManager::getInstance();
    if (name == "mc_close") {
        screens->hide(kScreenName);
    } else if (name == "mc_normal" || name == "mc_hard" || name == "mc_hell") {
        // Stored before any screen is shown, with the same numbering as the run positions: normal
        // 1, hard 2, hell 3.
        fuben->newTowerDifficulty = name == "mc_normal" ? 1 : name == "mc_hard" ? 2 : 3;
        const uint32_t status = fuben->getNewFuWenData().status();
        if (status == 1 || status == 3) {
            screens->show(kSectionScreen, 0, nullptr, false);
        } else if (status == 2) {
            // The section screen is shown first and the bonus screen second, at its own z-order.
            screens->show(kSectionScreen, 0, nullptr, false);
            screens->show(kBonusScreen, kBonusZOrder, nullptr, false);
        }
        // Runs for any status, so a status other than 1, 2 or 3 closes this screen without opening
        // another.
        screens->hide(kScreenName);
    } else if (name == "mc_refresh") {
        // Below the required VIP level a question is shown and no request is sent from here. A
        // player exactly at kResetVipLevel passes.
        if (MainCharacter::getInstance()->getCurrentVipLevel() < kResetVipLevel)
            ConfirmAsk(kVipMode).show();
        else
            MsgSender::getInstance()->sendReqNewFubenInfo(1);
    } else if (name == "mc_exchange") {
        screens->show(kExchangeScreen, 0, nullptr, false);
    } else if (name == "mc_rank") {
        // The rank request goes out before the rank screen is shown, and this screen is not
        // hidden.
        MsgSender::getInstance()->sendReqNewFuwenRankInfo();
        screens->show(kRankScreen, 0, nullptr, false);
    }
}

/*
 * Fills the guild entrance's three cards and routes a tap on each to another screen or to a
 * reminder. onShow sends the request, and update calls refreshView, which reads the own guild from
 * ArmyManager and keeps no copy of it.
 */
#include "screens/guild/armyentrancecomponent.h"

#include <string>

#include "config/reminderformat.h"
#include "handler/msgsender.h"
#include "layouts/UI_army.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_label.h"
#include "screens/common/screenhelpers.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kHome = "ui_gang_home";
constexpr const char* kList = "ui_gang_join";
constexpr int kRankingMode = 1;

}  // namespace

ArmyEntranceComponent::~ArmyEntranceComponent() {
    UI_army::disposeUIAssets();
}

void ArmyEntranceComponent::onCreationComplete() {
    layout_ = UI_army::create();
    if (layout_) addChild(layout_);
}

void ArmyEntranceComponent::onShow() {
    // Page 0 with list flag 0: the gateway answers with the own guild.
    MsgSender::getInstance()->sendReqCorpsInfo(0, 0);
}

void ArmyEntranceComponent::update() {
    refreshView();
}

void ArmyEntranceComponent::refreshView() {
    ArmyManager* army = ArmyManager::getInstance();
    // Guild id 0 means no guild. Returning here leaves the texts as they were instead of writing
    // the fields of an empty guild record.
    if (!layout_ || army->get_armyID() == 0) return;
    const corps::CorpsInfo& own = army->getArmyInfo();
    // Each card is tested by itself, so a layout that lacks one still gets the others filled.
    if (UI_army_mc_army_my* mine = layout_->getMc_army_my()) {
        setText(mine->getTxt_info_post(), army->getMyArmyPosition());
        setText(mine->getTxt_info_armyname(), own.name());
        setText(mine->getTxt_info_lv(), ReminderFormat::format("Lv: %u", {own.level()}));
    }
    if (UI_army_mc_accept_ranking* ranking = layout_->getMc_accept_ranking())
        setText(ranking->getTxt_info_ranking(),
                ReminderFormat::format("我的军团排名: %u", {own.rank()}));
    // The card's text and the reminder shown on a tap share one index, so both change together.
    if (UI_army_mc_accept_wars* wars = layout_->getMc_accept_wars())
        setText(wars->getTxt_info_condtion(),
                ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kWarsReminder));
}

void ArmyEntranceComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_close") {
        screens->remove(kScreenName);
    } else if (name == "mc_army_my") {
        screens->show(kHome, 0, nullptr, true);
        // The removal comes last in its branch: name and widget may belong to the screen being
        // removed, and nothing reads them afterwards.
        screens->remove(kScreenName);
    } else if (name == "mc_accept_ranking") {
        auto* block = new UIComponentPara;
        // The list screen is also told its mode here, through the parameter block, because it is
        // opened by name alone.
        block->setIntParam(kRankingMode);
        screens->show(kList, 0, block, true);
        screens->remove(kScreenName);
    } else if (name == "mc_accept_wars") {
        ScrollMessageManager::sharedDirector()->showReminder(kWarsReminder);
    }
}

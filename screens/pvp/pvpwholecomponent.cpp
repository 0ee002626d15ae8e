/*
 * Works as a hub that leads to the robbing screen, the arena and the camp war. update writes a
 * level hint on each entry, while a tap asks ConditionManager whether the feature may be used. The
 * hint is therefore display only, and changing its text or level does not change who gets in.
 */
#include "screens/pvp/pvpwholecomponent.h"

#include "config/configrecords.h"
#include "handler/msgsender.h"
#include "layouts/UI_pvpwhole.h"
#include "manager/features/conditionmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_label.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uicompoment.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kRobbing = "ui_pvp";
constexpr const char* kArena = "ui_athletics";
constexpr uint32_t kOpponentList = 1;

// A template because the three entries have different layout types that share only the getTxt_info
// accessor.
template <class Entry>
void showGate(Entry* entry, uint32_t level, uint32_t gate) {
    if (entry && entry->getTxt_info())
        entry->getTxt_info()->setString(PVPWholeComponent::gateText(level, gate));
}

}  // namespace

PVPWholeComponent::~PVPWholeComponent() {
    UI_pvpwhole::disposeUIAssets();
}

void PVPWholeComponent::onCreationComplete() {
    layout_ = UI_pvpwhole::create();
    if (layout_) addChild(layout_);
}

// Reaching the gate is enough: for gate 30, level 29 gives "30级开放" (opens at level 30), and level
// 30 gives the reminder text.
std::string PVPWholeComponent::gateText(uint32_t level, uint32_t gate) {
    if (level < gate) return std::to_string(gate) + "级开放";
    return ScrollMessageManager::sharedDirector()->getReminderStringByIndex(kOpenReminder);
}

void PVPWholeComponent::update() {
    if (!layout_) return;
    const auto& settings = config::globalset();
    const uint32_t level = MainCharacter::getInstance()->getlevel();
    showGate(layout_->getMc_lveduo(), level, settings.lveduo_limit.level.asUInt32());
    showGate(layout_->getMc_jjc(), level, settings.jjc_openlevel.asUInt32());
    showGate(layout_->getMc_alliance(), level, settings.openlevel.diamond.asUInt32());
}

void PVPWholeComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    UIManager* screens = UIManager::sharedDirector();
    if (name == "mc_close") {
        screens->hide(kScreenName);
    } else if (name == "mc_lveduo") {
        if (!ConditionManager::isCanUseLueduoFunc(true)) return;
        // The hub hides itself only after the check has passed and the next screen was asked for,
        // so a refused tap leaves it open.
        screens->show(kRobbing, 0, nullptr, false);
        screens->hide(kScreenName);
    } else if (name == "mc_alliance") {
        if (!ConditionManager::isCanUseZuanshiZhanFunc(true)) return;
        // The reply opens the camp war and hides the hub.
        MsgSender::getInstance()->sendReqWarCampInfo();
    } else if (name == "mc_jjc") {
        if (!ConditionManager::isCanUseJJCFunc(true)) return;
        // The arena's remembered tab: its block's, when it has one; none for an arena shown
        // without a block; the opponents for an arena never made.
        if (UICompoment* arena = screens->findComponentByName(kArena)) {
            if (UIComponentPara* block = arena->getComponentParam())
                MsgSender::getInstance()->sendReqClickTotalCompete(
                    static_cast<uint32_t>(block->getIntParam()));
        } else {
            MsgSender::getInstance()->sendReqClickTotalCompete(kOpponentList);
        }
        screens->show(kArena, 0, nullptr, false);
        screens->hide(kScreenName);
    }
}

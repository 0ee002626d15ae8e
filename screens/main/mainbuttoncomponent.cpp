/*
 * Runs the menu's red marks and its six buttons. Notifications start and stop the tip timer or
 * refresh the bag and hero marks, while the timer's tick refreshes the shop mark. A click is
 * looked up in kButtons, then everything but the menu is hidden, the base is shown again and the
 * button's screen is opened or left closed. The observers exist from construction on but layout_
 * only from onCreationComplete, so each method that touches a mark first tests layout_.
 */
#include "screens/main/mainbuttoncomponent.h"

#include <vector>

#include "ccbext/animateactionmanager.h"
#include "ccbext/effectnodes.h"
#include "engine/scene/notificationcenter.h"
#include "layouts/UI_mainbutton.h"
#include "manager/cards/itemmanager.h"
#include "manager/features/conditionmanager.h"
#include "manager/features/othersmanager.h"
#include "manager/player/maincharacter.h"
#include "nak2000/widgets/nak_uisprite.h"
#include "screens/common/screenhelpers.h"
#include "screens/hero/herocomponent.h"
#include "screens/items/bagcomponent.h"
#include "ui/uicomponentpara.h"
#include "ui/uimanager.h"

namespace {

constexpr const char* kHeroScreen = "ui_hero";

// The six buttons and the screen each one opens ("" for the world map's, which opens none).
struct MenuButton {
    const char* button;
    const char* screen;
};
// Buttons are matched by their exact widget name, so a renamed button in the layout stops reacting
// until its row here follows.
constexpr MenuButton kButtons[] = {
    {"btn_world", ""},          {"btn_hero", kHeroScreen},
    {"btn_odd", "ui_pvpWhole"}, {"btn_social", "ui_scoialwhole"},
    {"btn_shop", "ui_shop"},    {"btn_others", "ui_bag"},
};

struct Observed {
    const char* name;
    engine::SelCallFuncO selector;
};

uint32_t playerLevel() {
    return MainCharacter::getInstance()->getlevel();
}

}  // namespace

MainButtonComponent::MainButtonComponent() {
    const Observed observed[] = {
        {"onStartTipTimer", static_cast<engine::SelCallFuncO>(&MainButtonComponent::startTipTimer)},
        {"onStopTipTimer", static_cast<engine::SelCallFuncO>(&MainButtonComponent::stopTipTimer)},
        {"onFreshFragmentRedPoint",
         static_cast<engine::SelCallFuncO>(&MainButtonComponent::refreshBagTip)},
        {"onFreshEquipTaskRedPoint",
         static_cast<engine::SelCallFuncO>(&MainButtonComponent::refreshHeroTip)},
    };
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const Observed& entry : observed) centre->addObserver(this, entry.selector, entry.name);
}

MainButtonComponent::~MainButtonComponent() {
    // Nothing may call into the screen once it is gone: no notification, no tick.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The destructor takes the same way out as onHide, so a menu destroyed while it shows leaves
    // no tick behind.
    stopTipTimer();
    UI_mainbutton::disposeUIAssets();
}

void MainButtonComponent::onCreationComplete() {
    layout_ = UI_mainbutton::create();
    if (!layout_) return;
    addChild(layout_);
    setAllRedPointUnvisable();
}

void MainButtonComponent::onShow() {
    startTipTimer();
}

void MainButtonComponent::onHide() {
    stopTipTimer();
}

void MainButtonComponent::startTipTimer(engine::Ref*) {
    const auto tick = static_cast<engine::SelSchedule>(&MainButtonComponent::refreshTips);
    // Both onShow and a notification can start the timer. Dropping the old schedule first leaves
    // one tick and starts its second afresh.
    unschedule(tick);
    schedule(tick, kTipSeconds);
}

void MainButtonComponent::stopTipTimer(engine::Ref*) {
    unschedule(static_cast<engine::SelSchedule>(&MainButtonComponent::refreshTips));
}

bool MainButtonComponent::isTipTimerRunning() const {
    return isScheduled(static_cast<engine::SelSchedule>(&MainButtonComponent::refreshTips));
}

void MainButtonComponent::refreshTips(float) {
    // The level is read on each tick, so a player who reaches level 7 while the menu shows gets
    // the shop mark within a second.
    if (playerLevel() >= kTipLevel) refreshShopTip();
}

void MainButtonComponent::refreshShopTip() {
    if (!layout_) return;
    const bool due = ConditionManager::isCanPickFreeByDiamond(false) ||
                     ConditionManager::isCanPickFreeByMoney(false);
    setShown(layout_->getMc_redpoint_shop(), due);
}

void MainButtonComponent::refreshBagTip(engine::Ref*) {
    // Below the tip level the mark is not touched and stays as setAllRedPointUnvisable left it,
    // hidden.
    if (!layout_ || playerLevel() < kTipLevel) return;
    setShown(layout_->getMc_redpoint_bag(), BagComponent::canCompound());
}

bool MainButtonComponent::haveTip() {
    const std::vector<HeroCard*> lineUp = MainCharacter::getInstance()->getBattleCardsData();
    ItemManager* items = ItemManager::getInstance();
    for (const HeroCard* hero : lineUp) {
        if (items->isHeroHaveCanWearEquip(hero->info)) return true;
    }
    // Wearable equipment counts at any level, upgrades only up to level 30: at 31 a hero that
    // could be upgraded no longer lights the mark.
    if (playerLevel() > kUpgradeTipLevel || lineUp.empty()) return false;
    for (const HeroCard* hero : lineUp) {
        if (HeroComponent::canUpgradeHero(hero->info.qwthisid())) return true;
    }
    return false;
}

void MainButtonComponent::refreshHeroTip(engine::Ref*) {
    if (!layout_) return;
    if (!haveTip()) {
        // The effect is a child of the layout and not of the mark, so hiding the mark would leave
        // it standing.
        layout_->removeChildByTag(kHeroEffectTag);
        setShown(layout_->getMc_redpoint_hero(), false);
        return;
    }
    // The tag is the only record of the effect. Finding it here keeps repeated notifications from
    // stacking effects.
    if (!layout_->getChildByTag(kHeroEffectTag)) {
        SoulLevelUp* effect =
            AnimateActionManager::getInstance()->createAniNode<SoulLevelUp>(kHeroEffectFile);
        if (effect) {
            // Without the place node the effect is still added, at its default position.
            if (engine::Node* place = layout_->getMc_heroPoint())
                effect->setPosition(place->getPosition());
            // The effect stands while the mark does; its timeline's end must not take it away.
            effect->setAutoRemove(false);
            layout_->addChild(effect, kHeroEffectZ, kHeroEffectTag);
        }
    }
    setShown(layout_->getMc_redpoint_hero(), true);
}

void MainButtonComponent::setAllRedPointUnvisable() {
    if (!layout_) return;
    for (engine::Node* mark : {static_cast<engine::Node*>(layout_->getMc_redpoint_hero()),
                               static_cast<engine::Node*>(layout_->getMc_redpoint_shop()),
                               static_cast<engine::Node*>(layout_->getMc_redpoint_bag())}) {
        if (!mark) continue;
        // 102 lies above a pressed button's 100, so raising a button does not cover its mark, and
        // below the hero effect's 103.
        mark->setZOrder(kRedPointZ);
        mark->setVisible(false);
    }
}

bool MainButtonComponent::screenOfButton(const std::string& button, std::string& screen) {
    for (const MenuButton& entry : kButtons) {
        if (button == entry.button) {
            screen = entry.screen;
            return true;
        }
    }
    return false;
}

void MainButtonComponent::onTouchBeginCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                                engine::Event*) {
    std::string screen;
    // The screen found is not used here; the lookup only tells the six buttons from other widgets.
    if (!widget || !screenOfButton(widget->getUIName(), screen)) return;
    // The pressed image lies above its neighbours.
    if (engine::Node* node = widget->asNode()) node->setZOrder(kPressedButtonZ);
}

// Must run after hideAllExcept, which spares only the menu and would hide these two again.
void MainButtonComponent::showBase() {
    UIManager* ui = UIManager::sharedDirector();
    ui->show(kPlayerBar, 0, nullptr, false);
    ui->show(kMapScreen, -100, nullptr, true);
}

void MainButtonComponent::openHero() {
    OthersManager::getInstance()->heroScreenState = 0;
    UIComponentPara* block = nullptr;
    // Level 14 still gets the block with the value 1; from level 15 on the screen opens with a
    // null block.
    if (playerLevel() <= kHeroGuideLevel) {
        block = new UIComponentPara;
        block->setUInt64Param(1);
    }
    UIManager::sharedDirector()->show(kHeroScreen, 0, block, true);
}

void MainButtonComponent::onClick(nak2000::NAK_UISprite* widget, engine::Touch*, engine::Event*) {
    std::string screen;
    if (!widget || !screenOfButton(widget->getUIName(), screen)) return;
    if (engine::Node* node = widget->asNode()) node->setZOrder(kPressedButtonZ);
    UIManager* ui = UIManager::sharedDirector();
    // Asked before everything is hidden, since afterwards the answer would be lost and a second
    // tap would reopen the screen. With "ui_shop" open, a tap on "btn_shop" finds true here and
    // ends at the bare base.
    const bool wasShown = !screen.empty() && ui->isShow(screen);
    ui->hideAllExcept(kScreenName);
    showBase();
    // The world map's button is done once the base is back.
    if (screen.empty()) return;
    if (wasShown)
        ui->hide(screen);
    else if (screen == kHeroScreen)
        openHero();
    else
        ui->show(screen, 0, nullptr, true);
}

/*
 * Switches the guild hall between its members tab and its applications tab, each drawn by its own
 * ArmyHallContainer. A tap on a tab sends the request, stores tab_ and marks the button; the
 * visible container changes later, when update runs. update creates the container for tab_ if
 * needed, shows it alone and refreshes it. A container's tag equals its tab number, and both the
 * lookup and the visibility rule depend on that.
 */
#include "screens/guild/armyhallcomponent.h"

#include <string>

#include "handler/msgsender.h"
#include "layouts/UI_gang_hall.h"
#include "manager/social/armymanager.h"
#include "nak2000/widgets/nak_button.h"
#include "screens/guild/armyhallcontainer.h"
#include "ui/scrollmessagemanager.h"
#include "ui/uimanager.h"

ArmyHallComponent::~ArmyHallComponent() {
    UI_gang_hall::disposeUIAssets();
    // Balances the retain made in update. Each stored pointer owns one reference, so a container
    // added to the vector without a retain would be released once too often here.
    for (ArmyHallContainer* container : containers_) container->release();
    containers_.clear();
}

void ArmyHallComponent::onCreationComplete() {
    layout_ = UI_gang_hall::create();
    if (layout_) addChild(layout_);
}

void ArmyHallComponent::onHide() {
    UIManager::sharedDirector()->remove(kScreenName);
}

ArmyHallContainer* ArmyHallComponent::containerOf(int tab) const {
    engine::Node* area = layout_ ? layout_->getMc_touch() : nullptr;
    return area ? dynamic_cast<ArmyHallContainer*>(area->getChildByTag(tab)) : nullptr;
}

void ArmyHallComponent::update() {
    // Taken from the manager on each update, because the tab requests below send this stored id.
    guildId_ = ArmyManager::getInstance()->getArmyInfo().id();
    engine::Node* area = layout_ ? layout_->getMc_touch() : nullptr;
    if (!area) return;
    ArmyHallContainer* container = containerOf(tab_);
    if (!container) {
        container = ArmyHallContainer::createArmyHallContainer(area->getContentSize(), tab_);
        container->setTag(tab_);
        area->addChild(container);
        // createArmyHallContainer returns an autoreleased object and addChild makes the area its
        // parent. This extra reference keeps the pointer in containers_ valid even if the area
        // drops the child.
        container->retain();
        containers_.push_back(container);
    }
    setAllContainerVisableExcept(tab_);
    container->updateContainer();
    selectTabButtons(tab_);
}

void ArmyHallComponent::setAllContainerVisableExcept(int tab) {
    for (ArmyHallContainer* container : containers_)
        container->setVisible(container->getTag() == tab);
}

void ArmyHallComponent::selectTabButtons(int tab) {
    if (!layout_) return;
    if (layout_->getMc_hero() && layout_->getMc_hero()->getBtn_hero())
        layout_->getMc_hero()->getBtn_hero()->setSelected(tab == kMembersTab);
    // Testing for "not members" keeps exactly one of the two buttons selected for any tab value.
    if (layout_->getMc_equip() && layout_->getMc_equip()->getBtn_equip())
        layout_->getMc_equip()->getBtn_equip()->setSelected(tab != kMembersTab);
}

void ArmyHallComponent::onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch*,
                                            engine::Event*) {
    if (!widget) return;
    const std::string& name = widget->getUIName();
    if (name == "mc_return") {
        UIManager::sharedDirector()->remove(kScreenName);
    } else if (name == "mc_hero") {
        MsgSender::getInstance()->sendReqOpMemberList(guildId_);
        tab_ = kMembersTab;
        selectTabButtons(tab_);
    } else if (name == "mc_equip") {
        ArmyManager* army = ArmyManager::getInstance();
        const int own = army->getSelfIndexOfOpMemberList();
        // Without an own entry in the member list there is no post to check, so the tap is
        // ignored. The test also keeps the index valid for the user_list call below.
        if (own < 0 || own >= army->getOpMemberList().user_list_size()) return;
        if (army->getOpMemberList().user_list(own).position() == corps::POSITION_NONE) {
            ScrollMessageManager::sharedDirector()->showReminder(kNotAnOfficer);
            return;
        }
        corps::ReqJoinCheckList request;
        request.set_id(guildId_);
        MsgSender::sendMessage(request);
        // Set without waiting for the reply, so that the update that follows builds or shows the
        // applications container.
        tab_ = kApplicationsTab;
        selectTabButtons(tab_);
    }
}

// What the connection's own replies ask of particular screen controllers, each reached only
// after the screen framework says the screen exists. The screens install their
// implementation; until then every operation logs its name and does nothing. Game thread only.
#pragma once

#include <cstdint>

#include "engine/base/hookslot.h"

namespace msg {
class comm_item_list;
}

class ScreenHooks : public HookSlot<ScreenHooks> {
public:
    virtual ~ScreenHooks() = default;

    // --- login and main scene ---
    // LoginCompoment::enterLoginView on "ui_login".
    virtual void enterLoginView();
    // PlayerInfoComponent::updateFightValue and updatePlayInfo on "ui_playerInfo".
    virtual void updateFightValue();
    virtual void updatePlayInfo();

    // --- mail ---
    // MailComponent::update_scrollview_offset on "ui_mail".
    virtual void update_scrollview_offset(int operation);

    // --- heroes and items ---
    // HeroUpgradeComponent::updateRetInfo on "ui_upgrade".
    virtual void updateRetInfo(uint64_t heroId);
    // HeroSoulupComponent::addEffectByType on "ui_soulup".
    virtual void addEffectByType(int effectType);
    // HeroStarComponent::addStarUpEffect on "ui_heroStar".
    virtual void addStarUpEffect();
    // EquipOptionComponent::onSubmitAction on "ui_equip_option".
    virtual void onSubmitAction();

    // --- shop and events ---
    // LunchComponent::addLunchEffect on "ui_lunch".
    virtual void addLunchEffect();
    // RecoverComponent::setReward on "ui_active_fox".
    virtual void setReward(uint32_t gold);
    // ItemTenthRewardComponent::setData on "ui_itemTenthReward".
    virtual void setData(const msg::comm_item_list& items);
};

/*
 * Holds the fallback bodies of the screen operations: each reports a fixed text through
 * unwiredCall and drops its argument, so an implementation can override just the screens it
 * serves.
 */
#include "net/screenhooks.h"

void ScreenHooks::enterLoginView() {
    unwiredCall("LoginCompoment::enterLoginView");
}
void ScreenHooks::updateFightValue() {
    unwiredCall("PlayerInfoComponent::updateFightValue");
}
void ScreenHooks::updatePlayInfo() {
    unwiredCall("PlayerInfoComponent::updatePlayInfo");
}
void ScreenHooks::update_scrollview_offset(int) {
    unwiredCall("MailComponent::update_scrollview_offset");
}
void ScreenHooks::updateRetInfo(uint64_t) {
    unwiredCall("HeroUpgradeComponent::updateRetInfo");
}
void ScreenHooks::addEffectByType(int) {
    unwiredCall("HeroSoulupComponent::addEffectByType");
}
void ScreenHooks::addStarUpEffect() {
    unwiredCall("HeroStarComponent::addStarUpEffect");
}
void ScreenHooks::onSubmitAction() {
    unwiredCall("EquipOptionComponent::onSubmitAction");
}
void ScreenHooks::addLunchEffect() {
    unwiredCall("LunchComponent::addLunchEffect");
}
void ScreenHooks::setReward(uint32_t) {
    unwiredCall("RecoverComponent::setReward");
}
// The forward declaration of the message class suffices because the reference is never read; an
// override that reads the items needs the full class definition.
void ScreenHooks::setData(const msg::comm_item_list&) {
    unwiredCall("ItemTenthRewardComponent::setData");
}

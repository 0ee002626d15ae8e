/*
 * Holds the fallback bodies of the virtual operations, which run for whatever an installed
 * implementation does not override. None is pure, so an implementation may cover only some
 * screens, and the rest still report themselves by label. For example, showSearchResult logs
 * "handler: NewFriendComponent::showSearchResult is not wired".
 */
#include "handler/replyscreenhooks.h"

void ReplyScreenHooks::setComponentParam(const std::string&, const ScreenParams&) {
    notWired("UICompoment::setComponentParam");
}
void ReplyScreenHooks::updateCellData(const std::vector<FubenInfo*>&) {
    notWired("FubenNormalComponent::updateCellData");
}
void ReplyScreenHooks::updateFubenInfo() {
    notWired("TowerComponent::updateFubenInfo");
}
void ReplyScreenHooks::addNotifyToQueue(uint32_t, const std::string&) {
    notWired("ScrollNotifyManager::addNotifyToQueue");
}
void ReplyScreenHooks::showSearchResult() {
    notWired("NewFriendComponent::showSearchResult");
}
void ReplyScreenHooks::refreshHeroUpgradeMoney() {
    notWired("HeroUpgradeComponent::refreshHeroUpgradeMoney");
}
void ReplyScreenHooks::updateSoulupMoney() {
    notWired("HeroSoulupComponent::updateSoulupMoney");
}
// The label is the last step an implementation performs, initEnvironment, not the replacing of the
// hero list before it.
void ReplyScreenHooks::setVisitHeroes(const msg::pack_hero&) {
    notWired("VisitComponent::initEnvironment");
}
void ReplyScreenHooks::updateTaskInfo() {
    notWired("TaskComponent::updateTaskInfo");
}
void ReplyScreenHooks::delayPlayCommTaskAnimation() {
    notWired("MainComponent::delayPlayCommTaskAnimation");
}
void ReplyScreenHooks::addRebirthEffectByType(int) {
    notWired("HeroRebirthComponent::addRebirthEffectByType");
}
int ReplyScreenHooks::equipOptionOldLevel() {
    notWired("EquipOptionComponent old level");
    return 0;
}
void ReplyScreenHooks::retEquipCompose() {
    notWired("EquipNewComponent::retEquipCompose");
}
void ReplyScreenHooks::retGangEquipCompose() {
    notWired("ArmyMaterialComponent::retEquipCompose");
}
// False tells the caller that no tips were refreshed, the same answer as for a screen of another
// type.
bool ReplyScreenHooks::refreshHeroTips() {
    notWired("HeroComponent::refreshTips");
    return false;
}
void ReplyScreenHooks::setExchangeTip() {
    notWired("PVPComponent::setExchangeTip");
}
// Takes no ownership beyond the call: the block is freed on return unless the caller kept a share.
void ReplyScreenHooks::showCardDisplay(std::shared_ptr<showCardComponentPara>, int, bool) {
    notWired("UIManager::show of ui_newitem");
}

/*
 * Gives the ReplyScreenCalls operations bodies that only report themselves: each passes a fixed
 * label to notWired and leaves its arguments unused. The label names the screen-side operation,
 * which can differ from the method's own name. Methods with a return value answer 0 or false after
 * reporting.
 */
#include "handler/replyscreencalls.h"

void ReplyScreenCalls::setComponentParam(const std::string&, const ScreenParams&) {
    notWired("UICompoment::setComponentParam");
}
void ReplyScreenCalls::updateCellData(const std::vector<FubenInfo*>&) {
    notWired("FubenNormalComponent::updateCellData");
}
void ReplyScreenCalls::updateFubenInfo() {
    notWired("TowerComponent::updateFubenInfo");
}
void ReplyScreenCalls::addNotifyToQueue(uint32_t, const std::string&) {
    notWired("ScrollNotifyManager::addNotifyToQueue");
}
void ReplyScreenCalls::showSearchResult() {
    notWired("NewFriendComponent::showSearchResult");
}
void ReplyScreenCalls::refreshHeroUpgradeMoney() {
    notWired("HeroUpgradeComponent::refreshHeroUpgradeMoney");
}
void ReplyScreenCalls::updateSoulupMoney() {
    notWired("HeroSoulupComponent::updateSoulupMoney");
}
// Reported under initEnvironment, so a search for setVisitHeroes will not find this label.
void ReplyScreenCalls::setVisitHeroes(const msg::pack_hero&) {
    notWired("VisitComponent::initEnvironment");
}
void ReplyScreenCalls::updateTaskInfo() {
    notWired("TaskComponent::updateTaskInfo");
}
void ReplyScreenCalls::delayPlayCommTaskAnimation() {
    notWired("MainComponent::delayPlayCommTaskAnimation");
}
void ReplyScreenCalls::addRebirthEffectByType(int) {
    notWired("HeroRebirthComponent::addRebirthEffectByType");
}
// Answers 0, a plain level value, so the caller cannot tell it from a real level of 0.
int ReplyScreenCalls::equipOptionOldLevel() {
    notWired("EquipOptionComponent old level");
    return 0;
}
void ReplyScreenCalls::retEquipCompose() {
    notWired("EquipNewComponent::retEquipCompose");
}
// Its label differs from that of retEquipCompose only in the component name before the colons.
void ReplyScreenCalls::retGangEquipCompose() {
    notWired("ArmyMaterialComponent::retEquipCompose");
}
bool ReplyScreenCalls::refreshHeroTips() {
    notWired("HeroComponent::refreshTips");
    return false;
}
void ReplyScreenCalls::setExchangeTip() {
    notWired("PVPComponent::setExchangeTip");
}
// The block is held by value, so this call's share of it ends on return.
void ReplyScreenCalls::showCardDisplay(std::shared_ptr<showCardComponentPara>, int, bool) {
    notWired("UIManager::show of ui_newitem");
}

/*
 * Supplies the fallback bodies that run while no screen layer has overridden them. They all go
 * through notWired, a protected static member, so an implementation that derives from the class
 * can report an operation it leaves out in the same form.
 */
#include "manager/dungeon/overlayhooks.h"

#include "engine/base/log.h"

void OverlayHooks::notWired(const char* operation) {
    engine::log("manager: %s is not wired", operation);
}

void OverlayHooks::showScreen(const std::string&, int, const ScreenParams*, bool) {
    notWired("UIManager::show");
}
void OverlayHooks::hideAllExcept(const std::string&) {
    notWired("UIManager::hideAllExcept");
}
void OverlayHooks::hideAllComponent() {
    notWired("UIManager::hideAllComponent");
}
void OverlayHooks::showRewardDataManyItem(const msg::reward_data&) {
    notWired("UIDataManager::showRewardDataManyItem");
}
void OverlayHooks::addMainScreenEffect(const std::string&, const std::string&, float, float) {
    notWired("AnimateActionManager::createAniNode");
}
void OverlayHooks::addDownNotify(const std::string&, int) {
    notWired("ScrollDownNotifyManager::addDownNotifyToQueue");
}

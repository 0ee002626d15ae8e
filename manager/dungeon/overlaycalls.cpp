/*
 * Answers the screen and overlay operations by logging one fixed name each through notWired and
 * returning. No argument is read, so a log line for showScreen does not say which screen was asked
 * for, and a null `params` makes no difference.
 */
#include "manager/dungeon/overlaycalls.h"

#include "engine/base/log.h"

void OverlayCalls::notWired(const char* operation) {
    engine::log("manager: %s is not wired", operation);
}

void OverlayCalls::showScreen(const std::string&, int, const ScreenParams*, bool) {
    notWired("UIManager::show");
}
void OverlayCalls::hideAllExcept(const std::string&) {
    notWired("UIManager::hideAllExcept");
}
void OverlayCalls::hideAllComponent() {
    notWired("UIManager::hideAllComponent");
}
void OverlayCalls::showRewardDataManyItem(const msg::reward_data&) {
    notWired("UIDataManager::showRewardDataManyItem");
}
void OverlayCalls::addMainScreenEffect(const std::string&, const std::string&, float, float) {
    notWired("AnimateActionManager::createAniNode");
}
void OverlayCalls::addDownNotify(const std::string&, int) {
    notWired("ScrollDownNotifyManager::addDownNotifyToQueue");
}

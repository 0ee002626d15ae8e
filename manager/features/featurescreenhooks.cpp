/*
 * Supplies the fallback bodies for screens that have not overridden them. The count-down
 * operations can be called once a second, so each such call adds another log line while no
 * implementation is installed.
 */
#include "manager/features/featurescreenhooks.h"

#include "engine/base/log.h"

namespace {
void notWired(const char* operation) {
    engine::log("manager: %s is not wired", operation);
}
}  // namespace

void FeatureScreenHooks::updateMailNum() {
    notWired("updateMailNum");
}
void FeatureScreenHooks::showActivityBtn() {
    notWired("showActivityBtn");
}
void FeatureScreenHooks::updateOthersNum(int) {
    notWired("updateOthersNum");
}
void FeatureScreenHooks::updateOthersNum1(int) {
    notWired("updateOthersNum1");
}
void FeatureScreenHooks::showFreeColdDownTime() {
    notWired("showFreeColdDownTime");
}
void FeatureScreenHooks::taskColdDown() {
    notWired("taskColdDown");
}
void FeatureScreenHooks::showHotBuyTimer() {
    notWired("showHotBuyTimer");
}

/*
 * Answers the badge, button and count-down operations by logging their names. Counts and badge
 * values are dropped without being logged, and nothing is kept for a later redraw.
 */
#include "manager/features/featurescreencalls.h"

#include "engine/base/log.h"

namespace {
void notWired(const char* operation) {
    engine::log("manager: %s is not wired", operation);
}
}  // namespace

void FeatureScreenCalls::updateMailNum() {
    notWired("updateMailNum");
}
void FeatureScreenCalls::showActivityBtn() {
    notWired("showActivityBtn");
}
void FeatureScreenCalls::updateOthersNum(int) {
    notWired("updateOthersNum");
}
void FeatureScreenCalls::updateOthersNum1(int) {
    notWired("updateOthersNum1");
}
void FeatureScreenCalls::showFreeColdDownTime() {
    notWired("showFreeColdDownTime");
}
void FeatureScreenCalls::taskColdDown() {
    notWired("taskColdDown");
}
void FeatureScreenCalls::showHotBuyTimer() {
    notWired("showHotBuyTimer");
}

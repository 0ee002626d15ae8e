/*
 * Gives each activity-screen operation a body that logs its own name and does nothing else. The
 * arguments are left unnamed because none is read, so a reply that ends here changes no screen and
 * leaves one log line as its only trace.
 */
#include "handler/activityscreencalls.h"

#include "engine/base/log.h"

namespace {
// The name is a literal typed in each method, so renaming a method means changing its string too.
void notWired(const char* operation) {
    engine::log("handler: %s is not wired", operation);
}
}  // namespace

void ActivityScreenCalls::setActivityData(const msg::retCardDrawing&) {
    notWired("setActivityData");
}
void ActivityScreenCalls::updateTipsContent(const msg::retClickQuestionMark&) {
    notWired("updateTipsContent");
}
void ActivityScreenCalls::setFreeStartTime(int32_t) {
    notWired("setFreeStartTime");
}
void ActivityScreenCalls::updateDailySignStateData(int32_t, int32_t,
                                                   const msg::sign_award_data_list&) {
    notWired("updateDailySignStateData");
}
void ActivityScreenCalls::updateSignState(int32_t, uint8_t, uint8_t) {
    notWired("updateSignState");
}
void ActivityScreenCalls::setCellState() {
    notWired("setCellState");
}
void ActivityScreenCalls::updateNewUserSignStateData(int32_t,
                                                     const msg::new_sign_award_data_list&) {
    notWired("updateNewUserSignStateData");
}
void ActivityScreenCalls::NotifyGainResult(uint8_t, uint32_t) {
    notWired("NotifyGainResult");
}
void ActivityScreenCalls::updateHotBuy(uint8_t) {
    notWired("updateHotBuy");
}
void ActivityScreenCalls::updateTrunplateData() {
    notWired("updateTrunplateData");
}
void ActivityScreenCalls::showUI() {
    notWired("showUI");
}

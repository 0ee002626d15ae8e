/*
 * Default bodies for the activity screens' hooks, used for whatever an installed implementation
 * does not override. Since none of them is pure virtual, an implementation may cover just some
 * operations; the rest still link and run, and show up in the log by name instead of failing.
 */
#include "handler/activityscreenhooks.h"

#include "engine/base/log.h"

namespace {
// Local to this source file, so the helper of the same name in another file does not clash with
// it.
void notWired(const char* operation) {
    engine::log("handler: %s is not wired", operation);
}
}  // namespace

void ActivityScreenHooks::setActivityData(const msg::retCardDrawing&) {
    notWired("setActivityData");
}
void ActivityScreenHooks::updateTipsContent(const msg::retClickQuestionMark&) {
    notWired("updateTipsContent");
}
void ActivityScreenHooks::setFreeStartTime(int32_t) {
    notWired("setFreeStartTime");
}
void ActivityScreenHooks::updateDailySignStateData(int32_t, int32_t,
                                                   const msg::sign_award_data_list&) {
    notWired("updateDailySignStateData");
}
void ActivityScreenHooks::updateSignState(int32_t, uint8_t, uint8_t) {
    notWired("updateSignState");
}
void ActivityScreenHooks::setCellState() {
    notWired("setCellState");
}
void ActivityScreenHooks::updateNewUserSignStateData(int32_t,
                                                     const msg::new_sign_award_data_list&) {
    notWired("updateNewUserSignStateData");
}
void ActivityScreenHooks::NotifyGainResult(uint8_t, uint32_t) {
    notWired("NotifyGainResult");
}
void ActivityScreenHooks::updateHotBuy(uint8_t) {
    notWired("updateHotBuy");
}
void ActivityScreenHooks::updateTrunplateData() {
    notWired("updateTrunplateData");
}
void ActivityScreenHooks::showUI() {
    notWired("showUI");
}

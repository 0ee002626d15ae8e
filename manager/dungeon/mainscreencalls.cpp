/*
 * Answers the main screen, dungeon list and chat operations with a log line and no other effect.
 * The arguments are unnamed, so the log tells which operation was asked but not for which point,
 * level or section.
 */
#include "manager/dungeon/mainscreencalls.h"

#include "engine/base/log.h"

namespace {
// In an unnamed namespace because other source files define a function with this signature too;
// external linkage would make them clash.
void notWired(const char* operation) {
    engine::log("manager: %s is not wired", operation);
}
}  // namespace

void MainScreenCalls::updateQuestSectionList() {
    notWired("MainComponent::updateQuestSectionList");
}
bool MainScreenCalls::hasSectionUI() {
    notWired("MainComponent::getSectionUI");
    return false;
}
SectionInfo* MainScreenCalls::sectionPointData(const std::string&) {
    notWired("NAK_UISprite::getUIData");
    // Null goes with the false of hasSectionUI: no section screen, so no point record.
    return nullptr;
}
void MainScreenCalls::setSectionPoint(const std::string&, bool, bool, const std::string&) {
    notWired("UI_bigmap_mc_point_12");
}
void MainScreenCalls::playDiscoveryAnimation(SectionInfo*, const std::string&, int) {
    notWired("MainComponent::playDiscoveryAnimation");
}
void MainScreenCalls::starDig(FubenInfo*, const EnterFubenReply&) {
    notWired("FubenNormalComponent::starDig");
}
void MainScreenCalls::showRaceFubenUI(int, const std::string&) {
    notWired("FubenNormalComponent::showRaceFubenUI");
}
void MainScreenCalls::setFubenCellTimer(int, bool, const std::string&) {
    notWired("UI_fuben_cell");
}
void MainScreenCalls::updateMessageUIList() {
    notWired("ChatComponent::updateMessageUIList");
}

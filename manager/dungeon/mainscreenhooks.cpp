/*
 * Supplies the fallback bodies of the hook class, which run while no screen has overridden them.
 * The two queries answer as if the main screen had no section map, so a caller that checks them
 * takes its no-screen path.
 */
#include "manager/dungeon/mainscreenhooks.h"

#include "engine/base/log.h"

namespace {
void notWired(const char* operation) {
    engine::log("manager: %s is not wired", operation);
}
}  // namespace

void MainScreenHooks::updateQuestSectionList() {
    notWired("MainComponent::updateQuestSectionList");
}
bool MainScreenHooks::hasSectionUI() {
    notWired("MainComponent::getSectionUI");
    return false;
}
SectionInfo* MainScreenHooks::sectionPointData(const std::string&) {
    notWired("NAK_UISprite::getUIData");
    return nullptr;
}
void MainScreenHooks::setSectionPoint(const std::string&, bool, bool, const std::string&) {
    // A fixed text: it reads the same whichever `pointName` was passed, so the number in it does
    // not identify the point.
    notWired("UI_bigmap_mc_point_12");
}
void MainScreenHooks::playDiscoveryAnimation(SectionInfo*, const std::string&, int) {
    notWired("MainComponent::playDiscoveryAnimation");
}
void MainScreenHooks::starDig(FubenInfo*, const EnterFubenReply&) {
    notWired("FubenNormalComponent::starDig");
}
void MainScreenHooks::showRaceFubenUI(int, const std::string&) {
    notWired("FubenNormalComponent::showRaceFubenUI");
}
void MainScreenHooks::setFubenCellTimer(int, bool, const std::string&) {
    notWired("UI_fuben_cell");
}
void MainScreenHooks::updateMessageUIList() {
    notWired("ChatComponent::updateMessageUIList");
}

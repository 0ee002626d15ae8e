/*
 * Turns calls from the player data into calls on the guide, dungeon and end-screen singletons, so
 * that a caller needs none of those classes' headers. It keeps no state: a forwarding function
 * fetches its manager through getInstance at the time of the call and passes the arguments on,
 * with gold and level cast to int for the guide.
 */
#include "manager/managerlinks.h"

#include "engine/base/log.h"
#include "manager/fubenenduimanager.h"
#include "manager/fubenmanager.h"
#include "manager/guidemanager.h"

namespace managerlinks {

namespace {
void pending(const char* operation) {
    engine::log("manager: %s is not built yet", operation);
}
}  // namespace

void triggerGetDiamond(uint32_t gold) {
    GuideManager::getInstance()->triggerGetDiamond(static_cast<int>(gold));
}
void triggerLevelUp(uint32_t level) {
    GuideManager::getInstance()->triggerLevelUp(static_cast<int>(level));
}
void triggerHeroCardAdd(const msg::heroinfo& hero) {
    GuideManager::getInstance()->triggerHeroCardAdd(hero);
}
void triggerItemCardAdd(const msg::iteminfo& item) {
    GuideManager::getInstance()->triggerItemCardAdd(item);
}
void triggerPropCardAdd(const msg::iteminfo& prop) {
    GuideManager::getInstance()->triggerPropCardAdd(prop);
}
void triggerHeroEquipSix(const msg::heroinfo& hero) {
    GuideManager::getInstance()->triggerHeroEquipSix(hero);
}
// The name and the integer are the two fields set here; whatever else ComponentInfo holds stays as
// constructed, so a screen that needs more has to go to addComponentInfo directly.
void queueEndScreen(int key, const std::string& screen, int intParam) {
    ComponentInfo info;
    info.name = screen;
    info.para.intParam = intParam;
    FubenEndUIManager::getInstance()->addComponentInfo(key, info);
}
void clearFubenData() {
    FubenManager::getInstance()->clearMemData();
}
bool isHeroInDiscovery(uint64_t heroId) {
    return FubenManager::getInstance()->isHeroInDiscovery(heroId);
}
std::vector<msg::heroinfo> arenaTargetHeroes() {
    pending("AthleticsManager::get_targetHeroList");
    return {};
}
void notification(const std::string&, int) {
    pending("CCNotificationManager::notification");
}

}  // namespace managerlinks

/*
 * Gives the hook slot fallback operations that ignore their arguments and write a log line.
 */
#include "manager/player/alerthooks.h"

#include "engine/base/log.h"

void AlertHooks::showAlert(const std::string&, int, const ScreenParams*) {
    engine::log("manager: UIManager::showAlert is not wired");
}
void AlertHooks::showNeedAlter(int, uint32_t) {
    engine::log("manager: UIDataManager::showNeedAlter is not wired");
}

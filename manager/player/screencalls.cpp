/*
 * Fallback screen calls: each ignores its arguments, logs which call is not wired and shows
 * nothing.
 */
#include "manager/player/screencalls.h"

#include "engine/base/log.h"

void ScreenCalls::showAlert(const std::string&, int, const ScreenParams*) {
    engine::log("manager: UIManager::showAlert is not wired");
}
void ScreenCalls::showNeedAlter(int, uint32_t) {
    engine::log("manager: UIDataManager::showNeedAlter is not wired");
}

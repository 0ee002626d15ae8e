/*
 * Provides the fallback screen and toast operations, which report a fixed text and draw nothing;
 * showRecorded alone forwards to another operation.
 */
#include "net/uihooks.h"

void UiHooks::showAlert(const std::string&, int) {
    unwiredCall("UIManager::showAlert");
}
void UiHooks::show(const std::string&, int, const ScreenParams*) {
    unwiredCall("UIManager::show");
}
// `show` is virtual, so an implementation that overrides only `show` still displays the screen.
// With neither overridden, the report names UIManager::show.
void UiHooks::showRecorded(const std::string& name, int zOrder, const ScreenParams* params) {
    show(name, zOrder, params);
}
void UiHooks::hide(const std::string&) {
    unwiredCall("UIManager::hide");
}
bool UiHooks::isShow(const std::string&) {
    unwiredCall("UIManager::isShow");
    return false;
}
// Answering false keeps a caller that checks first from going on to use a screen.
bool UiHooks::exists(const std::string&) {
    unwiredCall("UIManager::getUICompomentPtrByName");
    return false;
}
void UiHooks::updateComponent(const std::string&) {
    unwiredCall("UIManager::updateComponent");
}
void UiHooks::update(const std::string&) {
    unwiredCall("UICompoment::update");
}
std::string UiHooks::getCurrentComponentName() {
    unwiredCall("UIManager::getCurrentComponentName");
    return {};
}
void UiHooks::showToast(const std::string&) {
    unwiredCall("ScrollMessageManager::show");
}
void UiHooks::showReminder(int) {
    unwiredCall("ScrollMessageManager::showReminder");
}

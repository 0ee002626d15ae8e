/*
 * Default hook bodies: each hands unwiredCall the name of the call it stands for and ignores its
 * text arguments.
 */
#include "app/preloaderhooks.h"

void PreloaderHooks::report(int, const std::string&) {
    unwiredCall("sendStatisticsHttpPost");
}

void PreloaderHooks::showSystemAlert(const std::string&) {
    unwiredCall("core::showSystemAlert");
}

std::string PreloaderHooks::reminder(int number) {
    unwiredCall("ScrollMessageManager::getReminderStringByIndex");
    // A string must be returned, so the number itself serves: 7 gives "7".
    return std::to_string(number);
}

void PreloaderHooks::putDownloadFolderFirst() {
    unwiredCall("setGameResSearchPath");
}

void PreloaderHooks::showRetryPrompt() {
    unwiredCall("ScrollMessageManager::show");
}

void PreloaderHooks::playEffect(const std::string&) {
    unwiredCall("SoundEngine::playEffect");
}

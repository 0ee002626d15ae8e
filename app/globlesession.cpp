/*
 * Holds the session object and its accessors. The flags are atomics, read and written without a
 * lock, while the three system texts share one mutex that the getters and both setters take.
 */
#include "app/globlesession.h"

namespace {
GlobleSession gSession;
}

GlobleSession* GlobleSession::instance() {
    return &gSession;
}

bool GlobleSession::get_isHaveLogined() {
    return isHaveLogined;
}

void GlobleSession::set_isHaveLogined(bool logined) {
    isHaveLogined = logined;
}

bool GlobleSession::get_openPayViewLock() {
    return openPayViewLock;
}

void GlobleSession::set_openPayViewLock(bool locked) {
    openPayViewLock = locked;
}

// The copy is made before the lock is released. Three getter calls take the lock three times, so a
// setter may run between them and the texts may come from different updates.
std::string GlobleSession::getFirmwareVersion() const {
    std::lock_guard<std::mutex> lock(textMutex_);
    return firmwareVersion_;
}

std::string GlobleSession::getSystemModel() const {
    std::lock_guard<std::mutex> lock(textMutex_);
    return systemModel_;
}

std::string GlobleSession::getSystemVersion() const {
    std::lock_guard<std::mutex> lock(textMutex_);
    return systemVersion_;
}

void GlobleSession::setSystemInfo(const std::string& firmwareVersion,
                                  const std::string& systemModel,
                                  const std::string& systemVersion) {
    std::lock_guard<std::mutex> lock(textMutex_);
    firmwareVersion_ = firmwareVersion;
    systemModel_ = systemModel;
    systemVersion_ = systemVersion;
}

void GlobleSession::setSystemInfo(const std::string* firmwareVersion,
                                  const std::string* systemModel,
                                  const std::string* systemVersion) {
    std::lock_guard<std::mutex> lock(textMutex_);
    if (firmwareVersion) firmwareVersion_ = *firmwareVersion;
    if (systemModel) systemModel_ = *systemModel;
    if (systemVersion) systemVersion_ = *systemVersion;
}

// Each flag is cleared on its own, so another thread can see some already false and others not
// yet. The last two go through their virtual setters.
void GlobleSession::clearPlayerFlags() {
    canAutoLogin = false;
    isTablesLoaded = false;
    isLoginGameOKSent = false;
    set_isHaveLogined(false);
    set_openPayViewLock(false);
}

/*
 * Turns a delay into an absolute fire time and passes it to java_push, whose empty body ends the
 * path.
 */
#include "manager/features/ccnotificationmanager.h"

#include <ctime>

CCNotificationManager* CCNotificationManager::getNotificationManager() {
    // Allocated once and not deleted, so the pointer stays valid until the process ends.
    static CCNotificationManager* shared = new CCNotificationManager();
    return shared;
}

void CCNotificationManager::notification(const std::string& text, long delay, int value,
                                         const std::string&) {
    const long fireTime = static_cast<long>(std::time(nullptr)) + delay;
    java_push(text.c_str(), fireTime, value);
}

extern "C" {
void java_push(const char*, long, int) {}
void java_removePush() {}
}

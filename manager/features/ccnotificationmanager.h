// Local notifications of the device. This build connects none: the library's exported
// java_push, which would hand a notification to the Android side, is empty, so nothing is
// scheduled. The dungeon and stamina count-downs call it all the same. Game thread only.
#pragma once

#include <string>

class CCNotificationManager {
public:
    // The shared object, made on first use.
    static CCNotificationManager* getNotificationManager();

    // Hands the text, the fire time (the device clock plus `delay` seconds) and the value to
    // java_push. The key is not used.
    void notification(const std::string& text, long delay, int value, const std::string& key);

private:
    CCNotificationManager() = default;
};

// Exported under plain names for the Android side (the library hides every other name that
// is not a JNI export); both are empty in this build.
extern "C" {
__attribute__((visibility("default"))) void java_push(const char* text, long fireTime, int value);
__attribute__((visibility("default"))) void java_removePush();
}

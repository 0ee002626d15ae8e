/*
 * Turns the activity button's reply into the general activity's fields and counts the gifts that
 * can be collected now. A new reply leaves canGetCount as it was until getcangetnum runs again.
 */
#include "manager/features/rewardmanager.h"

#include "engine/base/log.h"
#include "net/layouts.h"

bool RewardManager::setActivityButtonData(const Cmd::stClickActivityButton* cmd, unsigned size) {
    if (cmd == nullptr) return false;
    Ret::stClickActivityButton reply;
    // Decoded into a local first, so a refused command leaves the earlier times and gifts
    // untouched.
    if (!reply.read(cmd, size)) {
        engine::log("[RewardManager::setActivityButtonData]refused a command of %u bytes", size);
        return false;
    }
    startTime = reply.start;
    activityTimelast = reply.timelast;
    activityValue2 = reply.value2;
    activityValue3 = reply.value3;
    // Swapping saves a copy; the earlier gifts move into the local reply and go with it.
    giftList.Swap(&reply.gifts);
    return true;
}

int RewardManager::getcangetnum() {
    int count = 0;
    for (const msg::generalActivityGift& gift : giftList.itemlist())
        if (!gift.isget() && gift.canget()) ++count;
    canGetCount = count;
    return count;
}

void RewardManager::clear_data() {
    activityTimelast = 0;
    activityValue2 = 0;
    activityValue3 = 0;
    activityType = 0;
    startTime = 0;
    canGetCount = 0;
    canGet = false;
    gainResult = 0;
    giftList.Clear();
}

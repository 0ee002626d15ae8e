#include "manager/features/rewardmanager.h"

#include "engine/base/log.h"
#include "net/cmdreader.h"

bool RewardManager::setActivityButtonData(const Cmd::stClickActivityButton* cmd, unsigned size) {
    if (cmd == nullptr) return false;
    Qar::CmdReader reader(cmd, size);
    const uint32_t start = reader.u32(6);
    const uint32_t timelast = reader.u32(10);
    const uint32_t value2 = reader.u32(14);
    const uint32_t value3 = reader.u32(18);
    msg::generalActivityGiftList gifts;
    if (!reader.message(22, Qar::CmdReader::Length32, gifts) || !reader.ok()) {
        engine::log("[RewardManager::setActivityButtonData]refused a command of %u bytes", size);
        return false;
    }
    startTime = start;
    activityTimelast = timelast;
    activityValue2 = value2;
    activityValue3 = value3;
    giftList.Swap(&gifts);
    return true;
}

int RewardManager::getcangetnum() {
    int count = 0;
    for (const msg::generalActivityGift& gift : giftList.itemlist())
        if (!gift.isget() && gift.canget()) ++count;
    canGetCount = count;
    return count;
}

bool RewardManager::markGiftClaimed(uint32_t type, uint32_t condition) {
    for (msg::generalActivityGift& gift : *giftList.mutable_itemlist()) {
        if (gift.type() != type || gift.condition() != condition) continue;
        gift.set_isget(true);
        gift.set_canget(false);
        return true;
    }
    return false;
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

// The general activity's gift list and state, and the last guild-fight money reward. The
// activity handlers write its fields; the activity screen, the daily-task test and the battle
// result screen read them. Game thread only.
#pragma once

#include <cstdint>

#include "net/cmdtypes.h"
#include "proto/corps.pb.h"
#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class RewardManager : public Qar::Singleton<RewardManager> {
public:
    static RewardManager* sharedDirector() { return getInstance(); }

    RewardManager() = default;
    ~RewardManager() override = default;

    virtual const corps::RetCorpFightMoney& get_armyRobReward() const { return armyRobReward_; }
    virtual void set_armyRobReward(const corps::RetCorpFightMoney& reward) {
        armyRobReward_ = reward;
    }

    // The activity button's reply: the start time at byte 6, the duration at 10, two values
    // at 14 and 18, and the gift list (its 32-bit length at 22, the body from 26), which
    // replaces the earlier list. False, with a log line and nothing changed, for a null
    // command, one too short for its body, or a body that does not parse.
    bool setActivityButtonData(const Cmd::stClickActivityButton* cmd, unsigned size);

    bool getcanget() const { return canGet; }
    // Counts the gifts not yet taken (isget false) that can be taken (canget true), stores
    // the count in canGetCount and returns it.
    int getcangetnum();
    uint32_t getTimelast() const { return activityTimelast; }
    uint32_t getStartTime() const { return startTime; }
    msg::generalActivityGiftList& getGiftList() { return giftList; }

    // Every number and flag to 0 and the gift list emptied; the guild-fight reward stays.
    void clear_data();

    uint32_t activityTimelast = 0;
    uint32_t activityValue2 = 0;
    uint32_t activityValue3 = 0;
    // Which general activity is on: the type of an on/off notice of type 0, 1 or 2.
    uint32_t activityType = 0;
    uint32_t startTime = 0;
    int canGetCount = 0;
    // A gift can be collected (the award notice sets it).
    bool canGet = false;
    // Byte 12 of the award-collection reply.
    uint8_t gainResult = 0;
    msg::generalActivityGiftList giftList;

private:
    corps::RetCorpFightMoney armyRobReward_;
};

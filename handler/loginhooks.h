// What the login handler asks of the layers above it: the one-second game clock, the
// statistics post, the global session's two login flags, the platform's new-role report and
// the main scene. The application shell and screen framework install the implementation;
// until then every operation logs that it is not wired and does nothing (the flags read
// false). Game thread only.
#pragma once

#include <string>

#include "engine/base/hookslot.h"

class LoginHooks : public HookSlot<LoginHooks> {
public:
    virtual ~LoginHooks() = default;

    // GlobalTimerCounterManager::resumeTimerCounter.
    virtual void resumeTimerCounter();
    // sendStatisticsHttpPost (code, extra text).
    virtual void sendStatisticsHttpPost(int code, const std::string& extra);
    // GlobleSession::sentStat11: statistics code 11 was posted in this process.
    virtual bool sentStat11();
    virtual void setSentStat11(bool sent);
    // GlobleSession::isRoleJustCreated: the role was created in this session.
    virtual bool isRoleJustCreated();
    virtual void setRoleJustCreated(bool created);
    // sendCreateRoleVandorInfoToPlantform: the new role to the platform.
    virtual void sendCreateRoleVandorInfoToPlantform();
    // enterGameMainScene: marks the game entered, hides every screen and shows the three
    // screens of the main scene.
    virtual void enterGameMainScene();
};

/*
 * Supplies the default behaviour of the login hooks: each call is reported through unwiredCall and
 * nothing is stored.
 */
#include "handler/loginhooks.h"

void LoginHooks::resumeTimerCounter() {
    unwiredCall("GlobalTimerCounterManager::resumeTimerCounter");
}

void LoginHooks::sendStatisticsHttpPost(int, const std::string&) {
    unwiredCall("sendStatisticsHttpPost");
}

bool LoginHooks::sentStat11() {
    unwiredCall("GlobleSession::sentStat11");
    // With this default the login handler tries the statistics post at every login, since the
    // setter keeps nothing.
    return false;
}

void LoginHooks::setSentStat11(bool) {
    unwiredCall("GlobleSession::setSentStat11");
}

bool LoginHooks::isRoleJustCreated() {
    unwiredCall("GlobleSession::isRoleJustCreated");
    // False sends LoginCmdHandler::enterGame straight to the main scene.
    return false;
}

void LoginHooks::setRoleJustCreated(bool) {
    unwiredCall("GlobleSession::setRoleJustCreated");
}

void LoginHooks::sendCreateRoleVandorInfoToPlantform() {
    unwiredCall("sendCreateRoleVandorInfoToPlantform");
}

void LoginHooks::enterGameMainScene() {
    unwiredCall("enterGameMainScene");
}

/*
 * Supplies placeholder bodies for the login operations: each passes its name to unwiredCall and
 * does nothing more.
 */
#include "handler/logincalls.h"

void LoginCalls::resumeTimerCounter() {
    unwiredCall("GlobalTimerCounterManager::resumeTimerCounter");
}

void LoginCalls::sendStatisticsHttpPost(int, const std::string&) {
    unwiredCall("sendStatisticsHttpPost");
}

bool LoginCalls::sentStat11() {
    unwiredCall("GlobleSession::sentStat11");
    // Stays false even after setSentStat11(true), because that setter stores nothing.
    return false;
}

void LoginCalls::setSentStat11(bool) {
    unwiredCall("GlobleSession::setSentStat11");
}

bool LoginCalls::isRoleJustCreated() {
    unwiredCall("GlobleSession::isRoleJustCreated");
    // Fixed in the same way: setRoleJustCreated has no effect on this answer.
    return false;
}

void LoginCalls::setRoleJustCreated(bool) {
    unwiredCall("GlobleSession::setRoleJustCreated");
}

void LoginCalls::sendCreateRoleVandorInfoToPlantform() {
    unwiredCall("sendCreateRoleVandorInfoToPlantform");
}

void LoginCalls::enterGameMainScene() {
    unwiredCall("enterGameMainScene");
}

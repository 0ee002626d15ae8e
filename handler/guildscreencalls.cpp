/*
 * Supplies placeholder bodies for the guild screen operations: each logs its name through notWired
 * and changes nothing, and those with a result answer 0 or false.
 */
#include "handler/guildscreencalls.h"

#include "engine/base/log.h"

namespace {
// The unnamed namespace keeps this helper local, so the same-named one in
// handler/guildscreenhooks.cpp doesn't clash at link time.
void notWired(const char* operation) {
    engine::log("handler: %s is not wired", operation);
}
}  // namespace

void GuildScreenCalls::subIndex() {
    notWired("subIndex");
}
int GuildScreenCalls::getIndex() {
    notWired("getIndex");
    return 0;
}
void GuildScreenCalls::setPageBtnState(bool) {
    notWired("setPageBtnState");
}
void GuildScreenCalls::playHomeGainAnimation() {
    notWired("playHomeGainAnimation");
}
void GuildScreenCalls::playHouseGainAnimation() {
    notWired("playHouseGainAnimation");
}
bool GuildScreenCalls::isArmyRobComponent() {
    notWired("isArmyRobComponent");
    return false;
}
void GuildScreenCalls::beginBattle() {
    notWired("beginBattle");
}
void GuildScreenCalls::remove(const std::string&) {
    notWired("remove");
}
void GuildScreenCalls::showBattleResult(int, bool) {
    notWired("showBattleResult");
}

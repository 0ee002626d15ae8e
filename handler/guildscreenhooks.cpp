/*
 * Supplies the default behaviour of the guild screen hooks, which an installed subclass overrides:
 * each call is logged by name and has no other effect.
 */
#include "handler/guildscreenhooks.h"

#include "engine/base/log.h"

namespace {
void notWired(const char* operation) {
    engine::log("handler: %s is not wired", operation);
}
}  // namespace

void GuildScreenHooks::subIndex() {
    notWired("subIndex");
}
int GuildScreenHooks::getIndex() {
    notWired("getIndex");
    // 0 is also a valid page index, so a caller can't tell this default from a list on its lowest
    // page.
    return 0;
}
void GuildScreenHooks::setPageBtnState(bool) {
    notWired("setPageBtnState");
}
void GuildScreenHooks::playHomeGainAnimation() {
    notWired("playHomeGainAnimation");
}
void GuildScreenHooks::playHouseGainAnimation() {
    notWired("playHouseGainAnimation");
}
bool GuildScreenHooks::isArmyRobComponent() {
    notWired("isArmyRobComponent");
    return false;
}
void GuildScreenHooks::beginBattle() {
    notWired("beginBattle");
}
void GuildScreenHooks::remove(const std::string&) {
    notWired("remove");
}
void GuildScreenHooks::showBattleResult(int, bool) {
    notWired("showBattleResult");
}

/*
 * Turns the chosen opponent's reply record into a temporary user and starts the arena battle with
 * it. The reply data arrives through the reference getters, so startAthleticBattle works on
 * whatever opponent_ holds at that moment, and clear_data puts it back to the state in which no
 * battle starts.
 */
#include "manager/social/athleticsmanager.h"

#include <memory>
#include <vector>

#include "manager/dungeon/battletypes.h"
#include "manager/dungeon/overlayhooks.h"
#include "manager/social/arenabattlehooks.h"
#include "manager/social/baseuser.h"
#include "manager/social/pvpusermanager.h"
#include "net/cmdid.h"
#include "net/uihooks.h"

AthleticsManager::AthleticsManager() {
    // The id is stored low byte first: 10166 is 0x27B6 and would give 0xB6, then 0x27. The other
    // bytes start at zero.
    exchange_[0] = uint8_t(Cmd::Id::stClickExchange & 0xFF);
    exchange_[1] = uint8_t(Cmd::Id::stClickExchange >> 8);
}

void AthleticsManager::clear_data() {
    opponent_.Clear();
    opponents_.Clear();
    ranking_.Clear();
    for (uint32_t& counter : counters) counter = 0;
}

void AthleticsManager::startAthleticBattle() {
    if (opponent_.heroinfos().empty()) {
        UiHooks::get().showReminder(14);
        return;
    }
    if (!ArenaBattleHooks::get().canBattle()) {
        UiHooks::get().showReminder(15);
        return;
    }
    // Each start builds a new user, so the fields not set below, such as rank and robotId, keep
    // their zero defaults.
    auto user = std::make_shared<BaseUser>();
    user->charId = uint32_t(opponent_.charid());
    user->name = opponent_.name();
    user->level = int(opponent_.level());
    user->setLineUpFrom(opponent_.heroinfos());
    // The opponent is not one of the stored match users: the battle's hold keeps it until
    // the battle ends, and frees it then.
    PVPUserManager::getInstance()->holdBattleUser(user);
    OverlayHooks::get().hideAllComponent();
    ArenaBattleHooks::get().startBattle(kOpponentQuestId, user, kArenaBattle);
}

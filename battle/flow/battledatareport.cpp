/*
 * Measures battle time with a repeating battle timer and sends it to the gateway with the heroes'
 * attack figures. Each firing turns the ticks since the previous one into milliseconds and passes
 * them to checkBattleInfo, which fetches the heroes through the calls, has the command laid out
 * and sends it. The timer is known by its id alone, so every use looks it up again and copes with
 * one that has gone.
 */
#include "battle/flow/battledatareport.h"

#include "engine/base/log.h"
#include "manager/player/gatewaysender.h"
#include "nak2000/timers/nak_timer.h"
#include "nak2000/timers/nak_timermanager.h"
#include "net/layouts.h"
#include "proto/message.pb.h"

using nak2000::NAK_Timer;
using nak2000::NAK_TimerManager;

BattleDataReport::~BattleDataReport() {
    stopCheckBattleInfoTimer();
}

void BattleDataReport::startCheckBattleInfoTimer() {
    if (NAK_Timer::getTimerByID(reportTimerId_) != nullptr) return;
    NAK_Timer* timer = NAK_Timer::createBattleTimer(kReportInterval, 0);
    timer->setFrameRate(kReportFrameRate);
    timer->setOnTimerHandle(
        this, static_cast<nak2000::SEL_TimerHandler>(&BattleDataReport::onCheckBattleInfoTimer));
    reportTimerId_ = timer->getTimerID();
    timer->start();
}

void BattleDataReport::onCheckBattleInfoTimer(uint64_t timerID) {
    NAK_Timer* timer = NAK_Timer::getTimerByID(timerID);
    if (timer == nullptr) return;
    const int tick = timer->getTick();
    // The difference is widened to 64 bits so that the multiplication by 1000 below cannot
    // overflow an int. With 1800 ticks passed and a system frame rate of 60, the result is 1000 *
    // 1800 / 60 = 30000 ms.
    const int64_t elapsed = static_cast<int64_t>(tick) - lastReportTick_;
    const int fightTime = static_cast<int>(1000 * elapsed / NAK_TimerManager::getSystemFrameRate());
    lastReportTick_ = tick;
    checkBattleInfo(fightTime);
}

void BattleDataReport::stopCheckBattleInfoTimer() {
    NAK_Timer::removeTimerByID(reportTimerId_);
}

bool BattleDataReport::buildCheckFightDataCmd(int speedLevel, uint64_t fightTime,
                                              const std::vector<BattleReportHero>& heroes,
                                              CmdWriter& command) {
    msg::check_fight_data_list body;
    body.set_speedup_times(static_cast<uint32_t>(speedLevel));
    body.set_fight_time(fightTime);
    for (const BattleReportHero& hero : heroes) {
        if (hero.heroCardThisId == 0) continue;
        msg::check_fight_data* entry = body.add_fight_data_list();
        entry->set_hero_thisid(hero.heroCardThisId);
        entry->set_max_attack(hero.maxBaseAttack);
        entry->set_attack_times(hero.attackTimes);
    }
    Req::stCheckFightDataCmd laidOut;
    if (!laidOut.set_body(body)) {
        engine::log("[BattleDataReport] a report of %d heroes does not fit one command; not sent",
                    body.fight_data_list_size());
        return false;
    }
    // The caller's command is assigned here and nowhere earlier, so a body that does not fit
    // leaves it as it was.
    command = std::move(laidOut);
    return true;
}

bool BattleDataReport::checkBattleInfo(int fightTime) {
    std::vector<BattleReportHero> heroes;
    if (calls_.ownHeroes) heroes = calls_.ownHeroes();
    bool any = false;
    // One hero with a card id is enough to send. Heroes without one are left out again while the
    // body is built, so the list may be mixed.
    for (const BattleReportHero& hero : heroes) any = any || hero.heroCardThisId != 0;
    if (!any) return false;
    CmdWriter command(0);
    const int speedLevel = calls_.speedLevel ? calls_.speedLevel() : 0;
    if (!buildCheckFightDataCmd(speedLevel, static_cast<uint64_t>(static_cast<int64_t>(fightTime)),
                                heroes, command)) {
        return false;
    }
    GatewaySender::sendWithoutReply(command);
    return true;
}

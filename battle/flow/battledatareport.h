// The battle's data report to the gateway (command 10185): every 1800 battle ticks, and once
// more at the end, the speed level, the battle time since the last report and, for each of
// the player's heroes that comes from a hero card, its highest base attack and its number of
// attacks. The server checks the battle's plausibility with it and sends no reply. The scene
// owns one report and fills its calls; the report keeps its own timer id and last tick.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/ref.h"

class CmdWriter;

// One of the player's heroes as the report sees it.
struct BattleReportHero {
    uint64_t heroCardThisId = 0;  // 0: a hero without a card (not reported)
    uint32_t maxBaseAttack = 0;
    uint32_t attackTimes = 0;
};

// What the report asks of the battle scene. A call left empty reads as speed level 0 and no
// heroes.
struct BattleReportCalls {
    // The scene's speed level, 0 to 2.
    std::function<int()> speedLevel;
    // The heroes among the units of the player's camp, in the camp list's order.
    std::function<std::vector<BattleReportHero>()> ownHeroes;
};

class BattleDataReport : public engine::Ref {
public:
    static constexpr int kReportInterval = 1800;  // battle ticks
    static constexpr int kReportFrameRate = 60;
    static constexpr int kFinalFightTime = 10;  // milliseconds, the end-of-battle report

    explicit BattleDataReport(BattleReportCalls calls) : calls_(std::move(calls)) {}
    // Removes the report timer.
    ~BattleDataReport() override;
    const char* getClassName() const override { return "BattleDataReport"; }

    // Starts the endless report timer unless the one recorded still exists.
    void startCheckBattleInfoTimer();
    // A firing: reports the battle time since the previous firing.
    void onCheckBattleInfoTimer(uint64_t timerID);
    // Builds and sends one report; false (and nothing sent) when no hero is to be reported or
    // the report does not fit one command (log line).
    bool checkBattleInfo(int fightTime);
    // Removes the report timer (the end of the battle).
    void stopCheckBattleInfoTimer();

    uint64_t getReportTimerId() const { return reportTimerId_; }
    int getLastReportTick() const { return lastReportTick_; }

    // Lays out the command: false, with a log line, when the body would pass the room of one
    // command (65521 bytes).
    static bool buildCheckFightDataCmd(int speedLevel, uint64_t fightTime,
                                       const std::vector<BattleReportHero>& heroes,
                                       CmdWriter& command);

private:
    BattleReportCalls calls_;
    uint64_t reportTimerId_ = 0;
    int lastReportTick_ = 0;
};

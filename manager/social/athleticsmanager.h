// The arena ("athletics") data of the ranking ladder as the arena replies bring it: the
// opponent list, the ranking list, the chosen opponent with his heroes, the exchange data and
// the heroes of a visited player; and the start of the arena battle against the chosen
// opponent. Game thread only.
#pragma once

#include <array>
#include <cstdint>

#include "proto/message.pb.h"
#include "qar/base/singleton.h"

class AthleticsManager : public Qar::Singleton<AthleticsManager> {
public:
    static constexpr size_t kExchangeSize = 19;

    AthleticsManager();
    ~AthleticsManager() override = default;

    msg::CompeterHeroInfo& getPalerHeroInfoList() { return opponent_; }
    msg::CompeterPlayerInfo& getAthleticPlayerInfoList() { return opponents_; }
    msg::CompeterPlayerInfo& getRankPlayerInfoList() { return ranking_; }
    // The last command 10166 as the exchange reply handler copies it.
    std::array<uint8_t, kExchangeSize>& getExchangeInfo() { return exchange_; }
    msg::pack_hero& get_targetHeroList() { return targetHeroes_; }
    void set_targetHeroList(const msg::pack_hero& heroes) { targetHeroes_ = heroes; }

    // Empties the chosen opponent and both lists and zeroes the counters; the exchange data
    // and the visited heroes stay.
    void clear_data();
    // Starts the battle against the chosen opponent: reminder 14 when he has no heroes,
    // reminder 15 when no battle may start now.
    void startAthleticBattle();

    uint32_t counters[5] = {0, 0, 0, 0,
                            0};  // the arena replies' values; the third from the exchange

private:
    msg::CompeterHeroInfo opponent_;
    msg::CompeterPlayerInfo opponents_;
    msg::CompeterPlayerInfo ranking_;
    std::array<uint8_t, kExchangeSize> exchange_{};
    msg::pack_hero targetHeroes_;
};

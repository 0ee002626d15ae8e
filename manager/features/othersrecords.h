// The plain records OthersManager keeps of the activity replies, each copied out of its reply
// and replaced whole by the next one, and its daily-task entry. Field names are those of the
// message fields they come from.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "proto/massive.pb.h"
#include "proto/message.pb.h"
#include "proto/recharge.pb.h"

class Table_dailytask;

struct AngelDiamondRecord {
    uint32_t starttime = 0;
    uint32_t timelast = 0;
    uint32_t curstep = 0;
    uint32_t leftnum = 0;
    std::vector<massive::angel_reward_user> userlist;
    uint32_t getgold = 0;
};

struct DiamondConsumeRecord {
    uint32_t starttime = 0;
    uint32_t timelast = 0;
    uint32_t consumenum = 0;
    std::vector<massive::diamond_consume_cell> rewardlist;
};

struct MagicBoxRecord {
    uint32_t starttime = 0;
    uint32_t timelast = 0;
    std::vector<massive::magic_box_cell> boxlist;
};

struct NiubilityRecord {
    uint32_t starttime = 0;
    uint32_t timelast = 0;
    std::string name;
    uint32_t totaldays = 0;
    uint32_t daymobai = 0;
    std::vector<massive::mobai_reward_step> stepinfo;
};

// The reply's endshowtime is not kept.
struct ChargeRewardRecord {
    std::vector<recharge::chargeRetInfo> infolist;
    uint32_t starttime = 0;
    uint32_t timelast = 0;
};

struct DiscountRecord {
    uint32_t starttime = 0;
    uint32_t timelast = 0;
    // By goods id; a repeated id overwrites the earlier entry.
    std::map<uint32_t, massive::disc_goods_data> goods;
};

struct FengBaoState {
    uint32_t state = 0;
    uint32_t id = 0;
    uint32_t price = 0;
};

// The low 32 bits of the reply's 64-bit times.
struct HolidayRewardRecord {
    uint32_t starttime = 0;
    uint32_t timelast = 0;
    std::vector<msg::FestivalAwardExchangeData> data;
};

struct NewMagicBoxData {
    uint32_t starttime = 0;
    uint32_t timelast = 0;
    std::vector<massive::new_box_cell> boxlist;
};

struct SunShineSlot {
    uint32_t sunshine_id = 0;
    uint32_t is_buy = 0;
    uint32_t type = 0;
};

// One row of the dailytask table with the server's count and state.
struct dailyTaskData {
    uint32_t taskId = 0;
    const Table_dailytask* row = nullptr;  // owned by the table manager
    int finishCount = 0;
    // For server-counted tasks the finished flag; for an activity's entry its open flag.
    uint8_t taskState = 0;
};

// What the four screens of the phone-credit rebate event share: the rebate data they copy
// from OthersManager, the day the selection names in it, the item rewards of a day and the
// claim request. A day's items are up to three entries "type_id_count" joined by ";".
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "manager/features/othersrecords.h"

namespace rebateday {

// The day states of the event's data.
constexpr uint32_t kNotDue = 0;
constexpr uint32_t kClaimable = 1;
constexpr uint32_t kClaimed = 2;
// The claim's kinds: the items, or the card or phone credit.
constexpr uint32_t kClaimItems = 0;
constexpr uint32_t kClaimPrize = 1;
// The claim's channels: the phone credit's form and the day screen.
constexpr uint32_t kPhoneChannel = 1;
constexpr uint32_t kDayChannel = 2;

struct Reward {
    int type = 0;
    int id = 0;
    int count = 0;
};

// The first three entries of a day's items, read number by number: the reading stops at the
// first number that is missing, malformed or beyond 32 bits, and what follows stays 0.
std::array<Reward, 3> rewardsOf(const std::string& items);

// The rebate data as OthersManager holds it now.
ChargeRewardRecord currentData();

// The tier at `tier` of the data, or null.
const recharge::chargeRetInfo* tierAt(const ChargeRewardRecord& data, uint32_t tier);
// The day at `day` of that tier, or null.
const recharge::chargeDayConfig* dayAt(const ChargeRewardRecord& data, uint32_t tier, uint32_t day);
// The day OthersManager's selection names (the selected tier and day), or null with a log
// line when the selection lies outside the data.
const recharge::chargeDayConfig* selectedDay(const ChargeRewardRecord& data);

// Sends the claim (recharge::ReqRetRewardMsg) with its four numbers and, for the phone
// credit, the phone number.
void sendClaim(uint32_t channel, uint32_t consume, uint32_t index, uint32_t type,
               const std::string* phone = nullptr);

// "N" followed by reminder `reminder`.
std::string amountText(uint32_t amount, int reminder);

}  // namespace rebateday

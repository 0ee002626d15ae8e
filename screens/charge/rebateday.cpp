/*
 * Turns the manager's tier and day selection into a pointer to that day's record, parses item
 * reward text and sends claims. Lookups work on a copy the caller owns, and they bounds-check each
 * index before use. Parsing keeps whatever was read before the first bad character.
 */
#include "screens/charge/rebateday.h"

#include <cstddef>
#include <limits>

#include "engine/base/log.h"
#include "handler/msgsender.h"
#include "manager/features/othersmanager.h"
#include "proto/recharge.pb.h"
#include "ui/scrollmessagemanager.h"

namespace rebateday {

namespace {

// A signed decimal number at `at` (an optional sign, then digits) within 32 bits; false, with
// `at` left alone, for anything else.
bool readNumber(const std::string& text, size_t& at, int& value) {
    size_t i = at;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t digits = i;
    long long number = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number = number * 10 + (text[i] - '0');
        // Checking after each digit keeps `number` small enough that the next multiplication
        // cannot overflow. The limit is 2147483648, one above the largest int, so that the digits
        // of -2147483648 pass; the check after the sign is applied rejects the positive value.
        if (number > std::numeric_limits<int>::max() + 1LL) return false;
        ++i;
    }
    if (i == digits) return false;
    if (negative) number = -number;
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        return false;
    value = int(number);
    at = i;
    return true;
}

}  // namespace

// "1_1001_5;2_30" gives {1, 1001, 5}, {2, 30, 0} and {0, 0, 0}: the second entry ends before its
// count, so reading stops there and the two numbers already stored stay. Text after a third entry
// is ignored.
std::array<Reward, 3> rewardsOf(const std::string& items) {
    std::array<Reward, 3> rewards{};
    size_t at = 0;
    for (size_t n = 0; n < rewards.size(); ++n) {
        int* fields[] = {&rewards[n].type, &rewards[n].id, &rewards[n].count};
        for (size_t f = 0; f < 3; ++f) {
            // Only the very first number has no separator before it; ';' starts a new entry and
            // '_' a new field.
            if (n + f > 0) {
                const char separator = f == 0 ? ';' : '_';
                if (at >= items.size() || items[at] != separator) return rewards;
                ++at;
            }
            if (!readNumber(items, at, *fields[f])) return rewards;
        }
    }
    return rewards;
}

ChargeRewardRecord currentData() {
    return OthersManager::getInstance()->getChargeRewardData();
}

const recharge::chargeRetInfo* tierAt(const ChargeRewardRecord& data, uint32_t tier) {
    return tier < data.infolist.size() ? &data.infolist[tier] : nullptr;
}

// The result points into `data`, so it is valid only while that record lives and its list is
// unchanged. Passing the temporary from currentData() directly would leave a dangling pointer; the
// screens keep the copy in a member.
const recharge::chargeDayConfig* dayAt(const ChargeRewardRecord& data, uint32_t tier,
                                       uint32_t day) {
    const recharge::chargeRetInfo* info = tierAt(data, tier);
    if (!info || day >= uint32_t(info->dayinfo_size())) return nullptr;
    return &info->dayinfo(int(day));
}

const recharge::chargeDayConfig* selectedDay(const ChargeRewardRecord& data) {
    const OthersManager* others = OthersManager::getInstance();
    const recharge::chargeDayConfig* day =
        dayAt(data, others->chargeRewardListIndex, others->chargeRewardDayIndex);
    if (!day)
        engine::log("[rebate] the selected day %u of tier %u is not in the event's data",
                    others->chargeRewardDayIndex, others->chargeRewardListIndex);
    return day;
}

void sendClaim(uint32_t channel, uint32_t consume, uint32_t index, uint32_t type,
               const std::string* phone) {
    recharge::ReqRetRewardMsg request;
    request.set_channel(channel);
    request.set_consume(consume);
    request.set_index(index);
    request.set_type(type);
    // Without a phone number the field stays unset, which differs from sending an empty one.
    if (phone) request.set_phonenum(*phone);
    MsgSender::sendMessage(request);
}

std::string amountText(uint32_t amount, int reminder) {
    return std::to_string(amount) +
           ScrollMessageManager::sharedDirector()->getReminderStringByIndex(reminder);
}

}  // namespace rebateday

/*
 * Owns the block's reward record and finds the record in either kind of block by its runtime type.
 */
#include "screens/rewards/rewardboxparam.h"

#include "proto/message.pb.h"
#include "ui/screenparamspara.h"

RewardBoxParam::RewardBoxParam() : reward_(std::make_unique<msg::reward_data>()) {}

// Defined here because the unique_ptr needs the complete msg::reward_data to destroy it.
RewardBoxParam::~RewardBoxParam() = default;

void RewardBoxParam::set_reward_data(const msg::reward_data& reward) {
    reward_->CopyFrom(reward);
}

const msg::reward_data* RewardBoxParam::rewardOf(const UIComponentPara* block) {
    // dynamic_cast on a null block gives null, so it falls through to the last return. The caller
    // gets a borrowed pointer and must copy what it wants to keep.
    if (const auto* own = dynamic_cast<const RewardBoxParam*>(block)) return own->get_reward_data();
    if (const auto* fromConnection = dynamic_cast<const ScreenParamsPara*>(block))
        return fromConnection->getScreenParams().reward.get();
    return nullptr;
}

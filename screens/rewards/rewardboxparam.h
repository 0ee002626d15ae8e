// The parameter block of the reward boxes and of the dungeon screens that hand a level's
// reward record on: a UIComponentPara that also holds one reward record (empty at
// construction, a full copy of what it was given, destroyed with the block). Its inherited
// fields stay usable (the dungeon screens put a level id in the int and a text in the
// string). Game thread only.
#pragma once

#include <memory>

#include "ui/uicomponentpara.h"

namespace msg {
class reward_data;
}

class RewardBoxParam : public UIComponentPara {
public:
    RewardBoxParam();
    ~RewardBoxParam() override;
    const char* getClassName() const override { return "RewardBoxParam"; }

    // Copies the record into the block; the caller keeps its own.
    void set_reward_data(const msg::reward_data& reward);
    const msg::reward_data* get_reward_data() const { return reward_.get(); }

    // The record a screen's block carries: the record of a RewardBoxParam, or the reward a
    // ScreenParamsPara holds (the connection's form); null for another block, a null block or
    // a ScreenParamsPara without a reward.
    static const msg::reward_data* rewardOf(const UIComponentPara* block);

private:
    std::unique_ptr<msg::reward_data> reward_;
};

// The small reward box "ui_rewardbox": up to four entries of one reward record side by side
// (heroes, then equipment, then materials; gold, crystal, experience and the common items
// are not shown) and an OK button. The record comes with the parameter block (a
// RewardBoxParam or the connection's ScreenParamsPara) and is copied when the box shows; a
// showing without a block keeps the last record. OK hides the box, then refreshes the
// failure advice "ui_failhandle" when it is shown, or else, over the star gifts
// "ui_stargift", shows the star information "ui_starinfo" to a player of level 5 or more who
// has made no gold summon. Game thread only.
#pragma once

#include <string>

#include "proto/message.pb.h"
#include "ui/uicompoment.h"

class UI_rewardbox;

namespace nak2000 {
class NAK_UIContainer;
}

class RewardBoxComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_rewardbox";
    static constexpr int kSlots = 4;
    static constexpr const char* kPieceMark = "itemicon/img_itempiece_128";

    RewardBoxComponent() = default;
    ~RewardBoxComponent() override;
    const char* getClassName() const override { return "RewardBoxComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The entries the box can draw: heroes, equipment and materials with a nonzero id and a
    // table row.
    int getRewardNum() const;
    // Clears the fragment marks and hides every slot, then shows slots 0 .. count-1 centred
    // across the layout (none for 0 or more than four).
    void setIconPosition(int count);
    // Fills the slots, in order, with the entries the box can draw.
    void updateReward();
    void setRewardIcon(nak2000::NAK_UIContainer* slot, int quality, int icon, int count,
                       const std::string& name, int kind);

    const msg::reward_data& getReward() const { return reward_; }
    UI_rewardbox* getLayout() const { return layout_; }

private:
    void clickOk();

    UI_rewardbox* layout_ = nullptr;  // child of the screen
    msg::reward_data reward_;
};

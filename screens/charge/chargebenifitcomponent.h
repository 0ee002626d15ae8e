// The recharge benefit screen "ui_chargebenifht": a teaser for the next VIP level, its title
// and benefit pictures, its level reward (up to four icons), its description element and the
// recharge still missing, with buttons to the recharge and VIP screens. At the top level it
// shows the current level's pictures and reward, and the missing amount keeps its last text.
// Its show effect slides "mc_vip" in from the right. Game thread only.
#pragma once

#include <vector>

#include "ui/uicompoment.h"

class UI_chargebenifit;

namespace nak2000 {
class NAK_UIContainer;
}

class ChargeBenifitComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_chargebenifht";
    static constexpr int kVipNeeded = 323;  // the amount still needed and the next level
    static constexpr int kDescriptions = 10;

    ChargeBenifitComponent() = default;
    ~ChargeBenifitComponent() override;
    const char* getClassName() const override { return "ChargeBenifitComponent"; }

    void onCreationComplete() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onShow() override {}
    void onHide() override {}
    virtual void onUpdate() {}
    void onTouchBeginCompoment(nak2000::NAK_UISprite*, engine::Touch*, engine::Event*) override {}
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The level shown (the next one, or the top one), its pictures, reward and description.
    void updateVIPTip();
    void setRewardData(int level, const std::vector<nak2000::NAK_UIContainer*>& containers);
    static void setUIContainerVisable(const std::vector<engine::Node*>& nodes, bool visible);

    int getShownLevel() const { return shownLevel_; }
    UI_chargebenifit* getLayout() const { return layout_; }

private:
    std::vector<nak2000::NAK_UIContainer*> rewardContainers() const;

    UI_chargebenifit* layout_ = nullptr;  // child of the screen
    int shownLevel_ = 0;
};

// The camp-war screen "ui_pvpAllianceBattle": a player without a camp chooses camp 1 (Orin)
// or camp 2 (Telmu) at the two attack points; a player with a camp sees both camps' scores,
// the score bar, the members the gateway listed for each camp and the war's state by
// weekday, and attacks the enemy camp's point, which asks the gateway for an opponent. The
// camp-war reply (PvpCmdHandler) stores the war data and shows the screen with a block: its
// integer the phase (1 fighting, 2 result), its 64-bit value and its text (a decimal number)
// the two numbers of the phase texts. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "proto/message.pb.h"
#include "ui/uicompoment.h"

class UI_pvpalliancebattle;

namespace engine {
class Node;
}
namespace nak2000 {
class NAK_Label;
}

class PVPAllianceBattleComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_pvpAllianceBattle";
    static constexpr int kSwordTag = 100;  // the attack marker on the enemy's point
    static constexpr int kHandTag = 101;   // the choose-camp hint on both points
    static constexpr int kFighting = 1;
    static constexpr int kResult = 2;
    static constexpr int kOrin = 1;
    static constexpr int kTelmu = 2;
    static constexpr int kMemberLabels = 5;
    static constexpr uint32_t kMinEnergy = 10;
    // Reminders and confirm box modes.
    static constexpr int kWeekdayText = 538;   // Monday to Friday: the two numbers, the chances
    static constexpr int kSaturdayText = 539;  // the two numbers
    static constexpr int kSundayText = 540;    // the result's number
    static constexpr int kMemberText = 542;    // name and value
    static constexpr int kOrinQuestion = 600;
    static constexpr int kTelmuQuestion = 601;
    static constexpr int kNoChances = 50;
    static constexpr int kChooseMode = 10;
    static constexpr int kAttackMode = 12;
    static constexpr int kEnergyKind = 4;

    PVPAllianceBattleComponent() = default;
    ~PVPAllianceBattleComponent() override;
    const char* getClassName() const override { return "PVPAllianceBattleComponent"; }

    // The layout; the check buttons carry their camp as integer data.
    void onCreationComplete() override;
    void onShow() override {}
    void onHide() override {}
    virtual void onUpdate() {}
    // setUIData.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    void setUIData();
    void setUIDataWithOutCamp();
    void setUIDataWithCamp();
    // The bar's share for camp 1: s1 / (s1 + s2) summed in 64 bits; 1 when only s1 is
    // non-zero, a half bar when both are 0.
    static float scoreShare(uint64_t s1, uint64_t s2);
    void setScoreBar(uint64_t s1, uint64_t s2);
    // Labels 0 to 4 of a list: reminder 542 with each listed member, "?????" after them.
    void setHerosInfo(nak2000::NAK_Label* const (&labels)[kMemberLabels],
                      const msg::camp_info_user_list& members);
    // The looping animation on the holder under the tag, unless one is there already.
    void addAnimation(const std::string& file, const std::string& name, engine::Node* holder,
                      int tag);
    void onClickMcGo(const std::string& widgetName);
    void onConfirmChooseAlliance();
    void onConfirmJoinAlliance();

    // 0 Sunday to 6 Saturday of the local date the game time gives.
    static int weekday();

    UI_pvpalliancebattle* getLayout() const { return layout_; }
    int getChosenCamp() const { return chosenCamp_; }

private:
    UI_pvpalliancebattle* layout_ = nullptr;  // child of the screen
    int chosenCamp_ = 0;
};

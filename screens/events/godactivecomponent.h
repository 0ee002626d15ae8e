// The worship event "ui_active_god": the event's date range, the idol the server names, the
// days worshipped on a vertical bar, the first two reward steps with their day counts and the
// worship button, which sends massive.ReqMobaiNiubility with mobai 1 once a day. The event
// record is OthersManager's (massive.RetNiubilityInfo); `update` copies it, and the handler
// runs `update` whenever a new record arrives while the screen exists. No timer: the dates are
// fixed text. Kept until "btn_close" removes it. Game thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "proto/massive.pb.h"
#include "ui/uicompoment.h"

class UI_active_god;
namespace nak2000 {
class NAK_UIContainer;
}

class GodActiveComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_active_god";
    static constexpr int kSlots = 2;
    static constexpr int kDateRange = 215;  // month, day, hour, minute
    static constexpr int kDaysWorshipped = 213;
    static constexpr int kDaysSuffix = 214;
    static constexpr int kWorshipped = 54;
    static constexpr int kIconSize = 2;

    GodActiveComponent() = default;
    ~GodActiveComponent() override;
    const char* getClassName() const override { return "GodActiveComponent"; }

    void onCreationComplete() override;
    // The record copied, then setData and setTimeInfo.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // "txt_timer": reminder 215 with the start's month, day, hour and minute, "~", and the same
    // of the end.
    void setTimeInfo();
    // The steps, idol, days, button and bar; nothing without a step.
    void setData();
    void setIcondata(const massive::mobai_reward_step& step, int slot);
    void setIconTips(int slot);
    void clickMobai();

    // The text of the date range for a start and a duration (local time).
    static std::string dateRange(uint32_t start, uint32_t duration);

    UI_active_god* getLayout() const { return layout_; }
    nak2000::NAK_UIContainer* slot(int index) const;

private:
    UI_active_god* layout_ = nullptr;  // child of the screen
    uint32_t starttime_ = 0;
    uint32_t timelast_ = 0;
    std::string name_;
    uint32_t totaldays_ = 0;
    uint32_t daymobai_ = 0;
    std::vector<massive::mobai_reward_step> steps_;
};

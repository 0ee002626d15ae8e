// The PvP hub "ui_pvpWhole": the entries of robbing, the arena and the camp war, each with
// its level gate ("<level>级开放" below it, reminder 170 once reached) and opened only when
// the player's level reaches it. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/uicompoment.h"

class UI_pvpwhole;

class PVPWholeComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_pvpWhole";
    static constexpr int kOpenReminder = 170;

    PVPWholeComponent() = default;
    ~PVPWholeComponent() override;
    const char* getClassName() const override { return "PVPWholeComponent"; }

    void onCreationComplete() override;
    // The three gate texts.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The gate text for a player of `level`: the gate and "级开放" below it, else reminder 170.
    static std::string gateText(uint32_t level, uint32_t gate);

    UI_pvpwhole* getLayout() const { return layout_; }

private:
    UI_pvpwhole* layout_ = nullptr;  // child of the screen
};

// The guild entrance "ui_army_entrance", what a guild member sees first: the own guild's card
// (name, level and the player's post), which opens the guild home map; the rank card, which
// opens the guild list in its ranking mode; and the guild wars' card, which only shows a
// text. Every showing asks the gateway for the own guild (page 0, list flag 0), whose reply
// refreshes it. Game thread only.
#pragma once

#include "ui/uicompoment.h"

class UI_army;

class ArmyEntranceComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_army_entrance";
    // The guild wars' card: not open yet.
    static constexpr int kWarsReminder = 43;

    ArmyEntranceComponent() = default;
    ~ArmyEntranceComponent() override;
    const char* getClassName() const override { return "ArmyEntranceComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The cards from the own guild; nothing changes while the player is in no guild.
    void refreshView();

    UI_army* getLayout() const { return layout_; }

private:
    UI_army* layout_ = nullptr;  // child of the screen
};

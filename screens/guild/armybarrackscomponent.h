// The guild barracks "ui_army_barracks": the six heroes that defend the guild against a
// robbery, in slot order, each with its owner's name, or an add button on an empty slot.
// Only an officer (the master or a deputy) changes the line-up: an add button opens the
// candidate list "ui_army_barracks_available_hero" for that slot, a hero asks before it is
// taken out of the line-up. Every showing asks the gateway for the own guild's line-up and
// candidates (guild id 0), whose reply refreshes it. Removed by its close button. Game thread
// only.
#pragma once

#include "ui/uicompoment.h"

class UI_army_barracks;

class ArmyBarracksComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_army_barracks";
    static constexpr const char* kCandidates = "ui_army_barracks_available_hero";
    // The armynotice row whose text the tips button shows.
    static constexpr int kNoticeRow = 4;

    ArmyBarracksComponent() = default;
    ~ArmyBarracksComponent() override;
    const char* getClassName() const override { return "ArmyBarracksComponent"; }

    void onCreationComplete() override;
    void onShow() override;
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // The guild's level and the six slots from ArmyManager's line-up.
    void refreshView();
    // The OK of the removal question: the line-up with the kept slot cleared, sent whole.
    void onConfirmUnloadHero();

    // The slot number (1 to 6) whose removal is being asked; 0 before any.
    unsigned int getUnloadSlot() const { return unloadSlot_; }
    UI_army_barracks* getLayout() const { return layout_; }

private:
    UI_army_barracks* layout_ = nullptr;  // child of the screen
    unsigned int unloadSlot_ = 0;
};

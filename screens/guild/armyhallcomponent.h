// The guild hall "ui_gang_hall": the guild's members and, for the master and the deputies,
// the players who applied to join, each in a tab container (ArmyHallContainer) made the first
// time its tab shows and kept until the hall is removed. The member-list and application-list
// replies open or refresh it; hiding removes it. Game thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/uicompoment.h"

class ArmyHallContainer;
class UI_gang_hall;

class ArmyHallComponent : public UICompoment {
public:
    static constexpr const char* kScreenName = "ui_gang_hall";
    enum Tab { kMembersTab = 1, kApplicationsTab = 2 };
    // An ordinary member asking for the applications.
    static constexpr int kNotAnOfficer = 5;

    ArmyHallComponent() = default;
    ~ArmyHallComponent() override;
    const char* getClassName() const override { return "ArmyHallComponent"; }

    void onCreationComplete() override;
    void onHide() override;
    // The tab's container (made when missing), shown alone and refreshed; the tab buttons.
    void update() override;
    KESRA_UI_OVERLOADS(UICompoment);
    void onTouchEndCompoment(nak2000::NAK_UISprite* widget, engine::Touch* touch,
                             engine::Event* event) override;

    // Every container is shown exactly when its tag is the tab.
    void setAllContainerVisableExcept(int tab);

    int getTab() const { return tab_; }
    // The container of the tab, or null before its first showing.
    ArmyHallContainer* containerOf(int tab) const;
    const std::vector<ArmyHallContainer*>& getContainers() const { return containers_; }
    UI_gang_hall* getLayout() const { return layout_; }

private:
    void selectTabButtons(int tab);

    UI_gang_hall* layout_ = nullptr;  // child of the screen
    int tab_ = kMembersTab;
    uint64_t guildId_ = 0;
    std::vector<ArmyHallContainer*> containers_;  // children of "mc_touch", retained
};
